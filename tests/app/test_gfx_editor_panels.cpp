// The raster editor's thumbnail strips, Resize Selected Region, Import Windows Bitmap, the
// marching selection outline, the tools' cursors and the Toolbars menu, through the real window
// with real mouse events.
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>

#include "app/gfxedit/gfx_item_strip.h"
#include "app/gfxedit/gfx_palette_grid.h"
#include "gfx_editor_support.h"

namespace kestrane::apptest {

namespace {

// Clicks the centre of the rectangle the strip reports for that slot, so the click follows the
// strip's current layout and scroll position.
void ClickSlot(GfxItemStrip* strip, int index) {
  QTest::mouseClick(strip, Qt::LeftButton, {}, strip->slotRect(index).center());
}

// Masks off the alpha byte so a pixel can be compared with a plain RGB value, such as 0u for
// black.
QRgb PixelOf(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// A tool's cursor image, for comparing tools.
QImage CursorOf(TWndGfxEdit* editor, int tool) {
  // The cursor is read from the drawing surface after the choice, so each tool is judged by what
  // it puts on the surface.
  editor->chooseTool(tool);
  return editor->pbSurface->cursor().pixmap().toImage();
}

}  // namespace

class GfxEditorPanelsTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Settings are reset before every test function, so toolbars or options changed in one test
  // don't reach the next.
  void init() { ResetSettings(); }

  void theCelStripFollowsTheLoopAndItsPixels() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    editor->show();
    GfxItemStrip* strip = editor->imCels;
    // A view editor shows the cel strip and keeps the character strip hidden.
    QVERIFY(strip->isVisibleTo(editor) && !editor->imChars->isVisibleTo(editor));
    editor->addCel(AddAt::End);
    editor->addCel(AddAt::End);
    // The view's one cel plus two added gives three slots, and the last one added becomes current.
    QCOMPARE(strip->count(), 3);
    QCOMPARE(strip->current(), 2);
    ClickSlot(strip, 0);
    QCOMPARE(editor->item(), (RasterItem{0, 0}));
    QCOMPARE(strip->current(), 0);
    // Both thumbnails are kept so that the stroke can be shown to change only slot 0, and Undo to
    // restore it exactly.
    const QImage before = strip->item(0), untouched = strip->item(1);
    Stroke(editor, {{0, 0}});
    QCOMPARE(PixelOf(strip->item(0), 0, 0), 0u);  // the pen's black in the thumbnail at once
    QCOMPARE(strip->item(1), untouched);
    // Undo puts the thumbnail back too.
    editor->Undo1->trigger();
    QCOMPARE(strip->item(0), before);
    // A cel grown wider than the others makes all thumbnails smaller, not cut.
    Enter(editor->edWidth, "60");
    QCOMPARE(strip->item(0).width(), 60);
    // The thumbnail image keeps all 60 pixels while its slot is drawn narrower, so it is scaled
    // rather than cropped.
    QVERIFY(strip->slotRect(0).width() < 40);
    // Another loop brings its own cels.
    editor->addLoop(AddAt::End);
    // A new loop holds one cel, and returning to loop 0 brings back its three.
    QCOMPARE(strip->count(), 1);
    editor->udLoop->setValue(0);
    QCOMPARE(strip->count(), 3);
  }

