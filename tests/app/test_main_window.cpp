// The main window: opening and closing games, the explorer's life tied to the game's, the
// editor registry's close protocol, recent games, the command-line argument, Run Game.
#include <memory>
#include <vector>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "app/explorer/Explorer.h"
#include "app/shell/command_line.h"
#include "core/archive/ini_file.h"
#include "app/shell/recent_games.h"
#include "app/shell/run_game.h"
#include "app_test_support.h"
#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"

namespace kestrane::apptest {

namespace {

// A text editor window for the registry tests: it saves by clearing the modified bit unless
// told to fail, and counts its release.
class FakeEditor : public EditorWindow {
 public:
  // Keeps the context's data, so tests can tell an empty editor (no bytes) from one opened on an
  // entry (bytes read from the game).
  explicit FakeEditor(const EditorContext& context) : m_data(context.data) { setWindowTitle("Text Editor"); }
  // Counts every attempt, failed ones too, so one failed and one working save give saves == 2. The
  // return value is what decides whether the close goes on: false keeps the window open.
  bool saveEditor() override {
    ++saves;
    // Clearing Modified is what a real save would leave behind; a failing save leaves the bit set.
    if (saveWorks) record()->flags &= uint16_t(~EditorFlag::Modified);
    return saveWorks;
  }
  // Bumps the counter shared with the kind, so a release is still counted when it happens after
  // the FakeEditorKind is destroyed, as when closing the game closes its windows.
  void releaseEditor() override { ++*releases; }
  std::optional<Bytes> m_data;
  bool saveWorks = true;
  int saves = 0;
  std::shared_ptr<int> releases;  // shared: the window may close after the kind is gone
};

// A fake editor kind registered with one main window, as an editor registers its own: nothing
// of the shell is touched, and the kind goes with the window.
struct FakeEditorKind {
  // Registers a kind for `type` (RtText by default) through addEditorKind. The lambdas capture
  // `this`, so they read and write this struct's fields.
  explicit FakeEditorKind(TWndMain& main, int type = RtText) {
    EditorKind kind;
    kind.type = type;
    kind.caption = "Text Editor";
    // Records each number it is asked about. It answers format 0 with a message for refusedNumber
    // and format 7 with no message otherwise. A test checks that the message is reported and that
    // no window opens.
    kind.format = [this](const SciVersion&, int number) {
      asked.push_back(number);
      return number == refusedNumber ? EditorFormat{0, "Not this one."} : EditorFormat{7, {}};
    };
    // Hands the shared counter to each new editor and remembers the format and window it was made
    // with, so a test can check which format the rule chose.
    kind.create = [this](const EditorContext& context) {
      auto* editor = new FakeEditor(context);
      editor->releases = releases;
      format = context.format;
      last = editor;
      return editor;
    };
    main.addEditorKind(std::move(kind));
  }
  FakeEditor* last = nullptr;
  int format = 0;                // what the last window was created with
  std::vector<int> asked;        // the numbers the format rule was asked about
  // -1 by default, so no number is refused until a test sets one, such as 0 for the first cursor.
  int refusedNumber = -1;
  std::shared_ptr<int> releases = std::make_shared<int>(0);
};

}  // namespace

// Each slot builds its own MainFixture, whose reports and answers stand in for message boxes.
// f.answers queues the buttons pressed at save prompts; f.reports collects every message shown.
class MainWindowTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Runs before every slot, so stored recent games and configuration changed by one slot never
  // reach the next.
  void init() { ResetSettings(); }

  // With no game, the game-dependent commands stay disabled and the recent menu holds a single
  // "(empty)" placeholder.
  void startsWithoutAGame() {
    MainFixture f;
    QCOMPARE(f.main->windowTitle(), QString("Kestrane 3.+"));
    QVERIFY(!f.main->CloseGame1->isEnabled());
    QVERIFY(!f.main->RunGame1->isEnabled());
    QVERIFY(!f.main->ManagerBar1->isVisible());
    QCOMPARE(f.main->game().versionRow(), 1);
    // The raster editor's kinds are registered: their Tools items are enabled.
    QVERIFY(f.main->ViewEditor1->isEnabled() && f.main->FontEditor1->isEnabled() && f.main->CursorEditor1->isEnabled());
    QCOMPARE(f.main->recentMenu()->actions().value(0)->text(), QString("(empty)"));
    QCOMPARE(f.main->OpenGame1->shortcut(), QKeySequence(Qt::Key_F4));
    QCOMPARE(f.main->RunGame1->shortcut(), QKeySequence(Qt::Key_F5));
    // The tool bar's Open button keeps its own caption beside the menu's "&Open Game".
    QCOMPARE(f.main->findChild<QToolButton*>("tbOpen")->text(), QString(" Open "));
  }

  // A successful open adds exactly one window and one task bar tab. It also puts the folder first
  // in the recent list.
  void openingAGameShowsTheExplorer() {
    test::TempDir dir;
    WriteFixtureGame(dir.path());
    MainFixture f;
    QVERIFY(f.main->OpenGameAt(QString::fromStdString(dir.path().string())));
    QVERIFY(f.main->explorer());
    QCOMPARE(f.main->windowCount(), 1);
    QCOMPARE(f.main->windowTitle(), "Kestrane 3.+ - " + QString::fromStdString(dir.path().filename().string()));
    QVERIFY(f.main->CloseGame1->isEnabled());
    QVERIFY(f.main->RunGame1->isEnabled());
    QCOMPARE(f.main->host().statusText(), QString("Game Loaded."));
    QCOMPARE(f.main->recentGames().paths().value(0), QString::fromStdString(dir.path().string()));
    QCOMPARE(f.main->taskBar()->count(), 1);
    QCOMPARE(f.main->taskBar()->tabText(0), QString("Game Explorer"));
  }

  // An empty folder has no resource.map: the load fails, no explorer is made, and the status shows
  // the closed state.
  void aFolderWithoutAMapFailsToLoad() {
    test::TempDir dir;
    MainFixture f;
    QVERIFY(!f.main->OpenGameAt(QString::fromStdString(dir.path().string())));
    QVERIFY(!f.main->explorer());
    QCOMPARE(f.main->host().statusText(), QString("Game Closed."));
    QVERIFY(f.reports.value(0).startsWith("No Map File Found!"));
  }

  // The editor opened with no entry and a file path still belongs to the game. Closing the
  // explorer takes both windows down (2 to 0), releases the editor once, and empties the
  // catalogue.
  void closingTheExplorerClosesTheGame() {
    test::TempDir dir;
    WriteFixtureGame(dir.path());
    MainFixture f;
    FakeEditorKind kind(*f.main);
    f.main->OpenGameAt(QString::fromStdString(dir.path().string()));
    f.main->OpenEditor(RtText, nullptr, 0, std::nullopt, 1, "/tmp/a.txt");
    QCOMPARE(f.main->windowCount(), 2);
    f.main->explorer()->record()->subWindow->close();
    QCOMPARE(f.main->windowCount(), 0);
    QVERIFY(!f.main->explorer());
    QCOMPARE(*kind.releases, 1);
    QCOMPARE(f.main->windowTitle(), QString("Kestrane 3.+"));
    QCOMPARE(f.main->host().statusText(), QString("Game Closed."));
    QCOMPARE(f.main->game().catalogue().totalCount(), 0);
  }

  // The second folder is a valid game too, so the only thing stopping the switch is the Cancel
  // answer to the save prompt for the modified editor.
  void cancellingASavePromptKeepsTheGameOpen() {
    test::TempDir dir, other;
    WriteFixtureGame(dir.path());
    WriteFixtureGame(other.path());
    MainFixture f;
    FakeEditorKind kind(*f.main);
    f.main->OpenGameAt(QString::fromStdString(dir.path().string()));
    EditorRecord* record = f.main->OpenEditor(RtText, nullptr, 0, std::nullopt, 1, "/tmp/notes.txt");
    // Setting the bit by hand is what makes the close path ask before going on.
    record->flags |= EditorFlag::Modified;
    f.answers = {Button::Cancel};
    QVERIFY(!f.main->OpenGameAt(QString::fromStdString(other.path().string())));
    QCOMPARE(f.reports.last(), QString("Would you like to save your changes made to /tmp/notes.txt?"));
    QCOMPARE(f.main->windowCount(), 2);
    QCOMPARE(QString::fromStdString(f.main->game().GamePath()), QString::fromStdString(dir.path().string()));
    QVERIFY(f.main->explorer());
  }

  // The prompt names a bound window by type and number. Here that is "Text.005", from the fixture
  // game's first text entry.
  void savePromptYesSavesAndAFailedSaveRefuses() {
    MainFixture f;
    FakeEditorKind kind(*f.main);
    test::TempDir dir;
    WriteFixtureGame(dir.path());
    f.main->OpenGameAt(QString::fromStdString(dir.path().string()));
    ResourceEntry* text = f.main->game().catalogue().head(RtText);
    EditorRecord* record = f.main->OpenEditor(RtText, text, EditorFlag::Bound, Bytes{1}, 1);
    QCOMPARE(record->number, 5);
    QVERIFY(record->bound());
    record->flags |= EditorFlag::Modified;
    // The first close answers Yes, but the save fails, so the window stays. The second close with
    // a working save succeeds, so saves reaches 2 and one window (the explorer) is left.
    kind.last->saveWorks = false;
    f.answers = {Button::Yes};
    record->subWindow->close();
    QCOMPARE(f.reports.last(), QString("Would you like to save your changes made to Text.005?"));
    QCOMPARE(f.main->windowCount(), 2);  // the failed save refused the close
    kind.last->saveWorks = true;
    f.answers = {Button::Yes};
    record->subWindow->close();
    QCOMPARE(kind.last->saves, 2);
    QCOMPARE(f.main->windowCount(), 1);
    QCOMPARE(f.main->host().statusText(), QString("Text Editor closed."));
  }

  // With QuerySave off, a modified window closes at once: no prompt is reported and nothing is
  // saved.
  void noQuerySaveClosesWithoutAsking() {
    MainFixture f;
    FakeEditorKind kind(*f.main);
    f.main->config().QuerySave = false;
    EditorRecord* record = f.main->OpenEditor(RtText, nullptr, 0, std::nullopt, 1, "/tmp/x");
    record->flags |= EditorFlag::Modified;
    record->subWindow->close();
    QVERIFY(f.reports.isEmpty());
    QCOMPARE(f.main->windowCount(), 0);
  }

  // An unbound window takes the file name of its path as written ("text.004"). A bound one takes
  // the type name and a three-digit number ("Text.012").
  void captionsFollowTheBindingRule() {
    MainFixture f;
    FakeEditorKind kind(*f.main);
    EditorRecord* loose = f.main->OpenEditor(RtText, nullptr, 0, std::nullopt, 1, "/some/folder/text.004");
    f.main->setCaption(*loose, "Text Editor");
    QCOMPARE(loose->window->windowTitle(), QString("Text Editor - text.004"));
    ResourceEntry entry;
    entry.type = RtText;
    entry.number = 12;
    entry.volume = 2;
    // Volume 1 is passed, yet the record ends up with the entry's volume 2.
    EditorRecord* bound = f.main->OpenEditor(RtText, &entry, EditorFlag::Bound, Bytes{}, 1);
    f.main->setCaption(*bound, "Text Editor");
    QCOMPARE(bound->window->windowTitle(), QString("Text Editor - Text.012"));
    QCOMPARE(bound->volume, 2);
    QCOMPARE(f.main->taskBar()->tabText(1), QString("Text Editor - Text.012"));
    // Two windows have been opened, so the serial number is 2.
    QCOMPARE(f.main->serialNumber(), 2);
  }

  // After updateEditorCommands sees the kind, each trigger of the Tools item opens a separate
  // empty window. Both land in the default package, volume 1, with no data.
  void toolsOpenEmptyEditorsWhenTheKindExists() {
    MainFixture f;
    FakeEditorKind kind(*f.main);
    f.main->updateEditorCommands();
    QVERIFY(f.main->TextEditor1->isEnabled());
    f.main->TextEditor1->trigger();
    f.main->TextEditor1->trigger();
    QCOMPARE(f.main->windowCount(), 2);
    QCOMPARE(f.main->records().front()->volume, 1);  // the default package
    QVERIFY(!kind.last->m_data);
  }

