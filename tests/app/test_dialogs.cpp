// The small dialogs and helpers: Add Resource validation, Properties fields, the rebuild
// results, the folder browser's map check, game.ini handling, file associations.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/explorer/Addresource.h"
#include "app/explorer/Properties.h"
#include "app/explorer/Resrebuild.h"
#include "app/shell/About.h"
#include "app/common/Dirdialog.h"
#include "app/shell/file_associations.h"
#include "app_test_support.h"
#include "modal_script.h"
#include "core/archive/resource_types.h"
#include "core/archive/sci_version.h"

namespace kestrane::apptest {

namespace {

// Gives the whole file, or an empty array when it cannot be opened, so a missing file makes the
// `contains` checks below fail instead of stopping the test.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Each slot builds one dialog or helper on its own; only the Properties slot needs a MainFixture,
// whose host collects the error reports that dialog raises.
class DialogTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void addResourceWithoutANumberAsksForOne() {
    // A number of -1 proposes none, so the name line shows <INVALID> and OK stays disabled until a
    // number is typed; the package 1 is shown as resource.001.
    TDlgAddResource dialog(nullptr, "View", -1, 1);
    QCOMPARE(dialog.windowTitle(), QString("Add Resource to Game"));
    QCOMPARE(dialog.lblHint->text(), QString("Please specify a resource number between 0 and 999."));
    QCOMPARE(dialog.ResourceName->text(), QString("Name of Resource: <INVALID>"));
    QVERIFY(!dialog.btnOK->isEnabled());
    // Setting the text alone refreshes the name line and OK, with no key pressed, so the dialog
    // follows every edit of the field.
    dialog.NumberEdit->setText("5");
    QCOMPARE(dialog.ResourceName->text(), QString("Name of Resource: View.005"));
    QCOMPARE(dialog.Label3->text(), QString("Name of Package: resource.001"));
    QVERIFY(dialog.btnOK->isEnabled());
  }

  void addResourceValidatesThePackage() {
    struct Case {
      const char* package;
      bool ok;
      const char* line;
    } cases[] = {{"0", false, "Name of Package: <INVALID>"},
                 {"64", false, "Name of Package: <INVALID>"},
                 {"x", false, "Name of Package: <INVALID>"},
                 {"63", true, "Name of Package: resource.063"},
                 {"09", true, "Name of Package: resource.009"}};
    // Each case gets a fresh dialog with the valid number 12, so OK's state hangs on the package
    // alone: 1 to 63 pass, "09" is read as 9 and shown as resource.009, while 0, 64 and "x" are
    // refused with the range hint.
    for (const Case& c : cases) {
      TDlgAddResource dialog(nullptr, "Pic", 12, 1);
      dialog.PackageEdit->setText(c.package);
      QCOMPARE(dialog.btnOK->isEnabled(), c.ok);
      QCOMPARE(dialog.Label3->text(), QString(c.line));
      if (!c.ok) QCOMPARE(dialog.lblHint->text(), QString("Please specify a resource package between 1 and 63."));
    }
  }

  void addResourceUpDownsStayInRange() {
    // Both values start at the top of their ranges (999 and 63), so the Up buttons must leave them
    // there; one Down then gives 998.
    TDlgAddResource dialog(nullptr, "Font", 999, 63);
    dialog.findChild<QToolButton*>("udNumberUp")->click();
    dialog.findChild<QToolButton*>("udPackageUp")->click();
    QCOMPARE(dialog.NumberEdit->text(), QString("999"));
    QCOMPARE(dialog.PackageEdit->text(), QString("63"));
    dialog.findChild<QToolButton*>("udNumberDown")->click();
    QCOMPARE(dialog.NumberEdit->text(), QString("998"));
    // Until OK is clicked the dialog counts as cancelled; number() and package() are read only
    // after OK.
    QVERIFY(dialog.cancelled());
    dialog.btnOK->click();
    QVERIFY(!dialog.cancelled());
    QCOMPARE(dialog.number(), 998);
    QCOMPARE(dialog.package(), 63);
  }

