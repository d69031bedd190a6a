// A compile into the game with each disk step failing in turn. The object file, the appended
// script and tables and the new map's temporary file are flushed at the same time; until the
// new map is in place a failure leaves the game and the object file as they were, with the
// message of the file whose flush failed; after that the compile stands and a failed step is a
// warning. No temporary file is left.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "compiler_fixture.h"
#include "support/test_scripts.h"
#include "core/archive/game.h"
#include "core/archive/safe_file.h"
#include "core/scripts/compiler/script_output.h"

namespace kestrane {
namespace {

using ::testing::Contains;

// What the compile changes: the map, the volume and the object file (empty when absent).
struct Files {
  Bytes map, volume, object;
  bool operator==(const Files&) const = default;
};

Files Read(const test::CompilerGame& game) {
  return Files{ReadWholeFile(game.file("resource.map")).value_or(Bytes{}),
               ReadWholeFile(game.file("resource.001")).value_or(Bytes{}),
               ReadWholeFile(game.file("rm012.sco")).value_or(Bytes{})};
}

// Files a write sets aside under a temporary name.
std::vector<std::string> Leftovers(const test::CompilerGame& game) {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(game.file(""))) {
    const std::string name = item.path().filename();
    if (name.ends_with(kReplaceSuffix) || name.ends_with(kPendingSuffix)) names.push_back(name);
  }
  return names;
}

CompileResult CompileRoom(const test::CompilerGame& game, FileFaults& faults) {
  game.WriteText("rm012.sc", test::kDoorRoomSource);
  CompileRequest request;
  request.source = game.file("rm012.sc");
  request.paths = game.Paths();
  request.fileFaults = &faults;
  return CompileScriptFile(request);
}

TEST(ScriptOutputFaults, EachFailedStepLeavesTheOldOrTheNewScriptAndObjectFile) {
  test::CompilerGame clean;
  const Files before = Read(clean);
  FileFaults counted;
  ASSERT_TRUE(CompileRoom(clean, counted).ok);
  const Files after = Read(clean);
  ASSERT_NE(after, before);
  // The writes of the object file, the volume and the map's temporary file; their flushes
  // (steps 4 to 6, in that order); the map's rename and folder flush; the object file's rename
  // and folder flush.
  ASSERT_EQ(counted.count, 10);
  // A failed flush names the file whose flush failed.
  const std::map<int, std::string> flushMessages{{4, "[Error]: Unable to open file: rm012.sco for writing!"},
                                                 {5, "[Error]: Unable to save file: script.012"},
                                                 {6, "[Error]: Unable to save file: script.012"}};
  for (int step = 1; step <= counted.count; ++step) {
    SCOPED_TRACE(step);
    test::CompilerGame game;
    FileFaults fault{step, 0};
    const CompileResult result = CompileRoom(game, fault);
    const Files now = Read(game);
    // The map's rename (step 7) is the commit; a failed folder flush after a rename loses
    // nothing. Only the object file's own rename (step 9) can fail once the script is saved.
    const bool saved = step > 7, objectPut = saved && step != 9;
    EXPECT_EQ(now.map, saved ? after.map : before.map);
    EXPECT_EQ(now.volume, saved ? after.volume : before.volume);
    EXPECT_EQ(now.object, objectPut ? after.object : before.object);
    EXPECT_EQ(result.ok, objectPut);
    EXPECT_THAT(Leftovers(game), ::testing::IsEmpty());
    if (flushMessages.count(step)) {
      EXPECT_THAT(test::Texts(result.messages), Contains(flushMessages.at(step)));
    }
    // A compile that stands although a step failed (a folder flush after a rename) says so.
    if (result.ok) {
      EXPECT_THAT(test::Texts(result.messages),
                  Contains(::testing::AllOf(::testing::StartsWith("[Warning]: The change to "),
                                            ::testing::HasSubstr(" is made, but the disk reported a failure"))));
    }
  }
}

}  // namespace
}  // namespace kestrane