  // Edit is enabled only when a kind is registered for the selected entry's type. Here the kind is
  // registered for cursors, not sounds.
  void explorerEditOpensTheKindRegisteredForTheType() {
    test::TempDir dir;
    WriteFixtureGame(dir.path());
    MainFixture f;
    FakeEditorKind kind(*f.main, RtCursor);
    QVERIFY(f.main->OpenGameAt(QString::fromStdString(dir.path().string())));
    TWndExplorer* explorer = f.main->explorer();
    auto* edit = explorer->findChild<QAction*>("tbEdit");
    explorer->SelectEntry(f.main->game().catalogue().head(RtSound));
    QVERIFY(!edit->isEnabled());  // no editor for sounds here
    explorer->SelectEntry(f.main->game().catalogue().head(RtCursor));
    QVERIFY(edit->isEnabled());
    edit->trigger();
    QCOMPARE(f.main->windowCount(), 2);
    QCOMPARE(kind.format, 7);  // the kind's rule chose the format
    // The rule is asked once, with the first cursor's number, 0.
    QCOMPARE(kind.asked, std::vector<int>{0});
    QVERIFY(kind.last->m_data && !kind.last->m_data->empty());
    QVERIFY(f.main->records().back()->bound());

    // Refusing that number makes Edit report the kind's message, and the window count stays at 2.
    kind.refusedNumber = 0;
    edit->trigger();
    QCOMPARE(f.reports.last(), QString("Not this one."));
    QCOMPARE(f.main->windowCount(), 2);
  }

  // The list holds at most 10 paths, newest first. Adding "/G/5" removes "/g/5", so paths matching
  // apart from case count as one and the new spelling is kept.
  void recentGamesFollowTheirRules() {
    RecentGames recent;
    for (int i = 0; i < 11; ++i) recent.add(QStringLiteral("/g/%1").arg(i));
    QCOMPARE(recent.paths().size(), 10);
    QCOMPARE(recent.paths().first(), QString("/g/10"));
    QVERIFY(!recent.paths().contains("/g/0"));  // the eleventh drops the oldest
    recent.add("/G/5");
    QCOMPARE(recent.paths().size(), 10);
    QCOMPARE(recent.paths().first(), QString("/G/5"));
    QCOMPARE(recent.paths().count("/g/5"), 0);
    // The caption prefixes the index as a menu accelerator: index 0 gives "&0 ".
    QCOMPARE(recent.caption(0), QString("&0 /G/5"));
  }

  // Keys PrevOpened0 to PrevOpened9 become ten menu items in stored order. The captions are
  // numbered 0 to 9.
  void tenStoredRecentGamesGiveTenItems() {
    std::vector<std::pair<QString, QVariant>> values;
    for (int i = 0; i < 10; ++i) values.push_back({QStringLiteral("PrevOpened%1").arg(i), QStringLiteral("/games/%1").arg(i)});
    ResetSettings(values);
    MainFixture f;
    const QList<QAction*> items = f.main->recentMenu()->actions();
    QCOMPARE(items.size(), 10);
    QCOMPARE(items[0]->text(), QString("&0 /games/0"));
    QCOMPARE(items[9]->text(), QString("&9 /games/9"));
  }

