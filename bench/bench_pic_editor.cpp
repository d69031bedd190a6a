// How long the picture editor takes from a click to the repainted canvas on a busy picture
// (about 6000 commands): a pen click at the end of the stream, where commands are added most,
// and one in the middle, which draws again from the nearest checkpoint. The goal is 4 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QMouseEvent>
#include <memory>

#include "app/picedit/Picedit.h"
#include "app/picedit/pic_canvas.h"
#include "builder/game_builder.h"
#include "core/pictures/picture_file.h"
#include "window_fixture.h"

namespace {

using namespace kestrane;

constexpr int kLines = 2000;  // three commands a line
constexpr int kClicks = 3000;

// Coloured lines across the screen, then fills of the regions they make.
Bytes BusyPicture() {
  Bytes pic;
  for (int i = 0; i < kLines; ++i) {
    pic.insert(pic.end(), {0xF0, uint8_t(i % 16), 0xF2, uint8_t(i % 16), 0xF6});
    pic.insert(pic.end(), {0x00, 0x00, uint8_t((i * 7) % 190), 0x10, 0x3F, uint8_t((i * 13) % 190)});
  }
  for (int i = 0; i < 8; ++i) pic.insert(pic.end(), {0xF0, uint8_t(i + 1), 0xF8, 0x00, uint8_t(10 + i * 35), uint8_t(5 + i * 22)});
  pic.push_back(0xFF);
  return pic;
}

struct Fixture {
  Fixture() {
    main = bench::BenchMainWindow();
    const QString file = QString::fromStdString((dir / "pic.001").string());
    QFile out(file);
    const Bytes bytes = PictureFileBytes(BusyPicture());
    out.open(QIODevice::WriteOnly);
    out.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    out.close();
    main->ProcessPendingArgument(file);
    editor = main->records().empty() ? nullptr : qobject_cast<TWndPicEdit*>(main->records().back()->window);
  }
  test::TempDir dir;
  std::unique_ptr<TWndMain> main;
  TWndPicEdit* editor = nullptr;
};

// Pen clicks across the canvas, each followed by the canvas's repaint.
void PenClicks(benchmark::State& state, bool middle) {
  Fixture f;
  if (!f.editor) return state.SkipWithError("the picture did not open in the editor");
  TWndPicEdit* editor = f.editor;
  if (middle) {
    editor->setPosition(editor->picture().length() / 2);
    editor->StepForward1Click();  // onto a command's start
  }
  const uint16_t start = editor->picture().position;
  editor->toolActions[size_t(PicTool::Pen)]->trigger();
  int i = 0;
  for (auto _ : state) {
    const QPointF at((i * 37) % 640, (i * 11) % 380);
    QMouseEvent press(QEvent::MouseButtonPress, at, editor->imgCanvas->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor->imgCanvas, &press);
    editor->imgCanvas->repaint();
    ++i;
  }
  // Every click went in: the figure is a real edit, not a refused one.
  if (editor->picture().position != start + 4 + 3 * (i - 1)) state.SkipWithError("a click inserted nothing");
}

void BM_PenClickAtTheEnd(benchmark::State& state) { PenClicks(state, false); }
void BM_PenClickInTheMiddle(benchmark::State& state) { PenClicks(state, true); }

BENCHMARK(BM_PenClickAtTheEnd)->Iterations(kClicks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PenClickInTheMiddle)->Iterations(kClicks)->Unit(benchmark::kMillisecond);

}  // namespace
