// The text editor saving into the game, killed at random instants of the save: every time, the
// game must open with every resource, the text in its old or its new version. The save runs in
// a program of its own (kill/text_save_child.cpp) with the real windows.
#include <QTest>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "app_test_support.h"
#include "support/game_contents.h"

namespace kestrane::apptest {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKills = 100;

// The save program, running on a game, its standard output on a pipe.
class SaveChild {
 public:
  explicit SaveChild(const std::filesystem::path& game) {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::fflush(nullptr);  // the child would write out the parent's pending output again
    m_pid = fork();
    if (m_pid == 0) {
      dup2(fds[1], STDOUT_FILENO);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDERR_FILENO);
      execl(KESTRANE_TEXT_SAVE_CHILD, KESTRANE_TEXT_SAVE_CHILD, game.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    m_out = fds[0];
  }
  ~SaveChild() {
    if (m_pid > 0) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
    if (m_out >= 0) close(m_out);
  }
  SaveChild(const SaveChild&) = delete;
  SaveChild& operator=(const SaveChild&) = delete;

  // The next line it wrote; empty once it has ended.
  std::string nextLine() {
    std::string line;
    char c = 0;
    while (m_out >= 0 && read(m_out, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }
  // Kills it (when still running) and waits for it; its wait status.
  int end(bool killIt) {
    int status = 0;
    if (killIt) kill(m_pid, SIGKILL);
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    return status;
  }

 private:
  pid_t m_pid = -1;
  int m_out = -1;
};

test::GameContents Contents(const std::filesystem::path& game, std::string& problem) {
  return test::OpenedContents(game, problem).value_or(test::GameContents{});
}

}  // namespace

class TextEditorKillTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { ResetSettings(); }

  void killedWhileSavingLeavesTheOldOrTheNewText() {
    test::TempDir scratch;
    const auto start = scratch / "start";
    WriteFixtureGame(start);
    std::string problem;
    const auto old = Contents(start, problem);
    QVERIFY2(problem.empty(), problem.c_str());

    // One clean save tells how long the writing takes; the kills land anywhere within it.
    const auto clean = scratch / "clean";
    std::filesystem::copy(start, clean);
    long span = 0;
    {
      SaveChild child(clean);
      QCOMPARE(child.nextLine(), std::string("ready"));
      const auto t0 = Clock::now();
      QCOMPARE(child.nextLine(), std::string("saved"));
      span = long(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count());
      QCOMPARE(child.end(false), 0);
    }
    const auto fresh = Contents(clean, problem);
    QVERIFY2(problem.empty(), problem.c_str());
    QVERIFY(fresh != old);

    std::mt19937 random(20261217);
    int stillOld = 0;
    for (int i = 0; i < kKills; ++i) {
      const auto game = scratch / ("kill" + std::to_string(i));
      std::filesystem::copy(start, game);
      const long delay = std::uniform_int_distribution<long>(0, span)(random);
      {
        SaveChild child(game);
        QCOMPARE(child.nextLine(), std::string("ready"));
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        child.end(true);
      }
      const auto now = Contents(game, problem);
      const std::string where = "killed " + std::to_string(delay) + " us into the save: ";
      QVERIFY2(problem.empty(), (where + problem).c_str());
      QVERIFY2(now == old || now == fresh, (where + "the game holds neither version").c_str());
      stillOld += now == old;
      std::filesystem::remove_all(game);
    }
    qInfo("%d of %d kills left the old text (a clean save took %ld us)", stillOld, kKills, span);
  }
};

KESTRANE_APP_TEST(TextEditorKillTest);

}  // namespace kestrane::apptest

#include "test_text_editor_kill.moc"
