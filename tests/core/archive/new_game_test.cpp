// New games: the questions and refusals before anything is written, the six-byte empty map, the
// template copy that skips its TEMPLATE folder, and the name recorded in game.ini.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "core/archive/game.h"
#include "core/archive/ini_file.h"
#include "core/archive/new_game.h"
#include "builder/game_builder.h"
#include "support/recording_host.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;
using test::RecordingHost;
using test::TempDir;
using ::testing::ElementsAre;

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A program folder whose template holds a map, a script source and the TEMPLATE build folder.
struct Program {
  Program() {
    WriteText(dir / "program" / "template" / "resource.map", "MAP");
    WriteText(dir / "program" / "template" / "src" / "main.sc", "(script 0)");
    WriteText(dir / "program" / "template" / "TEMPLATE" / "view.000", "PART");
    WriteText(dir / "program" / "template" / "src" / "template" / "x", "PART");
  }
  fs::path folder() const { return dir / "program"; }
  TempDir dir;
};

TEST(NewGame, EmptyGameIsASixByteMapThatOpensWithNoResources) {
  Program program;
  RecordingHost host;
  host.answers = {Button::Yes};
  const std::string target = (program.dir / "new").string();
  const auto made = CreateNewGame({target + "/", program.folder(), true, ""}, host);
  ASSERT_TRUE(made);
  EXPECT_EQ(*made, target);  // the trailing separator is dropped
  EXPECT_EQ(host.texts(), std::vector<std::string>{"The path you have entered, '" + target +
                                                   "/' does not exist. Would you like to create it?"});
  EXPECT_EQ(ReadText(program.dir / "new" / "resource.map"), std::string(6, '\xFF'));
  RecordingHost loadHost;
  Game game(loadHost);
  ASSERT_TRUE(game.LoadGame(*made));
  EXPECT_EQ(game.catalogue().totalCount(), 0);
}

TEST(NewGame, TemplateCopyKeepsFoldersAndSkipsTemplateEntries) {
  Program program;
  fs::create_directory(program.dir / "new");
  WriteText(program.dir / "new" / "src" / "main.sc", "old");  // an existing folder and file
  RecordingHost host;
  const auto made = CreateNewGame({(program.dir / "new").string(), program.folder(), false, "My Game"}, host);
  ASSERT_TRUE(made);
  EXPECT_TRUE(host.reports.empty());
  EXPECT_EQ(ReadText(program.dir / "new" / "resource.map"), "MAP");
  EXPECT_EQ(ReadText(program.dir / "new" / "src" / "main.sc"), "(script 0)");
  EXPECT_FALSE(fs::exists(program.dir / "new" / "TEMPLATE"));
  EXPECT_FALSE(fs::exists(program.dir / "new" / "src" / "template"));
  EXPECT_EQ(IniFile(program.dir / "new" / "game.ini").value("Game", "Name"), "My Game");
}

// Each way the command ends before anything is written: the reports, in order, and an untouched
// target.
TEST(NewGame, RefusalsWriteNothing) {
  struct Case {
    const char* what;
    bool existingGame;
    bool atProgramFolder;
    bool removeTemplate;
    std::vector<Button> answers;
    std::vector<std::string> texts;  // %s is the target path
  };
  const std::vector<Case> cases = {
      {"missing folder, not made", false, false, false, {Button::No},
       {"The path you have entered, '%s' does not exist. Would you like to create it?"}},
      {"existing game kept", true, false, false, {Button::No},
       {"The path you have entered, '%s' already contains an SCI game. Would you like to overwrite it?"}},
      {"the program's own folder", false, true, false, {},
       {"The path you have entered, '%s' is the same path that Kestrane is located in. It is not recommended "
        "that you save it there."}},
      {"no template", false, false, true, {},
       {"Template game directory not found! You must reinstall Kestrane!"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Program program;
    fs::path target = c.atProgramFolder ? program.folder() : program.dir / "game";
    if (c.existingGame) WriteText(target / "resource.map", "KEEP");
    if (c.removeTemplate || c.existingGame) fs::create_directories(target);
    if (c.removeTemplate) fs::remove_all(program.folder() / "template");
    RecordingHost host;
    host.answers = c.answers;
    EXPECT_FALSE(CreateNewGame({target.string(), program.folder(), false, "Name"}, host));
    std::vector<std::string> expected;
    for (std::string text : c.texts) {
      if (auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, target.string());
      expected.push_back(text);
    }
    EXPECT_EQ(host.texts(), expected);
    if (c.existingGame) {
      EXPECT_EQ(ReadText(target / "resource.map"), "KEEP");
    }
    if (!c.atProgramFolder) {
      EXPECT_FALSE(fs::exists(target / "game.ini"));
    }
  }
}

TEST(NewGame, AFailedCopyIsReported) {
  Program program;
  fs::create_directories(program.dir / "game" / "src");
  // A folder where the template has a file makes that file's copy fail.
  fs::create_directories(program.dir / "game" / "resource.map" / "blocked");
  RecordingHost host;
  host.answers = {Button::Yes};
  const std::string target = (program.dir / "game").string();
  EXPECT_FALSE(CreateNewGame({target, program.folder(), false, ""}, host));
  EXPECT_THAT(host.texts(), ElementsAre("The path you have entered, '" + target +
                                            "' already contains an SCI game. Would you like to overwrite it?",
                                        "An error occured while trying to copy the template game files to " + target));
}

// The dialog proposes the browser's starting folder only where a new game may go; otherwise a
// folder of its own under the home folder, past those that already hold a game.
TEST(NewGame, TheProposedFolderIsOneANewGameMayGoTo) {
  struct Case {
    const char* what;
    const char* start;        // under the scratch folder; "<program>" is the program folder
    bool readOnly;            // the start folder is made unwritable
    int gamesUnderHome;       // "My Game", "My Game 2", ... already hold a game
    const char* proposed;     // under the scratch folder
  };
  const std::vector<Case> cases = {
      {"a free writable folder", "games", false, 0, "games"},
      {"the program's own folder", "<program>", false, 0, "home/Kestrane Games/My Game"},
      {"a folder that holds a game", "old", false, 0, "home/Kestrane Games/My Game"},
      {"a missing folder", "gone", false, 0, "home/Kestrane Games/My Game"},
      {"no starting folder", "", false, 0, "home/Kestrane Games/My Game"},
      {"a folder the user cannot write", "locked", true, 0, "home/Kestrane Games/My Game"},
      {"the home proposals taken", "<program>", false, 2, "home/Kestrane Games/My Game 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.readOnly && ::geteuid() == 0) continue;  // root writes everywhere
    Program program;
    fs::create_directories(program.dir / "games");
    fs::create_directories(program.dir / "locked");
    WriteText(program.dir / "old" / "resource.map", "MAP");
    const fs::path games = program.dir / "home" / "Kestrane Games";
    for (int n = 1; n <= c.gamesUnderHome; ++n)
      WriteText(games / (n == 1 ? "My Game" : "My Game " + std::to_string(n)) / "resource.map", "MAP");
    if (c.readOnly) fs::permissions(program.dir / "locked", fs::perms::owner_write, fs::perm_options::remove);
    const std::string start = c.start;
    const fs::path startPath =
        start == "<program>" ? program.folder() : start.empty() ? fs::path() : program.dir / start;
    EXPECT_EQ(ProposedGameFolder(startPath, program.folder(), program.dir / "home"), program.dir / c.proposed);
    fs::permissions(program.dir / "locked", fs::perms::owner_all, fs::perm_options::add);
  }
}

}  // namespace
}  // namespace kestrane
