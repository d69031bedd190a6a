// kestrane-cli rebuild, add and compile killed at random instants: every time, the game must
// open with every resource, each in its old or its new version, and a compiled script must sit
// beside the class and selector tables of the same compile.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "support/game_contents.h"
#include "support/script_vocab.h"
#include "writer_game.h"

namespace kestrane {
namespace {

using test::Numbered;
using test::TempDir;
using Clock = std::chrono::steady_clock;

constexpr int kKillsPerScenario = 100;

// Starts kestrane-cli with `args`, output discarded; kills it after `delay` unless it ended.
void RunAndKill(const std::vector<std::string>& args, std::chrono::microseconds delay) {
  std::vector<std::string> argv{KESTRANE_CLI};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargs;
  for (auto& a : argv) cargs.push_back(a.data());
  cargs.push_back(nullptr);
  std::fflush(nullptr);  // the child would write out the parent's pending output again
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    execv(cargs[0], cargs.data());
    _exit(127);
  }
  std::this_thread::sleep_for(delay);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

// What the game opens with; fails the test when it does not open or a resource cannot be read.
test::GameContents OpenedContents(const std::filesystem::path& folder) {
  std::string problem;
  auto contents = test::OpenedContents(folder, problem);
  EXPECT_TRUE(contents) << problem;
  return contents.value_or(test::GameContents{});
}

// A script with a class of its own (compiling it grows the class and selector tables), and
// its next version with a second class and new selectors.
const char* kBoxV1 = "(script 5)\n(class Box\n  (properties size 3)\n  (method (open) (return size))\n)\n";
const char* kBoxV2 =
    "(script 5)\n(class Box\n  (properties size 4)\n  (method (open) (return size))\n)\n"
    "(class Lid of Box\n  (properties hinge 1)\n  (method (shut) (return hinge))\n)\n";
// A script of procedures only: recompiling it overwrites it in place.
const char* kProcV1 = "(script 6)\n(procedure public (f a) (return (+ a 1)))\n";
const char* kProcV2 = "(script 6)\n(procedure public (f a) (return (* a 2)))\n";

struct Scenario {
  const char* name;
  // Prepares the start folder (the game is written) and the scratch files the verb needs.
  void (*prepare)(const std::filesystem::path& game, const std::filesystem::path& scratch);
  std::vector<std::string> (*args)(const std::filesystem::path& game, const std::filesystem::path& scratch);
};

void WriteText(const std::filesystem::path& file, const char* text) { std::ofstream(file) << text; }

// Compiles `source` (written as box.sc or proc.sc in the scratch folder) into the game.
void CompileOnce(const std::filesystem::path& game, const std::filesystem::path& scratch, const char* name,
                 const char* source) {
  WriteText(scratch / name, source);
  const auto run = test::RunCli({"compile", game.string(), (scratch / name).string()}, scratch);
  ASSERT_EQ(run.status, 0) << run.out << run.err;
}

const Scenario kScenarios[] = {
    {"rebuild", [](const std::filesystem::path&, const std::filesystem::path&) {},
     [](const std::filesystem::path& g, const std::filesystem::path&) {
       return std::vector<std::string>{"rebuild", g.string()};
     }},
    {"add",
     [](const std::filesystem::path&, const std::filesystem::path& s) {
       const Bytes file = MakeStandalone(RtText, Numbered(40, 64));
       std::ofstream(s / "text.001", std::ios::binary)
           .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
     },
     [](const std::filesystem::path& g, const std::filesystem::path& s) {
       return std::vector<std::string>{"add", g.string(), (s / "text.001").string()};
     }},
    {"compile growing the tables",
     [](const std::filesystem::path& g, const std::filesystem::path& s) {
       CompileOnce(g, s, "box.sc", kBoxV1);
       WriteText(s / "box.sc", kBoxV2);
     },
     [](const std::filesystem::path& g, const std::filesystem::path& s) {
       return std::vector<std::string>{"compile", g.string(), (s / "box.sc").string()};
     }},
    {"compile in place",
     [](const std::filesystem::path& g, const std::filesystem::path& s) {
       CompileOnce(g, s, "proc.sc", kProcV1);
       WriteText(s / "proc.sc", kProcV2);
     },
     [](const std::filesystem::path& g, const std::filesystem::path& s) {
       return std::vector<std::string>{"compile", g.string(), (s / "proc.sc").string()};
     }},
};

TEST(KillTest, KilledWritesLeaveAGameWithEveryResource) {
  std::mt19937 random(20261216);
  for (const auto& scenario : kScenarios) {
    SCOPED_TRACE(scenario.name);
    TempDir scratch;
    const auto start = scratch / "start";
    test::GameBuilder builder = test::WriterGame();
    builder.add(RtVocab, 900, test::Vocab900({{"look", 1}}), 0, 1);
    builder.add(RtVocab, 997, test::Vocab997({"species", "superClass", "-info-", "name"}), 0, 1);
    builder.write(start);
    scenario.prepare(start, scratch.path());
    const auto old = OpenedContents(start);

    // One clean run tells how long the verb takes; the kills land anywhere within that time.
    const auto clean = scratch / "clean";
    std::filesystem::copy(start, clean);
    const auto t0 = Clock::now();
    const auto run = test::RunCli(scenario.args(clean, scratch.path()), scratch.path());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count();
    const auto fresh = OpenedContents(clean);

    for (int i = 0; i < kKillsPerScenario; ++i) {
      const auto game = scratch / ("kill" + std::to_string(i));
      std::filesystem::copy(start, game);
      const auto delay = std::chrono::microseconds(std::uniform_int_distribution<long>(0, span)(random));
      SCOPED_TRACE("killed after " + std::to_string(delay.count()) + " us");
      RunAndKill(scenario.args(game, scratch.path()), delay);
      const auto now = OpenedContents(game);
      EXPECT_TRUE(now == old || now == fresh);
      std::filesystem::remove_all(game);
    }
  }
}

}  // namespace
}  // namespace kestrane
