// The explorer's script page colours sources and headers through the script lexer over the
// main window's shared attributes: the style of chosen characters and how the lexer draws it,
// a block comment over two lines (also when only its second line is styled again), the
// compiled script's summary left plain, and attribute changes reaching the open preview.
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QTest>
#include <QTreeWidget>

#include "app/explorer/Explorer.h"
#include "app/explorer/preview_pane.h"
#include "app/common/Synhighlightersci.h"
#include "app_test_support.h"
#include "core/archive/resource_types.h"
#include "builder/sci0_fixtures.h"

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
  QsciScintilla* memo() const { return f.main->explorer()->preview()->ScriptMemo; }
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

long Send(const QsciScintilla* memo, unsigned int message, unsigned long wParam = 0, long lParam = 0) {
  return memo->SendScintilla(message, wParam, lParam);
}

// Styles the document from `from` to its end, as drawing it would.
void Colourise(const QsciScintilla* memo, long from = 0) { Send(memo, QsciScintillaBase::SCI_COLOURISE, from, -1); }

// The document position of the first `text` on `line` from column `from` on (-1 when none).
long PositionOf(const QsciScintilla* memo, int line, const QString& text, int from = 0) {
  const int column = memo->text(line).indexOf(text, from);
  return column < 0 ? -1 : Send(memo, QsciScintillaBase::SCI_POSITIONFROMLINE, line) + column;
}

int StyleAt(const QsciScintilla* memo, long position) {
  return int(Send(memo, QsciScintillaBase::SCI_GETSTYLEAT, position));
}

// A colour as Scintilla keeps it (0xBBGGRR).
QColor FromBgr(long bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

// Checks how the lexer draws every character of the first `text` on `line` from column `from` on.
void ExpectLook(const QsciScintilla* memo, int line, const QString& text, const Look& look, int from = 0) {
  const long start = PositionOf(memo, line, text, from);
  QVERIFY2(start >= 0, qPrintable(text));
  const QsciLexer* lexer = memo->lexer();
  QVERIFY(lexer);
  for (long position = start; position < start + text.size(); ++position) {
    const int style = StyleAt(memo, position);
    const QFont font = lexer->font(style);
    const QString where = QStringLiteral("'%1' on line %2, position %3, style %4").arg(text).arg(line).arg(position).arg(style);
    QVERIFY2(lexer->color(style) == look.foreground, qPrintable(where + " foreground"));
    QVERIFY2(lexer->paper(style) == look.background, qPrintable(where + " background"));
    QVERIFY2(font.bold() == look.bold, qPrintable(where + " bold"));
    QVERIFY2(font.italic() == look.italic, qPrintable(where + " italic"));
  }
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
    QCOMPARE(g.memo()->text(), QString(kSource));
    Colourise(g.memo());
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

  void aCommentGoesOnWhenOnlyItsSecondLineIsStyledAgain() {
    ScriptGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    g.selectScript(1);
    Colourise(g.memo());
    // Line 3 styled as normal text, then styled again from its start alone: the comment
    // opened on line 2 still covers "lines */".
    const long line3 = Send(g.memo(), QsciScintillaBase::SCI_POSITIONFROMLINE, 3);
    Send(g.memo(), QsciScintillaBase::SCI_STARTSTYLING, line3);
    Send(g.memo(), QsciScintillaBase::SCI_SETSTYLING, g.memo()->lineLength(3), int(SciTokenKind::Normal));
    QCOMPARE(StyleAt(g.memo(), line3 + 1), int(SciTokenKind::Normal));
    Colourise(g.memo(), line3);
    ExpectLook(g.memo(), 3, "\tlines */", {kNavy, kAqua, false, true});
    ExpectLook(g.memo(), 3, "(", {kPurple, kWhite, true}, 9);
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
    QCOMPARE(g.memo()->text(), QString("(define ROOM 1) ; rooms\n"));
    Colourise(g.memo());
    ExpectLook(g.memo(), 0, "define", {kBlue, kWhite, true});
    ExpectLook(g.memo(), 0, "ROOM", {kBlack, kWhite});
    ExpectLook(g.memo(), 0, "1", {kBlue, kWhite});
    ExpectLook(g.memo(), 0, ";", {kBlack, kWhite});
  }

  void theSummaryOfAScriptWithoutSourceIsPlain() {
    ScriptGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    g.selectScript(1);
    QVERIFY(g.memo()->lexer());
    g.selectScript(2);
    QCOMPARE(g.memo()->text(), QString("Script Information\n\nTotal Segments: 0"));
    QCOMPARE(g.memo()->lexer(), nullptr);
    Colourise(g.memo());
    // Every character has the plain style, black on white, no longer the comment's look.
    for (long position = 0; position < g.memo()->length(); ++position) QCOMPARE(StyleAt(g.memo(), position), 0);
    QCOMPARE(FromBgr(Send(g.memo(), QsciScintillaBase::SCI_STYLEGETFORE, 0)), kBlack);
    QCOMPARE(FromBgr(Send(g.memo(), QsciScintillaBase::SCI_STYLEGETBACK, 0)), kWhite);
    QCOMPARE(Send(g.memo(), QsciScintillaBase::SCI_STYLEGETITALIC, 0), 0L);
    // Back to the source: coloured again.
    g.selectScript(1);
    Colourise(g.memo());
    ExpectLook(g.memo(), 0, "// greeting", {kNavy, kAqua, false, true});
    ExpectLook(g.memo(), 1, "instance", {kBlue, kWhite, true});
  }

  void attributeChangesReachTheOpenPreview() {
    ScriptGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    g.selectScript(1);
    Colourise(g.memo());
    TSynSCISyn& syn = g.f.main->synSCISyn();
    SciAttributes attributes = syn.attributes();
    QCOMPARE(QString(attributes[size_t(SciAttribute::Keyword)].name), QString("Keyword"));
    attributes[size_t(SciAttribute::Keyword)].foreground = kRed;
    attributes[size_t(SciAttribute::Keyword)].underline = true;
    attributes[size_t(SciAttribute::WhiteSpace)].background = kNavy;
    syn.setAttributes(attributes);
    ExpectLook(g.memo(), 1, "instance", {kRed, kWhite, true});
    ExpectLook(g.memo(), 1, "Hello", {kBlack, kWhite});
    const int keyword = StyleAt(g.memo(), PositionOf(g.memo(), 1, "instance"));
    QVERIFY(g.memo()->lexer()->font(keyword).underline());
    // The editor draws with the new attributes: the keyword's style, and the ground past the
    // lines' ends.
    QCOMPARE(FromBgr(Send(g.memo(), QsciScintillaBase::SCI_STYLEGETFORE, keyword)), kRed);
    QCOMPARE(Send(g.memo(), QsciScintillaBase::SCI_STYLEGETUNDERLINE, keyword), 1L);
    QCOMPARE(FromBgr(Send(g.memo(), QsciScintillaBase::SCI_STYLEGETBACK, QsciScintillaBase::STYLE_DEFAULT)), kNavy);
  }
};

KESTRANE_APP_TEST(ScriptHighlightTest);

}  // namespace kestrane::apptest

#include "test_script_highlight.moc"
