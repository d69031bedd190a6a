// The New Game dialog and the welcome pages, each run for real: exec() shows the dialog and a
// ModalScript plays the user (types the path, picks the kind of game, presses Create Game and
// answers the questions that come up).
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/explorer/Explorer.h"
#include "app/shell/Newgame.h"
#include "app/shell/Welcome.h"
#include "core/archive/resource_types.h"
#include "app_test_support.h"
#include "modal_script.h"

namespace kestrane::apptest {

namespace {

QString Path(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// A step that fills the New Game dialog and presses Create Game; `after` sees the dialog once
// the press (and any question it asked) is over.
ModalScript::Step Create(const QString& path, bool empty, const QString& name,
                         std::function<void(TDlgNewGame*)> after = {}) {
  return [=](QWidget* modal) {
    auto* dialog = dynamic_cast<TDlgNewGame*>(modal);
    if (!dialog) return;
    dialog->edPath->setText(path);
    dialog->edName->setText(name);
    (empty ? dialog->rbEmpty : dialog->rbTemplate)->setChecked(true);
    // Pressed from the dialog's own event loop, so that the script's poll answers the questions
    // the press asks.
    QTimer::singleShot(0, dialog, [dialog, after] {
      dialog->btnCreate->click();
      if (after) after(dialog);
    });
  };
}

}  // namespace

class NewGameTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { ResetSettings(); }

  void dialogStartsAsTheUserFindsIt() {
    MainFixture f;
    QVERIFY(f.main->findChild<QAction*>("NewGame1")->isEnabled());
    f.prompts->modals.push_back([](QDialog& d) {
      auto& dialog = static_cast<TDlgNewGame&>(d);
      QCOMPARE(dialog.windowTitle(), QString("New Game"));
      QVERIFY(dialog.rbTemplate->isChecked());
      QCOMPARE(dialog.edName->text(), QString("My Game"));
      QVERIFY(dialog.btnCreate->isDefault());
    });
    f.main->NewGame1Click();
    QVERIFY(f.prompts->modals.empty());
  }

  void fromTheTemplateIntoANewFolder() {
    test::TempDir dir;
    const QString target = Path(dir / "quest");
    MainFixture f(Dialogs::Real);
    ModalScript script;
    script.then(Create(target, false, "Quest")).press(QMessageBox::Yes);
    f.main->NewGame1Click();
    QVERIFY2(script.finished(), qPrintable(script.seen.join('\n')));
    QCOMPARE(script.seen.last(), "Kestrane 3.+ Message: The path you have entered, '" + target +
                                     "' does not exist. Would you like to create it?");
    QVERIFY(f.main->explorer());
    QCOMPARE(QString::fromStdString(f.main->game().GamePath()), target);
    QVERIFY(f.main->game().catalogue().FindEntry(RtScript, 0, -1, -1));
    QVERIFY(QFile::exists(target + "/src/main.sc"));
    QVERIFY(f.main->windowTitle().endsWith(" - Quest"));
    // The scripts are listed by their sources' names, so Edit finds src/main.sc.
    QTreeWidget* rows = f.main->explorer()->lvResources;
    f.main->explorer()->SelectType(RtScript);
    const QList<QTreeWidgetItem*> script0 = rows->findItems("000", Qt::MatchExactly, 1);
    QCOMPARE(script0.size(), 1);
    QCOMPARE(script0.front()->text(0), QString("main"));
  }

  // With no game opened yet the browser starts at the program's own folder, where a new game
  // may not go: the dialog proposes one under the home folder, and Create Game makes it there.
  void theProposedFolderIsUnderHomeAndTakesTheGame() {
    test::TempDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(home.path().string()));
    MainFixture f(Dialogs::Real);
    QString proposed;
    ModalScript script;
    script.then([&proposed](QWidget* modal) {
      auto* dialog = dynamic_cast<TDlgNewGame*>(modal);
      if (!dialog) return;
      proposed = dialog->edPath->text();
      QTimer::singleShot(0, dialog, [dialog] { dialog->btnCreate->click(); });
    });
    script.press(QMessageBox::Yes);
    f.main->NewGame1Click();
    qputenv("HOME", oldHome);
    QVERIFY2(script.finished(), qPrintable(script.seen.join('\n')));
    QCOMPARE(proposed, Path(home / "Kestrane Games" / "My Game"));
    QVERIFY(f.main->explorer());
    QCOMPARE(QString::fromStdString(f.main->game().GamePath()), proposed);
    QVERIFY(QFile::exists(proposed + "/src/main.sc"));
  }

