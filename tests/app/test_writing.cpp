// The commands that change the game, driven through the explorer and its dialogs: Add,
// Delete, Properties and Rebuild.
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "app/explorer/Addresource.h"
#include "app/explorer/Explorer.h"
#include "app/explorer/Properties.h"
#include "app/explorer/Resrebuild.h"
#include "app_test_support.h"
#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "support/recording_host.h"

namespace kestrane::apptest {

namespace {

// Answers the Add Resource dialog with a number (package 1) and OK.
std::function<void(QDialog&)> AddAs(int number) {
  // The number is captured by value so the handler can run after `AddAs` returns. The cast assumes
  // the dialog handed in is the Add Resource dialog.
  return [number](QDialog& d) {
    auto& dialog = static_cast<TDlgAddResource&>(d);
    dialog.NumberEdit->setText(QString::number(number));
    dialog.btnOK->click();
  };
}

// Each test gets its own temporary copy of the fixture game, opened in a fresh main window. `ok`
// records whether the open worked, and tests check it first, using the collected reports as the
// failure text. `f` is declared after `dir`, so it is destroyed first and the window closes before
// the directory goes.
struct Writable {
  Writable() {
    WriteFixtureGame(dir.path());
    ok = f.main->OpenGameAt(QString::fromStdString(dir.path().string()));
    explorer = f.main->explorer();
  }
  // The size is read from disk on every call, so a before and after pair shows what a command
  // wrote to the map.
  uintmax_t mapSize() const { return std::filesystem::file_size(dir.path() / "resource.map"); }
  test::TempDir dir;
  MainFixture f;
  TWndExplorer* explorer = nullptr;
  bool ok = false;
};

}  // namespace

// Each private slot is one test case for Qt Test, and `init` runs before each of them.
class WritingTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Each test starts from default settings, so one test's choices do not leak into the next.
  void init() { ResetSettings(); }

  void addTakesTheNumberFromTheFileName() {
    Writable w;
    QVERIFY2(w.ok, qPrintable(w.f.reports.join('|')));
    test::TempDir files;
    // The `.007` extension is where the dialog's proposed number comes from; the test expects "7".
    const std::filesystem::path file = files.path() / "view.007";
    {
      const Bytes bytes = MakeStandalone(RtView, TestView());
      FILE* out = fopen(file.c_str(), "wb");
      fwrite(bytes.data(), 1, bytes.size(), out);
      fclose(out);
    }
    // In this fixture one added entry must grow the map by exactly 6 bytes.
    const uintmax_t before = w.mapSize();
    w.f.prompts->openFiles = {{QString::fromStdString(file.string())}};
    QString proposed;
    // The handler records the number the dialog offers before pressing OK, and `proposed` is
    // captured by reference so the test can read it after the trigger.
    w.f.prompts->modals = {[&proposed](QDialog& d) {
      auto& dialog = static_cast<TDlgAddResource&>(d);
      proposed = dialog.NumberEdit->text();
      dialog.btnOK->click();
    }};
    w.f.main->AddResource1->trigger();
    QCOMPARE(proposed, QString("7"));
    QCOMPARE(w.mapSize(), before + 6);
    // The new View007 is listed in number order, between View002 and View010.
    QCOMPARE(Names(w.explorer->lvResources), QStringList({"View000", "View002", "View007", "View010"}));
    QCOMPARE(w.explorer->selectedEntries().front()->number, 7);
    QCOMPARE(w.f.prompts->asked.value(0), QString("Add Resource"));
  }

  void addCancelledChangesNothing() {
    Writable w;
    QVERIFY2(w.ok, qPrintable(w.f.reports.join('|')));
    const uintmax_t before = w.mapSize();
    // No handler is queued, so the dialog is cancelled and the call returns null. The map size and
    // the fixture's three rows stay as they were.
    QVERIFY(!w.explorer->AddResourceData(RtView, TestView(), 3));  // no handler: the dialog is cancelled
    QCOMPARE(w.mapSize(), before);
    QCOMPARE(w.explorer->lvResources->topLevelItemCount(), 3);
  }

