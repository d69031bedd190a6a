// How long the script highlighter takes over a 5,000-line script: the core tokenizer alone,
// and a whole document styled again by the script lexer in a QScintilla editor (what a "/*"
// typed on the first line costs). The goal is well under the 100 ms a user notices.
#include <benchmark/benchmark.h>

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QFontDatabase>
#include <string>
#include <vector>

#include "app/common/sci_lexer.h"
#include "core/scripts/sci_syntax.h"

namespace {

using namespace kestrane;

// 5,000 lines of methods with every kind of token.
std::vector<std::string> ScriptLines() {
  const char* const method[] = {
      "\t(method (doit pEvent &tmp i)",
      "\t\t// walk the list and count the doors",
      "\t\t(= i 0) /* start",
      "\t\t   of a block comment */",
      "\t\t(while (< i $1F)",
      "\t\t\t(if (Said 'look/door,tree') (Print \"A \\\"door\\\"!\"))",
      "\t\t\t(+= i 1)",
      "\t\t)",
      "\t\t(super:doit(pEvent))",
      "\t)",
  };
  std::vector<std::string> lines;
  while (lines.size() < 5000)
    for (const char* line : method) lines.push_back(line);
  return lines;
}

void BM_TokenizeScript(benchmark::State& state) {
  const std::vector<std::string> lines = ScriptLines();
  for (auto _ : state) {
    SciRange range = SciRange::Normal;
    size_t tokens = 0;
    for (const std::string& line : lines) {
      SciLineScanner scanner(line, range);
      for (SciToken token; scanner.next(token);) ++tokens;
      range = scanner.range();
    }
    benchmark::DoNotOptimize(tokens);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(lines.size()));
}
BENCHMARK(BM_TokenizeScript)->Unit(benchmark::kMillisecond);

void BM_RestyleDocument(benchmark::State& state) {
  int argc = 1;
  char name[] = "bench_sci_highlight";
  char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::string text;
  for (const std::string& line : ScriptLines()) text += line + "\n";
  QsciScintilla editor;
  TSynSCISyn syn;
  SciLexer lexer(syn, QFontDatabase::systemFont(QFontDatabase::FixedFont));
  editor.setLexer(&lexer);
  editor.setText(QString::fromLatin1(text.c_str()));
  // Styling from position 0 marks the whole document as changed, so each round styles it all.
  for (auto _ : state) editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
  editor.setLexer(nullptr);
  state.SetItemsProcessed(int64_t(state.iterations()) * editor.lines());
}
BENCHMARK(BM_RestyleDocument)->Unit(benchmark::kMillisecond);

}  // namespace
