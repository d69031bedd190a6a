#pragma once
// TDlgViewAni, the "View Animator": plays the cels of one loop of a view at twice their size
// on the colour of each cel's transparent value. Play, Pause and Stop; a frame slider that
// shows the frame chosen; a delay slider of 1 to 10 (100 to 1000 ms a frame) that the raster
// editor keeps for the next opening.
#include <QDialog>
#include <QTimer>

#include "core/raster/animation_frames.h"
#include "core/raster/display_bitmap.h"

class QLabel;
class QScrollArea;
class QSlider;
class QToolButton;

namespace kestrane {

class TDlgViewAni : public QDialog {
  Q_OBJECT
 public:
  // Plays loop `loop` of the view; `speed` is read now and written back on closing.
  TDlgViewAni(QWidget* parent, const ViewModel& view, int loop, int& speed);

  void play();
  void pause();
  void stop();
  bool playing() const { return m_timer.isActive(); }
  int interval() const { return m_timer.interval(); }
  void done(int result) override;

  QToolButton *ToolButton1, *ToolButton2, *ToolButton3;  // Play, Pause, Stop
  QSlider *TrackBar1, *TrackBar2;                         // frame, delay
  QLabel *Label1, *imgCel;
  QScrollArea* sbCel;

 Q_SIGNALS:
  // A frame was shown (each tick, and when the frame slider moves).
  void frameShown(int cel);

 private:
  void showFrame();

  const ViewModel& m_view;
  int m_loop;
  int& m_speed;
  SystemPalette m_palette;
  FrameSequence m_frames;
  QTimer m_timer;
};

}  // namespace kestrane
