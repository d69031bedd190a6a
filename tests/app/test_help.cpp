// The Help menu and the version detector from the main window: F1 opens the manual at its
// front page, Index and Search open their tabs, the search finds a compiler message's page, the
// tutorial opens its page, the browser setting hands the page to the desktop instead, and the
// detector reports what it finds in the chosen executable.
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "app/help/Helpwindow.h"
#include "app/shell/Main.h"
#include "app_test_support.h"
#include "modal_script.h"

namespace kestrane::apptest {

// Receives the URLs the program hands to the desktop (instead of a real browser).
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  UrlRecorder() { QDesktopServices::setUrlHandler("file", this, "open"); }
  ~UrlRecorder() override { QDesktopServices::unsetUrlHandler("file"); }
  QList<QUrl> opened;
 public Q_SLOTS:
  void open(const QUrl& url) { opened << url; }
};

// Writes `bytes` as the file `name` in `dir` and gives its path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  QFile file(dir.filePath(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  return file.fileName();
}

QStringList Rows(QListWidget* list, int role) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->data(role).toString();
  return rows;
}

class HelpTest : public QObject {
  Q_OBJECT

  static THelpWindow* HelpWindowOf(TWndMain& main) { return main.findChild<THelpWindow*>("THelpWindow"); }
  // F1 typed into the main window: its shortcut needs the window active.
  static void PressF1(TWndMain& main) {
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&main, Qt::Key_F1);
  }

 private Q_SLOTS:
  void f1OpensTheManualAtItsFrontPageWithItsContents() {
    ResetSettings();
    MainFixture f;
    QVERIFY(f.main->Contents1->isEnabled());
    PressF1(*f.main);
    THelpWindow* help = HelpWindowOf(*f.main);
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->currentPage(), QString("main.html"));
    QCOMPARE(help->tabs->currentIndex(), int(THelpWindow::ContentsTab));
    QVERIFY(help->browser->toPlainText().contains("Kestrane Manual"));
    // The contents tree is the manual's, and a topic opens its page and anchor.
    QTreeWidgetItem* first = help->tvContents->topLevelItem(0);
    QVERIFY(first);
    QCOMPARE(first->text(0), QString("Welcome to Kestrane"));
    const auto found = help->tvContents->findItems("Opening a game", Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    emit help->tvContents->itemClicked(found[0], 0);
    QCOMPARE(help->currentPage(), QString("getting_started.html#opening"));
    // A second F1 brings the same window back.
    PressF1(*f.main);
    QCOMPARE(f.main->findChildren<THelpWindow*>().size(), 1);
    QCOMPARE(help->currentPage(), QString("main.html"));
    QVERIFY(f.reports.isEmpty());
  }

  void searchFindsTheCompilerMessagesPage() {
    ResetSettings();
    MainFixture f;
    f.main->Search1->trigger();
    THelpWindow* help = HelpWindowOf(*f.main);
    QVERIFY(help);
    QCOMPARE(help->tabs->currentIndex(), int(THelpWindow::SearchTab));
    QTest::keyClicks(help->edSearch, "undefined SYMBOL");
    help->btnSearch->click();
    QVERIFY(Rows(help->lbResults, Qt::UserRole).contains("scc/messages.html"));
    // Every word must be on the page: a word no page holds finds nothing.
    help->search("undefined symbol zyxwvut");
    QCOMPARE(help->lbResults->count(), 0);
    help->search("Undefined symbol");
    const int row = int(Rows(help->lbResults, Qt::UserRole).indexOf("scc/messages.html"));
    emit help->lbResults->itemClicked(help->lbResults->item(row));
    QCOMPARE(help->currentPage(), QString("scc/messages.html"));
    QVERIFY(help->browser->toPlainText().contains("Undefined symbol \"%s\"."));
  }

  void indexFindsAKeywordAndOpensItsPage() {
    ResetSettings();
    MainFixture f;
    f.main->Index1->trigger();
    THelpWindow* help = HelpWindowOf(*f.main);
    QVERIFY(help);
    QCOMPARE(help->tabs->currentIndex(), int(THelpWindow::IndexTab));
    QTest::keyClicks(help->edIndex, "scummv");
    QCOMPARE(help->lbIndex->currentItem()->text(), QString("scummvm"));
    QTest::keyClick(help->edIndex, Qt::Key_Return);
    QCOMPARE(help->currentPage(), QString("running_games.html"));
  }

  void tutorialOpensItsPage() {
    ResetSettings();
    MainFixture f;
    f.main->GoToTheTutorial1->trigger();
    THelpWindow* help = HelpWindowOf(*f.main);
    QVERIFY(help);
    QCOMPARE(help->currentPage(), QString("tutorial/index.html"));
  }

  void theBrowserSettingHandsThePagesToTheDesktop() {
    ResetSettings({{"HelpInBrowser", true}});
    MainFixture f;
    UrlRecorder desktop;
    f.main->Contents1->trigger();
    f.main->GoToTheTutorial1->trigger();
    QVERIFY(!HelpWindowOf(*f.main));
    const QString help = QDir(f.main->programFolder()).filePath("help/");
    QCOMPARE(desktop.opened, (QList<QUrl>{QUrl::fromLocalFile(help + "main.html"),
                                          QUrl::fromLocalFile(help + "tutorial/index.html")}));
    QVERIFY(f.reports.isEmpty());
  }

  void versionDetectorReportsTheLabelOfTheChosenExecutable() {
    ResetSettings();
    QTemporaryDir dir;
    const QString exe = WriteFile(dir, "SCIV.EXE", QByteArray("MZ\x90\x00 stub 0.000.572 more 1.000.000", 34));
    QVERIFY(!exe.isEmpty());
    MainFixture f;
    QVERIFY(f.main->SCIVersionDetector1->isEnabled());
    f.prompts->openFiles = {{}, {exe}};
    f.main->SCIVersionDetector1->trigger();  // cancelled: nothing is reported
    QVERIFY(f.reports.isEmpty());
    f.main->SCIVersionDetector1->trigger();
    QCOMPARE(f.reports, QStringList{"SCI Version Detected\n\nFile " + exe + " is SCI Version: \n\n 0.000.572"});
    QCOMPARE(f.prompts->asked, (QStringList{"SCI Version Detector", "SCI Version Detector"}));
  }

  void versionDetectorThroughTheRealDialogs() {
    ResetSettings();
    QTemporaryDir dir;
    const QString exe = WriteFile(dir, "packed.exe", "MZ packed, no label here");
    QVERIFY(!exe.isEmpty());
    MainFixture f(Dialogs::Real);
    ModalScript user;
    user.choose(exe).press(QMessageBox::Ok);
    f.main->SCIVersionDetector1->trigger();
    QCOMPARE(user.seen.size(), 2);
    QVERIFY(user.seen[1].endsWith(
        "SCI Version Detection Failed! Unable to find version! It is packed and must be unpacked before it can be read."));
  }
};

}  // namespace kestrane::apptest

using kestrane::apptest::HelpTest;
KESTRANE_APP_TEST(HelpTest);
#include "test_help.moc"
