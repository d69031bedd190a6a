// The raster editor through its real window: each tool on a small canvas with real mouse
// events, the floating selection and paste, the undo history and its depth, editing through a
// mirror loop, and views, fonts and cursors saved into the game or to files and read back.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "app/gfxedit/Gfxedit.h"
#include "app/gfxedit/gfx_canvas.h"
#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "core/dialogs/resource_dialog_rules.h"
#include "core/raster/view_codec.h"
#include "editor_test_support.h"
#include "gfx_editor_support.h"

namespace kestrane::apptest {

namespace {

// Every small view starts as this 6 x 5 cel of colour 3. Each row holds one character per pixel:
// '0' is black, '3' is cyan and 'f' is white (15). Tool rows compare against it before drawing and
// again after one undo.
const Rows kCyan = {"333333", "333333", "333333", "333333", "333333"};

}  // namespace

// Each slot builds its own MainFixture, so no window or game is shared between slots. Only
// settings could carry over, and init clears those.
class GfxEditorTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // QtTest runs init before every slot, so a changed setting such as MaxUndos never reaches the
  // next slot.
  void init() { ResetSettings(); }

  // The canvas is 16 pixels square at zoom 3, so the paint box is 16 * 3 = 48 plus kGripSize on
  // each side. Opening the editor is no change, so the record is unmodified and undo has nothing
  // to undo.
  void aNewViewIsOneCelOfColourThree() {
    MainFixture f;
    TWndGfxEdit* editor = NewEditor(f, f.main->ViewEditor1);
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QString("View Editor - New"));
    QCOMPARE(editor->tool(), int(ToolPen));
    QCOMPARE(editor->zoom(), 3);
    QCOMPARE(editor->foreground(), 0);   // black
    QCOMPARE(editor->background(), 15);  // white
    QCOMPARE(Stored(*editor), Rows(16, QString(16, '3')));
    QCOMPARE(editor->pbSurface->size(), QSize(16 * 3 + kGripSize, 16 * 3 + kGripSize));
    QVERIFY(!editor->record()->modified());
    QVERIFY(!editor->Undo1->isEnabled());
  }

  // A row gives the tool, pen size, mouse points, button and resulting rows. The canvas writes
  // these points only; it draws nothing between them. So the quick stroke (0,0), (2,0), (5,0)
  // marks x 0, 2 and 5 and nothing else. Shape tools run from the first point to the last and
  // ignore any middle point. The far corner is left out: the rectangle from (1,1) to (5,4) spans x
  // 1..4, y 1..3. The line row dots every second pixel, x 0, 2, 4, at pen size 4.
  void toolsDrawWithTheMouse_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("penSize");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<int>("button");
    QTest::addColumn<Rows>("expected");
    const int left = Qt::LeftButton, right = Qt::RightButton;
    QTest::newRow("pen dot") << int(ToolPen) << 1 << QList<QPoint>{{2, 2}} << left
                             << Rows{"333333", "333333", "330333", "333333", "333333"};
    QTest::newRow("pen with the right button paints the background")
        << int(ToolPen) << 1 << QList<QPoint>{{0, 0}} << right << Rows{"f33333", "333333", "333333", "333333", "333333"};
    QTest::newRow("a quick stroke leaves gaps") << int(ToolPen) << 1 << QList<QPoint>{{0, 0}, {2, 0}, {5, 0}} << left
                                                << Rows{"030330", "333333", "333333", "333333", "333333"};
    // Size 3 at (2,2) covers x 1..2 and y 1..2, so the square ends at the pressed pixel.
    QTest::newRow("pen size 3 paints 2 x 2") << int(ToolPen) << 3 << QList<QPoint>{{2, 2}} << left
                                             << Rows{"333333", "300333", "300333", "333333", "333333"};
    QTest::newRow("line: one-pixel dots whatever the pen size")
        << int(ToolLine) << 4 << QList<QPoint>{{0, 1}, {3, 4}, {6, 1}} << left
        << Rows{"333333", "030303", "333333", "333333", "333333"};
    QTest::newRow("rectangle") << int(ToolRect) << 1 << QList<QPoint>{{1, 1}, {5, 4}} << left
                               << Rows{"333333", "300003", "303303", "300003", "333333"};
    // The corners come in reverse order here, from (4,3) up to (0,0). It still fills x 0..3 and y
    // 0..2, in background white because the right button is used.
    QTest::newRow("filled rectangle in the background colour")
        << int(ToolFilledRect) << 1 << QList<QPoint>{{4, 3}, {0, 0}} << right
        << Rows{"ffff33", "ffff33", "ffff33", "333333", "333333"};
    QTest::newRow("filled ellipse") << int(ToolFilledEllipse) << 1 << QList<QPoint>{{0, 0}, {6, 5}} << left
                                    << Rows{"300003", "000000", "000000", "000000", "300003"};
    QTest::newRow("fill") << int(ToolFill) << 1 << QList<QPoint>{{3, 3}} << left
                          << Rows{"000000", "000000", "000000", "000000", "000000"};
  }
  // The whole stroke, press to release, is a single undo step, so one Undo1 brings back kCyan.
  void toolsDrawWithTheMouse() {
    QFETCH(int, tool);
    QFETCH(int, penSize);
    QFETCH(QList<QPoint>, points);
    QFETCH(int, button);
    QFETCH(Rows, expected);
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    QCOMPARE(Stored(*editor), kCyan);
    editor->chooseTool(tool);
    editor->pen().size = penSize;
    Stroke(editor, points, Qt::MouseButton(button));
    QCOMPARE(Text(editor->shownCanvas()), expected);
    QCOMPARE(Stored(*editor), expected);  // written into the cel
    QVERIFY(editor->record()->modified());
    // The paint box shows the colours: black where the pen went.
    QCOMPARE(editor->pbSurface->pixels().pixel(0, 0) & 0xFFFFFF, expected[0][0] == '0' ? 0u : expected[0][0] == 'f' ? 0xFFFFFFu : 0x00A0A0u);
    editor->Undo1->trigger();
    QCOMPARE(Stored(*editor), kCyan);
  }

  // The grabber takes the colour under a left click as the foreground and under a right click as
  // the background. After the two grabs the foreground is cyan and the background black.
  void replacePenAndColourGrabber() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    editor->chooseTool(ToolPen);
    Stroke(editor, {{1, 1}});
    editor->chooseTool(ToolColourGrab);
    Stroke(editor, {{4, 4}});  // cyan becomes the foreground
    QCOMPARE(editor->foreground(), 3);
    Stroke(editor, {{1, 1}}, Qt::RightButton);  // black becomes the background
    QCOMPARE(editor->background(), 0);
    // The replace pen turns the foreground into the background under its square, nothing else.
    editor->chooseTool(ToolReplace);
    editor->pen().size = 4;
    Stroke(editor, {{2, 2}});
    QCOMPARE(Stored(*editor), (Rows{"000033", "000033", "000033", "000033", "333333"}));
  }

  // A depth of 2 keeps only the last two of the three dot steps. After two undos, row 0 still
  // holds the first dot, and Undo1 is disabled.
  void undoStopsAtTheDepthLimitAndRedoComesBack() {
    ResetSettings({{"MaxUndos", 2}});
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    for (int x : {0, 1, 2}) Stroke(editor, {{x, 0}});
    QCOMPARE(Stored(*editor)[0], QString("000333"));
    editor->Undo1->trigger();
    editor->Undo1->trigger();
    QCOMPARE(Stored(*editor)[0], QString("033333"));  // the first dot's step was dropped
    QVERIFY(!editor->Undo1->isEnabled());
    QVERIFY(editor->Redo1->isEnabled());
    editor->Redo1->trigger();
    editor->Redo1->trigger();
    QCOMPARE(Stored(*editor)[0], QString("000333"));
    QVERIFY(!editor->Redo1->isEnabled());
    // Undoing everything and drawing again leaves one step and nothing to redo.
    editor->Undo1->trigger();
    editor->Undo1->trigger();
    Stroke(editor, {{5, 4}});
    QVERIFY(!editor->Redo1->isEnabled());
    editor->Undo1->trigger();
    QVERIFY(!editor->Undo1->isEnabled());
    QCOMPARE(Stored(*editor)[0], QString("033333"));
    QVERIFY(editor->record()->modified());  // the first dot is still there
  }

  // addCel(End) selects the new cel 1 of loop 0 and drops the history of cel 0. The new cel is 6 x
  // 5, all background white. Going back to cel 0 through udCel shows its dot again.
  void anotherCelStartsAFreshHistory() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    Stroke(editor, {{0, 0}});
    editor->addCel(AddAt::End);
    QCOMPARE(editor->item(), (RasterItem{0, 1}));
    QCOMPARE(Stored(*editor), Rows(5, "ffffff"));  // a new cel takes the background and the canvas size
    QVERIFY(!editor->Undo1->isEnabled());
    editor->udCel->setValue(0);
    QCOMPARE(Stored(*editor)[0], QString("033333"));
  }

  // The selection runs from press to release with the release corner left out: (0,0) to (3,3)
  // gives a 3 x 3 rect. The move drag from (1,1) to (3,2) shifts it by (+2, +1) to (2,1). While it
  // floats, only the shown canvas changes. The cel itself changes when another tool is chosen, and
  // one undo takes back the whole move.
  void aSelectionMovesAndCommits() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    Stroke(editor, {{1, 1}});
    editor->chooseTool(ToolSelect);
    Stroke(editor, {{0, 0}, {2, 2}, {3, 3}});
    QVERIFY(editor->selectionFloats());
    QCOMPARE(editor->selectionRect(), QRect(0, 0, 3, 3));
    editor->chooseTool(ToolSelectMove);
    Stroke(editor, {{1, 1}, {2, 1}, {3, 2}});
    QCOMPARE(editor->selectionRect(), QRect(2, 1, 3, 3));
    // The origin takes the background; the pixels float at their new place.
    const Rows moved = {"fff333", "ff3333", "ff3033", "333333", "333333"};
    QCOMPARE(Text(editor->shownCanvas()), moved);
    QCOMPARE(Stored(*editor), (Rows{"333333", "303333", "333333", "333333", "333333"}));
    editor->chooseTool(ToolPen);  // commits
    QVERIFY(!editor->selectionFloats());
    QCOMPARE(Stored(*editor), moved);
    editor->Undo1->trigger();
    QCOMPARE(Stored(*editor), (Rows{"333333", "303333", "333333", "333333", "333333"}));
  }

  // The right click drops the floating pixels. Nothing was committed, so the cel is still all cyan
  // and not even the hole left at the origin remains.
  void aRightClickCancelsTheSelection() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    editor->chooseTool(ToolSelect);
    Stroke(editor, {{0, 0}, {2, 2}});
    editor->chooseTool(ToolSelectMove);
    Stroke(editor, {{1, 1}, {3, 3}});
    Stroke(editor, {{4, 4}}, Qt::RightButton);
    QVERIFY(!editor->selectionFloats());
    QCOMPARE(Stored(*editor), kCyan);
  }

  // With no selection, Copy1 puts the whole 6 x 5 canvas on the clipboard as an image. The flip
  // moves the dot to x 5 before the paste. So the shown row "033333" proves the floating pixels
  // cover the canvas.
  void copyAndPasteAsAFloatingSelection() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    Stroke(editor, {{0, 0}});
    editor->Copy1->trigger();  // no selection: the whole canvas
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasImage());
    QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), QSize(6, 5));
    editor->FlipH1->trigger();
    QCOMPARE(Stored(*editor)[0], QString("333330"));
    editor->Paste1->trigger();
    QVERIFY(editor->selectionFloats());
    QCOMPARE(f.reports, QStringList());  // the same size: no question
    QCOMPARE(Text(editor->shownCanvas())[0], QString("033333"));
    // The pasted pixels are dragged one to the right; the canvas under them stays.
    Stroke(editor, {{1, 1}, {2, 1}});
    QCOMPARE(Text(editor->shownCanvas())[0], QString("303333"));
    editor->chooseTool(ToolPen);
    QCOMPARE(Stored(*editor)[0], QString("303333"));
  }

  // With the scaling question answered No, the 20 x 20 image is cut to the canvas at 6 x 5 from
  // its top left. The black pixel at (0,0) survives. The one at (10,10) falls outside and is lost.
  void pastingALargerImageAnsweredNoKeepsTheTopLeft() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    QImage big(20, 20, QImage::Format_RGB32);
    big.fill(Qt::white);
    big.setPixel(0, 0, qRgb(0, 0, 0));
    big.setPixel(10, 10, qRgb(0, 0, 0));
    QApplication::clipboard()->setImage(big);
    f.answers = {Button::No};
    editor->Paste1->trigger();
    QCOMPARE(f.reports, QStringList({"The image you are dropping is not the same size as the canvas. Would you like it "
                                     "to be scaled?"}));
    QCOMPARE(editor->selectionRect(), QRect(0, 0, 6, 5));
    editor->commitSelection();
    QCOMPARE(Stored(*editor), (Rows{"0fffff", "ffffff", "ffffff", "ffffff", "ffffff"}));
  }

  // With plain text on the clipboard, Paste1 only reports the error and creates no floating
  // selection.
  void pastingWithoutAnImageIsRefused() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    QApplication::clipboard()->setText("words");
    editor->Paste1->trigger();
    QCOMPARE(f.reports, QStringList({"Clipboard does not contain a valid Bitmap!"}));
    QVERIFY(!editor->selectionFloats());
  }

  // Worked through: the dot at (0,0) goes to (5,0) after FlipH and to (5,4) after FlipV. The
  // looped shift up moves row 4 to row 3. The coloured shift right drops x 5 and fills x 0 with
  // background 'f'. Invert then makes 'f' black and cyan 'c'. GreyScale keeps black and turns 'c'
  // into '7'.
  void transformsActOnTheCanvasOrTheSelection() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    Stroke(editor, {{0, 0}});
    editor->FlipH1->trigger();
    QCOMPARE(Stored(*editor)[0], QString("333330"));
    editor->FlipV1->trigger();
    QCOMPARE(Stored(*editor)[4], QString("333330"));
    editor->ShiftUp1->trigger();  // with loop: the top row re-enters at the bottom
    QCOMPARE(Stored(*editor)[3], QString("333330"));
    editor->setShiftMode(ShiftMode::WithColour);
    editor->ShiftRight1->trigger();
    QCOMPARE(Stored(*editor)[3], QString("f33333"));
    editor->Invert1->trigger();  // white to black, cyan (0,160,160) to light red
    QCOMPARE(Stored(*editor)[3], QString("0ccccc"));
    editor->GreyScale1->trigger();
    QCOMPARE(Stored(*editor)[3], QString("077777"));
    // With a selection only the floating pixels change, and no step is recorded until commit.
    editor->chooseTool(ToolSelect);
    Stroke(editor, {{0, 0}, {2, 1}});
    const int steps = editor->undoStack().count();
    editor->Invert1->trigger();
    QCOMPARE(editor->undoStack().count(), steps);
    QCOMPARE(Text(editor->shownCanvas())[0], QString("f87777"));  // black to white, light grey to dark grey
    editor->commitSelection();
    QCOMPARE(Stored(*editor)[0], QString("f87777"));
  }

  // SmallView starts at zoom 3, so ZoomIn1 gives 4 and NormalViewing1 sets 2. A second ZoomOut1
  // stays at 1, the lower bound. setZoom(40) is clamped to 16, and a right click with the zoom
  // tool steps down one, to 15.
  void zoomCommands() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    editor->ZoomIn1->trigger();
    QCOMPARE(editor->zoom(), 4);
    QCOMPARE(editor->pbSurface->size(), QSize(6 * 4 + kGripSize, 5 * 4 + kGripSize));
    editor->NormalViewing1->trigger();
    QCOMPARE(editor->zoom(), 2);
    editor->ZoomOut1->trigger();
    editor->ZoomOut1->trigger();
    QCOMPARE(editor->zoom(), 1);
    editor->setZoom(40);
    QCOMPARE(editor->zoom(), 16);
    editor->chooseTool(ToolZoom);
    Stroke(editor, {{1, 1}}, Qt::RightButton);
    QCOMPARE(editor->zoom(), 15);
  }

  // The entry column is a line edit's object name. The shown column is its text afterwards. Width
  // 0 silently becomes 1. An out-of-range or non-numeric entry is reported, and the entry returns
  // to its old value: 6, 5 or 0.
  void celSizesAndShiftsAreChecked_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("width 0 becomes 1") << "edWidth" << "0" << "" << "1";
    QTest::newRow("width 321") << "edWidth" << "321" << "The cel width must be between from 1 to 320!" << "6";
    QTest::newRow("height 191") << "edHeight" << "191" << "The cel height must be between from 1 to 190!" << "5";
    QTest::newRow("not a number") << "edWidth" << "abc" << "abc is not a valid number!" << "6";
    QTest::newRow("x -1") << "edX" << "-1" << "" << "-1";
    QTest::newRow("x 128") << "edX" << "128" << "The cel X must be between from -128 to +127!" << "0";
    QTest::newRow("y -129") << "edY" << "-129" << "The cel Y must be between from -128 to +127!" << "0";
  }
  // findChild looks the line edit up by the object name from the data row. Enter types the text
  // and commits it.
  void celSizesAndShiftsAreChecked() {
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    auto* edit = editor->findChild<QLineEdit*>(entry);
    Enter(edit, text);
    QCOMPARE(f.reports, message.isEmpty() ? QStringList() : QStringList({message}));
    QCOMPARE(edit->text(), shown);
  }

  // Deleting the only cel or the only loop is refused and reported, so the view keeps at least one
  // of each. The labels show the current index over the last index. With three cels and cel 1
  // selected, the cel label reads "1/2".
  void loopsAndCelsAreAddedAndDeleted() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    editor->deleteCel();
    editor->deleteLoop();
    QCOMPARE(f.reports, QStringList({"You cannot delete the last cel of a loop!", "You cannot delete the last loop of a view!"}));
    editor->addLoop(AddAt::End);
    QCOMPARE(editor->item(), (RasterItem{1, 0}));
    QCOMPARE(editor->lbLoop->text(), QString("1/1"));
    editor->addCel(AddAt::Insert);
    editor->addCel(AddAt::Append);
    QCOMPARE(editor->item(), (RasterItem{1, 1}));
    QCOMPARE(editor->lbCel->text(), QString("1/2"));
    editor->deleteCel();
    QCOMPARE(editor->lbCel->text(), QString("0/1"));
    editor->deleteLoop();
    QCOMPARE(editor->document().view.loopCount(), 1);
    QCOMPARE(editor->item(), (RasterItem{0, 0}));
  }

  // Answering Yes replaces loop 1's cels with mirrored copies of loop 0. A dot at (0,0) drawn in
  // loop 1 is stored flipped into loop 0 at (5,0). A loop that others mirror cannot be deleted.
  // Choosing entry 1, "None", gives loop 1 its own cels again, which keep what it showed.
  void editingAMirrorLoopChangesTheLoopItMirrors() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    editor->addLoop(AddAt::End);
    f.answers = {Button::Yes};
    editor->cbLoopMirror->activated(0);
    QCOMPARE(f.reports, QStringList({"Warning! All cels in the current loop will be lost and replaced with the mirrored "
                                     "cels of loop 0. Continue?"}));
    QCOMPARE(f.main->host().statusText(), QString("View loop 1 mirrored to 0."));
    QCOMPARE(editor->document().view.loops[1].mirrorOf, std::optional<uint16_t>(0));
    QCOMPARE(editor->cbLoopMirror->currentText(), QString("Loop 0"));
    Stroke(editor, {{0, 0}});
    QCOMPARE(Stored(*editor)[0], QString("033333"));
    editor->udLoop->setValue(0);
    QCOMPARE(Stored(*editor)[0], QString("333330"));  // flipped back into loop 0's cel
    // Loop 0 is mirrored now: it cannot be deleted, nor become a mirror itself.
    editor->deleteLoop();
    QCOMPARE(f.reports.last(), QString("You cannot delete the loop until you delete the loops which mirror it!"));
    editor->udLoop->setValue(1);
    editor->cbLoopMirror->activated(1);  // "None": the loop gets its own cels back
    QCOMPARE(f.main->host().statusText(), QString("View loop 1 unmirrored."));
    QVERIFY(!editor->document().view.loops[1].mirrorOf);
    QCOMPARE(Stored(*editor)[0], QString("033333"));
  }

  // The built view has three loops. Loop 0 is 8 wide with a stroke and a filled rectangle. Loop 1
  // has an ellipse plus a second cel shifted to x -3. Loop 2 mirrors loop 0. The saved bytes must
  // equal the EGA encoding of the window's document, and a fresh editor must read them back the
  // same.
  void aViewDrawnFromScratchIsSavedToTheGameAndReadBack() {
    EditorGame g;
    QVERIFY(g.ok);
    TWndGfxEdit* editor = NewEditor(g.f, g.f.main->ViewEditor1);
    QVERIFY(editor->targetsGame());
    Enter(editor->edWidth, "8");
    Stroke(editor, {{0, 0}, {7, 0}});
    editor->chooseTool(ToolFilledRect);
    Stroke(editor, {{2, 2}, {6, 9}}, Qt::RightButton);
    editor->addLoop(AddAt::End);
    editor->chooseTool(ToolEllipse);
    Stroke(editor, {{0, 0}, {8, 8}});
    editor->addCel(AddAt::End);
    Enter(editor->edX, "-3");
    editor->addLoop(AddAt::End);
    g.f.answers = {Button::Yes};
    editor->cbLoopMirror->activated(0);
    QString proposed;
    // AcceptAddResource answers the add-resource dialog and stores the number it proposes in
    // proposed. That number is then compared with the lowest free one.
    g.f.prompts->modals = {AcceptAddResource(&proposed)};
    // A new view is offered the lowest free number, never one that would hide View 0.
    const int lowestFree = LowestFreeNumber(g.f.main->game().catalogue(), RtView);
    QVERIFY(lowestFree > 0);
    QVERIFY(editor->Save1Click());
    QVERIFY(!editor->record()->modified());
    const int number = proposed.toInt();
    QCOMPARE(number, lowestFree);
    const Bytes saved = g.newest(RtView, number);
    SilentHost host;
    QCOMPARE(saved, EncodeView(editor->document().view, EgaView, host).value());
    // The explorer opens it again in a fresh editor with the same loops, cels and pixels.
    auto* again = g.edit<TWndGfxEdit>(RtView, number, g.newestEntry(RtView, number)->offset);
    QVERIFY(again && again != editor);
    QCOMPARE(EncodeView(again->document().view, EgaView, host).value(), saved);
    QCOMPARE(again->document().view.loopCount(), 3);
    QCOMPARE(again->document().view.loops[2].mirrorOf, std::optional<uint16_t>(0));
    QCOMPARE(FindLoop(again->document().view, 1)->cels.at(1).xShift, -3);
  }

  // In a new VGA view, black is held by index 254, which becomes the foreground, and the
  // background is 255. The first saved byte is 0x80, and the view data follows two bytes in. Pixel
  // 0 decodes as 254 and pixel 1 keeps the starting 3.
  void aVgaViewSavesItsPaletteToAFile() {
    test::TempDir dir;
    MainFixture f;
    TWndGfxEdit* editor = NewEditor(f, f.main->ViewEditor1);
    editor->newDocument(VgaView);
    QVERIFY(editor->pnVGAPal->isVisibleTo(editor));
    QCOMPARE(editor->foreground(), 254);  // black: the highest index holding it
    QCOMPARE(editor->background(), 255);
    Stroke(editor, {{0, 0}});
    editor->cbEmbedPalette->setChecked(true);
    const QString file = QString::fromStdString((dir.path() / "view.005").string());
    f.prompts->saveFiles = {file};
    QVERIFY(editor->Save1Click());
    QCOMPARE(editor->windowTitle(), QString("View Editor - view.005"));
    const Bytes bytes = ReadBytes(file.toStdString());
    QCOMPARE(int(bytes.at(0)), 0x80);
    const std::optional<ViewModel> back = DecodeView(ByteSpan(bytes).subspan(2), VgaView);
    QVERIFY(back && back->palette);
    QCOMPARE(back->loops[0].cels[0].pixels.at(0), uint8_t(254));
    QCOMPARE(back->loops[0].cels[0].pixels.at(1), uint8_t(3));
    // Open reads it back into a VGA window.
    editor->newDocument(VgaView);
    f.prompts->openFiles = {{file}};
    editor->Open1->trigger();
    // Each shown character is the low hex digit of an index, so 254 reads 'e'.
    QCOMPARE(Stored(*editor)[0].left(2), QString("e3"));  // 254 shows as its low digit
    QVERIFY(!editor->record()->modified());
  }

  // With no game to name the format, a view file tells EGA from VGA itself, whether opened in
  // a window of the other format or given to the program by name.
  void aViewFileWithNoGameOpensInItsOwnFormat_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("file");
    QTest::newRow("VGA file, EGA window") << int(EgaView) << int(VgaView);
    QTest::newRow("EGA file, VGA window") << int(VgaView) << int(EgaView);
  }
  // The file is written in the format opposite to the window's. Open1 switches the document's
  // format to the file's; only a VGA document carries a palette. Pixel 0 was set to 9, so row 0
  // starts "93". Passing the path as an argument opens a second editor in the same format, with
  // nothing reported.
  void aViewFileWithNoGameOpensInItsOwnFormat() {
    QFETCH(int, window);
    QFETCH(int, file);
    test::TempDir dir;
    MainFixture f;
    RasterDocument saved = NewRasterDocument(RasterKind::View, file);
    saved.view.loops[0].cels[0].pixels[0] = 9;
    SilentHost quiet;
    const QString path = QString::fromStdString((dir.path() / "view.007").string());
    WriteBytes(path.toStdString(), MakeStandalone(RtView, EncodeRasterDocument(saved, quiet).value()));
    TWndGfxEdit* editor = NewEditor(f, f.main->ViewEditor1);
    editor->newDocument(window);
    f.prompts->openFiles = {{path}};
    editor->Open1->trigger();
    QCOMPARE(editor->document().format, file);
    QCOMPARE(editor->document().view.palette.has_value(), file == VgaView);
    QCOMPARE(Stored(*editor)[0].left(2), QString("93"));

    f.main->ProcessPendingArgument(path);
    auto* named = NewestEditor<TWndGfxEdit>(*f.main);
    QVERIFY(named && named != editor);
    QCOMPARE(named->document().format, file);
    QCOMPARE(Stored(*named)[0].left(2), QString("93"));
    QVERIFY(f.reports.isEmpty());
  }

  // The font file is refused with a report naming its path. The window keeps its 16 x 16 cel of
  // colour 3.
  void openingAnotherKindOfFileIsRefused() {
    test::TempDir dir;
    MainFixture f;
    TWndGfxEdit* editor = NewEditor(f, f.main->ViewEditor1);
    const std::filesystem::path file = dir.path() / "font.001";
    WriteBytes(file, MakeStandalone(RtFont, TestFont()));
    f.prompts->openFiles = {{QString::fromStdString(file.string())}};
    editor->Open1->trigger();
    QCOMPARE(f.reports, QStringList({"The file your are trying to open, " + QString::fromStdString(file.string()) +
                                     ", is not a valid SCI View resource, or does not contain a valid header"}));
    QCOMPARE(Stored(*editor), Rows(16, QString(16, '3')));
  }

  // Character 0 of Font.000 is 2 wide and 3 high. The dot at (1,0) makes its top row "11". The
  // saved pixels run row by row, so "11", "01", "11" become {1, 1, 0, 1, 1, 1}. Width 128 is
  // refused and reported, since the allowed range is 1 to 127.
  void aFontIsEditedAndSavedToTheGame() {
    EditorGame g;
    QVERIFY(g.ok);
    auto* editor = g.edit<TWndGfxEdit>(RtFont, 0);
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QString("Font Editor - Font.000"));
    QVERIFY(editor->pnFont->isVisibleTo(editor));
    QCOMPARE(Stored(*editor), (Rows{"10", "01", "11"}));
    QCOMPARE(editor->edFnHeight->text(), QString("3"));
    Stroke(editor, {{1, 0}});
    QCOMPARE(Stored(*editor)[0], QString("11"));
    editor->udChar->setValue(1);
    Enter(editor->edChWidth, "4");
    QCOMPARE(Stored(*editor), (Rows{"1110", "0100", "0100"}));
    Enter(editor->edChWidth, "128");
    QCOMPARE(g.f.reports, QStringList({"The char width must be between from 1 to 127!"}));
    Enter(editor->edFnHeight, "6");
    g.f.prompts->modals = {AcceptAddResource()};
    QVERIFY(editor->Save1Click());
    const std::optional<FontModel> back = DecodeFont(g.newest(RtFont, 0));
    QVERIFY(back);
    QCOMPARE(back->lineHeight, uint16_t(6));
    QCOMPARE(back->chars.at(0).pixels, (Bytes{1, 1, 0, 1, 1, 1}));
    QCOMPARE(back->chars.at(1).width, uint8_t(4));
  }

  // The pixel at (15,15) is index 15 * 16 + 15 = 255 of the 16 x 16 cursor. Its value 2 is stored
  // as drawn. Unchanged white pixel 0 is saved as 3, and the hot spot read in form 1 is x 8.
  void aCursorIsEditedAndSavedToTheGame() {
    EditorGame g;
    QVERIFY(g.ok);
    auto* editor = g.edit<TWndGfxEdit>(RtCursor, 0);
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QString("Cursor Editor - Cursor.000"));
    QVERIFY(editor->HotSpot88->isChecked());  // word 1 is 4: centred in the 3-colour form
    editor->HotSpot00->trigger();
    QVERIFY(editor->HotSpot00->isChecked() && !editor->HotSpot88->isChecked());
    editor->HotSpot88->trigger();
    QVERIFY(editor->HotSpot88->isChecked());
    editor->setForeground(2);
    Stroke(editor, {{15, 15}});
    QCOMPARE(Stored(*editor)[15].right(1), QString("2"));
    g.f.prompts->modals = {AcceptAddResource()};
    QVERIFY(editor->Save1Click());
    const Bytes saved = g.newest(RtCursor, 0);
    const std::optional<CursorModel> back = DecodeCursor(saved);
    QVERIFY(back);
    QCOMPARE(int(back->pixels[255]), 2);
    // White is held by values 1 and 3 in the 3-colour table: a changed canvas stores the highest.
    QCOMPARE(int(back->pixels[0]), 3);
    QCOMPARE(CursorHotSpot(*back, 1).x, 8);
    QCOMPARE(saved, EncodeCursor(editor->document().cursor, 1));
  }

  void standAloneFilesOpenFromTheCommandLine_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::newRow("view") << "view.010" << int(RtView) << "View Editor - view.010";
    QTest::newRow("font") << "font.001" << int(RtFont) << "Font Editor - font.001";
    QTest::newRow("cursor") << "cursor.002" << int(RtCursor) << "Cursor Editor - cursor.002";
  }
  // The file is deleted after opening. So Save1Click must write it anew, to the same path the
  // editor opened it from, with the same standalone bytes.
  void standAloneFilesOpenFromTheCommandLine() {
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, caption);
    test::TempDir dir;
    const std::filesystem::path file = dir.path() / name.toStdString();
    const Bytes body = type == RtView ? TestView() : type == RtFont ? TestFont() : TestCursor(0, 0);
    WriteBytes(file, MakeStandalone(type, body));
    MainFixture f;
    f.main->ProcessPendingArgument(QString::fromStdString(file.string()));
    auto* editor = NewestEditor<TWndGfxEdit>(*f.main);
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), caption);
    QCOMPARE(f.reports, QStringList());
    std::filesystem::remove(file);
    QVERIFY(editor->Save1Click());
    QCOMPARE(ReadBytes(file), MakeStandalone(type, body));  // read and written back unchanged
  }

};

KESTRANE_APP_TEST(GfxEditorTest);

}  // namespace kestrane::apptest

#include "test_gfx_editor.moc"
