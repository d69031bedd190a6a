// The Game Explorer: tree, rows and column texts, sorting, selection, renaming through
// game.ini, the game information page, the header list and the Edit command's messages.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <Qsci/qsciscintilla.h>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "app/explorer/Explorer.h"
#include "app/explorer/preview_script.h"
#include "app/explorer/explorer_rows.h"
#include "app/explorer/preview_pane.h"
#include "core/archive/ini_file.h"
#include "app_test_support.h"
#include "core/archive/resource_types.h"
#include "builder/sci0_fixtures.h"

namespace kestrane::apptest {

namespace {

// Returns the texts of every column of one top-level row, indexed by the Col constants.
QStringList RowOf(QTreeWidget* list, int row) {
  QStringList texts;
  for (int c = 0; c < list->columnCount(); ++c) texts << list->topLevelItem(row)->text(c);
  return texts;
}

// Reads one column down the rows in their displayed order, so the result reflects sorting.
QStringList Column(QTreeWidget* list, int column) {
  QStringList texts;
  for (int row = 0; row < list->topLevelItemCount(); ++row) texts << list->topLevelItem(row)->text(column);
  return texts;
}

// Creates the parent folders first, so files can go into src before the game opens; a failed open
// ends the helper through QVERIFY without writing anything.
void WriteText(const std::filesystem::path& file, const QByteArray& text) {
  std::filesystem::create_directories(file.parent_path());
  QFile f(QString::fromStdString(file.string()));
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(text);
}

// Writes the fixture game at construction but does not open it, so a test can add game.ini,
// game.txt or a src folder first.
struct OpenGame {
  OpenGame() {
    WriteFixtureGame(dir.path());
  }
  // Opens the game; false (with the reports in the log) when it did not open.
  bool open() {
    // The reports gathered by MainFixture explain why the game did not open.
    if (!f.main->OpenGameAt(QString::fromStdString(dir.path().string()))) {
      qWarning() << "the fixture game did not open:" << f.reports;
      return false;
    }
    // explorer stays null until an open succeeds.
    explorer = f.main->explorer();
    return true;
  }
  // Declared before f, so the main window is destroyed before the temporary folder is removed.
  test::TempDir dir;
  MainFixture f;
  TWndExplorer* explorer = nullptr;
};

}  // namespace

class ExplorerTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Resets stored settings before each test, so settings stored by one test, such as the list
  // style, do not reach the next.
  void init() { ResetSettings(); }

  void treeListsTheGenerationsTypesUnderTheGameName() {
    OpenGame g;
    QVERIFY(g.open());
    QTreeWidget* tree = g.explorer->tvResTypes;
    QTreeWidgetItem* root = tree->topLevelItem(0);
    QCOMPARE(root->text(0), QString::fromStdString(g.dir.path().filename().string()));
    QStringList children;
    for (int i = 0; i < root->childCount(); ++i) children << root->child(i)->text(0);
    // The expected children are the plural names of each type whose bit is set in the version's
    // type mask, in type order.
    const uint32_t mask = g.f.main->game().version().typeMask;
    QStringList expected;
    for (int t = 0; t < kMapTypeCount; ++t)
      if (mask & (1u << t)) expected << TypeInfo(t).plural;
    QCOMPARE(children, expected);
    QCOMPARE(tree->currentItem()->text(0), QString("Views"));  // the default type, 0
    QCOMPARE(g.explorer->lbSCIVersion->text(), QString(g.f.main->game().version().name));
  }

