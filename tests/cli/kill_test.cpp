// kestrane-cli rebuild and add killed after random delays: every time, the game must still list
// every resource, each in its old or its new version, and extract it intact.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "core/archive/standalone.h"
#include "writer_game.h"

namespace kestrane {
namespace {

using test::Numbered;
using test::TempDir;
using Clock = std::chrono::steady_clock;

// Starts kestrane-cli with `args`, output discarded; kills it after `delay` unless it ended.
void RunAndKill(const std::vector<std::string>& args, std::chrono::microseconds delay) {
  std::vector<std::string> argv{KESTRANE_CLI};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargs;
  for (auto& a : argv) cargs.push_back(a.data());
  cargs.push_back(nullptr);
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

struct Scenario {
  const char* verb;
  std::vector<std::string> (*args)(const std::filesystem::path& game, const std::filesystem::path& scratch);
};

TEST(KillTest, KilledWritesLeaveAGameWithEveryResource) {
  const Bytes newText = Numbered(40, 64);
  const Scenario scenarios[] = {
      {"rebuild", [](const std::filesystem::path& g, const std::filesystem::path&) { return std::vector<std::string>{"rebuild", g.string()}; }},
      {"add", [](const std::filesystem::path& g, const std::filesystem::path& s) {
         return std::vector<std::string>{"add", g.string(), (s / "text.001").string()};
       }},
  };
  std::mt19937 random(20261216);
  for (const auto& scenario : scenarios) {
    TempDir scratch;
    const auto start = scratch / "start";
    std::filesystem::create_directories(start);
    test::WriterGame().write(start);
    {
      std::ofstream(scratch / "text.001", std::ios::binary)
          .write(reinterpret_cast<const char*>(MakeStandalone(RtText, newText).data()), std::streamsize(newText.size() + 2));
    }
    const auto old = test::ReadThroughCli(start, scratch.path());

    // One clean run tells how long the verb takes; the kills land anywhere within that time.
    const auto clean = scratch / "clean";
    std::filesystem::copy(start, clean);
    const auto t0 = Clock::now();
    ASSERT_EQ(test::RunCli(scenario.args(clean, scratch.path()), scratch.path()).status, 0);
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count();
    const auto fresh = test::ReadThroughCli(clean, scratch.path());

    for (int i = 0; i < 10; ++i) {
      const auto game = scratch / ("kill" + std::to_string(i));
      std::filesystem::copy(start, game);
      const auto delay = std::chrono::microseconds(std::uniform_int_distribution<long>(0, span)(random));
      SCOPED_TRACE(std::string(scenario.verb) + " killed after " + std::to_string(delay.count()) + " us");
      RunAndKill(scenario.args(game, scratch.path()), delay);
      const auto now = test::ReadThroughCli(game, scratch.path());
      EXPECT_TRUE(now == old || now == fresh);
    }
  }
}

}  // namespace
}  // namespace kestrane
