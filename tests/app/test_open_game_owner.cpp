// The main window as the owner of the open game: a compile into the open game shows in the
// explorer at once; a read that finds the catalogue no longer describing the files empties it
// once, and every explorer command afterwards works on what is left (test.sh runs this under
// AddressSanitizer, where a row that kept a dangling entry would stop the run).
#include <QAction>
#include <QTest>
#include <QTreeWidget>
#include <fstream>

#include "app/common/compile_into_game.h"
#include "app/explorer/Explorer.h"
#include "app/explorer/preview_pane.h"
#include "app_test_support.h"
#include "core/archive/resource_types.h"
#include "core/archive/safe_file.h"
#include "core/bytes.h"
#include "support/test_scripts.h"

namespace kestrane::apptest {

namespace {

// Rewrites the identifier word in the volume header of `entry` so that it names Text 99: the
// map and the volume no longer agree, as when the files change behind the program's back.
void DamageHeader(const std::filesystem::path& game, const ResourceEntry& entry) {
  const std::filesystem::path volume = game / "resource.001";
  Bytes bytes = *ReadWholeFile(volume);
  QVERIFY(entry.offset + 2 <= bytes.size());
  const uint16_t other = PackIdentifier(RtText, 99);
  bytes[entry.offset] = uint8_t(other & 0xFF);
  bytes[entry.offset + 1] = uint8_t(other >> 8);
  std::ofstream(volume, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

class OpenGameOwnerTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { ResetSettings(); }

  void aCompileIntoTheOpenGameShowsInTheExplorerAtOnce() {
    test::TempDir dir;
    test::CliCompileGame().write(dir.path());
    std::ofstream(dir / "lib002.sc") << test::kActorLibrarySource;
    MainFixture f;
    QVERIFY(f.main->OpenGameAt(QString::fromStdString(dir.path().string())));
    TWndExplorer* explorer = f.main->explorer();
    explorer->SelectType(RtScript);
    const int before = explorer->lvResources->topLevelItemCount();
    QVERIFY(!f.main->game().catalogue().FindEntry(RtScript, 2, -1, -1));

    CompileRequest request;
    request.source = dir / "lib002.sc";
    request.paths.game = dir.path().string();
    request.paths.include = {dir.path().string()};
    request.paths.object = {dir.path().string()};
    request.paths.objectOutput = dir.path().string();
    EditorServices& services = *f.main;
    const CompileResult result = CompileIntoGame(services, request);
    QVERIFY2(result.ok, result.messages.empty() ? "" : result.messages.front().text.c_str());

    // No reload: the list shows the catalogue the save updated.
    QCOMPARE(explorer->lvResources->topLevelItemCount(), before + 1);
    ResourceEntry* script = f.main->game().catalogue().FindEntry(RtScript, 2, -1, -1);
    QVERIFY(script);
    explorer->SelectEntry(script);
    QCOMPARE(explorer->selectedEntries(), std::vector<ResourceEntry*>{script});
    QCOMPARE(explorer->preview()->currentPageName(), QString("ScriptPage"));
    QVERIFY(f.reports.isEmpty());
  }

  void aDamagedEntryEmptiesTheCatalogueOnceAndEveryCommandStaysSafe() {
    test::TempDir dir;
    WriteFixtureGame(dir.path());
    MainFixture f;
    f.main->show();
    QVERIFY(f.main->OpenGameAt(QString::fromStdString(dir.path().string())));
    TWndExplorer* explorer = f.main->explorer();
    Game& game = f.main->game();
    // Views 10 and 2 are selected together; then View 2's header stops naming it.
    explorer->SelectType(RtView);
    for (int row = 0; row < explorer->lvResources->topLevelItemCount(); ++row)
      explorer->lvResources->topLevelItem(row)->setSelected(true);
    DamageHeader(dir.path(), *game.catalogue().FindEntry(RtView, 2, -1, -1));

    // Extract reads both rows: the damaged one empties the catalogue and the loop stops there.
    f.prompts->folders = {QString::fromStdString((dir / "out").string())};
    std::filesystem::create_directories(dir / "out");
    explorer->ExtractClick();
    QCOMPARE(game.catalogue().totalCount(), 0);
    QCOMPARE(explorer->lvResources->topLevelItemCount(), 0);
    QVERIFY(explorer->selectedEntries().empty());

    // Every command on what is left: nothing to act on, nothing touched that is gone.
    for (const char* name : {"AddResource1", "ExtractResource1", "RemoveResource1", "ExtractAllScriptRelatedFiles1",
                             "RebuildResources1"}) {
      QAction* action = f.main->findChild<QAction*>(name);
      QVERIFY2(action, name);
      action->trigger();
    }
    explorer->EditClick();
    explorer->PropertiesClick();
    explorer->DeleteClick();
    for (int type : {int(RtView), int(RtPic), int(RtText), int(RtScriptHeader), int(RtView)}) explorer->SelectType(type);
    for (ViewStyle style : {ViewStyle::LargeIcons, ViewStyle::List, ViewStyle::SmallIcons, ViewStyle::Details})
      explorer->setViewStyle(style);
    explorer->sortBy(1);
    explorer->RefreshPreview();

    // Reading the map again brings the entries back (Rebuild above wrote consistent files);
    // damaged again, previewing the entry empties the catalogue once more, rows and all.
    QVERIFY(explorer->ReloadGame());
    QVERIFY(game.catalogue().totalCount() > 0);
    ResourceEntry* view = game.catalogue().LastEntryOfType(RtView);
    QVERIFY(view);
    DamageHeader(dir.path(), *view);
    explorer->SelectEntry(view);
    QCOMPARE(game.catalogue().totalCount(), 0);
    QCOMPARE(explorer->lvResources->topLevelItemCount(), 0);
    QCOMPARE(explorer->preview()->currentPageName(), QString("ErrPage"));
    const int windows = f.main->windowCount();
    explorer->EditClick();
    explorer->RefreshList();
    QCOMPARE(f.main->windowCount(), windows);  // no editor opened on an entry that is gone
  }
};

KESTRANE_APP_TEST(OpenGameOwnerTest);

}  // namespace kestrane::apptest

#include "test_open_game_owner.moc"
