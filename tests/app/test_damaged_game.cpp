// A game of damaged resources of every kind, walked as a user would: each one shown in the
// explorer's preview and opened with Edit, every message box real. Each shows its error page, a
// message or its editor; nothing crashes (test.sh runs this under AddressSanitizer and UBSan);
// and the game's files are byte for byte what they were.
#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <map>

#include "app/explorer/Explorer.h"
#include "app/explorer/preview_pane.h"
#include "app_test_support.h"
#include "builder/damaged_resources.h"
#include "builder/sci0_fixtures.h"
#include "core/archive/resource_types.h"
#include "core/archive/safe_file.h"
#include "core/archive/standalone.h"
#include "editor_test_support.h"
#include "modal_script.h"

namespace kestrane::apptest {

namespace {

std::map<std::string, Bytes> FolderBytes(const std::filesystem::path& folder) {
  std::map<std::string, Bytes> files;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
    if (file.is_regular_file()) files[file.path().lexically_relative(folder).string()] = *ReadWholeFile(file.path());
  return files;
}

// The windows open besides `keep`, collected first: closing one changes the list of records.
std::vector<QMdiSubWindow*> EditorWindows(TWndMain& main, const EditorRecord* keep) {
  std::vector<QMdiSubWindow*> windows;
  for (const auto& record : main.records())
    if (record.get() != keep) windows.push_back(record->subWindow);
  return windows;
}

}  // namespace

class DamagedGameTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { ResetSettings(); }

  void everyDamagedResourcePreviewsAndEditsWithoutHarm() {
    test::TempDir dir;
    test::GameBuilder game;
    test::AddDetectableSci0(game);
    // Views packed with each method come first: the version is told by the first resource
    // of each method (views are looked at first), which must decode.
    game.add(RtView, 1, TestView(), 1).add(RtView, 2, TestView(), 2);
    const std::vector<test::DamagedResource> damaged = test::AddDamagedResources(game);
    game.write(dir.path());
    const std::map<std::string, Bytes> before = FolderBytes(dir.path());

    MainFixture f(Dialogs::Real);
    ModalScript user;
    QVERIFY2(f.main->OpenGameAt(QString::fromStdString(dir.path().string())), qPrintable(user.seen.join('\n')));
    for (const test::DamagedResource& d : damaged) {
      const QString what = QString::fromStdString(ResourceName(d.type, d.number) + " (" + d.damage + ")");
      TWndExplorer* explorer = f.main->explorer();
      QVERIFY2(explorer, qPrintable("the explorer went with the game at " + what));
      ResourceEntry* entry = f.main->game().catalogue().FindEntry(d.type, d.number, -1, -1);
      QVERIFY2(entry, qPrintable("not listed: " + what));
      explorer->SelectEntry(entry);
      QApplication::processEvents();
      const QString page = explorer->preview()->currentPageName();
      QVERIFY2(page != "PageNoPrev", qPrintable("no preview for " + what));

      const size_t windows = f.main->records().size();
      const qsizetype messages = user.seen.size();
      explorer->EditClick();
      QApplication::processEvents();
      const bool opened = f.main->records().size() > windows;
      const bool told = user.seen.size() > messages;
      // An editor never shows a blank document in place of what it could not read without
      // saying so.
      if (page == "ErrPage" && opened) QVERIFY2(told, qPrintable("an editor opened silently on " + what));
      for (QMdiSubWindow* editor : EditorWindows(*f.main, explorer->record())) editor->close();
      QApplication::processEvents();
      QCOMPARE(f.main->records().size(), size_t(1));  // the explorer alone: nothing was modified
    }
    QVERIFY(f.main->CloseGame());
    QVERIFY(before == FolderBytes(dir.path()));
  }

  // The same bytes as stand-alone files opened from the command line, where no game decides
  // the editor (the vocabulary editor among them).
  void everyDamagedFileOpensWithoutHarm() {
    test::TempDir dir;
    test::GameBuilder unused;
    MainFixture f(Dialogs::Real);
    ModalScript user;
    for (const test::DamagedResource& d : test::AddDamagedResources(unused)) {
      if (d.body.empty()) continue;
      const std::filesystem::path file = dir / ResourceName(d.type, d.type == RtVocab ? 0 : d.number);
      const Bytes bytes = MakeStandalone(d.type, d.body);
      WriteBytes(file, bytes);
      f.main->ProcessPendingArgument(QString::fromStdString(file.string()));
      QApplication::processEvents();
      for (QMdiSubWindow* editor : EditorWindows(*f.main, nullptr)) editor->close();
      QApplication::processEvents();
      QVERIFY2(f.main->records().empty(), qPrintable("a window stayed for " + QString::fromStdString(d.damage)));
      QCOMPARE(ReadBytes(file), bytes);
    }
  }
};

KESTRANE_APP_TEST(DamagedGameTest);

}  // namespace kestrane::apptest

#include "test_damaged_game.moc"