  void rowsShowTheColumnTexts() {
    OpenGame g;
    QVERIFY(g.open());
    QTreeWidget* list = g.explorer->lvResources;
    // The fixture game holds three views, numbered 0, 2 and 10.
    QCOMPARE(list->topLevelItemCount(), 3);
    const ResourceEntry* view2 = g.f.main->game().catalogue().FindEntry(RtView, 2, -1, -1);
    const QStringList row = RowOf(list, 1);
    QCOMPARE(row.value(ColName), QString("View002"));
    QCOMPARE(row.value(ColNumber), QString("002"));
    QCOMPARE(row.value(ColSize), SizeText(view2->unpackedSize));
    QCOMPARE(row.value(ColPackage), QString("1"));
    // The offset appears as 0x followed by seven upper-case hex digits, zero-padded.
    QCOMPARE(row.value(ColOffset), "0x" + QStringLiteral("%1").arg(view2->offset, 7, 16, QChar('0')).toUpper());
    QCOMPARE(row.value(ColEncoding), QString("none"));
    QCOMPARE(Column(list, ColName), QStringList({"View000", "View002", "View010"}));
    // The first row is selected and previewed.
    QCOMPARE(g.explorer->selectedEntries().front()->number, 0);
    QCOMPARE(g.explorer->preview()->currentPageName(), QString("ViewPage"));
  }

  void columnTextsAndSortKeys() {
    // 10240 / 1024 gives 10.00 KB, and 1536000 / 1024 gives 1500, which is shown with a thousands
    // separator.
    QCOMPARE(SizeText(10240), QString("10.00 KB"));
    QCOMPARE(SizeText(1536000), QString("1,500.00 KB"));
    QCOMPARE(OffsetText(0xA), QString("0x000000A"));
    QCOMPARE(Number3(7), QString("007"));
    // a and b are row texts, and column is the value RowLess receives. The text compared sits at
    // column + 1, so -1 selects the name at index 0, 0 the number, 1 the size, 3 the offset and 4
    // the encoding.
    struct Case {
      QStringList a, b;
      int column;
      bool less;
    } cases[] = {
        {{"x", "0", "10.00 KB"}, {"x", "0", "9.00 KB"}, 1, true},              // size sorts as text
        {{"x", "0", "", "0", "0x000000A"}, {"x", "0", "", "0", "0x0000010"}, 3, true},  // offset as a number
        {{"x", "010"}, {"x", "9"}, 0, false},                                 // number as a number
        {{"b"}, {"A"}, -1, false},                                            // name without case
        {{"x", "", "", "", "", "none"}, {"x", "", "", "", "", "1"}, 4, true},  // "none" is 0
    };
    // Worked cases: 10.00 KB sorts before 9.00 KB because '1' < '9'. 0xA sorts before 0x10 because
    // 10 < 16, although 'A' > '1' as text. 010 sorts after 9 because 10 > 9. b sorts after A
    // because case is ignored. none counts as 0, so it comes before 1.
    for (const Case& c : cases) QCOMPARE(RowLess(c.a, c.b, c.column), c.less);
  }

  void clickingAHeaderSorts() {
    OpenGame g;
    QVERIFY(g.open());
    g.explorer->sortBy(0);
    // Sorting by number gives the numeric order of the three views.
    QCOMPARE(Column(g.explorer->lvResources, ColNumber), QStringList({"000", "002", "010"}));
    g.explorer->sortBy(3);  // offset: View.010 was written before View.002
    QCOMPARE(Column(g.explorer->lvResources, ColNumber), QStringList({"000", "010", "002"}));
    QCOMPARE(g.explorer->sortColumn(), 3);
  }

  // With two rows selected, no single entry can be previewed; dropping row 0 leaves View002
  // selected alone and previewed again.
  void twoRowsSelectedShowNoPreview() {
    OpenGame g;
    QVERIFY(g.open());
    QTreeWidget* list = g.explorer->lvResources;
    list->topLevelItem(0)->setSelected(true);
    list->topLevelItem(1)->setSelected(true);
    QCOMPARE(g.explorer->preview()->currentPageName(), QString("PageNoPrev"));
    list->topLevelItem(0)->setSelected(false);
    QCOMPARE(g.explorer->preview()->currentPageName(), QString("ViewPage"));
    QCOMPARE(g.explorer->selectedEntries().front()->number, 2);
  }

