// The explorer's script page highlights sources and headers with the main window's shared
// highlighter: the colours and styles of chosen characters, a block comment over two lines,
// the compiled script's summary left plain, and attribute changes reaching the open preview.
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTreeWidget>

#include "app/explorer/Explorer.h"
#include "app/explorer/preview_pane.h"
#include "app/scripts/Synhighlightersci.h"
#include "app_test_support.h"
#include "core/archive/resource_types.h"
#include "support/sci0_fixtures.h"

namespace kestrane::apptest {

namespace {

const QColor kAqua(0, 255, 255), kNavy(0, 0, 128), kBlue(0, 0, 255), kGreen(0, 128, 0), kPurple(128, 0, 128),
    kRed(255, 0, 0), kWhite(Qt::white), kBlack(Qt::black);

// Script 1 has this source in src; script 2 has none; the header game.sh is in src too.
const char* const kSource =
    "// greeting\n"
    "(instance Hello of Game\n"
    "\t(method (init) /* two\n"
    "\tlines */ (Print \"Hi \\\"you\\\"\" 'look/tree' $1F) a:b)\n"
    ")\n";

void WriteSource(const std::filesystem::path& file, const char* text) {
  QFile out(QString::fromStdString(file.string()));
  if (out.open(QIODevice::WriteOnly)) out.write(text);
}

struct ScriptGame {
  ScriptGame() {
    test::GameBuilder builder;
    test::AddDetectableSci0(builder);
    builder.add(RtScript, 1, Bytes(20, 0)).add(RtScript, 2, Bytes(20, 0)).write(dir.path());
    std::filesystem::create_directories(dir.path() / "src");
    WriteSource(dir.path() / "src" / "Script001.sc", kSource);
    WriteSource(dir.path() / "src" / "game.sh", "(define ROOM 1) ; rooms\n");
    ok = f.main->OpenGameAt(QString::fromStdString(dir.path().string()));
  }
  QPlainTextEdit* memo() const { return f.main->explorer()->preview()->ScriptMemo; }
  void selectScript(int number) {
    f.main->explorer()->SelectEntry(f.main->game().catalogue().FindEntry(RtScript, number, -1, -1));
  }
  test::TempDir dir;
  MainFixture f;
  bool ok = false;
};

// How a character is drawn.
struct Look {
  QColor foreground;
  QColor background;
  bool bold = false;
  bool italic = false;
};

// The format the highlighter gave the character at `column` of `line` (empty when none).
QTextCharFormat FormatAt(const QPlainTextEdit* memo, int line, int column) {
  const QTextBlock block = memo->document()->findBlockByNumber(line);
  for (const QTextLayout::FormatRange& range : block.layout()->formats())
    if (column >= range.start && column < range.start + range.length) return range.format;
  return {};
}

// Checks every character of the first `text` on `line` from column `from` on.
void ExpectLook(const QPlainTextEdit* memo, int line, const QString& text, const Look& look, int from = 0) {
  const int start = memo->document()->findBlockByNumber(line).text().indexOf(text, from);
  QVERIFY2(start >= 0, qPrintable(text));
  for (int column = start; column < start + text.size(); ++column) {
    const QTextCharFormat format = FormatAt(memo, line, column);
    const QString where = QStringLiteral("'%1' on line %2, column %3").arg(text).arg(line).arg(column);
    QVERIFY2(format.foreground().color() == look.foreground, qPrintable(where + " foreground"));
    QVERIFY2(format.background().color() == look.background, qPrintable(where + " background"));
    QVERIFY2((format.fontWeight() == QFont::Bold) == look.bold, qPrintable(where + " bold"));
    QVERIFY2(format.fontItalic() == look.italic, qPrintable(where + " italic"));
  }
}

int FormattedBlocks(const QPlainTextEdit* memo) {
  int count = 0;
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
    if (!block.layout()->formats().isEmpty()) ++count;
  return count;
}

}  // namespace

class ScriptHighlightTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { ResetSettings(); }