  void aMirrorLoopsThumbnailsFollowTheCelsItShows() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    Stroke(editor, {{0, 0}});
    editor->addLoop(AddAt::End);
    // Yes is queued for the question that making loop 1 a mirror raises.
    f.answers = {Button::Yes};
    editor->cbLoopMirror->activated(0);
    const GfxItemStrip* strip = editor->imCels;
    // The canvas is 6 pixels wide, so the mark at x 0 in loop 0 lands at 6 - 1 - 0 = 5 once
    // flipped.
    QCOMPARE(PixelOf(strip->item(0), 5, 0), 0u);  // loop 0's mark, flipped
    // Drawn through the mirror: the thumbnail here and, back in loop 0, the flipped one there.
    Stroke(editor, {{0, 4}});
    QCOMPARE(PixelOf(strip->item(0), 0, 4), 0u);
    editor->udLoop->setValue(0);
    // The stroke at (0, 4) in the mirror loop lands at (5, 4) in loop 0, beside loop 0's own mark.
    QCOMPARE(PixelOf(strip->item(0), 5, 4), 0u);
    QCOMPARE(PixelOf(strip->item(0), 0, 0), 0u);
  }

  void theCurrentThumbnailBlinksThroughTheColourCycle() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    editor->show();
    GfxItemStrip* strip = editor->imCels;
    const QColor first = strip->frameColour();
    // QTRY polls for up to a second, so the test needs the frame colour to change on its own,
    // driven by a timer.
    QTRY_VERIFY_WITH_TIMEOUT(strip->frameColour() != first, 1000);
    const QRect slot = strip->slotRect(0);
    // Reads the pixel one in from slot 0's top-left corner of a real grab, and expects it to be
    // one of the 16 cycle colours.
    const QColor shown = strip->grab().toImage().pixelColor(slot.left() + 1, slot.top() + 1);
    QList<QColor> cycle;
    for (int step = 0; step < 16; ++step) cycle << GfxItemStrip::CycleColour(step);
    QVERIFY2(cycle.contains(shown), qPrintable(shown.name()));
    QCOMPARE(GfxItemStrip::CycleColour(0), QColor(255, 84, 64));
    QCOMPARE(GfxItemStrip::CycleColour(8), QColor(255, 255, 0));
    QCOMPARE(GfxItemStrip::CycleColour(15), QColor(255, 104, 58));
  }

  void theCharacterStripChoosesCharacters() {
    MainFixture f;
    f.main->show();
    // The font editor shows the character strip in place of the cel strip.
    TWndGfxEdit* editor = NewEditor(f, f.main->FontEditor1);
    GfxItemStrip* strip = editor->imChars;
    QVERIFY(strip->isVisibleTo(editor) && !editor->imCels->isVisibleTo(editor));
    QCOMPARE(strip->count(), 128);
    QVERIFY(!strip->slotRect(1).isEmpty());
    ClickSlot(strip, 1);
    // The chosen character's index is reported through item().cel.
    QCOMPARE(editor->item().cel, 1);
    // Choosing a character far down scrolls the strip to it.
    editor->udChar->setValue(100);
    QVERIFY(strip->scrollBar()->value() > 0);
    // A non-empty slot rectangle for character 100 means that the scrolled strip has laid it out,
    // so it can be clicked.
    QVERIFY(!strip->slotRect(100).isEmpty());
    ClickSlot(strip, 100);
    QCOMPARE(editor->item().cel, 100);
  }

  void resizeSelectedRegionScalesTheFloatingPixels() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    Stroke(editor, {{1, 1}});
    editor->chooseTool(ToolSelect);
    // Dragging from (1, 1) to (3, 3) gives a 2 by 2 rectangle, with the end point left outside it.
    Stroke(editor, {{1, 1}, {3, 3}});
    QCOMPARE(editor->selectionRect(), QRect(1, 1, 2, 2));
    editor->chooseTool(ToolSelectResize);
    // The bottom-right corner dragged two pixels out doubles the selection.
    Stroke(editor, {{2, 2}, {3, 3}, {4, 4}});
    QCOMPARE(editor->selectionRect(), QRect(1, 1, 4, 4));
    // The one black pixel at (1, 1), scaled by two, becomes the 2 by 2 block at columns 1 to 2 of
    // rows 1 to 2.
    QCOMPARE(Text(editor->shownCanvas()), (Rows{"333333", "300333", "300333", "333333", "333333"}));
    // Undo takes the resize back while the selection still floats; Redo brings it again.
    editor->Undo1->trigger();
    QCOMPARE(editor->selectionRect(), QRect(1, 1, 2, 2));
    QVERIFY(editor->selectionFloats());
    editor->Redo1->trigger();
    QCOMPARE(editor->selectionRect(), QRect(1, 1, 4, 4));
    // A press inside the selection but off its border does nothing; the left edge dragged left
    // widens it the other way.
    Stroke(editor, {{2, 2}, {3, 3}});
    QCOMPARE(editor->selectionRect(), QRect(1, 1, 4, 4));
    Stroke(editor, {{1, 2}, {0, 2}});
    QCOMPARE(editor->selectionRect(), QRect(0, 1, 5, 4));
    editor->commitSelection();
    // After the commit, the block stretched to five columns starts at x 0.
    QCOMPARE(Stored(*editor)[1], QString("000333"));
  }

  void importWindowsBitmapFloatsTheFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    // The same import is run from a BMP file and a PNG file.
    QTest::newRow("bmp") << "in.bmp" << QByteArray("BMP");
    QTest::newRow("png") << "in.png" << QByteArray("PNG");
  }
  void importWindowsBitmapFloatsTheFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    test::TempDir dir;
    const QString file = QString::fromStdString((dir.path() / name.toStdString()).string());
    // A 3 by 2 picture differs from the 6 by 5 canvas, which triggers the scaling question.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(255, 255, 255));
    picture.setPixel(1, 0, qRgb(250, 90, 90));  // nearest EGA colour: 12 (255, 80, 80)
    QVERIFY(picture.save(file, format.constData()));
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    f.prompts->openFiles = {{file}};
    // No keeps the picture at its own size, so it floats at the top-left over the untouched
    // colour-3 pixels.
    f.answers = {Button::No};
    editor->Import1->trigger();
    QCOMPARE(f.reports, QStringList({"The image you are dropping is not the same size as the canvas. Would you like it "
                                     "to be scaled?"}));
    QVERIFY(editor->selectionFloats());
    editor->commitSelection();
    // White maps to colour f and the reddish pixel to c, while the rest of the canvas stays 3.
    QCOMPARE(Stored(*editor), (Rows{"fcf333", "fff333", "333333", "333333", "333333"}));
    // One Undo after the commit takes the whole import back.
    editor->Undo1->trigger();
    QCOMPARE(Stored(*editor), Rows(5, "333333"));
  }

  void importRefusesAFileThatIsNoImage() {
    test::TempDir dir;
    const std::filesystem::path file = dir.path() / "broken.bmp";
    // Only a bitmap signature followed by three bytes, which no image reader can decode.
    WriteBytes(file, Bytes{'B', 'M', 1, 2, 3});
    MainFixture f;
    TWndGfxEdit* editor = NewEditor(f, f.main->ViewEditor1);
    f.prompts->openFiles = {{QString::fromStdString(file.string())}};
    editor->Import1->trigger();
    QCOMPARE(f.reports, QStringList({"The file " + QString::fromStdString(file.string()) +
                                     " is not a bitmap Kestrane can read."}));
    QVERIFY(!editor->selectionFloats());
    QVERIFY(!editor->record()->modified());
    // A new view's canvas is 16 by 16 pixels, all colour 3, and is left as it was.
    QCOMPARE(Stored(*editor), Rows(16, QString(16, '3')));
  }

  void theSelectionOutlineMarches() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    editor->show();
    editor->chooseTool(ToolSelect);
    Stroke(editor, {{1, 1}, {4, 4}});
    // Canvas row 1 and column 1, times the zoom, give the selection's top edge on the screen.
    const QPoint onOutline(editor->zoom() * 1 + 1, editor->zoom() * 1);  // a dot or a gap of the top edge
    const bool phase = editor->pbSurface->marchPhase();
    const QRgb before = editor->pbSurface->grab().toImage().pixel(onOutline);
    QTRY_VERIFY_WITH_TIMEOUT(editor->pbSurface->marchPhase() != phase, 1000);
    // The same screen pixel must change colour when the phase flips, so the outline is really
    // redrawn.
    QVERIFY(editor->pbSurface->grab().toImage().pixel(onOutline) != before);
    editor->cancelSelection();
    const bool stopped = editor->pbSurface->marchPhase();
    // Waits for 450 ms, and the phase must not flip in that time once no selection is left.
    QTest::qWait(450);
    QCOMPARE(editor->pbSurface->marchPhase(), stopped);
  }

  void eachToolShowsItsOwnCursor() {
    MainFixture f;
    TWndGfxEdit* editor = SmallView(f);
    const int tools[] = {ToolPen, ToolReplace, ToolLine, ToolFill, ToolRect, ToolFilledRect, ToolRoundRect,
                         ToolFilledRoundRect, ToolEllipse, ToolFilledEllipse, ToolColourGrab, ToolZoom, ToolScroll,
                         ToolSelect, ToolSelectResize, ToolSelectMove, ToolSelectCopy};
    QList<QImage> seen;
    for (int tool : tools) {
      const QImage image = CursorOf(editor, tool);
      QVERIFY2(!image.isNull(), qPrintable(QString::number(tool)));
      // Every cursor image must differ from all those before it, so no two of the 17 tools share
      // one.
      QVERIFY2(!seen.contains(image), qPrintable(QString::number(tool)));
      seen << image;
    }
    editor->chooseTool(ToolDeselect);
    // Deselect uses the standard arrow shape and not an image.
    QCOMPARE(editor->pbSurface->cursor().shape(), Qt::ArrowCursor);
  }

  void theToolbarsMenuShowsAndHidesTheToolPanels() {
    MainFixture f;
    f.main->show();
    TWndGfxEdit* editor = SmallView(f);
    auto* menu = editor->findChild<QMenu*>("Toolbars1");
    QVERIFY(menu);
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    // The order matters: the actions are triggered below by index, with 2 for Coords and 0 for
    // Drawing Tools.
    QCOMPARE(texts, QStringList({"Drawing Tools", "Colour Selection", "Coords"}));
    QVERIFY(!editor->tbCoords->isHidden());
    menu->actions()[2]->trigger();
    QVERIFY(editor->tbCoords->isHidden());
    menu->actions()[2]->trigger();
    QVERIFY(!editor->tbCoords->isHidden());
    menu->actions()[0]->trigger();
    QVERIFY(editor->tbDrawingTools->isHidden());
    // Each panel can be taken out of the tool column and docked again.
    for (QDockWidget* panel : {editor->tbDrawingTools, editor->tbPalette, editor->tbCoords})
      QVERIFY(panel->features() & QDockWidget::DockWidgetMovable && panel->features() & QDockWidget::DockWidgetFloatable);
    editor->tbPalette->setFloating(true);
    QVERIFY(editor->tbPalette->isFloating());
    editor->tbPalette->setFloating(false);
    // Docked again, the palette's parent is the editor's own main window, and it starts in the
    // left area.
    auto* dock = qobject_cast<QMainWindow*>(editor->tbPalette->parentWidget());
    QVERIFY(dock);
    QCOMPARE(dock->dockWidgetArea(editor->tbPalette), Qt::LeftDockWidgetArea);
    dock->addDockWidget(Qt::RightDockWidgetArea, editor->tbPalette);
    QCOMPARE(dock->dockWidgetArea(editor->tbPalette), Qt::RightDockWidgetArea);
    // The palette still picks colours where it is now.
    QTest::mouseClick(editor->imPal, Qt::LeftButton, {}, editor->imPal->cellRect(4).center());
    QCOMPARE(editor->foreground(), 4);
  }
};

KESTRANE_APP_TEST(GfxEditorPanelsTest);

}  // namespace kestrane::apptest

#include "test_gfx_editor_panels.moc"
