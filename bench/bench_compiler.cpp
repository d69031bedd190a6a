// Compile throughput: a generated script of 5,000 lines (locals, a class with methods and
// procedures full of assignments, conditions, loops, switches, calls and sends) through the
// counting, declaring and compiling passes with the code generator.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "core/scripts/compiler/code_generator.h"
#include "core/scripts/compiler/compile_script.h"
#include "support/game_builder.h"

namespace kestrane {
namespace {

constexpr int kLines = 5000;

// Stand-alone vocab files: words, selectors and kernel names.
void WriteVocab(const std::filesystem::path& dir) {
  auto write = [&](const char* name, const std::string& bytes) { std::ofstream(dir / name, std::ios::binary) << bytes; };
  write("vocab.900", std::string("\x86\0", 2) + std::string(510, '\0') + std::string("\0look\0\x40\x10\x01", 9));
  std::string selectors = std::string("\x86\0", 2);
  const std::string names[] = {"species", "superClass", "-info-", "name", "x", "y", "init", "doit"};
  selectors += std::string(1, char(7)) + '\0';
  size_t offset = 2 + 2 * 8;
  for (const auto& n : names) {
    selectors += char(offset & 0xFF);
    selectors += char(offset >> 8);
    offset += 2 + n.size();
  }
  for (const auto& n : names) selectors += std::string(1, char(n.size())) + '\0' + n;
  write("vocab.997", selectors);
  write("vocab.999", std::string("\x86\0Load\0Print\0", 13));
}

// One line of code, chosen by `i`: mostly light statements, one control form in eight.
std::string CodeLine(int i) {
  switch (i % 8) {
    case 0: return "  (= t (+ p q))";
    case 1: return "  (if ((< t 10) and (> a 2)) (++ b))(else (-- c))";
    case 2: return "  (++ u)";
    case 3: return "  (+= d u)";
    case 4: return "  Print(\"line " + std::to_string(i) + "\" t)";
    case 5: return "  (= arr[t] u)";
    case 6: return "  (= a (* t 2))";
    default: return "  (Thing0:doit(t u))";
  }
}

// 5,000 lines as a large room script has them: a table of locals, classes with long property
// lists, then procedures whose statements carry comments. The code block (16383 bytes) holds
// about 1,100 lines of statements, so most lines declare.
std::string Script() {
  std::string s = "(script 5)\n(local\n";
  int lines = 2;
  for (int i = 0; i < 1800; ++i, ++lines) s += "  v" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  s += "  a b c d arr[10])\n";
  ++lines;
  for (int cls = 0; cls < 20; ++cls) {
    s += "(class Thing" + std::to_string(cls) + "\n (properties\n";
    for (int p = 0; p < 30; ++p) s += "  prop" + std::to_string(p) + " " + std::to_string(p) + "\n";
    s += " )\n (method (doit p q) (var t, u) (= prop0 p) (= prop1 q)))\n";
    lines += 34;
  }
  for (int proc = 0; lines < kLines - 1; ++proc) {
    s += "(procedure (P" + std::to_string(proc) + " p q) (var t, u)\n";
    ++lines;
    for (int i = 0; i < 8 && lines < kLines - 1; ++i, lines += 2)
      s += "  // step " + std::to_string(i) + " of procedure " + std::to_string(proc) + "\n" + CodeLine(proc * 8 + i) + "\n";
    s += "  (return (+ t u)))\n";
    ++lines;
  }
  return s;
}

void BM_CompileScript5000Lines(benchmark::State& state) {
  test::TempDir dir;
  WriteVocab(dir.path());
  CompilePaths paths;
  paths.game = dir.path().string();
  const std::string source = Script();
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