  // Row 2 is View010; switching to pictures and back must restore that row rather than the first
  // one.
  void eachTypeRemembersItsSelection() {
    OpenGame g;
    QVERIFY(g.open());
    g.explorer->lvResources->clearSelection();
    g.explorer->lvResources->topLevelItem(2)->setSelected(true);
    g.explorer->SelectType(RtPic);
    QCOMPARE(g.explorer->preview()->currentPageName(), QString("PicPage"));
    g.explorer->SelectType(RtView);
    QCOMPARE(g.explorer->selectedEntries().front()->number, 10);
  }

  // Selecting an entry of another type moves the tree, the list label and the preview caption to
  // that type.
  void selectEntrySwitchesType() {
    OpenGame g;
    QVERIFY(g.open());
    ResourceEntry* text = g.f.main->game().catalogue().head(RtText);
    g.explorer->SelectEntry(text);
    QCOMPARE(g.explorer->selectedType(), int(RtText));
    QCOMPARE(g.explorer->tvResTypes->currentItem()->text(0), QString("Texts"));
    QCOMPARE(g.explorer->selectedEntries().front(), text);
    QCOMPARE(g.explorer->lblResType->text(), QString("Text Resources"));
    QCOMPARE(g.explorer->preview()->caption(), QString("Text Preview"));
  }

  void renamingARowCreatesGameIni() {
    OpenGame g;
    QVERIFY(g.open());
    const std::string folderName = g.dir.path().filename().string();
    // Row 1 is View002. With no game.ini yet, the first rename creates the file and also records
    // the game's name as the folder's name.
    g.explorer->renameRow(1, "Hero");
    IniFile ini(g.dir.path() / "game.ini");
    QVERIFY(ini.exists());
    QCOMPARE(ini.value("Game", "Name"), folderName);
    QCOMPARE(ini.value("View", "n002"), std::string("Hero"));
    g.explorer->RefreshList();
    // After a refresh, the stored name replaces View002, and Hero sorts ahead of the View names.
    QCOMPARE(Column(g.explorer->lvResources, ColName), QStringList({"Hero", "View000", "View010"}));
    // Renaming through the list's in-place edit stores it the same way.
    g.explorer->lvResources->topLevelItem(2)->setText(ColName, "Villain");
    // The section and key are looked up in a different case than they were written in, so the test
    // relies on the ini lookup ignoring case.
    QCOMPARE(IniFile(g.dir.path() / "game.ini").value("view", "N010"), std::string("Villain"));
  }

  void gameIniNamesTheGameAndItsRows() {
    OpenGame g;
    // Written before opening, with CRLF line ends, so the game's name and the name of pic 1's row
    // come from this file.
    WriteText(g.dir.path() / "game.ini", "[Game]\r\nName=Quest\r\n\r\n[Pic]\r\nn001=Forest\r\n");
    QVERIFY(g.open());
    QCOMPARE(g.f.main->gameName(), QString("Quest"));
    // The window title ends with the game's name taken from game.ini.
    QCOMPARE(g.f.main->windowTitle(), QString("Kestrane 3.+ - Quest"));
    g.explorer->SelectType(RtPic);
    QCOMPARE(Column(g.explorer->lvResources, ColName), QStringList({"Forest"}));
  }