  void propertiesShowTheEntry() {
    ResetSettings();
    MainFixture f;
    ResourceEntry entry;
    entry.type = RtPic;
    entry.number = 12;
    entry.volume = 2;
    entry.offset = 0xABC;
    entry.packedSize = 100;
    entry.unpackedSize = 300;
    entry.method = 1;
    // The version's typeMask decides which types the combo lists: one entry per set bit below
    // kMapTypeCount, which the loop below counts.
    const SciVersion& version = kSciVersions[1];
    TDlgProperties dialog(nullptr, f.main->host(), version, entry);
    QCOMPARE(dialog.cbResourceType->currentText(), QString("Pic"));
    QCOMPARE(dialog.EdtResourceNumber->text(), QString("12"));
    QCOMPARE(dialog.lblPackage->text(), QString("2"));
    // The offset 0xABC is shown upper case, padded to eight hex digits behind "0x".
    QCOMPARE(dialog.lblOffset->text(), QString("0x00000ABC"));
    QCOMPARE(dialog.lblEncodedLength->text(), QString("100"));
    QCOMPARE(dialog.lblDecodedLength->text(), QString("300"));
    QCOMPARE(dialog.lblMethod->text(), QString("1"));
    int listed = 0;
    for (int t = 0; t < kMapTypeCount; ++t) listed += (version.typeMask >> t) & 1;
    QCOMPARE(dialog.cbResourceType->count(), listed);
    dialog.cbResourceType->setCurrentText("View");
    QCOMPARE(dialog.chosenType(), int(RtView));
    // A non-digit makes the dialog report the number range through the host, and chosenNumber()
    // then gives -1.
    QTest::keyClicks(dialog.EdtResourceNumber, "x");
    QCOMPARE(f.reports.value(0), QString("The resource number must be between 0 and 999!"));
    QCOMPARE(dialog.chosenNumber(), -1);
    dialog.EdtResourceNumber->setText("998");
    // 998 stepped up once reaches 999, the top of the range.
    dialog.findChild<QToolButton*>("udResourceNumberUp")->click();
    QCOMPARE(dialog.chosenNumber(), 999);
  }

  void rebuildDialogShowsTheResults() {
    TDlgResRebuild dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QString("Resource Rebuilder"));
    QCOMPARE(dialog.Status->text(), QString("Rebuilding Resources..."));
    QVERIFY(!dialog.btnOK->isEnabled());
    QVERIFY(!dialog.pnlClient->isVisibleTo(&dialog));
    dialog.setMaximum(4);
    dialog.step();
    QCOMPARE(dialog.ProgressGauge->value(), 1);
    // With 4000, 1000 and 3000, the pie's angle is 1000 / 4000 of 360, that is 90; the kept size
    // shows as "1,000 bytes" and 3000 bytes show as 3000 / 1024 = 2.93 KB.
    dialog.showResults(RebuildResult{4000, 1000, 3000});  // a quarter of the old size kept
    QCOMPARE(dialog.Pie->angle(), 90);
    QCOMPARE(dialog.Label2->text(), QString("1,000 bytes"));
    QCOMPARE(dialog.Label4->text(), QString("2.93 KB"));
    QCOMPARE(dialog.Status->text(), QString("Rebuilding Resources...Done!"));
    QVERIFY(dialog.btnOK->isEnabled());
    QVERIFY(dialog.pnlClient->isVisibleTo(&dialog));
    QCOMPARE(dialog.ProgressGauge->value(), 4);
  }

  void folderBrowserChecksForAMap() {
    test::TempDir sci0, sci32, none;
    WriteFixtureGame(sci0.path());
    // The file is left empty: its presence alone makes the check answer YES for RESMAP.000.
    QFile(QString::fromStdString((sci32.path() / "RESMAP.000").string())).open(QIODevice::WriteOnly);
    QCOMPARE(MapCheckText(QString::fromStdString(sci0.path().string())), QString("RESOURCE.MAP exists: YES"));
    QCOMPARE(MapCheckText(QString::fromStdString(sci32.path().string())), QString("RESMAP.000 exists: YES"));
    QCOMPARE(MapCheckText(QString::fromStdString(none.path().string())), QString("RESOURCE.MAP/RESMAP.000 exists: NO"));

    // The real chooser: a folder without a map is refused with the status line and the
    // chooser opens again; the prompt stands in the dialog; cancelling gives nothing.
    const QString noMap = QString::fromStdString(none.path().string());
    const QString game = QString::fromStdString(sci0.path().string());
    QString prompt;
    ModalScript user;
    // Three steps for three modal windows: the first chooser's prompt is kept and the map-less
    // folder picked; the refusal message is answered OK; the chooser that opens again gets the
    // game folder, whose trailing slash is gone from the result.
    user.then([&](QWidget* modal) {
          prompt = modal->findChild<QLabel*>("lblPrompt")->text();
          ModalScript::Choose(modal, noMap);
        })
        .press(QMessageBox::Ok)
        .choose(game + "/");
    QCOMPARE(ChooseFolder(nullptr, "Open Game", "Please select.", noMap, true), game);
    // A second call with a single cancel step must give an empty string.
    user.cancel();
    QCOMPARE(ChooseFolder(nullptr, "Open Game", "Please select.", game, true), QString());
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(prompt, QString("Please select."));
    // The second window seen is the refusal message box, titled as the chooser, naming the folder
    // and the map check line.
    QCOMPARE(user.seen[1], "Open Game: " + noMap + "\n\nRESOURCE.MAP/RESMAP.000 exists: NO\n\nChoose the folder that "
                           "holds the game's resource map.");
  }

