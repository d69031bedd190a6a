// The benchmarks' generated script: bench/compare.sh and the compiler benchmark compile it
// against the stand-alone vocab files written for it, so those files must be ones the compiler
// accepts.
#include <fstream>

#include <gtest/gtest.h>

#include "core/archive/resource_types.h"
#include "core/scripts/compiler/game_resource.h"
#include "core/scripts/compiler/script_output.h"
#include "builder/game_builder.h"
#include "support/generated_script.h"

namespace kestrane {
namespace {

TEST(GeneratedScript, CompilesIntoAGameHoldingTheVocabFilesWrittenForIt) {
  test::TempDir dir;
  test::GameBuilder().add(RtText, 1, Bytes{'x', 0}, 0, 1).write(dir.path());
  test::WriteGeneratedScriptVocab(dir.path());
  std::ofstream(dir / "script.sc", std::ios::binary) << test::GeneratedScript(1500);
  CompileRequest request;
  request.source = dir / "script.sc";
  request.paths.game = dir.path().string();
  request.paths.objectOutput = dir.path().string();

  const CompileResult result = CompileScriptFile(request);
  ASSERT_TRUE(result.ok) << (result.messages.empty() ? "" : result.messages.back().text);
  const GameResource script = LoadGameResource(dir.path().string(), RtScript, 5);
  ASSERT_EQ(script.status, GameResource::Status::Found);
  EXPECT_GT(script.data.size(), 1500u);
}

}  // namespace
}  // namespace kestrane