  void theRootShowsTheGameInformation() {
    OpenGame g;
    WriteText(g.dir.path() / "game.txt", "A small test game.");
    QVERIFY(g.open());
    // Selecting the root node shows the game information page and hides the list panel.
    g.explorer->tvResTypes->setCurrentItem(g.explorer->tvResTypes->topLevelItem(0));
    QCOMPARE(g.explorer->preview()->currentPageName(), QString("PageGameInfo"));
    QVERIFY(g.explorer->PanelLV->isHidden());
    QCOMPARE(g.explorer->preview()->caption(), g.f.main->gameName());
    auto* notes = g.explorer->findChild<QPlainTextEdit*>("memoNotes");
    QCOMPARE(notes->toPlainText(), QString("A small test game."));
    notes->setPlainText("Changed.");
    // saveNotes writes the edited notes back to game.txt exactly, with nothing added.
    g.explorer->saveNotes();
    QFile saved(QString::fromStdString((g.dir.path() / "game.txt").string()));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("Changed."));
  }

  void renamingTheGameWritesGameIni() {
    OpenGame g;
    QVERIFY(g.open());
    g.explorer->renameGame("Renamed");
    QCOMPARE(IniFile(g.dir.path() / "game.ini").value("Game", "Name"), std::string("Renamed"));
    QCOMPARE(g.f.main->gameName(), QString("Renamed"));
  }

  void gameIconIsCopiedIntoTheGame() {
    OpenGame g;
    QVERIFY(g.open());
    test::TempDir other;
    const std::filesystem::path icon = other.path() / "new.ico";
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Falls back to PNG when the image library cannot write ICO; the copy is then checked by
    // matching its size.
    QVERIFY(image.save(QString::fromStdString(icon.string()), "ICO") || image.save(QString::fromStdString(icon.string()), "PNG"));
    QVERIFY(g.explorer->setGameIcon(QString::fromStdString(icon.string())));
    QVERIFY(std::filesystem::exists(g.dir.path() / "game.ico"));
    QCOMPARE(std::filesystem::file_size(g.dir.path() / "game.ico"), std::filesystem::file_size(icon));
  }

  void headersAppearWithASourceFolder() {
    OpenGame g;
    WriteText(g.dir.path() / "src" / "game.sh", "(define ROOM 1)");
    WriteText(g.dir.path() / "src" / "keys.sh", "(define KEY 2)");
    QVERIFY(g.open());
    QTreeWidgetItem* root = g.explorer->tvResTypes->topLevelItem(0);
    QTreeWidgetItem* fourth = root->child(2);  // the root is the first node
    QCOMPARE(fourth->text(0), QString("Scripts"));
    // The Scripts node gains one Headers child because src holds .sh files, which are listed by
    // their names without extension.
    QCOMPARE(fourth->childCount(), 1);
    QCOMPARE(fourth->child(0)->text(0), QString("Headers"));
    g.explorer->tvResTypes->setCurrentItem(fourth->child(0));
    QCOMPARE(g.explorer->selectedType(), int(RtScriptHeader));
    // Choosing Headers swaps the stacked lists to the header list.
    QCOMPARE(g.explorer->m_lists->currentWidget(), static_cast<QWidget*>(g.explorer->lvHeaders));
    QCOMPARE(Column(g.explorer->lvHeaders, 0), QStringList({"game", "keys"}));
    QCOMPARE(g.explorer->preview()->currentPageName(), QString("ScriptPage"));
    // The preview shows the header's text as written.
    QCOMPARE(g.explorer->preview()->ScriptMemo->text(), QString("(define ROOM 1)"));
    // A header has no compiled form to disassemble.
    QVERIFY(g.explorer->preview()->scriptPage->ScriptViews->isHidden());
  }

  void editMessagesForScriptsAndVocabularies() {
    // Builds a game with only a script and vocabulary 900, which is detected as SCI0 with
    // vocabulary format 1.
    test::TempDir dir;
    test::GameBuilder builder;
    test::AddDetectableSci0(builder);
    builder.add(RtScript, 3, Bytes(20, 0)).add(RtVocab, 900, Bytes(10, 1)).write(dir.path());
    MainFixture f;
    QVERIFY(f.main->OpenGameAt(QString::fromStdString(dir.path().string())));
    TWndExplorer* explorer = f.main->explorer();
    auto select = [&](int type, int number) { explorer->SelectEntry(f.main->game().catalogue().FindEntry(type, number, -1, -1)); };
    QCOMPARE(f.main->game().version().vocabFormat, uint16_t(1));
    {
      // Vocabulary 900 is refused in this format, because only vocab.000 is editable directly.
      select(RtVocab, 900);
      explorer->EditClick();
      QVERIFY(f.reports.last().startsWith("Sorry, only vocab.000 can be directly edited in SCI0 games"));
    }
    select(RtScript, 3);
    // Without a src folder, a script is refused outright.
    explorer->EditClick();
    QCOMPARE(f.reports.last(),
             QString("Sorry, scripts can not be edited, only created. You can create them with the script compiler."));
    std::filesystem::create_directories(dir.path() / "src");
    // The game is reloaded so the new src folder is seen; the script is then looked for as
    // src/Script003.sc, which does not exist.
    explorer->ReloadGame();
    select(RtScript, 3);
    explorer->EditClick();
    QCOMPARE(f.reports.last(), "Cannot open file " + QString::fromStdString((dir.path() / "src" / "Script003.sc").string()) +
                                   " for editing, it does not exist!");
  }

  void extractWritesStandaloneFiles() {
    OpenGame g;
    QVERIFY(g.open());
    // With one entry selected, Extract asks for a single file name, which the prompts fixture
    // answers.
    g.explorer->SelectEntry(g.f.main->game().catalogue().FindEntry(RtView, 2, -1, -1));
    test::TempDir out;
    const QString file = QString::fromStdString((out.path() / "hero.view").string());
    g.f.prompts->saveFiles = {file};
    g.explorer->ExtractClick();
    QFile extracted(file);
    QVERIFY(extracted.open(QIODevice::ReadOnly));
    const QByteArray bytes = extracted.readAll();
    // The written file starts with 0x80, then one byte that is not checked, then the view's bytes
    // unchanged.
    QCOMPARE(uint8_t(bytes[0]), uint8_t(0x80));
    QCOMPARE(bytes.mid(2), QByteArray(reinterpret_cast<const char*>(TestView().data()), int(TestView().size())));

    // Rows 1 and 2 are now both selected, so Extract asks for a folder instead and writes each
    // entry under its Type.NNN name.
    g.explorer->lvResources->topLevelItem(1)->setSelected(true);
    g.explorer->lvResources->topLevelItem(2)->setSelected(true);
    g.f.prompts->folders = {QString::fromStdString(out.path().string())};
    g.explorer->ExtractClick();
    QVERIFY(std::filesystem::exists(out.path() / "View.002"));
    QVERIFY(std::filesystem::exists(out.path() / "View.010"));
    // Entries 1 and 2 of the recorded prompts are the folder question's title and text.
    QCOMPARE(g.f.prompts->asked.mid(1, 2),
             QStringList({"Extract Resources", "Please select the directory which you would like to extract the selected "
                                               "resources to."}));
    QCOMPARE(g.f.main->host().statusText(), "File extracting from " + g.f.main->gameName() + " completed.");
  }

  void extractAllScriptRelatedFiles() {
    OpenGame g;
    QVERIFY(g.open());
    test::TempDir out;
    g.f.prompts->folders = {QString::fromStdString(out.path().string())};
    // Extract All Script Related Files writes the text resource but not the view.
    g.f.main->ExtractAllScriptRelatedFiles1->trigger();
    QVERIFY(std::filesystem::exists(out.path() / "Text.005"));
    QVERIFY(!std::filesystem::exists(out.path() / "View.002"));
  }

  void closingTheWindowStoresTheListStyle() {
    OpenGame g;
    QVERIFY(g.open());
    // Small icons swap the stacked lists to the icon view, and closing the game stores the style
    // as 3 in the configuration.
    g.explorer->setViewStyle(ViewStyle::SmallIcons);
    QCOMPARE(g.explorer->m_lists->currentWidget(), static_cast<QWidget*>(g.explorer->lvResourcesIcons));
    g.f.main->CloseGame();
    QCOMPARE(g.f.main->config().ViewStyle, 3);
  }
};

}  // namespace kestrane::apptest

using kestrane::apptest::ExplorerTest;
KESTRANE_APP_TEST(ExplorerTest);
#include "test_explorer.moc"