  void associationsWriteOnlyWhatChanged() {
    test::TempDir data, config;
    const QString dataHome = QString::fromStdString(data.path().string());
    const QString configHome = QString::fromStdString(config.path().string());
    {
      // Empty data and config folders load as all flags false, and saving those unchanged flags
      // must create none of the three files.
      FileAssociations assoc(dataHome, configHome, "/opt/kestrane");
      const AssociationFlags start = assoc.load();
      QVERIFY(start == AssociationFlags{});
      QVERIFY(!assoc.save(start));  // nothing changed, nothing written, not even at start
      for (const QString& file : {assoc.mimeAppsFile(), assoc.desktopFile(), assoc.mimePackageFile()})
        QVERIFY2(!QFile::exists(file), qPrintable(file));
      // With the fourth flag set, the folder entry is written too; it is gone at the second save,
      // where that flag is false.
      QVERIFY(assoc.save({true, true, false, true}));
      // The package's entry and types, the entry running this binary.
      const QByteArray entry = ReadAll(assoc.desktopFile());
      QVERIFY(entry.contains("Exec=\"/opt/kestrane\" %f\n") && entry.contains("TryExec=/opt/kestrane\n"));
      QVERIFY(entry.contains("MimeType=" + QByteArray(kMapMime) + ";" + kSourceMime + ";" + kHeaderMime + ";"));
      QVERIFY(ReadAll(assoc.mimePackageFile()).contains("<glob pattern=\"*.sc\"/>"));
      QVERIFY(QFile::exists(assoc.folderDesktopFile()));
      QVERIFY(ReadAll(assoc.folderDesktopFile()).contains("Name=Open Game with Kestrane"));
    }
    // A second object over the same folders reads back the flags the first one saved.
    FileAssociations again(dataHome, configHome, "/opt/kestrane");
    const AssociationFlags read = again.load();
    QVERIFY((read == AssociationFlags{true, true, false, true}));
    // Clearing the first flag drops kMapMime from the list while kSourceMime stays bound to this
    // program's entry.
    QVERIFY(again.save({false, true, false, false}));
    const QByteArray list = ReadAll(again.mimeAppsFile());
    QVERIFY(!list.contains(kMapMime));
    QVERIFY(list.contains(QByteArray(kSourceMime) + "=kestrane.desktop"));
    QVERIFY(!QFile::exists(again.folderDesktopFile()));
    QVERIFY(QFile::exists(again.desktopFile()));
    // The last type given up: the entry and types of this binary go, so an installed package's
    // entry is not hidden behind them.
    QVERIFY(again.save({}));
    QVERIFY(!QFile::exists(again.desktopFile()) && !QFile::exists(again.mimePackageFile()));
  }

  // Both objects share the same folders but run different binaries, so the second loads the flags
  // the first wrote yet, on saving none, leaves the entry whose Exec names the first binary.
  void associationsLeaveAnotherBinarysEntry() {
    test::TempDir data, config;
    FileAssociations mine(QString::fromStdString(data.path().string()),
                          QString::fromStdString(config.path().string()), "/opt/kestrane");
    mine.load();
    QVERIFY(mine.save({false, true, false, false}));
    FileAssociations other(QString::fromStdString(data.path().string()),
                           QString::fromStdString(config.path().string()), "/home/me/build/bin/kestrane");
    QVERIFY(other.load() == (AssociationFlags{false, true, false, false}));
    QVERIFY(other.save({}));
    QVERIFY(ReadAll(other.desktopFile()).contains("Exec=\"/opt/kestrane\" %f"));
  }

  void aboutBoxAnimatesEightFrames() {
    TDlgAbout about(nullptr);
    QVERIFY(about.findChild<QLabel*>("lblVersion")->text().startsWith("Version "));
    // The animation ticks on a 60 ms timer; the test calls tick() itself rather than waiting on
    // it.
    about.startAnimation();
    QVERIFY(about.animating());
    QCOMPARE(about.findChild<QTimer*>()->interval(), 60);
    QList<int> frames{about.frame()};
    // Seven ticks after the start give eight frames, 0 up to 3 and back down to 0; the eighth tick
    // ends the animation.
    for (int i = 0; i < 7; ++i) {
      about.tick();
      frames << about.frame();
    }
    QVERIFY(about.animating());
    about.tick();
    QVERIFY(!about.animating());
    QCOMPARE(frames, QList<int>({0, 1, 2, 3, 3, 2, 1, 0}));
  }
};

}  // namespace kestrane::apptest

using kestrane::apptest::DialogTest;
KESTRANE_APP_TEST(DialogTest);
#include "test_dialogs.moc"