  // The empty string yields Nothing. A trailing slash and surrounding quotes are accepted. A path
  // to resource.map classifies as the folder that holds it.
  void commandLineArgumentKinds() {
    test::TempDir dir;
    WriteFixtureGame(dir.path());
    const QString game = QString::fromStdString(dir.path().string());
    QCOMPARE(ClassifyArgument("").kind, ArgumentKind::Nothing);
    QCOMPARE(ClassifyArgument(game + "/").kind, ArgumentKind::GameFolder);
    QCOMPARE(ClassifyArgument("\"" + game + "\"").path, game);
    const PendingArgument map = ClassifyArgument(game + "/resource.map");
    QCOMPARE(map.kind, ArgumentKind::GameFolder);
    QCOMPARE(map.path, game);

    test::TempDir empty;
    // A folder without a map still goes to the load, which says what is missing.
    QCOMPARE(ClassifyArgument(QString::fromStdString(empty.path().string())).kind, ArgumentKind::GameFolder);
    // A path that does not exist is Missing, and its error message quotes the path.
    const PendingArgument missing = ClassifyArgument(QString::fromStdString((empty.path() / "nowhere").string()));
    QCOMPARE(missing.kind, ArgumentKind::Missing);
    QCOMPARE(missing.error, "Unable to open file " + QString::fromStdString((empty.path() / "nowhere").string()) + "!");

    // Writes `bytes` to a file named `name` in the empty folder and returns its full path.
    auto write = [&](const std::string& name, const Bytes& bytes) {
      const std::filesystem::path p = empty.path() / name;
      FILE* file = fopen(p.c_str(), "wb");
      fwrite(bytes.data(), 1, bytes.size(), file);
      fclose(file);
      return QString::fromStdString(p.string());
    };
    // Script source and header are recognised by extension; "game.SH" shows the match ignores
    // case.
    QCOMPARE(ClassifyArgument(write("main.sc", {'x'})).kind, ArgumentKind::ScriptSource);
    QCOMPARE(ClassifyArgument(write("game.SH", {'x'})).kind, ArgumentKind::ScriptHeader);
    // A standalone view file yields the view's own bytes, as TestView gave them before
    // MakeStandalone wrapped them.
    const PendingArgument view = ClassifyArgument(write("view.001", MakeStandalone(RtView, TestView())));
    QCOMPARE(view.kind, ArgumentKind::Resource);
    QCOMPARE(view.type, int(RtView));
    QCOMPARE(view.data, TestView());
    // A two-byte file named as a pic is rejected as InvalidResource, with the message naming the
    // Pic type.
    const QString shortFile = write("pic.002", {0x81, 0});
    const PendingArgument tooShort = ClassifyArgument(shortFile);
    QCOMPARE(tooShort.kind, ArgumentKind::InvalidResource);
    QCOMPARE(tooShort.error, "The file your are trying to open, " + shortFile +
                                 ", is not a valid SCI Pic resource, or does not contain a valid header");
    // A well-formed standalone sound is read but has no supported handler here, so it is
    // UnsupportedResource.
    const QString sound = write("sound.003", MakeStandalone(RtSound, Bytes(8, 1)));
    const PendingArgument unsupported = ClassifyArgument(sound);
    QCOMPARE(unsupported.kind, ArgumentKind::UnsupportedResource);
    QCOMPARE(unsupported.error, "File " + sound + " is an unsupported resource format!");
  }

  // Three separate fixtures are used, so each argument is processed by a window with no game open.
  void commandLineOpensTheGameWhenShown() {
    test::TempDir dir;
    WriteFixtureGame(dir.path());
    MainFixture f;
    f.main->ProcessPendingArgument(QString::fromStdString(dir.path().string()));
    QVERIFY(f.main->explorer());
    // Neither a file nor a folder: said so, and nothing opens.
    MainFixture g;
    const QString missing = QString::fromStdString((dir.path() / "nothing.bin").string());
    g.main->ProcessPendingArgument(missing);
    QVERIFY(!g.main->explorer());
    QCOMPARE(g.reports, QStringList{"Unable to open file " + missing + "!"});
    // A folder without a game: the load says what is missing, as Open would.
    test::TempDir empty;
    MainFixture h;
    h.main->ProcessPendingArgument(QString::fromStdString(empty.path().string()));
    QVERIFY(!h.main->explorer());
    QCOMPARE(h.reports.size(), 1);
    QVERIFY(h.reports.first().startsWith("No Map File Found!"));
  }

  // The launcher points at a path that does not exist, so the launch always fails and reports an
  // error. The first call first reports the prompt and takes SCIV.EXE from the queued open-file
  // answer.
  void runGameAsksForTheExecutableOnceAndStoresIt() {
    test::TempDir dir;
    WriteFixtureGame(dir.path());
    MainFixture f;
    const QString folder = QString::fromStdString(dir.path().string());
    f.main->config().GameLauncher = "/nonexistent/launcher";
    f.prompts->openFiles = {{folder + "/SCIV.EXE"}};
    f.main->RunGame(folder);
    QCOMPARE(f.reports.value(0), QString("Please select the game's executable (ie. SCIV.EXE)"));
    QCOMPARE(f.reports.value(1), "Error executing game executable: \"" + folder + "/SCIV.EXE\"!");
    IniFile ini(dir.path() / "kestrane.ini");
    QVERIFY(ini.exists());
    // Only the file name is stored, under Game/Executable in the game folder's kestrane.ini.
    QCOMPARE(ini.value("Game", "Executable"), std::string("SCIV.EXE"));
    f.reports.clear();
    f.main->RunGame(folder);
    QCOMPARE(f.reports.size(), 1);  // not asked again
    QVERIFY(f.reports[0].startsWith("Error executing game executable"));
  }

  // No file answer is queued, so the prompt is the only report and no settings file is written.
  void runGameCancelledDoesNothing() {
    test::TempDir dir;
    MainFixture f;
    f.main->RunGame(QString::fromStdString(dir.path().string()));
    QCOMPARE(f.reports.size(), 1);
    QVERIFY(!std::filesystem::exists(dir.path() / "kestrane.ini"));
  }

