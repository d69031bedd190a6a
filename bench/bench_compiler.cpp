// Compile throughput: a generated script of 5,000 lines (locals, a class with methods and
// procedures full of assignments, conditions, loops, switches, calls and sends) through the
// counting, declaring and compiling passes with the code generator.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "core/scripts/compiler/code_generator.h"
#include "core/scripts/compiler/compile_script.h"
#include "support/generated_script.h"
#include "builder/game_builder.h"

namespace kestrane {
namespace {

constexpr int kLines = 5000;

void BM_CompileScript5000Lines(benchmark::State& state) {
  test::TempDir dir;
  test::WriteGeneratedScriptVocab(dir.path());
  CompilePaths paths;
  paths.game = dir.path().string();
  const std::string source = test::GeneratedScript(kLines);
  const auto lines = double(std::count(source.begin(), source.end(), '\n'));
  size_t code = 0;
  for (auto _ : state) {
    Compilation c(source, "bench.sc", paths);
    CodeGenerator generator;
    if (!RunCompilePasses(c, generator)) {
      state.SkipWithError(c.messages.lines().empty() ? "compile failed" : c.messages.lines().back().text.c_str());
      break;
    }
    code = c.code.size();
  }
  state.counters["lines"] = lines;
  state.counters["lines_per_s"] = benchmark::Counter(lines, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["code_bytes"] = double(code);
}
BENCHMARK(BM_CompileScript5000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrane
