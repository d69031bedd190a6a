// How fast the raster editor keeps up with the mouse: a pen stroke of 200 points across a
// 320 x 190 cel at zoom 8, each point a mouse move followed by the repaint it causes,
// offscreen. The goal is under 2 ms a point (a mouse reports about every 8 ms). And a click in
// a loop of 60 such cels: the change redraws one thumbnail of the cel strip, not the strip, so
// a click costs about the same in a long loop as in a short one (goal: under 5 ms).
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QMouseEvent>
#include <memory>

#include "app/gfxedit/Gfxedit.h"
#include "app/gfxedit/gfx_canvas.h"
#include "window_fixture.h"

namespace {

using namespace kestrane;

constexpr int kPoints = 200;

struct Fixture {
  Fixture() {
    main = bench::BenchMainWindow();
    main->ViewEditor1->trigger();
    if (main->records().empty()) return;
    editor = qobject_cast<TWndGfxEdit*>(main->records().back()->window);
    for (auto [edit, size] : {std::pair{editor->edWidth, "320"}, {editor->edHeight, "190"}}) {
      edit->setText(size);
      Q_EMIT edit->editingFinished();
    }
    editor->setZoom(8);
    QApplication::processEvents();
  }
  std::unique_ptr<TWndMain> main;
  TWndGfxEdit* editor = nullptr;
};

void Send(GfxCanvas* canvas, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(canvas, &event);
}

// One stroke a iteration: a press, 200 moves along a diagonal in the visible part of the cel,
// each repainted, and the release that commits the stroke as an undo step.
void BM_PenStroke(benchmark::State& state) {
  Fixture f;
  if (!f.editor || f.editor->document().view.loops[0].cels[0].width != 320) {
    state.SkipWithError("the editor did not open on a 320 x 190 cel");
    return;
  }
  GfxCanvas* canvas = f.editor->pbSurface;
  for (auto _ : state) {
    Send(canvas, QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton, Qt::LeftButton);
    for (int i = 0; i < kPoints; ++i) {
      const QPointF at(4 + i * 3, 4 + (i * 2) % 600);
      Send(canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
      QApplication::processEvents();
    }
    Send(canvas, QEvent::MouseButtonRelease, {4, 4}, Qt::LeftButton, Qt::NoButton);
  }
  state.counters["per_point"] = benchmark::Counter(kPoints, benchmark::Counter::kIsIterationInvariantRate |
                                                                benchmark::Counter::kInvert);
}

BENCHMARK(BM_PenStroke)->Unit(benchmark::kMillisecond);

// One pen click a iteration on the first cel of a loop of `cels` cels, with its repaint.
void BM_ClickInLoop(benchmark::State& state) {
  Fixture f;
  if (!f.editor) {
    state.SkipWithError("the editor did not open");
    return;
  }
  for (int i = 1; i < state.range(0); ++i) f.editor->addCel(AddAt::End);
  f.editor->showItem({0, 0});
  GfxCanvas* canvas = f.editor->pbSurface;
  for (auto _ : state) {
    Send(canvas, QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton, Qt::LeftButton);
    Send(canvas, QEvent::MouseButtonRelease, {4, 4}, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
  }
}

BENCHMARK(BM_ClickInLoop)->Arg(1)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
