// How long the script editor's compiles keep the user waiting, through the real window on a
// game made from the template: one compile (F8) of a 2,000-line script, which runs on the
// window's thread and should stay well under a second; Compile All over the template's five
// scripts; and Compile All over 50 generated rooms, which runs one script per event-loop turn
// (each turn is one compile, so the window answers between them).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/scriptedit/Scriptedit.h"
#include "app/scriptedit/script_document.h"
#include "builder/game_builder.h"
#include "core/archive/ini_file.h"
#include "core/archive/new_game.h"
#include "core/archive/resource_types.h"
#include "window_fixture.h"

namespace {

using namespace kestrane;

// Room `number`: an instance and a procedure of `lines` statements.
std::string Room(int number, int lines) {
  std::string s = "(script " + std::to_string(number) + ")\n(include \"sci.sh\")\n(use \"obj\")\n";
  s += "(local\n  counter\n  total\n)\n";
  s += "(instance public room" + std::to_string(number) + " of Obj\n  (properties)\n)\n";
  s += "(procedure public (Work a b)\n  (var i)\n";
  for (int i = 0; i < lines; ++i) {
    switch (i % 4) {
      case 0: s += "  (= i (+ a " + std::to_string(i) + "))\n"; break;
      case 1: s += "  (if (< i b) (++ counter))\n"; break;
      case 2: s += "  (+= total (* i 2))\n"; break;
      default: s += "  (while (> i 100) (-= i 7))\n"; break;
    }
  }
  return s + "  (return total)\n)\n";
}

// A template game with `rooms` generated rooms of `lines` statements in its src folder and its
// script list, open in a main window with the script editor on script 0's source.
struct EditorBench {
  EditorBench(int rooms, int lines) {
    SilentHost silent;
    NewGameRequest request;
    request.path = dir.path().string();
    request.programFolder = KESTRANE_SOURCE_DATA;
    CreateNewGame(request, silent);
    IniFile ini(dir / "game.ini");
    for (int room = 1; room <= rooms; ++room) {
      const std::string name = "room" + std::to_string(room);
      std::ofstream(dir / "src" / (name + ".sc")) << Room(room, lines);
      ini.setValue("Script", "n" + std::string(room < 10 ? "00" : "0") + std::to_string(room), name);
    }
    ini.save(silent);
    main = bench::BenchMainWindow();
    main->OpenGameAt(QString::fromStdString(dir.path().string()));
    main->OpenEditor(RtScript, nullptr, 0, std::nullopt, 1, QString::fromStdString((dir / "src" / "main.sc").string()));
    editor = qobject_cast<TWndScriptEdit*>(main->records().back()->window);
    // Compile All lists the game's script resources: each room is compiled once first.
    for (int room = 1; room <= rooms; ++room) {
      editor->OpenSource(QString::fromStdString((dir / "src" / ("room" + std::to_string(room) + ".sc")).string()),
                         false);
      compiled = editor->Compile1Click() && compiled;
    }
  }
  test::TempDir dir;
  std::unique_ptr<TWndMain> main;
  TWndScriptEdit* editor = nullptr;
  bool compiled = true;
};

void CompileAll(benchmark::State& state, int rooms, int lines) {
  EditorBench bench(rooms, lines);
  if (!bench.compiled) return state.SkipWithError("a room did not compile");
  for (auto _ : state) {
    bench.editor->CompileAll1Click();
    while (bench.editor->compilingAll()) QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  if (bench.main->host().statusText() != "Build Successful!") state.SkipWithError("the build failed");
  state.SetItemsProcessed(int64_t(state.iterations()) * (rooms + 5));
}

void BM_CompileAllTemplate(benchmark::State& state) { CompileAll(state, 0, 0); }
BENCHMARK(BM_CompileAllTemplate)->Unit(benchmark::kMillisecond);

void BM_CompileAll50Rooms(benchmark::State& state) { CompileAll(state, 50, 200); }
BENCHMARK(BM_CompileAll50Rooms)->Unit(benchmark::kMillisecond)->Iterations(3);

// One F8 of a large room: the longest the window waits for a single compile.
void BM_CompileOneLargeScript(benchmark::State& state) {
  EditorBench bench(1, 2000);
  for (auto _ : state)
    if (!bench.editor->Compile1Click()) state.SkipWithError("the compile failed");
}
BENCHMARK(BM_CompileOneLargeScript)->Unit(benchmark::kMillisecond);

}  // namespace
