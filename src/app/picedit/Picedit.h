#pragma once
// TWndPicEdit, the picture editor: a picture's command stream drawn on a zoomable 320 x 190
// canvas. Clicks of the tools insert commands at the position, which steps through the stream;
// the picture is drawn up to the position after every change. Every change to the stream is
// an undo step; stepping is not. Saved into the open game or to a stand-alone pic file.
#include <QImage>
#include <array>

#include "app/common/model_editor.h"
#include "core/pictures/pic_click.h"
#include "core/pictures/pic_colour_choice.h"
#include "core/pictures/pic_edit.h"
#include "core/pictures/picture.h"
#include "core/pictures/renderer.h"

class QActionGroup;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolBar;
class QToolButton;

namespace kestrane {

class PicCanvas;
class PicCommandBar;

inline constexpr const char* kPicFilter = "SCI Pic Resource (pic.*)|pic.*|All Files (*.*)|*.*";
inline constexpr int kPicToolCount = 9;

class TWndPicEdit : public ModelEditorWindow {
  Q_OBJECT
 public:
  // Opens the body in `context.data` (a game resource or a pic file's body), or a new picture.
  explicit TWndPicEdit(const EditorContext& context);
  ~TWndPicEdit() override;

  bool Save1Click() override;
  bool SaveAs1Click() override;

  // ---- commands
  void CommandHistory1Click();
  void Copy1Click();
  void PasteTracing1Click();
  void LoadTracing1Click();
  void ShowTracing1Click();
  void ShowBars1Click();
  void ZoomIn1Click() { setZoom(zoom() + 1); }
  void ZoomOut1Click() { setZoom(zoom() - 1); }
  void setZoom(int zoom);
  void showScreen(int screen);
  void setDefaultPalette(int palette);
  void selectTool(PicTool tool);
  void GoStart1Click();
  void StepBack1Click();
  void StepForward1Click();
  void GoEnd1Click();
  void DeleteCommand1Click();
  void Crop1Click();
  // Opens the colour dialog for a screen (0 visual, 1 priority, 2 control).
  void chooseColour(int screen);
  // Writes a choice the colour dialog returned.
  void applyColourChoice(const PicColourChoice& choice);
  // The import dialog: a BMP or PNG image laid over the visual screen of a VGA picture, and
  // the whole screen embedded.
  void AddBitmap1Click();
  // A change of the pen controls: writes the pattern flags.
  void writePattern(uint8_t flags);

  // ---- the canvas's mouse (positions in canvas pixels)
  void canvasPress(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void canvasMove(QPoint at, Qt::KeyboardModifiers modifiers);

  // ---- the position, as the history dialog moves it
  void setPosition(int position);
  // Deletes or crops at `offset` (the history dialog's buttons); the position goes there first.
  void deleteAt(int offset);
  void cropAt(int offset);

  // ---- what the window holds (tests read these)
  const Picture& picture() const { return m_picture; }
  const PictureRender& render() const { return m_renderer.result(); }
  PicTool tool() const { return m_tool; }
  const PicClickState& clickState() const { return m_click; }
  int zoom() const;
  int shownScreen() const { return m_screen; }
  int defaultPalette() const { return m_defaultPalette; }
  bool tracingShown() const;
  bool barsShown() const;
  const QImage& tracingImage() const { return m_tracing; }
  // The image the canvas shows (before the zoom).
  QImage displayImage() const;
  // Replaces the tracing image (a file's or the clipboard's); asks whether to scale one that is
  // not 320 x 190. False when the image is empty.
  bool setTracingImage(const QImage& image);

  // Controls named as the form names them.
  QToolBar *tbPicEdit, *tbTools;
  QScrollArea* sbCanvas;
  PicCanvas* imgCanvas;
  PicCommandBar* pbCommands;
  QLabel *lblX, *lblY, *lblAngle, *lblBand, *lblValue;
  QLabel *imgBand, *imgValue;
  QSpinBox* sePenSize;
  QToolButton *btnCircle, *btnSquare, *btnSolid, *btnPattern;
  std::array<QPushButton*, 3> btnColour;   // btnVisualColour, btnPriorityColour, btnControlColour
  std::array<QLabel*, 3> imgColour;        // the swatches beside them
  std::array<QPushButton*, 3> btnScreen;   // btnVisual, btnPriority, btnControl
  std::array<QPushButton*, 4> btnPal;      // " 0 " ... " 3 "
  std::array<QAction*, kPicToolCount> toolActions;  // tool0 ... tool8
  QAction *CommandHistory1, *Copy1, *PasteTracing1, *LoadTracing1, *ShowTracing1, *ShowBars1;
  QAction *NormalViewing1, *ZoomIn1, *ZoomOut1, *CycleScreen1;
  QAction* AddBitmap1;  // VGA pictures only
  QAction *GoStart1, *StepBack1, *StepForward1, *GoEnd1, *DeleteCommand1, *Crop1;

 protected:
  // The first time: the window grows to show the whole canvas, as far as the frame has room.
  void showEvent(QShowEvent* event) override;

 private:
  void clearModel() override;
  bool loadFile(const QString& path, const Bytes& bytes) override;
  // Takes a new stream (open, new): no undo history, not modified.
  bool replacePicture(const Bytes& stream);
  void buildActions();
  QWidget* buildBody();
  QWidget* buildBottomBar();
  QWidget* buildStatusBar();
  // Makes an edit an undo step (nothing for no edit).
  void pushEdit(const std::optional<PicSplice>& splice, const QString& text);
  // Inserts at the position as an undo step; a full buffer is reported and gives false.
  bool insertBytes(const Bytes& bytes, const QString& text);
  void spliceApplied(const PicSplice& splice, bool undoing);
  // Ends the command in progress.
  void endCommand();
  // Draws the picture up to the position and shows it.
  void refresh();
  void repaintCanvas();
  void showDrawingState();
  void showStatus(PicPoint point, int angle);
  // The picture point under the canvas position, snapped with Shift and clamped to the screen;
  // the angle the status shows.
  std::pair<PicPoint, int> pointAt(QPoint at, Qt::KeyboardModifiers modifiers) const;
  void zoomClick(PicPoint point, Qt::MouseButton button);
  // An image file the user chooses; null when cancelled or unreadable (reported).
  QImage chooseImage(const QString& title, const char* filter);
  // The clipboard's image; null (with a beep and a message) when it holds none.
  QImage clipboardImage();

  Picture m_picture;
  PictureRenderer m_renderer;
  PicTool m_tool = PicTool::Off;
  PicClickState m_click;
  int m_screen = 0;
  int m_defaultPalette = 0;
  QImage m_tracing;  // 320 x 190 RGB32, or null
  std::optional<PicPoint> m_mouse;  // the picture point under the mouse
  // Set while the picture loads or saves: the canvas ignores the mouse (the Add Resource dialog
  // of a save runs an event loop).
  bool m_busy = false;
  bool m_fitted = false;  // the window was sized to its canvas once
};

// The picture editor's kind: Pic resources of the command formats and pic files.
EditorKind PictureEditorKind();

}  // namespace kestrane