  void addRefusesAFileWithoutAHeader() {
    Writable w;
    QVERIFY2(w.ok, qPrintable(w.f.reports.join('|')));
    test::TempDir files;
    const std::filesystem::path file = files.path() / "junk.001";
    FILE* out = fopen(file.c_str(), "wb");
    // Text with no resource header; the explorer must report it and add nothing.
    fputs("not a resource", out);
    fclose(out);
    w.f.prompts->openFiles = {{QString::fromStdString(file.string())}};
    w.explorer->AddClick();
    // `value(0)` gives an empty string when nothing was reported, so the check fails cleanly
    // instead of going out of range.
    QVERIFY(w.f.reports.value(0).startsWith("The file your are trying to add, "));
    QCOMPARE(w.explorer->lvResources->topLevelItemCount(), 3);
  }

  void deleteAsksAndSelectsTheNeighbour() {
    Writable w;
    QVERIFY2(w.ok, qPrintable(w.f.reports.join('|')));
    // The entry is found by type and number alone. The duplicate test passes an offset in the last
    // slot instead of -1.
    w.explorer->SelectEntry(w.f.main->game().catalogue().FindEntry(RtView, 2, -1, -1));
    w.explorer->DeleteClick();
    // No answer is queued, and the list that follows shows the question was taken as yes.
    QCOMPARE(w.f.reports.value(0), QString("Are you sure you want to delete the file View002?"));
    QCOMPARE(Names(w.explorer->lvResources), QStringList({"View000", "View010"}));
    // After the middle row goes, the row below it (View010) is selected.
    QCOMPARE(w.explorer->selectedEntries().front()->number, 10);
  }

  void deletingTheLastRowSelectsTheRowAbove() {
    Writable w;
    QVERIFY2(w.ok, qPrintable(w.f.reports.join('|')));
    // View010 is the last row, so there is no row below and the selection moves up to View002.
    w.explorer->SelectEntry(w.f.main->game().catalogue().FindEntry(RtView, 10, -1, -1));
    w.explorer->DeleteClick();
    QCOMPARE(Names(w.explorer->lvResources), QStringList({"View000", "View002"}));
    QCOMPARE(w.explorer->selectedEntries().front()->number, 2);
  }

