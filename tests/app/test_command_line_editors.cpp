// Stand-alone text files named on the command line open in the text editor, with the file as
// the save target; a vocabulary file is not among the kinds the command line opens.
#include <QTest>

#include "app/common/model_editor.h"
#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "core/textvocab/words_layout.h"
#include "editor_test_support.h"

namespace kestrane::apptest {

namespace {

Bytes Words(WordsLayout layout) {
  Vocabulary v;
  v.appendWord(1, "look", 0x080);
  v.appendWord(1, "see", 0x080);
  v.appendWord(4, "door", 0x010);
  return BuildWordsBody(v, layout).body;
}

QByteArray Raw(const Bytes& bytes) { return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())); }

// Opens the file as the command line does; the window that opened, if any.
ModelEditorWindow* OpenFromCommandLine(MainFixture& f, const std::filesystem::path& file) {
  const int before = f.main->windowCount();
  f.main->ProcessPendingArgument(QString::fromStdString(file.string()));
  return f.main->windowCount() > before ? dynamic_cast<ModelEditorWindow*>(f.main->records().back()->window) : nullptr;
}

}  // namespace

class CommandLineEditorTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { ResetSettings(); }

  void standAloneFilesOpenInTheirEditor_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("caption");
    const Bytes text = {'H', 'e', 'l', 'l', 'o', 0, 'W', 'o', 'r', 'l', 'd', 0};
    QTest::newRow("text") << "text.003" << int(RtText) << Raw(text) << "Text Editor - text.003";
    QTest::newRow("text, upper case") << "TEXT.004" << int(RtText) << Raw(text) << "Text Editor - TEXT.004";
  }
  void standAloneFilesOpenInTheirEditor() {
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QByteArray, body);
    QFETCH(QString, caption);
    test::TempDir dir;
    const std::filesystem::path file = dir.path() / name.toStdString();
    const Bytes bytes = MakeStandalone(type, Bytes(body.begin(), body.end()));
    WriteBytes(file, bytes);
    MainFixture f;
    ModelEditorWindow* editor = OpenFromCommandLine(f, file);
    QVERIFY(editor);
    QCOMPARE(f.reports, QStringList());
    QCOMPARE(editor->record()->typeRow, type);
    QCOMPARE(editor->windowTitle(), caption);
    QVERIFY(!editor->targetsGame());
    QVERIFY(!editor->record()->modified());
    // Save writes the file it came from: what was read is written back unchanged.
    std::filesystem::remove(file);
    QVERIFY(editor->Save1Click());
    QCOMPARE(ReadBytes(file), bytes);
    QCOMPARE(f.prompts->asked, QStringList());  // no file was asked for
  }

  void aVocabularyFileIsAnUnsupportedFormat() {
    test::TempDir dir;
    const std::filesystem::path file = dir.path() / "vocab.000";
    WriteBytes(file, MakeStandalone(RtVocab, Words(WordsLayout::Sci0)));
    MainFixture f;
    QVERIFY(!OpenFromCommandLine(f, file));
    QCOMPARE(f.reports, QStringList({"File " + QString::fromStdString(file.string()) + " is an unsupported resource format!"}));
  }
};

KESTRANE_APP_TEST(CommandLineEditorTest);

}  // namespace kestrane::apptest

#include "test_command_line_editors.moc"
