#pragma once
// TWndGfxEdit, the raster editor of views, fonts and cursors: a canvas showing one item (a
// view's cel through a loop, a font character or the cursor), the drawing tools, the colours
// and the floating selection, with the undo history of the item shown; the panels of each mode
// edit loops and cels, characters and line height, or the cursor's hot spot. Documents are
// saved into the open game or into stand-alone files.
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>

#include "app/common/model_editor.h"
#include "app/gfxedit/gfx_history.h"
#include "app/gfxedit/gfx_tools.h"
#include "core/raster/animation_frames.h"
#include "core/raster/paint_transforms.h"
#include "core/raster/raster_document.h"

class QActionGroup;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QToolBar;
class QToolButton;

namespace kestrane {

class GfxCanvas;
class GfxItemStrip;
class PaletteGrid;

// Where a new cel or loop goes: after the last, after the current one, or in its place.
enum class AddAt { End, Append, Insert };

class TWndGfxEdit : public ModelEditorWindow, private CanvasTarget {
  Q_OBJECT
 public:
  // Opens the body in `context.data` in `context.format`, or a new document of the kind.
  TWndGfxEdit(const EditorContext& context, RasterKind kind);
  ~TWndGfxEdit() override;

  // ---- what the window holds (tests read these)
  const RasterDocument& document() const { return m_doc; }
  RasterItem item() const { return m_item; }
  // The canvas as it is shown, the floating selection drawn in.
  PaintImage shownCanvas() const;
  int foreground() const { return m_foreground; }
  int background() const { return m_background; }
  int tool() const { return m_tool; }
  int zoom() const;
  bool selectionFloats() const { return m_floating.has_value(); }
  QRect selectionRect() const { return m_selection; }
  PenSettings& pen() { return m_pen; }

  // ---- the commands
  bool Save1Click() override;
  bool SaveAs1Click() override;
  // A new document of the window's kind in `format` (the New menu's items).
  void newDocument(int format);
  void chooseTool(int tag);
  void setForeground(int index);
  void setBackground(int index);
  // Shows an item: another item commits a floating selection and starts a new undo history.
  void showItem(RasterItem item);
  void Copy1Click();
  void Cut1Click();
  void Paste1Click();
  void Clear1Click();
  // Import Windows Bitmap: a BMP or PNG file chosen by the user floats over the canvas as a
  // paste does, its colours reduced to the nearest of the mode's.
  void Import1Click();
  void flip(bool horizontal);
  void shift(ShiftDirection direction);
  void colourTransform(bool invert);
  void setShiftMode(ShiftMode mode) { m_shiftMode = mode; }
  void setZoom(int zoom);
  void commitSelection();
  void cancelSelection();
  // The view panel.
  void addCel(AddAt where);
  void addLoop(AddAt where);
  void deleteLoop();
  void deleteCel();
  void setTransparentColour();
  void chooseMirror(int loop);
  // The windows opened on the document (each modal).
  void exportCels();
  void animate();
  // The palette editor on a VGA view's palette: on OK its colours and used flags replace the
  // view's, and the canvas, grid and thumbnails show them.
  void changePalette();
  void viewFontTable();
  void testFont();
  int animationSpeed() const { return m_animationSpeed; }
  // The hot spot of a cursor: centred at (8, 8) or at the top left.
  void setHotSpot(bool centred);

  // ---- the mouse on the canvas, in canvas points (the paint box sends these)
  void canvasPressed(QPoint point, Qt::MouseButton button);
  void canvasMoved(QPoint point, Qt::MouseButtons buttons);
  void canvasReleased(QPoint point, Qt::MouseButton button);
  void canvasResized(QSize size);

  // Controls named as the form names them.
  GfxCanvas* pbSurface;
  GfxItemStrip *imCels, *imChars;  // the loop's cels, the font's characters
  QScrollArea* sbSurface;
  PaletteGrid* imPal;
  QLabel *lbCoords, *shCol1, *shCol2;
  QWidget *pnView, *pnFont, *pnCursor, *pnVGAPal;
  QSpinBox *udLoop, *udCel, *udChar;
  QLabel *lbLoop, *lbCel, *lbChar, *shpTCol;
  QLineEdit *edWidth, *edHeight, *edX, *edY, *edChWidth, *edChHeight, *edFnHeight;
  QComboBox* cbLoopMirror;
  QCheckBox* cbEmbedPalette;
  QToolBar* ToolBar1;
  // The tool panels, shown and hidden by the Toolbars menu, each one movable and floatable.
  QDockWidget *tbDrawingTools, *tbPalette, *tbCoords;
  QWidget* ToolBar5;
  QToolButton *sbPenWidth, *sbPenStyle, *sbBrushStyle;
  QAction *Import1, *Copy1, *Cut1, *Paste1, *Clear1, *FlipH1, *FlipV1, *ShiftUp1, *ShiftDown1, *ShiftLeft1, *ShiftRight1;
  QAction *Invert1, *GreyScale1, *ZoomIn1, *ZoomOut1, *NormalViewing1, *Grid1, *ChangePalette1;
  QAction *HotSpot00, *HotSpot88, *ExportCels1, *Animate1, *ViewFontTable1, *FontTester1;
  QActionGroup* tools;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void clearModel() override;
  // The format a body is read in: `format`, except that a view read with no game open takes
  // EGA or VGA from its own header.
  int readingFormat(ByteSpan body, int format) const;
  bool loadFile(const QString& path, const Bytes& bytes) override;
  void restoreItem(RasterItem item, const PaintImage& image) override;
  void restoreSelection(RasterItem item, QRect rect, const PaintImage& pixels) override;

