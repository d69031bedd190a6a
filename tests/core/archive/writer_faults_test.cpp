// Every disk step of every writing operation is made to fail in turn: a failure before the
// change's commit point leaves the old game and is an error; after it the change is made and
// the failure is a warning. Either way every resource is intact, the open game lists what its
// files hold, and nothing is left behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/archive/rebuild.h"
#include "core/archive/resource_writer.h"
#include "core/archive/safe_file.h"
#include "core/archive/write_journal.h"
#include "support/file_faults.h"
#include "writer_fixture.h"

namespace kestrane {
namespace {

using test::Payload;
using test::RecordingHost;
using test::TempDir;

// Runs an operation on a freshly opened game; true when it reported success.
using Operation = std::function<bool(Game&)>;

struct OperationCase {
  const char* name;
  Operation run;
};

ResourceEntry* Find(Game& game, int type, int number) { return game.catalogue().FindEntry(type, number, -1, -1); }

const OperationCase kOperations[] = {
    {"add", [](Game& g) { return AddResource(g, Payload(80, 50), RtText, 1, 1) != nullptr; }},
    {"remove", [](Game& g) { return RemoveResource(g, *Find(g, RtSound, 2)); }},
    {"renumber", [](Game& g) { return RenumberResource(g, *Find(g, RtView, 3), RtPic, 3) != nullptr; }},
    {"rebuild", [](Game& g) { return RebuildResources(g).has_value(); }},
};

// The game the operations start from: two volumes and a resource already saved twice.
void WriteStart(const std::filesystem::path& dir) {
  test::TwoVolumeGame().write(dir);
  RecordingHost host;
  Game game(host);
  ASSERT_TRUE(game.LoadGame(dir.string()));
  ASSERT_NE(AddResource(game, Payload(81, 20), RtText, 4, 1), nullptr);
}

struct Outcome {
  test::Contents contents;
  int steps = 0;
};

// Runs the operation once without faults: what the game holds afterwards, and how many disk
// steps it took.
Outcome RunClean(const OperationCase& op) {
  TempDir dir;
  WriteStart(dir.path());
  RecordingHost host;
  Game game(host);
  EXPECT_TRUE(game.LoadGame(dir.path().string()));
  test::ScopedFileFaults counted(host);
  EXPECT_TRUE(op.run(game)) << op.name << ::testing::PrintToString(host.texts());
  Outcome o{{}, counted.steps()};
  o.contents = test::ReadContents(dir.path());
  return o;
}

std::vector<std::string> Leftovers(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(dir)) {
    const std::string n = item.path().filename();
    if (n.rfind("resource.", 0) != 0) names.push_back(n);
  }
  return names;
}

// Each version of each resource, in no particular order: an open game lists a resource it
// added last, a fresh load first.
test::Contents Unordered(test::Contents c) {
  for (auto& [key, versions] : c) std::sort(versions.begin(), versions.end());
  return c;
}

TEST(WriterFaults, EachFailedStepLeavesTheOldOrTheNewGame) {
  TempDir startDir;
  WriteStart(startDir.path());
  const test::Contents before = test::ReadContents(startDir.path());

  for (const auto& op : kOperations) {
    const Outcome clean = RunClean(op);
    ASSERT_GT(clean.steps, 0) << op.name;
    ASSERT_NE(clean.contents, before) << op.name;
    for (int n = 1; n <= clean.steps; ++n) {
      SCOPED_TRACE(std::string(op.name) + " failing at step " + std::to_string(n));
      TempDir dir;
      WriteStart(dir.path());
      RecordingHost host;
      Game game(host);
      ASSERT_TRUE(game.LoadGame(dir.path().string()));
      test::ScopedFileFaults fault(host, n);
      const bool ok = op.run(game);
      ASSERT_FALSE(host.reports.empty());
      const test::Contents after = test::ReadContents(dir.path());
      // Before the commit point the change fails and the old game stands; after it the change
      // is made, and the failed step is a warning with the system's reason.
      if (ok) {
        EXPECT_EQ(after, clean.contents);
        EXPECT_EQ(host.reports.front().kind, MessageKind::Warning);
        EXPECT_THAT(host.reports.front().text, ::testing::AllOf(::testing::HasSubstr(" is made, but the disk"),
                                                                ::testing::EndsWith("! Input/output error.")));
      } else {
        EXPECT_EQ(after, before);
        EXPECT_EQ(host.reports.front().kind, MessageKind::Error);
      }
      // The open game lists what its files hold.
      EXPECT_EQ(Unordered(test::ContentsOf(game)), Unordered(after));
      EXPECT_EQ(Leftovers(dir.path()), std::vector<std::string>{});
    }
  }
}

// The last disk step of every operation comes after its commit point: the change is made.
TEST(WriterFaults, AFailedLastStepIsAWarning) {
  for (const auto& op : kOperations) {
    SCOPED_TRACE(op.name);
    const Outcome clean = RunClean(op);
    TempDir dir;
    WriteStart(dir.path());
    RecordingHost host;
    Game game(host);
    ASSERT_TRUE(game.LoadGame(dir.path().string()));
    {
      test::ScopedFileFaults fault(host, clean.steps);
      EXPECT_TRUE(op.run(game)) << ::testing::PrintToString(host.texts());
    }
    ASSERT_EQ(host.reports.size(), 1u) << ::testing::PrintToString(host.texts());
    EXPECT_EQ(host.reports[0].kind, MessageKind::Warning);
    EXPECT_EQ(Unordered(test::ContentsOf(game)), Unordered(clean.contents));
    EXPECT_EQ(test::ReadContents(dir.path()), clean.contents);
    EXPECT_EQ(Leftovers(dir.path()), std::vector<std::string>{});
  }
}

TEST(WriterFaults, FailedAppendCutsTheVolumeBack) {
  TempDir dir;
  test::TwoVolumeGame().write(dir.path());
  const Bytes volume = test::FileBytes(dir / "resource.001"), map = test::FileBytes(dir / "resource.map");
  RecordingHost host;
  Game game(host);
  ASSERT_TRUE(game.LoadGame(dir.path().string()));
  // The append's write, then its flush (step 2 writes the new map's temporary file, and the
  // flushes of both follow).
  for (int step : {1, 3}) {
    host.reports.clear();
    {
      test::ScopedFileFaults fault(host, step);
      EXPECT_EQ(AddResource(game, Payload(5, 99), RtText, 5, 1), nullptr);
    }
    // The system's reason follows the file's name.
    EXPECT_EQ(host.texts(), std::vector<std::string>{"Unable to write file " + (dir / "resource.001").string() +
                                                     "! Input/output error."});
    EXPECT_EQ(test::FileBytes(dir / "resource.001"), volume);
    EXPECT_EQ(test::FileBytes(dir / "resource.map"), map);
  }
}

}  // namespace
}  // namespace kestrane
