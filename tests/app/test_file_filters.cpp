// The open and save dialogs' filters: game files match whatever their case (TEXT.003 as well as
// text.003), and the dialog shows each filter's description as written.
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QListView>
#include <QTest>

#include "app/common/user_prompts.h"
#include "app/textedit/Textedit.h"
#include "app/vocabedit/Vocabedit.h"
#include "editor_test_support.h"
#include "modal_test_support.h"

namespace kestrane::apptest {

namespace {

// The names the dialog lists in its folder, in its order.
QStringList ListedFiles(const QFileDialog& dialog) {
  const auto* view = dialog.findChild<QListView*>("listView");
  QStringList names;
  if (!view) return names;
  for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
    names << view->model()->index(row, 0, view->rootIndex()).data().toString();
  return names;
}

QStringList FilterCaptions(const QFileDialog& dialog) {
  const auto* combo = dialog.findChild<QComboBox*>("fileTypeCombo");
  QStringList captions;
  for (int i = 0; combo && i < combo->count(); ++i) captions << combo->itemText(i);
  return captions;
}

// What a file dialog showed: the filters' captions and the files of its folder, once the
// listing has become `expected` (or after 5 s); the dialog is then cancelled.
struct Shown {
  QStringList captions;
  QStringList files;
};
void CatchFileDialog(Shown& shown, const QStringList& expected) {
  OnNextModal([&shown, expected](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) {
      modal->close();
      return;
    }
    // The folder is read in the background; wait until the listing is complete.
    // (A listing that never completes shows in the comparison afterwards.)
    (void)QTest::qWaitFor([&] { return ListedFiles(*dialog) == expected; });
    shown = {FilterCaptions(*dialog), ListedFiles(*dialog)};
    dialog->reject();
  });
}

}  // namespace

class FileFilterTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void patternsMatchEitherCase_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    QTest::newRow("text") << kTextFilter
                          << "SCI Text Resource (text.*) ([tT][eE][xX][tT].*);;All Files (*.*) (*.*)";
    QTest::newRow("description with other words")
        << "Programs (*.exe, *.com, *.bat)|*.exe;*.com;*.bat"
        << "Programs (*.exe, *.com, *.bat) (*.[eE][xX][eE] *.[cC][oO][mM] *.[bB][aA][tT])";
    QTest::newRow("description without patterns")
        << "All Resources|VIEW.*;PIC.*" << "All Resources (VIEW.* PIC.*) ([vV][iI][eE][wW].* [pP][iI][cC].*)";
    QTest::newRow("a set stays as it is") << "Sets (x)|[ab]x.?" << "Sets (x) ([ab][xX].?)";
  }
  void patternsMatchEitherCase() {
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(QtFilter(filter), qt);
  }

  void theDialogsListFilesOfEitherCase_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("open a text") << false << kTextFilter
                                 << QStringList({"SCI Text Resource (text.*)", "All Files (*.*)"})
                                 << QStringList({"TEXT.003", "text.004", "Text.005"});
    QTest::newRow("open a vocabulary")
        << false << kVocabOpenFilter
        << QStringList({"Vocabulary Resource (vocab.000,vocab.900)", "Vocabulary Resource 0 (vocab.000)",
                        "Vocabulary Resource 1 (vocab.900)"})
        << QStringList({"VOCAB.000", "vocab.900"});
    QTest::newRow("save a vocabulary")
        << true << kVocabSaveFilter
        << QStringList({"Vocabulary Resource 0 (vocab.000)", "Vocabulary Resource 1 (vocab.900)"})
        << QStringList({"VOCAB.000"});
  }
  void theDialogsListFilesOfEitherCase() {
    QFETCH(bool, save);
    QFETCH(QString, filter);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, files);
    test::TempDir dir;
    for (const char* name : {"TEXT.003", "text.004", "Text.005", "VOCAB.000", "vocab.900", "vocab.txt", "notes.txt"})
      WriteBytes(dir.path() / name, {0x83, 0});
    const QString folder = QString::fromStdString(dir.path().string());
    Shown shown;
    CatchFileDialog(shown, files);
    UserPrompts prompts;
    if (save)
      QCOMPARE(prompts.chooseSaveFile(nullptr, "Save As", folder + "/", filter, "000"), QString());
    else
      QCOMPARE(prompts.chooseOpenFiles(nullptr, "Open", folder, filter, false), QStringList());
    QCOMPARE(shown.captions, captions);
    QCOMPARE(shown.files, files);
  }
};

KESTRANE_APP_TEST(FileFilterTest);

}  // namespace kestrane::apptest

#include "test_file_filters.moc"