  // The lookup function maps a program name to its path, or to an empty string when it is not
  // found. "auto" prefers dosbox when both are found and falls back to scummvm. Asking for dosbox
  // by name fails when only scummvm exists.
  void launchPlans() {
    auto both = [](const QString& name) { return "/usr/bin/" + name; };
    auto none = [](const QString&) { return QString(); };
    auto onlyScummvm = [](const QString& name) { return name == "scummvm" ? QString("/usr/bin/scummvm") : QString(); };
    const auto dos = PlanLaunch("/g", "SCIV.EXE", "auto", both);
    QCOMPARE(dos->program, QString("/usr/bin/dosbox"));
    QCOMPARE(dos->arguments, QStringList({"/g/SCIV.EXE", "-exit"}));
    QCOMPARE(dos->workingDirectory, QString("/g"));
    const auto free = PlanLaunch("/g", "SCIV.EXE", "auto", onlyScummvm);
    QCOMPARE(free->program, QString("/usr/bin/scummvm"));
    QVERIFY(free->needsScummvmTarget);  // started by the target scummvm gives the folder
    QVERIFY(!PlanLaunch("/g", "SCIV.EXE", "auto", none));
    QVERIFY(!PlanLaunch("/g", "SCIV.EXE", "dosbox", onlyScummvm));
    // A launcher given as a path is run directly, with the executable's full path as its only
    // argument.
    const auto custom = PlanLaunch("/g", "sierra.com", "/opt/run", none);
    QCOMPARE(custom->program, QString("/opt/run"));
    QCOMPARE(custom->arguments, QStringList({"/g/sierra.com"}));
  }

  // The answer is kestrane.ini even before that file exists; once GAME.INI exists in the folder,
  // it is preferred.
  void launchSettingsFilePrefersGameIni() {
    test::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    QCOMPARE(LaunchSettingsFile(folder), folder + "/kestrane.ini");
    IniFile ini(dir.path() / "GAME.INI");
    ini.setValue("Game", "Name", "X");
    SilentHost host;
    QVERIFY(ini.save(host));
    QCOMPARE(LaunchSettingsFile(folder), folder + "/GAME.INI");
  }

  // The menu item starts hidden, and calling its handler directly reports where the missing
  // program should be extracted.
  void tonebenchMissingSaysWhereToPutIt() {
    MainFixture f;
    QVERIFY(!f.main->Tonebench1->isVisible());
    f.main->Tonebench1Click();
    QVERIFY(f.reports.value(0).startsWith("Tonebench.exe not found in the Kestrane plugins directory!\n\nPlease make sure "
                                          "to extract it to :\n"));
  }

  // Band heights traced through the toggles: both images and text give 47, text only gives 23, and
  // images only gives 35. Turning off the one that is still on switches the other back on. With
  // images on, text on and full screen, the height is 45.
  void viewTogglesFollowTheirRules() {
    MainFixture f;
    QCOMPARE(f.main->toolBarBandHeight(), 47);
    f.main->Images1Click();  // images off: text only
    QCOMPARE(f.main->toolBarBandHeight(), 23);
    f.main->TextLabels1Click();  // text off while images are off turns images back on
    QVERIFY(f.main->config().ToolBarImages);
    QVERIFY(!f.main->config().TextLabels);
    QCOMPARE(f.main->toolBarBandHeight(), 35);
    f.main->Images1Click();  // images off while text is off turns text back on
    QVERIFY(f.main->config().TextLabels);
    // Choosing colour with images off turns images on but leaves AlwaysColour off.
    f.main->AlwaysColour1Click();  // with images off, choosing colour turns images on first
    QVERIFY(f.main->config().ToolBarImages);
    QVERIFY(!f.main->config().AlwaysColour);
    f.main->FullScreen1Click();
    QVERIFY(f.main->FullScreen1->isChecked());
    QCOMPARE(f.main->toolBarBandHeight(), 45);
    f.main->FullScreen1Click();
    QVERIFY(!f.main->config().FullScreen);
  }
};

}  // namespace kestrane::apptest

using kestrane::apptest::MainWindowTest;
KESTRANE_APP_TEST(MainWindowTest);
#include "test_main_window.moc"