  // ---- building the form
  void buildActions();
  void buildToolButtons(QWidget* column);
  void buildPenButtons();
  QWidget* buildBody();
  QWidget* buildViewPanel();
  QWidget* buildFontPanel();
  QWidget* buildPalettePanel();
  QMenu* buildModeMenus();
  // Grows the window in the frame by the room the canvas lacks to show without scroll bars, the
  // docked panels of the tool column lack to show whole and the tool bar lacks to show all its
  // buttons; once shown, and again for each document taken (a VGA view's palette panel is
  // taller than an EGA view's).
  void scheduleFit();
  void fitToContents();

  // ---- the document
  // Takes a document: the mode's panels and colours, item 0, a new undo history.
  void takeDocument(RasterDocument document);
  // Fills the panel of the mode with the item's values.
  void refreshPanel();
  void refreshColours();
  // Marks the document changed by a command the undo history does not hold.
  void markModified();
  // Starts the item's undo history afresh, keeping the modified mark.
  void resetHistory();

  // ---- the canvas
  // Shows `area` of the canvas (all when empty) with the floating selection drawn in.
  void showCanvas(QRect area = {});
  // Writes the canvas into the item and marks the document modified.
  void commitCanvas();
  // Records an undo step from `before` to the canvas as it is now, then commits it.
  void finishEdit(const QString& name, const PaintImage& before);
  BrushInk brushFor(Qt::MouseButton button) const;
  void drawAt(QPoint point);
  void drawFigure(QPoint to);
  void moveSelection(QPoint point);
  // Resize Selected Region: the edges of the selection under a point (bits of SelectionEdge),
  // the grabbed edges following the mouse with the floating pixels scaled to the new size, and
  // the undo step of the whole drag.
  int selectionEdgesAt(QPoint point) const;
  void resizeSelection(QPoint point);
  void finishSelectionResize();
  // An entry's number, or nothing after reporting "%s is not a valid number!".
  std::optional<int> entryNumber(QLineEdit* edit);
  void applyCelSize();
  void applyCelShift();
  void applyCharSize();
  void applyLineHeight();
  // Places an image as the floating selection at the top left; asks to scale one whose size
  // differs from the canvas.
  void placeFloating(PaintImage image);
  // Applies a transform to the floating pixels, or to the canvas as an undo step `name`.
  void transform(const QString& name, const std::function<void(PaintImage&)>& change);
  int valueOf(uint32_t rgb) const;

  // ---- the thumbnail strip of the mode (none for cursors)
  GfxItemStrip* strip() const;
  int stripCount() const;
  QImage thumbnail(RasterItem item) const;
  // Frames the item shown; all thumbnails are made again unless the strip already shows its
  // loop (or font) unchanged.
  void followItemInStrip(bool sameLoop);
  // The item's pixels changed: its thumbnail alone is drawn again.
  void refreshThumbnail();
  void stripChosen(int index);

  RasterKind m_kind;
  RasterDocument m_doc;
  RasterItem m_item;
  ColourTable m_colours;
  PaintImage m_work;    // the canvas
  PaintImage m_backup;  // the canvas when the button went down
  std::optional<PaintImage> m_floating;
  QRect m_selection, m_origin;  // where the floating pixels are and where they came from
  bool m_cutOrigin = false;     // the selection was dragged away: its origin takes the background
  int m_foreground = 0, m_background = 0;
  int m_tool = ToolPen;
  PenSettings m_pen;
  ShiftMode m_shiftMode = ShiftMode::WithLoop;
  int m_newFormat = 0;  // the format New makes; 0: the document's own
  // The press under way: its point, button, and the pixels before it.
  bool m_pressing = false;
  bool m_ready = false;
  QPoint m_pressPoint;
  Qt::MouseButton m_button = Qt::NoButton;
  bool m_grabbedSelection = false;
  int m_grabbedEdges = 0;
  FloatingState m_resizeStart;  // the selection when the resize began
  bool m_stripStale = true;  // loops, cels or colours changed: the strip is made again
  int m_animationSpeed = kDefaultAnimationSpeed;  // the animator's delay, kept between openings
  bool m_fitted = false;                          // the window was grown to its contents once
};

// The kinds: views, fonts and cursors, from the game or from stand-alone files.
EditorKind ViewEditorKind();
EditorKind FontEditorKind();
EditorKind CursorEditorKind();

}  // namespace kestrane