  void anEmptyGameOpensWithNoResources() {
    test::TempDir dir;
    MainFixture f(Dialogs::Real);
    ModalScript script;
    script.then(Create(Path(dir.path()) + "/", true, "Empty"));
    f.main->NewGame1Click();
    QVERIFY2(script.finished(), qPrintable(script.seen.join('\n')));
    QFile map(Path(dir / "resource.map"));
    QVERIFY(map.open(QIODevice::ReadOnly));
    QCOMPARE(map.readAll(), QByteArray(6, '\xFF'));
    QVERIFY(f.main->explorer());
    QCOMPARE(f.main->game().catalogue().totalCount(), 0);
  }

  void keepingAnExistingGameLeavesTheDialogOpen() {
    test::TempDir dir;
    WriteFixtureGame(dir.path());
    QFile map(Path(dir / "resource.map"));
    QVERIFY(map.open(QIODevice::ReadOnly));
    const QByteArray before = map.readAll();
    map.close();
    MainFixture f(Dialogs::Real);
    ModalScript script;
    bool stillOpen = false;
    script.then(Create(Path(dir.path()), true, "Kept", [&](TDlgNewGame* dialog) {
      stillOpen = dialog->isVisible();
      dialog->btnCancel->click();
    }));
    script.press(QMessageBox::No);
    f.main->NewGame1Click();
    QVERIFY2(script.finished(), qPrintable(script.seen.join('\n')));
    QVERIFY(stillOpen);
    QVERIFY(!f.main->explorer());
    QVERIFY(map.open(QIODevice::ReadOnly));
    QCOMPARE(map.readAll(), before);
  }

  void welcomePagesRunInTheirOrderAndFinishTurnsThemOff() {
    bool show = true;
    TDlgWelcome welcome(nullptr, show);
    QCOMPARE(welcome.windowTitle(), QString("Welcome to Kestrane 3"));
    QList<int> pages{welcome.page()};
    while (welcome.btnNext->isEnabled()) {
      QVERIFY(!welcome.btnFinish->isEnabled());
      welcome.btnNext->click();
      pages << welcome.page();
    }
    QCOMPARE(pages, QList<int>({1, 2, 3, 5, 4}));
    QVERIFY(welcome.btnFinish->isEnabled());
    QVERIFY(show);
    welcome.btnFinish->click();
    QVERIFY(!show);
    QCOMPARE(welcome.result(), int(QDialog::Accepted));
  }

  void theWelcomePagesAtStartAreModal() {
    MainFixture f;
    f.main->config().ShowWelcome = true;
    f.main->ShowWelcomePages();
    auto* welcome = dynamic_cast<TDlgWelcome*>(QApplication::activeModalWidget());
    QVERIFY(welcome);
    QVERIFY(welcome->isVisible());
    welcome->btnNext->click();
    welcome->close();
    QVERIFY(f.main->config().ShowWelcome);  // closed without Finish
    QTRY_VERIFY(!QApplication::activeModalWidget());
  }

  void closingTheWelcomePagesOtherwiseKeepsThem() {
    bool show = true;
    TDlgWelcome welcome(nullptr, show);
    welcome.btnNext->click();
    welcome.reject();
    QVERIFY(show);
    QVERIFY(welcome.lblWebSite->openExternalLinks());
    QVERIFY(welcome.lblWebSite->text().contains(kWebSite));
  }
};

}  // namespace kestrane::apptest

using kestrane::apptest::NewGameTest;
KESTRANE_APP_TEST(NewGameTest);
#include "test_new_game.moc"