  void aSourceIsHighlightedWithTheDefaultAttributes() {
    ScriptGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    g.selectScript(1);
    QCOMPARE(g.memo()->toPlainText(), QString(kSource));
    const Look comment{kNavy, kAqua, false, true}, keyword{kBlue, kWhite, true}, normal{kBlack, kWhite},
        symbol{kPurple, kWhite, true}, string{kGreen, kWhite}, number{kBlue, kWhite};
    struct Case {
      int line;
      const char* text;
      Look look;
      int from = 0;  // the column the text is looked for from
    } cases[] = {
        {0, "// greeting", comment},
        {1, "(", symbol},
        {1, "instance", keyword},
        {1, "Hello", normal},
        {1, "of", keyword},
        {2, "method", keyword},
        {2, "/* two", comment},  // the comment goes on ...
        {3, "\tlines */", comment},  // ... to its closing mark on the next line
        {3, " ", {kWhite, kWhite}, 9},
        {3, "(", symbol, 9},
        {3, "Print", normal},
        {3, "\"Hi \\\"you\\\"\"", string},
        {3, "'look/tree'", string},
        {3, "$1F", number},
        {3, ":", normal},
        {4, ")", symbol},
    };
    for (const Case& c : cases) ExpectLook(g.memo(), c.line, c.text, c.look, c.from);
  }

  void aHeaderIsHighlighted() {
    ScriptGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    TWndExplorer* explorer = g.f.main->explorer();
    const QList<QTreeWidgetItem*> headers =
        explorer->tvResTypes->findItems("Headers", Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(headers.size(), 1);
    explorer->tvResTypes->setCurrentItem(headers.front());
    QCOMPARE(explorer->preview()->currentPageName(), QString("ScriptPage"));
    QCOMPARE(g.memo()->toPlainText(), QString("(define ROOM 1) ; rooms\n"));
    ExpectLook(g.memo(), 0, "define", {kBlue, kWhite, true});
    ExpectLook(g.memo(), 0, "ROOM", {kBlack, kWhite});
    ExpectLook(g.memo(), 0, "1", {kBlue, kWhite});
    ExpectLook(g.memo(), 0, ";", {kBlack, kWhite});
  }

  void theSummaryOfAScriptWithoutSourceIsPlain() {
    ScriptGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    g.selectScript(1);
    QCOMPARE(FormattedBlocks(g.memo()), 5);
    g.selectScript(2);
    QCOMPARE(g.memo()->toPlainText(), QString("Script Information\n\nTotal Segments: 0"));
    QCOMPARE(FormattedBlocks(g.memo()), 0);
    // Back to the source: coloured again.
    g.selectScript(1);
    ExpectLook(g.memo(), 1, "instance", {kBlue, kWhite, true});
  }

  void attributeChangesReachTheOpenPreview() {
    ScriptGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    g.selectScript(1);
    TSynSCISyn& syn = g.f.main->synSCISyn();
    SciAttributes attributes = syn.attributes();
    QCOMPARE(QString(attributes[size_t(SciAttribute::Keyword)].name), QString("Keyword"));
    attributes[size_t(SciAttribute::Keyword)].foreground = kRed;
    attributes[size_t(SciAttribute::Keyword)].underline = true;
    attributes[size_t(SciAttribute::WhiteSpace)].background = kNavy;
    syn.setAttributes(attributes);
    ExpectLook(g.memo(), 1, "instance", {kRed, kWhite, true});
    QVERIFY(FormatAt(g.memo(), 1, 1).fontUnderline());
    ExpectLook(g.memo(), 1, "Hello", {kBlack, kWhite});
    QCOMPARE(g.memo()->palette().color(QPalette::Base), kNavy);
  }
};

KESTRANE_APP_TEST(ScriptHighlightTest);

}  // namespace kestrane::apptest

#include "test_script_highlight.moc"
