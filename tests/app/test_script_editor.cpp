// The script editor window, driven as a user drives it: opening a game's script from the
// explorer, compiling with an error and landing on its line, fixing it, compiling a new script
// that the explorer and kestrane-cli then show, compiling every script, saving with a backup,
// find and replace, the new room generator and the code reference.
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QSettings>
#include <QInputDialog>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>
#include <QSpinBox>

#include "app/scriptedit/Dlgeditorprops.h"
#include "app/scriptedit/Dlgnewroom.h"
#include "app/scriptedit/Scriptedit.h"
#include "app/scriptedit/script_document.h"
#include "app/scriptedit/script_find_dialog.h"
#include "app/scriptedit/script_reference.h"
#include "app/shell/Config.h"
#include "app/shell/Newgame.h"
#include "core/archive/ini_file.h"
#include "core/archive/new_game.h"
#include "core/archive/resource_types.h"
#include "core/scripts/kernel_reference.h"
#include "core/scripts/room_script.h"
#include "editor_test_support.h"
#include "modal_script.h"
#include "real_game.h"

namespace kestrane::apptest {

namespace {

// A script the template's class system compiles: one public instance.
const char* kHelloSource =
    "(script 5)\n"
    "(include \"sci.sh\")\n"
    "(use \"obj\")\n"
    "(instance public Hello of Obj\n"
    "  (properties)\n"
    ")\n";

// ReadBytes gives the raw file and Latin-1 turns each byte into one character, so a file compares
// equal to the document text it was saved from as long as that text stays within Latin-1.
QString Text(const std::filesystem::path& path) {
  const Bytes bytes = ReadBytes(path);
  return QString::fromLatin1(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// A new game from the template (whose game.ini names its scripts), open in a main window whose
// dialogs are real.
struct TemplateGame {
  // Members are built in the order they are declared, so dir exists before f, and
  // OpenNewTemplateGame gets a real folder. The explorer pointer is taken even when opening
  // failed, which is why every test checks ok before using it.
  TemplateGame() : f(Dialogs::Real) {
    ok = OpenNewTemplateGame(f, dir.path(), "Script Test");
    explorer = f.main->explorer();
  }
  // The explorer's Edit on script `number`: the script window that opened.
  TWndScriptEdit* editScript(int number) {
    // The type is selected before the entry so that the explorer lists scripts when FindEntry's
    // entry is chosen; the two -1 arguments are passed as they stand.
    explorer->SelectType(RtScript);
    explorer->SelectEntry(f.main->game().catalogue().FindEntry(RtScript, number, -1, -1));
    explorer->EditClick();
    // This is the newest script window, which need not be a new one: when a script window already
    // exists, the explorer reuses it, as theExplorerOpensEachScriptInTheOneWindow checks.
    return NewestEditor<TWndScriptEdit>(*f.main);
  }
  // Script sources live in the game folder's src subfolder, for example src/main.sc for script 0
  // and src/obj.sc for script 999.
  std::filesystem::path src(const std::string& name) const { return dir / "src" / name; }
  // Declared first, so it is destroyed last: the main window in f closes before the folder under
  // it is removed.
  test::TempDir dir;
  MainFixture f;
  TWndExplorer* explorer = nullptr;
  bool ok = false;
};

// Waits for a Compile All run to end.
bool FinishCompileAll(TWndScriptEdit* editor) {
  // Compile All runs in the background (compilingAll is already true right after the trigger), so
  // this polls while processing events and returns false if the run is still going after 60
  // seconds.
  return QTest::qWaitFor([editor] { return !editor->compilingAll(); }, 60000);
}

// The returned line is one-based, to match the numbers in compiler messages.
int CaretLine(const ScriptDocument* doc) {
  int line = 0, column = 0;
  doc->getCursorPosition(&line, &column);
  // getCursorPosition counts lines from zero, so a caret on line index 2 gives 3, the line that
  // "[Error]: main.sc(3)" names.
  return line + 1;
}

// The Find or Replace dialog filled with `text` (and `replacement`), then OK or Replace All.
ModalScript::Step Search(const QString& text, const QString& replacement = {}, bool all = false) {
  // Captured by value, so the step still holds its strings when it runs later, once the dialog has
  // opened.
  return [=](QWidget* modal) {
    auto* dialog = qobject_cast<TDlgFind*>(modal);
    // Any other modal is left alone here.
    if (!dialog) return;
    dialog->edFind->setText(text);
    // Only the Replace dialog has a replacement field; for Find it is null and is skipped.
    if (dialog->edReplace) dialog->edReplace->setText(replacement);
    (all ? dialog->btnReplaceAll : dialog->btnOK)->click();
  };
}

// Drops the window's unsaved changes, so that closing the fixture asks nothing.
void Discard(TWndScriptEdit* editor) {
  // This covers every tab, not only the active one, since any changed document would make closing
  // ask.
  for (int i = 0; i < editor->documentCount(); ++i) editor->document(i)->setModified(false);
}

// The command-line tool is expected beside the test program.
QString Cli() { return QCoreApplication::applicationDirPath() + "/kestrane-cli"; }

}  // namespace

// QtTest runs each private slot below as one test function, in the order they are declared.
class ScriptEditorTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // QtTest calls init before every test, so each test starts from ResetSettings rather than from
  // the options an earlier test chose, such as its tab width or the code reference's visibility.
  void init() { ResetSettings(); }

  // F9 compiles, then starts the game the way Run Game does: here through a launcher program of
  // the settings that records what it was given.
  void compileAndRunStartsTheGameThroughRunGame() {
    // The launcher writes its arguments to launched.tmp and only then renames it to launched, so
    // the wait below never sees a file that is still half written.
    TemplateGame g;
    QVERIFY(g.ok);
    const std::filesystem::path launcher = g.dir / "launcher.sh";
    {
      QFile file(Path(launcher));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/launched.tmp\"\n"
                 "mv \"$(dirname \"$0\")/launched.tmp\" \"$(dirname \"$0\")/launched\"\n");
      // Without the owner's execute bit the launcher could not be started.
      file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    g.f.main->config().GameLauncher = Path(launcher);
    IniFile ini(g.dir / "game.ini");
    // Run Game builds its argument from this name; the expected result is the game folder joined
    // with SCIV.EXE.
    ini.setValue("Game", "Executable", "SCIV.EXE");
    SilentHost silent;
    // The launcher reads game.ini from disk, so the change has to be saved before the run.
    QVERIFY(ini.save(silent));
    TWndScriptEdit* editor = g.editScript(0);
    QVERIFY(editor);
    editor->CompileAndRun1->trigger();
    // The launch is asynchronous, hence the polling wait of up to 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(g.dir / "launched"), 10000);
    QFile launched(Path(g.dir / "launched"));
    QVERIFY(launched.open(QIODevice::ReadOnly));
    // trimmed drops the newline that echo adds.
    QCOMPARE(QString::fromLocal8Bit(launched.readAll()).trimmed(), Path(g.dir / "SCIV.EXE"));
  }

  void aTypoLandsOnItsLineAndTheFixCompiles() {
    TemplateGame g;
    QVERIFY(g.ok);
    TWndScriptEdit* editor = g.editScript(0);
    QVERIFY(editor);
    ScriptDocument* doc = editor->activeDocument();
    // Script 0 of the template is main.sc.
    QCOMPARE(doc->path(), Path(g.src("main.sc")));
    QCOMPARE(editor->windowTitle(), QString("Script Editor - main.sc"));
    const QString original = doc->text();

    // A typo on line 3: the error names main.sc and that line, and the caret is put there.
    doc->insertAt("(= )\n", 2, 0);
    // The asterisk marks unsaved changes.
    QCOMPARE(editor->windowTitle(), QString("Script Editor - main.sc*"));
    editor->Compile1->trigger();
    const QStringList lines = editor->messageLines();
    QVERIFY2(lines.size() >= 2 && lines.first().startsWith("[Error]: main.sc(3)"), qPrintable(lines.join('|')));
    QCOMPARE(lines.last(), Path(g.src("main.sc")) + " Failed!");
    QCOMPARE(CaretLine(doc), 3);
    // The caret lands on the bad line, and the faulty expression itself is selected.
    QCOMPARE(doc->selectedText(), QString("(= )"));
    QCOMPARE(g.f.main->host().statusText(), "File " + Path(g.src("main.sc")) + " failed to compile.");

    // Fixed, it compiles; the file was saved first, the old text kept in the .bak file.
    doc->setText(original);
    // Compiling saves first, so the typo version written by the first compile becomes the .bak and
    // the fixed text becomes main.sc.
    editor->Compile1->trigger();
    QCOMPARE(editor->messageLines().last(), Path(g.src("main.sc")) + " Successful!");
    QCOMPARE(g.f.main->host().statusText(), "File " + Path(g.src("main.sc")) + " successfully compiled.");
    QCOMPARE(Text(g.src("main.sc")), original);
    // The .bak holds the typo because the failed compile had already saved it to main.sc.
    QVERIFY(Text(g.src("main.sc.bak")).contains("(= )"));
  }

  void aNewScriptShowsInTheExplorerAndTheCli() {
    TemplateGame g;
    QVERIFY(g.ok);
    // A new script window starts with a single unnamed document, noname0.sc.
    g.f.main->ScriptEditor1->trigger();
    auto* editor = NewestEditor<TWndScriptEdit>(*g.f.main);
    QVERIFY(editor);
    QCOMPARE(editor->documentCount(), 1);
    QCOMPARE(editor->windowTitle(), QString("Script Editor - noname0.sc"));
    editor->activeDocument()->setText(kHelloSource);
    g.explorer->SelectType(RtScript);
    // The count is taken with scripts listed, so the check below sees exactly the one new script
    // 5.
    const int before = g.explorer->lvResources->topLevelItemCount();

    // F8 on a document without a file asks for its name first.
    ModalScript user;
    // The queued answer to the save-as dialog gives the unnamed document its file.
    user.choose(Path(g.src("hello.sc")));
    editor->Compile1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(editor->windowTitle(), QString("Script Editor - hello.sc"));
    QCOMPARE(editor->messageLines().last(), Path(g.src("hello.sc")) + " Successful!");
    // One more row: the compile added script 5 to the game, and the explorer shows it without a
    // reload.
    QCOMPARE(g.explorer->lvResources->topLevelItemCount(), before + 1);
    QVERIFY(g.f.main->game().catalogue().FindEntry(RtScript, 5, -1, -1));

    QProcess cli;
    cli.start(Cli(), {"summary", Path(g.dir.path()), "script", "5"});
    QVERIFY(cli.waitForFinished(30000));
    // Standard error is printed only if the check fails, to show why the tool gave no Hello.
    QVERIFY2(QString(cli.readAllStandardOutput()).contains("Hello"), qPrintable(cli.readAllStandardError()));
  }

  void cancellingTheNameCompilesNothing() {
    TemplateGame g;
    QVERIFY(g.ok);
    g.f.main->ScriptEditor1->trigger();
    auto* editor = NewestEditor<TWndScriptEdit>(*g.f.main);
    editor->activeDocument()->setText(kHelloSource);
    ModalScript user;
    user.cancel();
    // Compile1Click reports through its return value whether anything was compiled; cancelling the
    // name dialog makes it false.
    QVERIFY(!editor->Compile1Click());
    QVERIFY(user.finished());
    // No messages at all: the compiler was never started.
    QVERIFY(editor->messageLines().isEmpty());
    // Script 5 is still absent from the game.
    QVERIFY(!g.f.main->game().catalogue().FindEntry(RtScript, 5, -1, -1));
    // The document stays unnamed and changed, so its changes are dropped before the fixture
    // closes.
    Discard(editor);
  }

  void compileAllBuildsEveryScriptAndStopsAtTheFirstFailure() {
    TemplateGame g;
    QVERIFY(g.ok);
    TWndScriptEdit* editor = g.editScript(0);
    // Compile All shows only when a game is open, unlike in scriptFilesOpenFromTheCommandLine.
    QVERIFY(editor->CompileAll1->isVisible());
    editor->CompileAll1->trigger();
    QVERIFY(editor->compilingAll());
    QVERIFY(FinishCompileAll(editor));
    QStringList lines = editor->messageLines();
    const QStringList successes = lines.filter(" Successful!");
    // The template has five scripts, and main.sc is the first one compiled.
    QCOMPARE(successes.size(), 5);
    QCOMPARE(successes.first(), Path(g.src("main.sc")) + " Successful!");
    QCOMPARE(lines.last(), QString("Compile All Done!"));
    QCOMPARE(g.f.main->host().statusText(), QString("Build Successful!"));

    // A typo in script 997 (game.sc): scripts 0 and 996 compile, the run stops there.
    std::ofstream(g.src("game.sc"), std::ios::app) << "(instance broken of\n";
    editor->CompileAll1->trigger();
    QVERIFY(FinishCompileAll(editor));
    lines = editor->messageLines();
    // Only the two scripts compiled before game.sc succeed; none after it are tried.
    QCOMPARE(lines.filter(" Successful!").size(), 2);
    QCOMPARE(lines.last(), Path(g.src("game.sc")) + " Failed!");
    QCOMPARE(g.f.main->host().statusText(), QString("Build Failed!"));
  }

  void savingTwiceKeepsThePreviousVersionInOneBak() {
    TemplateGame g;
    QVERIFY(g.ok);
    // Script 999 of the template is obj.sc.
    TWndScriptEdit* editor = g.editScript(999);
    QVERIFY(editor);
    ScriptDocument* doc = editor->activeDocument();
    const QString first = doc->text();
    doc->setText(first + "// one\n");
    QVERIFY(editor->Save1Click());
    // The first save moves the text as it was opened into the .bak.
    QCOMPARE(Text(g.src("obj.sc.bak")), first);
    doc->setText(first + "// two\n");
    QVERIFY(editor->Save1Click());
    // The second save replaces the .bak with the "// one" version, so the .bak always holds the
    // version just before the latest save.
    QCOMPARE(Text(g.src("obj.sc.bak")), first + "// one\n");
    QCOMPARE(Text(g.src("obj.sc")), first + "// two\n");
    // A second save does not chain backups into a .bak.bak.
    QVERIFY(!std::filesystem::exists(g.src("obj.sc.bak.bak")));
    QCOMPARE(g.f.main->host().statusText(), "File " + Path(g.src("obj.sc")) + " successfully saved.");
    QCOMPARE(editor->windowTitle(), QString("Script Editor - obj.sc"));
  }

  void openingAnOpenFileActivatesItsTabAndHeadersDoNotCompile() {
    TemplateGame g;
    QVERIFY(g.ok);
    TWndScriptEdit* editor = g.editScript(0);
    // Opening main.sc replaced the empty unnamed document instead of adding a second tab.
    QCOMPARE(editor->documentCount(), 1);  // the empty noname0.sc gave way
    QVERIFY(editor->OpenSource(Path(g.src("obj.sc")), false));
    // main.sc is already open, so no third tab is made.
    QVERIFY(editor->OpenSource(Path(g.src("main.sc")), false));
    QCOMPARE(editor->documentCount(), 2);
    // Its existing tab at index 0 became current, rather than obj.sc at index 1.
    QCOMPARE(editor->PageControl1->currentIndex(), 0);

    // The header comes from the source data folder, not from the game's src folder.
    const QString header = QString(KESTRANE_SOURCE_DATA) + "/include/sci.sh";
    editor->OpenSciSh1->trigger();
    QCOMPARE(editor->activeDocument()->path(), header);
    QVERIFY(editor->activeDocument()->header());
    // With a header active, both compile actions are disabled, and calling the slot directly also
    // refuses and writes no messages.
    QVERIFY(!editor->Compile1->isEnabled());
    QVERIFY(!editor->CompileAndRun1->isEnabled());
    QVERIFY(!editor->Compile1Click());
    QVERIFY(editor->messageLines().isEmpty());
    editor->PageControl1->setCurrentIndex(0);
    // The enabled state follows the active tab: back on main.sc, compiling is allowed again.
    QVERIFY(editor->Compile1->isEnabled());
  }

  void theExplorerOpensEachScriptInTheOneWindow() {
    TemplateGame g;
    QVERIFY(g.ok);
    // The main window is shown so that MDI activation below has an effect.
    g.f.main->show();
    TWndScriptEdit* editor = g.editScript(0);
    QVERIFY(editor);
    // Edit is pressed in the explorer, which the click makes the active window.
    g.f.main->mdiArea()->setActiveSubWindow(g.f.main->records().front()->subWindow);
    // Edit on a second script returns the same window instead of opening a new one.
    QCOMPARE(g.editScript(999), editor);
    // The document is added after Edit returns, so the test waits for it.
    QVERIFY(QTest::qWaitFor([editor] { return editor->documentCount() == 2; }));
    QCOMPARE(editor->activeDocument()->path(), Path(g.src("obj.sc")));
    // Two windows in all: the explorer and the one script window.
    QCOMPARE(g.f.main->windowCount(), 2);  // the explorer and the one script window
  }

  void anErrorInAnotherFileOpensIt() {
    TemplateGame g;
    QVERIFY(g.ok);
    g.f.main->ScriptEditor1->trigger();
    auto* editor = NewestEditor<TWndScriptEdit>(*g.f.main);
    QVERIFY(editor->OpenSource(Path(g.src("obj.sc")), false));
    // Messages are written directly into the list, so no compile is needed to test jumping.
    editor->lbMessages->addItem("[Error]: main.sc(4): some error");
    editor->lbMessages->addItem("[Warning]: main.sc(4) is not an error line");
    // Row 1 is a warning, which jumpToMessage ignores: the active document stays obj.sc.
    editor->jumpToMessage(1);
    QCOMPARE(editor->activeDocument()->path(), Path(g.src("obj.sc")));
    editor->jumpToMessage(0);
    // Row 0 is an error, so the file it names is opened from the game's src folder and made
    // active.
    QCOMPARE(editor->activeDocument()->path(), Path(g.src("main.sc")));
    // The caret is placed on the line named in the message, here 4.
    QCOMPARE(CaretLine(editor->activeDocument()), 4);
  }

  void findAndReplaceWithTheirMessages() {
    TemplateGame g;
    QVERIFY(g.ok);
    g.f.main->ScriptEditor1->trigger();
    auto* editor = NewestEditor<TWndScriptEdit>(*g.f.main);
    ScriptDocument* doc = editor->activeDocument();
    doc->setText("(= foo 1)\n(= foo 2)\n(= food 3)\n");
    doc->setCursorPosition(0, 0);

    ModalScript user;
    // Steps are taken in the order the modals appear: first the Find dialog, then the not-found
    // message box it raises.
    user.then(Search("nothing")).press(QMessageBox::Ok);
    editor->Find1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY(user.seen.join('\n').contains("Search string 'nothing' not found!"));
    // A failed search leaves no selection.
    QVERIFY(!doc->hasSelectedText());

    user.then(Search("foo"));
    editor->Find1->trigger();
    QCOMPARE(doc->selectedText(), QString("foo"));
    editor->FindAgain1->trigger();  // F3: the next one, on line 2
    int line = 0, column = 0;
    doc->getCursorPosition(&line, &column);
    // Zero-based 1 is the second line, the second foo.
    QCOMPARE(line, 1);

    doc->setCursorPosition(0, 0);
    // Replace All runs from the top again.
    user.then(Search("foo", "bar", true));
    editor->Replace1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    // Matching is by plain substring, so food becomes bard as well.
    QCOMPARE(doc->text(), QString("(= bar 1)\n(= bar 2)\n(= bard 3)\n"));
    // All replacements form one undo step.
    doc->undo();  // one step undoes them all
    QCOMPARE(doc->text(), QString("(= foo 1)\n(= foo 2)\n(= food 3)\n"));
    Discard(editor);
  }

  // Open Disassembly offers the active script's number and opens the listing of the compiled
  // script in a new document.
  void openDisassemblyListsTheCompiledScript() {
    TemplateGame g;
    QVERIFY(g.ok);
    TWndScriptEdit* editor = g.editScript(999);
    QVERIFY(editor);
    int offered = -1;
    ModalScript user;
    // The step records the number the dialog offers before accepting it.
    user.then([&](QWidget* modal) {
      auto* ask = qobject_cast<QInputDialog*>(modal);
      if (!ask) return;
      offered = ask->intValue();
      ask->accept();
    });
    editor->OpenDisassembly1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    // The number offered is that of the active script, obj.sc being script 999.
    QCOMPARE(offered, 999);
    QCOMPARE(editor->documentCount(), 2);
    QVERIFY(editor->activeDocument()->text().startsWith("// Script 999, disassembled by Kestrane."));
    // The listing goes into a new document named after the script number.
    QVERIFY(editor->activeDocument()->path().endsWith("disasm999.sc"));
    Discard(editor);
  }

  void theRoomGeneratorWritesTheRoomAndNamesItInGameIni() {
    TemplateGame g;
    QVERIFY(g.ok);
    g.f.main->ScriptEditor1->trigger();
    auto* editor = NewestEditor<TWndScriptEdit>(*g.f.main);
    QStringList listed, ticked;
    ModalScript user;
    // Scripts are listed from game.ini; the ones ticked by default are collected for the check
    // below.
    user.then([&](QWidget* modal) {
      auto* dialog = qobject_cast<TDlgNewRoom*>(modal);
      if (!dialog) return;
      for (int row = 0; row < dialog->CheckListBox1->count(); ++row) {
        listed << dialog->CheckListBox1->item(row)->text();
        if (dialog->CheckListBox1->item(row)->checkState() == Qt::Checked) ticked << listed.back();
      }
      dialog->Edit1->setText("5a");
      // The refusal raises a message box while this step is still running; the press queued below
      // answers it, and the dialog stays open for the next try.
      dialog->btnOK->click();  // refused: the dialog stays
      dialog->Edit1->setText("5");
      // "5" is accepted and closes the dialog.
      dialog->btnOK->click();
    });
    user.press(QMessageBox::Ok);
    editor->RoomScript1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY(user.seen.join('\n').contains("Room number must be from 0 to 999"));
    // All five template scripts are offered, in this order.
    QCOMPARE(listed, QStringList({"dialog", "game", "main", "obj", "view"}));
    // game, main and obj are ticked by default; dialog and view are not.
    QCOMPARE(ticked, QStringList({"game", "main", "obj"}));
    // The file must equal what RoomScriptText builds for room 5 with the ticked scripts.
    const std::string expected = RoomScriptText(5, 5, {"game", "main", "obj"});
    // The number is zero-padded to three digits in the file name.
    QCOMPARE(Text(g.src("rm005.sc")), QString::fromStdString(expected));
    // game.ini's Script section gets the key n005, naming rm005.
    QCOMPARE(IniFile(g.dir / "game.ini").value("Script", "n005"), std::string("rm005"));
    QCOMPARE(editor->activeDocument()->path(), Path(g.src("rm005.sc")));
    // The new room is a script, not a header, so it can be compiled.
    QVERIFY(!editor->activeDocument()->header());
  }

  // A newcomer's first room: New Game from the template, New Room 1 with the dialog's defaults,
  // then F8 compiles it into the game, where the explorer and kestrane-cli find script 1 with
  // the room as its public entry.
  void aNewRoomCompilesIntoANewGame() {
    test::TempDir dir;
    const QString game = Path(dir / "quest");
    MainFixture f(Dialogs::Real);
    ModalScript user;
    user.then([&](QWidget* modal) {
      // dynamic_cast picks out the New Game dialog among the modals seen.
      auto* dialog = dynamic_cast<TDlgNewGame*>(modal);
      if (!dialog) return;
      dialog->edPath->setText(game);
      dialog->rbTemplate->setChecked(true);
      // Pressed from the dialog's own loop, so that the question about the new folder is answered.
      QTimer::singleShot(0, dialog, [dialog] { dialog->btnCreate->click(); });
    });
    // This answers the question about creating the new folder.
    user.press(QMessageBox::Yes);
    f.main->NewGame1Click();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    // The new game is now the open game, at the chosen path.
    QCOMPARE(QString::fromStdString(f.main->game().GamePath()), game);

    f.main->ScriptEditor1->trigger();
    auto* editor = NewestEditor<TWndScriptEdit>(*f.main);
    // The room dialog's defaults are kept; only the number is set.
    user.then([](QWidget* modal) {
      if (auto* dialog = qobject_cast<TDlgNewRoom*>(modal)) {
        dialog->Edit1->setText("1");
        dialog->btnOK->click();
      }
    });
    editor->RoomScript1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    const QString source = Path(dir / "quest" / "src" / "rm001.sc");
    // The room was written to the new game's src folder as rm001.sc.
    QCOMPARE(editor->activeDocument()->path(), source);

    editor->Compile1->trigger();
    const QStringList lines = editor->messageLines();
    // value returns an empty string when there are no lines, so an empty log fails the comparison
    // instead of reading out of range.
    QCOMPARE(lines.value(lines.size() - 1), source + " Successful!");
    QVERIFY2(lines.filter("[Error]").isEmpty(), qPrintable(lines.join('\n')));
    // The compiled room is in the game's catalogue as script 1.
    QVERIFY(f.main->game().catalogue().FindEntry(RtScript, 1, -1, -1));

    QProcess cli;
    cli.start(Cli(), {"summary", game, "script", "1"});
    QVERIFY(cli.waitForFinished(30000));
    const QString summary = cli.readAllStandardOutput();
    // The summary must show both the room instance and its RoomScript.
    QVERIFY2(summary.contains("(instance rm001)") && summary.contains("(instance RoomScript)"),
             qPrintable(summary + cli.readAllStandardError()));
  }

  void theCodeReferenceListsKernelsAndClassesInOrder() {
    TemplateGame g;
    QVERIFY(g.ok);
    TWndScriptEdit* editor = g.editScript(0);
    ScriptReferencePane* pane = editor->referencePane();
    // One row per kernel reference entry: Abs first and Wait at row 113.
    QCOMPARE(pane->tvKernels->topLevelItemCount(), kKernelReferenceCount);
    QCOMPARE(pane->tvKernels->topLevelItem(0)->text(0), QString("Abs"));
    QCOMPARE(pane->tvKernels->topLevelItem(113)->text(0), QString("Wait"));
    // 63 classes, with Collect at row 2 and Ego last, at row 62.
    QCOMPARE(pane->tvClasses->topLevelItemCount(), 63);
    QTreeWidgetItem* collect = pane->tvClasses->topLevelItem(2);
    QCOMPARE(collect->text(0), QString("Collect"));
    // Each class has a Properties group and a Methods group beneath it.
    QCOMPARE(collect->child(0)->text(0), QString("Properties"));
    QCOMPARE(collect->child(0)->child(0)->text(0), QString("elements"));
    QCOMPARE(collect->child(1)->text(0), QString("Methods"));
    QCOMPARE(pane->tvClasses->topLevelItem(62)->text(0), QString("Ego"));

    // Help pages: a child row stands for its class.
    QVERIFY(pane->helpPage(collect->child(1)->child(0)).endsWith("/help/scc/class_collect.html"));
    // The help index for a class row is the class system page.
    QVERIFY(pane->helpIndex(collect).endsWith("/help/scc/classsys.html"));
    QTreeWidgetItem* said = pane->tvKernels->findItems("Said", Qt::MatchExactly).value(0);
    QVERIFY(pane->helpPage(said).endsWith("/help/scc/kernel_said.html"));
    QMenu* menu = pane->menuFor(said);
    QStringList items;
    for (QAction* a : menu->actions()) items << a->text();
    // The menu texts keep their leading space, so the comparison needs it.
    QVERIFY(items.contains(" More Information on, and Examples of Using This Kernel"));
    QVERIFY(items.contains(" Kernel Functions Help Index"));
    // A kernel's tooltip shows its signature.
    QCOMPARE(said->toolTip(0), QString("bool Said(said saidString)"));

    editor->KernelReference1->setChecked(false);
    // Unchecking the kernel item hides only the kernel tree; the class tree stays.
    QVERIFY(pane->tvKernels->isHidden());
    QVERIFY(!pane->tvClasses->isHidden());
  }

  void editorOptionsReachEveryWindowAndTheNextOne() {
    MainFixture f(Dialogs::Real);
    f.main->ScriptEditor1->trigger();
    // Two separate windows, so the check can show that options reach a window other than the one
    // that opened the dialog.
    auto* first = NewestEditor<TWndScriptEdit>(*f.main);
    f.main->ScriptEditor1->trigger();
    auto* second = NewestEditor<TWndScriptEdit>(*f.main);
    QVERIFY(first && second && first != second);
    QStringList sample;
    ModalScript user;
    user.then([&](QWidget* modal) {
      auto* dialog = qobject_cast<TDlgEditorProps*>(modal);
      if (!dialog) return;
      // The sample is read before any change; its second line is checked below.
      sample = dialog->edSample->text().split('\n');
      dialog->sbTabSize->setValue(8);
      dialog->cbLineNumbers->setChecked(true);
      // The attribute list's rows follow the SciAttribute order, so the enum value is also the
      // Keyword row.
      dialog->lbAttributes->setCurrentRow(int(SciAttribute::Keyword));
      dialog->cbBold->setChecked(false);
      dialog->accept();
    });
    // The options dialog is opened from the second window only.
    second->EditorOptions1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(sample.value(1), QString("(instance public Hello of Game"));
    // Tab width and line numbers changed in both windows.
    for (TWndScriptEdit* editor : {first, second}) {
      QCOMPARE(editor->activeDocument()->tabWidth(), 8);
      QVERIFY(editor->activeDocument()->marginLineNumbers(0));
    }
    // The bold change reached the shared highlighter.
    QVERIFY(!f.main->synSCISyn().attribute(SciAttribute::Keyword).bold);
    QCOMPARE(f.main->config().shTabWidth, 8);
    // The highlights stored in the config decode, with the defaults as fallback, to exactly the
    // attributes now in use.
    const auto stored = DecodeHighlights(*f.main->config().shHighlights, TSynSCISyn::DefaultAttributes());
    QVERIFY(stored);
    QCOMPARE(*stored, f.main->synSCISyn().attributes());

    // Cancel changes nothing.
    user.then([](QWidget* modal) {
      if (auto* dialog = qobject_cast<TDlgEditorProps*>(modal)) {
        dialog->sbTabSize->setValue(2);
        // Rejecting sets nothing, so the tab width of 2 is never applied.
        dialog->reject();
      }
    });
    first->EditorOptions1->trigger();
    QVERIFY(user.finished());
    QCOMPARE(first->activeDocument()->tabWidth(), 8);

    // A window opened later takes the settings.
    f.main->ScriptEditor1->trigger();
    // A window opened after the change starts with a tab width of 8.
    QCOMPARE(NewestEditor<TWndScriptEdit>(*f.main)->activeDocument()->tabWidth(), 8);
  }

  void exportToHtmlColoursTheTokens() {
    test::TempDir dir;
    MainFixture f(Dialogs::Real);
    f.main->ScriptEditor1->trigger();
    auto* editor = NewestEditor<TWndScriptEdit>(*f.main);
    // The text holds a keyword, a string with characters that HTML must escape, and a line
    // comment.
    editor->activeDocument()->setText("(if (< a 5) // small\n  Print(\"<hi>\"))\n");
    ModalScript user;
    // The queued answer names the file the save dialog writes.
    user.choose(Path(dir / "out.html"));
    editor->ExportToHTML1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    const QString html = Text(dir / "out.html");
    const SciAttributes& a = f.main->synSCISyn().attributes();
    // A keyword is written in the highlighter's keyword colour on white, in bold.
    QVERIFY(html.contains("<span style=\"color:" + a[size_t(SciAttribute::Keyword)].foreground.name() +
                          ";background:#ffffff;font-weight:bold\">if</span>"));
    // The quotes and angle brackets in the string are escaped as entities.
    QVERIFY(html.contains("&quot;&lt;hi&gt;&quot;</span>"));
    // The comment is in italics and the line break stays outside the span.
    QVERIFY(html.contains("font-style:italic\">// small</span>\n"));
    Discard(editor);
  }

  // The real print dialog prints into a PDF file (no printer needed) and the real preview
  // shows the same pages: a long script takes several.
  void printAndPreviewGiveTheScriptsPages() {
    test::TempDir dir;
    MainFixture f(Dialogs::Real);
    f.main->ScriptEditor1->trigger();
    auto* editor = NewestEditor<TWndScriptEdit>(*f.main);
    QString source;
    // 150 lines, more than one printed page holds.
    for (int i = 0; i < 150; ++i) source += QString("(= local%1 %1) // line %1\n").arg(i);
    editor->activeDocument()->setText(source);

    QString title;
    int previewPages = 0;
    ModalScript user;
    user.then([&](QWidget* modal) {
      title = modal->windowTitle();
      // The page count is read from the preview widget inside the dialog before it is closed.
      if (auto* preview = modal->findChild<QPrintPreviewWidget*>()) previewPages = preview->pageCount();
      // Rejecting the preview closes it without printing.
      static_cast<QDialog*>(modal)->reject();
    });
    editor->PrintPreview1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(title, QString("Print Preview"));
    QVERIFY2(previewPages > 1, qPrintable(QString::number(previewPages)));

    const QString pdf = Path(dir / "script.pdf");
    user.then([&](QWidget* modal) {
      auto* dialog = qobject_cast<QPrintDialog*>(modal);
      // The file field is a child named "filename" in Qt's own print dialog.
      auto* name = dialog ? dialog->findChild<QLineEdit*>("filename") : nullptr;
      // If the field is not found, the dialog is rejected so that the test fails at opening the
      // PDF instead of waiting on the modal.
      if (!name) return void(static_cast<QDialog*>(modal)->reject());
      name->setText(pdf);
      dialog->accept();
    });
    editor->Print1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // \b keeps "/Type /Pages" (the page tree) out of the count, so only page objects are counted;
    // there must be as many as the preview showed.
    QCOMPARE(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page\\b")), previewPages);
    Discard(editor);
  }

  // The code reference is a dock: it floats, its close button hides it, the Panes menu item
  // follows it and brings it back, and the next window and the next session remember it.
  void theCodeReferenceDocksAndItsVisibilityIsRemembered() {
    MainFixture f(Dialogs::Real);
    // The dock's close button only acts on a shown dock.
    f.main->show();  // the dock's close button acts on a shown dock
    f.main->ScriptEditor1->trigger();
    auto* editor = NewestEditor<TWndScriptEdit>(*f.main);
    QDockWidget* dock = editor->dkReference;
    QVERIFY(dock->isVisibleTo(editor));
    QVERIFY(editor->ShowCodeReference1->isChecked());
    QVERIFY(dock->features() & QDockWidget::DockWidgetClosable);
    QVERIFY(dock->features() & QDockWidget::DockWidgetFloatable);
    // The dock's content is the reference pane itself.
    QCOMPARE(dock->widget(), static_cast<QWidget*>(editor->referencePane()));
    dock->setFloating(true);
    QVERIFY(dock->isFloating());
    dock->setFloating(false);

    dock->close();
    // Closing the dock unchecks the Panes item.
    QVERIFY(!editor->ShowCodeReference1->isChecked());
    editor->parentWidget()->close();
    // The config is written when the script window closes.
    QVERIFY(!f.main->config().shCodeReferenceVisible);

    f.main->ScriptEditor1->trigger();
    editor = NewestEditor<TWndScriptEdit>(*f.main);
    // A new window starts with the dock hidden, as the config says.
    QVERIFY(!editor->dkReference->isVisibleTo(editor));
    QVERIFY(!editor->ShowCodeReference1->isChecked());
    editor->ShowCodeReference1->trigger();
    QVERIFY(editor->dkReference->isVisibleTo(editor));
    // The Panes item brings the dock back and is checked again.
    QVERIFY(editor->ShowCodeReference1->isChecked());

    // The store keeps the choice under its own name.
    test::TempDir dir;
    QSettings store(Path(dir / "settings.ini"), QSettings::IniFormat);
    // The config still says hidden here, though the new window shows the dock, because it is
    // written only when a window closes.
    SaveConfig(store, f.main->config());
    QCOMPARE(store.value("shCodeReference.Visible").toBool(), false);
    // The setting is written under that key and survives loading.
    QCOMPARE(LoadConfig(store).shCodeReferenceVisible, false);
  }

  // Opened in a shown frame, the window's menus stand in the frame's bar and typing goes to its
  // document.
  void itsMenusJoinTheFramesBarAndTypingGoesToTheDocument() {
    MainFixture f;
    f.main->show();
    // Focus and menu merging need a frame that is really exposed on screen.
    QVERIFY(QTest::qWaitForWindowExposed(f.main.get()));
    f.main->ScriptEditor1->trigger();
    auto* editor = NewestEditor<TWndScriptEdit>(*f.main);
    // Focus arrives through events, so the check retries until the document has it.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor->activeDocument()));
    QStringList bar;
    for (QAction* menu : f.main->menuBar()->actions()) bar << menu->text();
    // These are the script window's menus, now in the frame's own bar.
    for (const char* title : {"&Edit", "&Search", "&Panes", "&Compile"})
      QVERIFY2(bar.contains(title), qPrintable(bar.join('|')));
  }

  // The make-file items exist but stay hidden: the window has no make files.
  void theMakeFileItemsAreHidden() {
    MainFixture f;
    f.main->ScriptEditor1->trigger();
    auto* editor = NewestEditor<TWndScriptEdit>(*f.main);
    // The items exist with their shortcuts in the text.
    QCOMPARE(editor->CompileMakeFile1->text(), QString("Compile &Make File"));
    QCOMPARE(editor->MakeFileEditor1->text(), QString("&Make File Editor"));
    QVERIFY(!editor->CompileMakeFile1->isVisible());
    QVERIFY(!editor->MakeFileEditor1->isVisible());
  }

  void scriptFilesOpenFromTheCommandLine() {
    test::TempDir dir;
    std::ofstream(dir / "room.sc") << kHelloSource;
    std::ofstream(dir / "defs.sh") << "(define X 1)\n";
    MainFixture f;
    for (const char* name : {"room.sc", "defs.sh"}) {
      const int before = f.main->windowCount();
      // Each file opens in its own new window, one window per argument.
      f.main->ProcessPendingArgument(Path(dir / name));
      QCOMPARE(f.main->windowCount(), before + 1);
      auto* editor = NewestEditor<TWndScriptEdit>(*f.main);
      QVERIFY(editor);
      QCOMPARE(editor->activeDocument()->path(), Path(dir / name));
      // The .sh file opens as a header, and the .sc file as a script.
      QCOMPARE(editor->activeDocument()->header(), QString(name).endsWith(".sh"));
      QVERIFY(!editor->CompileAll1->isVisible());  // no game open: nothing to compile all into
    }
    // No errors were reported while opening.
    QCOMPARE(f.reports, QStringList());
  }

  void closingAsksForEachChangedDocument() {
    TemplateGame g;
    QVERIFY(g.ok);
    TWndScriptEdit* editor = g.editScript(0);
    editor->activeDocument()->insertAt("// changed\n", 0, 0);
    ModalScript user;
    // Cancel at the save question makes the window refuse to close.
    user.press(QMessageBox::Cancel);
    QVERIFY(!editor->mayClose());
    // Yes saves the changes and allows the close.
    user.press(QMessageBox::Yes);
    QVERIFY(editor->mayClose());
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY(user.seen.join('\n').contains("Would you like to save your changes made to " + Path(g.src("main.sc")) + "?"));
    // The change reached the file on disk, at its start.
    QVERIFY(Text(g.src("main.sc")).startsWith("// changed\n"));
  }

  // Close File asks for a changed document instead of dropping its changes: Cancel keeps the
  // tab, No closes it and leaves the file as it was.
  void closeFileAsksBeforeDroppingChanges() {
    TemplateGame g;
    QVERIFY(g.ok);
    TWndScriptEdit* editor = g.editScript(0);
    const QString before = Text(g.src("main.sc"));
    editor->activeDocument()->insertAt("// changed\n", 0, 0);
    ModalScript user;
    // Two answers, taken in order: Cancel for the first Close File, No for the second.
    user.press(QMessageBox::Cancel).press(QMessageBox::No);
    editor->CloseFile1->trigger();
    // After Cancel the tab and its changes stay.
    QCOMPARE(editor->documentCount(), 1);
    QCOMPARE(editor->activeDocument()->path(), Path(g.src("main.sc")));
    editor->CloseFile1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(editor->documentCount(), 1);  // a new empty document in its place
    // After No the document is closed and a new one takes its place, so the window always has one.
    QVERIFY(editor->activeDocument()->path() != Path(g.src("main.sc")));
    // No saves the file as it was before the change.
    QCOMPARE(Text(g.src("main.sc")), before);
  }
};

KESTRANE_APP_TEST(ScriptEditorTest);

}  // namespace kestrane::apptest

#include "test_script_editor.moc"