  void deleteAnsweredNoKeepsTheResource() {
    Writable w;
    QVERIFY2(w.ok, qPrintable(w.f.reports.join('|')));
    const uintmax_t before = w.mapSize();
    // The map's bytes are copied first, so the test proves the content unchanged and not just its
    // size.
    const QByteArray map = [&] {
      QFile f(QString::fromStdString((w.dir.path() / "resource.map").string()));
      f.open(QIODevice::ReadOnly);
      return f.readAll();
    }();
    // The queued No declines the delete, so nothing on disk or in the list may change.
    w.f.answers = {Button::No};
    w.explorer->DeleteClick();
    QCOMPARE(w.mapSize(), before);
    QFile after(QString::fromStdString((w.dir.path() / "resource.map").string()));
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), map);
    QCOMPARE(w.explorer->lvResources->topLevelItemCount(), 3);
  }

  void severalRowsAreDeletedTogether() {
    Writable w;
    QVERIFY2(w.ok, qPrintable(w.f.reports.join('|')));
    w.explorer->lvResources->clearSelection();
    // Rows 1 and 2 of the three-row fixture list, View002 and View010, are selected together.
    w.explorer->lvResources->topLevelItem(1)->setSelected(true);
    w.explorer->lvResources->topLevelItem(2)->setSelected(true);
    w.explorer->DeleteClick();
    QCOMPARE(w.f.reports.value(0), QString("Are you sure you want to delete the selected 2 items?"));
    // The list is rebuilt from the catalogue, so the check sees what the game holds.
    w.explorer->SelectType(RtView);
    QCOMPARE(Names(w.explorer->lvResources), QStringList({"View000"}));
  }

  void aDuplicateIsDeletedAlone() {
    Writable w;
    QVERIFY2(w.ok, qPrintable(w.f.reports.join('|')));
    // Number 2 is already taken, so the add makes a second View002.
    w.f.prompts->modals = {AddAs(2)};
    ResourceEntry* newer = w.explorer->AddResourceData(RtView, TestView(), 2);
    QVERIFY(newer);
    QCOMPARE(Names(w.explorer->lvResources), QStringList({"View000", "View002", "View002", "View010"}));
    // The offset is read before the delete, so `newer` is not used after its entry is removed.
    const uint32_t newerOffset = newer->offset;
    w.explorer->SelectEntry(newer);
    w.explorer->DeleteClick();
    QCOMPARE(Names(w.explorer->lvResources), QStringList({"View000", "View002", "View010"}));
    // Looking up by that offset proves the newer copy is gone while the older View002 stays
    // listed.
    QVERIFY(w.f.main->game().catalogue().FindEntry(RtView, 2, -1, newerOffset) == nullptr);
  }

  void propertiesChangeAViewIntoAPicture() {
    Writable w;
    QVERIFY2(w.ok, qPrintable(w.f.reports.join('|')));
    w.explorer->SelectEntry(w.f.main->game().catalogue().FindEntry(RtView, 10, -1, -1));
    // The handler checks that the dialog shows number 10, switches the type to Pic and accepts.
    w.f.prompts->modals = {[](QDialog& d) {
      auto& dialog = static_cast<TDlgProperties&>(d);
      QCOMPARE(dialog.EdtResourceNumber->text(), QString("10"));
      dialog.cbResourceType->setCurrentText("Pic");
      dialog.accept();
    }};
    w.explorer->PropertiesClick();
    // The explorer follows the resource to its new type and keeps it selected.
    QCOMPARE(w.explorer->selectedType(), int(RtPic));
    QCOMPARE(w.explorer->selectedEntries().front()->number, 10);
    // A fresh load of the game's files lists it as Pic 10.
    test::RecordingHost host;
    // A separate `Game` reads the directory, so the change must have reached the files and not
    // just memory.
    Game reloaded(host);
    QVERIFY(reloaded.LoadGame(w.dir.path().string()));
    QVERIFY(reloaded.catalogue().FindEntry(RtPic, 10, -1, -1));
    QVERIFY(!reloaded.catalogue().FindEntry(RtView, 10, -1, -1));
  }

  void rebuildCompactsTheGame() {
    Writable w;
    QVERIFY2(w.ok, qPrintable(w.f.reports.join('|')));
    // The duplicate View002 gives the rebuild something to compact away.
    w.f.prompts->modals = {AddAs(2)};
    QVERIFY(w.explorer->AddResourceData(RtView, TestView(), 2));
    // Pic is selected first to check that the rebuild leaves the explorer on the same type.
    w.explorer->SelectType(RtPic);
    QString status;
    bool okEnabled = false;
    // The status and the OK state are read while the dialog is still shown.
    w.f.prompts->modals = {[&](QDialog& d) {
      auto& dialog = static_cast<TDlgResRebuild&>(d);
      status = dialog.Status->text();
      okEnabled = dialog.btnOK->isEnabled();
      dialog.btnOK->click();
    }};
    w.f.main->RebuildResources1->trigger();
    QCOMPARE(status, QString("Rebuilding Resources...Done!"));
    QVERIFY(okEnabled);
    // After the rebuild the test expects resource.000 gone and resource.001 present.
    QVERIFY(!std::filesystem::exists(w.dir.path() / "resource.000"));
    QVERIFY(std::filesystem::exists(w.dir.path() / "resource.001"));
    QCOMPARE(w.explorer->selectedType(), int(RtPic));
    w.explorer->SelectType(RtView);
    // Only one View002 is left after compaction.
    QCOMPARE(Names(w.explorer->lvResources), QStringList({"View000", "View002", "View010"}));
  }
};

}  // namespace kestrane::apptest

using kestrane::apptest::WritingTest;
KESTRANE_APP_TEST(WritingTest);
#include "test_writing.moc"
