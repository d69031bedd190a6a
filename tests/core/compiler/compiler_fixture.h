#pragma once
// Fixtures for the compiler's tests: a game folder holding the vocab resources a compile
// reads, source and object files beside it, and a body compiler that passes bodies over.
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/scripts/compiler/compile_script.h"
#include "core/scripts/compiler/object_file.h"
#include "builder/game_builder.h"
#include "support/script_vocab.h"

namespace kestrane {
class Game;
}

namespace kestrane::test {

// Every entry of a game's catalogue as (type, number, volume, offset, data size), sorted: the
// catalogues of one folder are equal when they name the same records.
using CatalogueRecord = std::tuple<int, int, int, uint32_t, uint32_t>;
std::vector<CatalogueRecord> CatalogueRecords(const Game& game);
// The records of the folder of `game` loaded afresh.
std::vector<CatalogueRecord> ReloadedRecords(const Game& game);

// vocab.999 as NUL-terminated names (KernelTable, the count-and-offsets table, is in
// support/script_vocab.h).
Bytes KernelNulNames(const std::vector<std::string>& names);

// Passes each body over (to the ')' closing its form) and records what it was given.
class SkippingBodies : public BodyCompiler {
 public:
  struct Call {
    BodyContext context;
    std::vector<std::string> params;  // the param table's names, param 0 first
  };
  std::optional<int> CompileBody(Compilation& c, const BodyContext& context) override;
  std::vector<Call> calls;
};

// Stands in for the layout: saves the given bytes as the script so the write-back order is
// real; counts its calls.
class SavingOutput : public ScriptOutput {
 public:
  bool WriteScript(Compilation& c) override;
  int calls = 0;
};

// Called with every source the compiler tests compile through CompilerGame, and the folder of
// its game (which holds the object files the source uses). The compiler's tests leave it
// unset; the disassembler's tests, which build and run these same tests, set it to check the
// round trip of each script that compiles.
using CompiledSourceHook = void (*)(const std::filesystem::path& game, const std::string& source);
void SetCompiledSourceHook(CompiledSourceHook hook);

class CompilerGame {
 public:
  // A game whose volume 1 holds vocab 900 (look, get, take, door), 997 (the four standard
  // selectors) and 999 (Load, Print as a table).
  CompilerGame();
  explicit CompilerGame(GameBuilder builder);

  std::string path() const { return m_dir.path().string(); }
  std::filesystem::path file(const std::string& name) const { return m_dir / name; }
  void WriteText(const std::string& name, const std::string& text) const;
  void WriteObject(const std::string& name, const ObjectFile& file) const;
  CompilePaths Paths() const;

  // Runs the three passes over `source` (named test.sc); the state stays for inspection.
  std::unique_ptr<Compilation> Passes(const std::string& source, bool* ok = nullptr);
  // The message lines of a compile of `source` that passes bodies over.
  std::vector<std::string> Messages(const std::string& source);
  // A whole compile of the file `name` with SavingOutput.
  CompileResult Compile(const std::string& name, const std::string& source);
  // Runs the three passes over `source` with the real code generator.
  std::unique_ptr<Compilation> Generate(const std::string& source, bool* ok = nullptr);

  SkippingBodies bodies;

 private:
  TempDir m_dir;
};

// An object file of script `scriptNumber` holding one class `name` of `species` with the
// given property selectors and values.
ObjectFile OneClassObject(int scriptNumber, const std::string& name, int species, std::vector<uint16_t> selectors,
                          std::vector<uint16_t> values);
// An object file of script `scriptNumber` offering `publics` (its count set to match).
ObjectFile PublicsObject(int scriptNumber, std::vector<ObjectFilePublic> publics);

// A game for code generation: vocab 900 (look, door), 997 (the standard four, then x, y,
// posn, init, doit, cel) and 999 (Load, DrawPic, Animate); no "Print" kernel.
GameBuilder CodegenGame();

// The bytes of the body starting at `start` up to the next body (or the end of the code),
// without the alignment after its "ret".
Bytes BodyBytes(const Compilation& c, int start);
// The body of the procedure named `name` (empty when there is none).
Bytes ProcedureBytes(const Compilation& c, const std::string& name);

// The texts of the message lines.
std::vector<std::string> Texts(const std::vector<CompileMessageLine>& lines);

// A table row of source that must fail with one message.
struct FailureCase {
  const char* name;
  std::string source;
  std::string message;
};

// Code generation through the passes in a CodegenGame.
class CodegenTest : public ::testing::Test {
 protected:
  CodegenTest() : game(CodegenGame()) {}
  // A compile that must succeed (its messages shown when it does not).
  std::unique_ptr<Compilation> Generate(const std::string& source);
  // The body of procedure `name` of a compile that must succeed.
  Bytes Body(const std::string& source, const std::string& name = "P");
  // The one message of a compile that must fail.
  std::string Failure(const std::string& source);

  CompilerGame game;
};

// The source around each row of a failure table: the row's source goes between the two.
struct FailureFrame {
  std::string before;
  std::string after;
};

// Code generation failure tables: each row, framed, must fail with its message. The one test
// is in codegen_errors_tests.cpp; a table is instantiated with FailureRows and FailureRowName.
class CodegenFailureTable : public CodegenTest,
                            public ::testing::WithParamInterface<std::tuple<FailureFrame, FailureCase>> {};

// The parameters of a table: its frame with each of its rows.
template <typename... Rows>
auto FailureRows(const FailureFrame& frame, const Rows&... rows) {
  return ::testing::Combine(::testing::Values(frame), ::testing::Values(rows...));
}

// Names each test of a table after its row.
inline std::string FailureRowName(const ::testing::TestParamInfo<CodegenFailureTable::ParamType>& info) {
  return std::get<1>(info.param).name;
}

}  // namespace kestrane::test
