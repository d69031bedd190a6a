// The picture editor window: the tools' clicks with their exact bytes, stepping, delete and
// crop, the command history and colour dialogs, the status labels, the tracing image, undo,
// and saving into the game where the explorer's preview and kestrane-cli show the same pixels.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "app/explorer/preview_pane.h"
#include "app/explorer/preview_pic.h"
#include "app/picedit/Piccolour.h"
#include "app/picedit/Piccommand.h"
#include "app/picedit/Picedit.h"
#include "app/picedit/pic_canvas.h"
#include "core/archive/resource_types.h"
#include "core/pictures/new_picture.h"
#include "editor_test_support.h"
#include "modal_script.h"

namespace kestrane::apptest {

namespace {

// The new picture is 178 bytes long (opensPicFilesAndRefusesOthers checks that), so its cursor
// starts at 177, just before that last byte, and everything these tests draw is inserted from
// there.
constexpr int kNewEnd = 177;  // the 0xFF of a new picture

// One canvas click in picture coordinates; the defaults make it a plain left click, so most tables
// give only x and y.
struct Click {
  int x, y;
  Qt::MouseButton button = Qt::LeftButton;
  Qt::KeyboardModifiers modifiers = {};
};

// Copies the bytes into a QByteArray so QCOMPARE can compare two streams and print both when they
// differ.
QByteArray Raw(ByteSpan bytes) { return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())); }

// A new picture editor from the Tools menu.
TWndPicEdit* NewPicture(MainFixture& f) {
  f.main->PictureEditor1->trigger();
  return NewestEditor<TWndPicEdit>(*f.main);
}

// Clicks the canvas at picture point (x, y), in the middle of its zoomed pixel.
void ClickAt(TWndPicEdit* editor, const Click& c) {
  // Each picture pixel covers a zoom by zoom block of the canvas; adding z / 2 aims at the middle
  // of that block, so point (10, 10) at zoom 2 becomes widget point (21, 21), inside the block
  // 20..21.
  const int z = editor->zoom();
  QTest::mouseClick(editor->imgCanvas, c.button, c.modifiers, QPoint(c.x * z + z / 2, c.y * z + z / 2));
}

// Moves the mouse over the canvas to picture point (x, y).
void MoveTo(TWndPicEdit* editor, int x, int y) {
  const int z = editor->zoom();
  const QPointF at(x * z + z / 2, y * z + z / 2);
  // A move with no button held, delivered synchronously by sendEvent, so the status labels update
  // before the next line reads them and nothing is drawn.
  QMouseEvent move(QEvent::MouseMove, at, editor->imgCanvas->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(editor->imgCanvas, &move);
}

// The tool is chosen through its action before any click, and the clicks follow in order, so
// points clicked in a row with one tool can join one command, as the fill rows of
// clicksWriteTheirBytes show.
void Draw(TWndPicEdit* editor, PicTool tool, std::initializer_list<Click> clicks) {
  editor->toolActions[size_t(tool)]->trigger();
  for (const Click& c : clicks) ClickAt(editor, c);
}

// What the clicks added to the new picture, without the final 0xFF.
QByteArray Added(const TWndPicEdit* editor) {
  // Skips the 177 bytes of the new picture and drops the final byte: a 186-byte stream gives the 8
  // bytes at 177..184. It needs a stream that still holds those 178 bytes, so it is used only on
  // new, uncropped pictures.
  const Bytes& data = editor->picture().data;
  return Raw(ByteSpan(data).subspan(kNewEnd, data.size() - kNewEnd - 1));
}

// The command-line tool is looked for in the same directory as the running test executable.
QString Cli() { return QCoreApplication::applicationDirPath() + "/kestrane-cli"; }

}  // namespace

class PicEditorTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Runs before every test function and every data row, so settings saved by one case never reach
  // the next.
  void init() { ResetSettings(); }

  // Each row gives a tool, the picture points clicked with it, whether a right click at each later
  // point comes just before its left click, and the exact bytes the clicks must add.
  void clicksWriteTheirBytes_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<bool>("rightClickBetween");
    QTest::addColumn<QByteArray>("bytes");
    // The tool goes in as an int because the column is declared int; the test uses that int to
    // index toolActions.
    const auto row = [](const char* name, PicTool tool, QList<QPoint> points, bool right, QByteArray bytes) {
      QTest::newRow(name) << int(tool) << points << right << bytes;
    };
    row("two line clicks", PicTool::Line, {{10, 10}, {20, 15}}, false, QByteArray::fromHex("f6000a0a00140f"));
    row("short line clamped", PicTool::ShortLine, {{100, 100}, {300, 20}}, false, QByteArray::fromHex("f5006464d06f"));
    row("tiny line clamped", PicTool::TinyLine, {{50, 50}, {40, 60}}, false, QByteArray::fromHex("f7003232e7"));
    // The two adjacent literals join into one hex string.
    row("x 260 has the prefix 0x10", PicTool::Line, {{0, 0}, {260, 5}}, false, QByteArray::fromHex("f600000010040" "5"));
    row("two fills share one command", PicTool::Fill, {{1, 2}, {3, 4}}, false, QByteArray::fromHex("f8000102000304"));
    // Here the right click at (3, 4) comes before the left one, so the second point starts its own
    // fill command instead of being appended to the first.
    row("a right click starts another fill", PicTool::Fill, {{1, 2}, {3, 4}}, true,
        QByteArray::fromHex("f8000102f8000304"));
    row("close pen", PicTool::ClosePen, {{10, 10}, {0, 0}}, false, QByteArray::fromHex("f4000a0aef"));
  }
  void clicksWriteTheirBytes() {
    QFETCH(int, tool);
    QFETCH(QList<QPoint>, points);
    QFETCH(bool, rightClickBetween);
    QFETCH(QByteArray, bytes);
    MainFixture f;
    TWndPicEdit* editor = NewPicture(f);
    QVERIFY(editor);
    // A fresh editor has its cursor on the end marker at zoom 2, the state every row's bytes
    // assume.
    QCOMPARE(editor->picture().position, kNewEnd);
    QCOMPARE(editor->zoom(), 2);
    editor->toolActions[size_t(tool)]->trigger();
    for (int i = 0; i < points.size(); ++i) {
      // The right click is made at the same point as the left click that follows it.
      if (i > 0 && rightClickBetween) ClickAt(editor, {points[i].x(), points[i].y(), Qt::RightButton});
      ClickAt(editor, {points[i].x(), points[i].y()});
    }
    QCOMPARE(Added(editor), bytes);
    // The cursor moves past every byte that was added, so seven added bytes leave it at 184, ready
    // for the next command.
    QCOMPARE(int(editor->picture().position), kNewEnd + bytes.size());
    // Any drawn command marks the record as modified.
    QVERIFY(editor->record()->modified());
  }

  void shiftSnapsTheSecondPoint() {
    MainFixture f;
    TWndPicEdit* editor = NewPicture(f);
    // 30 degrees from (100, 100): up and to the right on the diagonal, 13 pixels each way.
    Draw(editor, PicTool::Line, {{100, 100}, {110, 83, Qt::LeftButton, Qt::ShiftModifier}});
    // By the comment above, the snapped end point is (113, 87), 13 pixels right of and 13 above
    // the start.
    QCOMPARE(Added(editor), QByteArray::fromHex("f6006464007157"));
    // (140, 87) is on the same row as the snapped end (113, 87), and the angle label reports that
    // direction as 90°.
    MoveTo(editor, 140, 87);
    QCOMPARE(editor->lblAngle->text(), QString("Angle: 90°"));
  }

  void penSizeRightAfterAPatternReplacesIt() {
    MainFixture f;
    TWndPicEdit* editor = NewPicture(f);
    // With no command drawn yet, changing the pen size adds a two-byte pen command.
    editor->sePenSize->setValue(2);
    QCOMPARE(Added(editor), QByteArray::fromHex("f901"));
    // Changing the size again and pressing Square right after it rewrite that same command instead
    // of adding another, so the added bytes stay two long.
    editor->sePenSize->setValue(4);
    editor->btnSquare->click();
    QCOMPARE(Added(editor), QByteArray::fromHex("f913"));
    editor->btnPattern->click();
    // Pattern and then a pen click add their bytes after the pen command; the spin box and the
    // Pattern button keep their state afterwards.
    Draw(editor, PicTool::Pen, {{1, 2}});
    QCOMPARE(Added(editor), QByteArray::fromHex("f933fa00000102"));
    QCOMPARE(editor->sePenSize->value(), 4);
    QVERIFY(editor->btnPattern->isChecked());
  }

  void steppingDeleteAndCrop() {
    MainFixture f;
    TWndPicEdit* editor = NewPicture(f);
    // Step Back moves the cursor to the start of the previous command, which is 176 from 177.
    editor->StepBack1->trigger();
    QCOMPARE(int(editor->picture().position), 176);
    editor->GoStart1->trigger();
    QCOMPARE(int(editor->picture().position), 0);
    // From 0, one step forward passes the first command, which the history lists as Ext Set
    // Palette (0); it covers 43 bytes.
    editor->StepForward1->trigger();
    QCOMPARE(int(editor->picture().position), 43);
    editor->GoEnd1->trigger();
    QCOMPARE(int(editor->picture().position), kNewEnd);

    // Stepped back over a fill, the canvas shows the picture before it.
    Draw(editor, PicTool::Line, {{0, 0}, {319, 0}});
    // Sets the colour directly, without the dialog, so the fill at (5, 5) paints something that is
    // not white.
    editor->applyColourChoice([] {
      PicColourChoice c;
      c.palette = 0, c.entry = 4;
      return c;
    }());
    Draw(editor, PicTool::Fill, {{5, 5}});
    const QRgb filled = editor->displayImage().pixel(5, 5);
    QVERIFY(filled != qRgb(255, 255, 255));
    // Stepping back leaves the cursor before the fill, and the display renders only the commands
    // before the cursor, so (5, 5) is white again.
    editor->StepBack1->trigger();
    QCOMPARE(editor->displayImage().pixel(5, 5), qRgb(255, 255, 255));
    // Delete removes the command at the cursor, the fill; what remains added is the line and the
    // colour command.
    editor->DeleteCommand1->trigger();
    QCOMPARE(Added(editor), QByteArray::fromHex("f6000000103f00f004"));
    // The start, then one step forward, puts the cursor right after the 43-byte first command;
    // Crop keeps the bytes before the cursor and appends a 0xFF end marker.
    editor->GoStart1->trigger();
    editor->StepForward1->trigger();
    editor->Crop1->trigger();
    QCOMPARE(Raw(editor->picture().data), Raw(NewPictureStream()).left(43) + char(0xFF));
  }

  void historyListsSeeksDeletesAndCrops() {
    // Real dialogs make the command history a modal window, which ModalScript drives in the order
    // its steps were added.
    MainFixture f(Dialogs::Real);
    TWndPicEdit* editor = NewPicture(f);
    Draw(editor, PicTool::Line, {{10, 10}, {20, 15}});
    editor->toolActions[size_t(PicTool::Fill)]->trigger();
    ClickAt(editor, {30, 30});
    QStringList lines, afterDelete;
    int positionWhileSelected = -1;
    ModalScript script;
    script.then([&](QWidget* modal) {
      auto* dialog = qobject_cast<TDlgPicCommand*>(modal);
      QVERIFY(dialog);
      for (int i = 0; i < dialog->lbCommands->count(); ++i) lines << dialog->lbCommands->item(i)->text();
      // Selecting row 8 moves the editor's cursor to the start of that command, 0x00B1 = 177, so
      // the canvas shows the picture without it.
      dialog->lbCommands->setCurrentRow(8);  // the line: the canvas goes back to before it
      positionWhileSelected = editor->picture().position;
      // Deleting the line shortens the list by one; the fill moves up to 0x00B1.
      dialog->btnDelete->click();
      for (int i = 0; i < dialog->lbCommands->count(); ++i) afterDelete << dialog->lbCommands->item(i)->text();
      dialog->btnOK->click();
    });
    // Then Crop on the first line leaves only the end marker.
    script.then([](QWidget* modal) {
      // The static_cast relies on the first step having checked that this modal is a
      // TDlgPicCommand.
      auto* dialog = static_cast<TDlgPicCommand*>(modal);
      dialog->lbCommands->setCurrentRow(0);
      // Crop keeps only what comes before the selected command; on row 0 that is nothing, so the
      // stream becomes just 0xFF and the list is empty.
      dialog->btnCrop->click();
      QCOMPARE(dialog->lbCommands->count(), 0);
      dialog->btnOK->click();
    });
    // The call returns only after the dialog closes, so the values recorded by the first step can
    // be checked next.
    editor->CommandHistory1->trigger();
    // The new picture's four palettes, its pattern and three screens off, then the two commands.
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.first(), QString("0000: Ext Set Palette (0)"));
    QCOMPARE(lines.mid(8), QStringList({"00B1: Line (10,10)(20,15)", "00B8: Fill (30,30)"}));
    // 0x00B1 is 177, the new picture's end, where the line begins.
    QCOMPARE(positionWhileSelected, 0x00B1);
    QCOMPARE(afterDelete.size(), lines.size() - 1);
    QCOMPARE(afterDelete.last(), QString("00B1: Fill (30,30)"));
    QCOMPARE(int(editor->picture().position), 0x00B1);

    // The second opening runs the second script step; if a step did not run, QVERIFY2 prints every
    // window the script saw.
    editor->CommandHistory1->trigger();
    QVERIFY2(script.finished(), qPrintable(script.seen.join('\n')));
    QCOMPARE(Raw(editor->picture().data), QByteArray::fromHex("ff"));
    QCOMPARE(int(editor->picture().position), 0);
  }

  void colourDialogChoosesAndCancelWritesNothing() {
    MainFixture f(Dialogs::Real);
    TWndPicEdit* editor = NewPicture(f);
    editor->applyColourChoice([] {
      PicColourChoice c;
      // A screen-1 choice adds two bytes at once.
      c.screen = 1, c.entry = 9;
      return c;
    }());
    QCOMPARE(Added(editor), QByteArray::fromHex("f209"));

    // The priority page preselects colour 9 (second row, second column); a click picks 3.
    int preselected = -1;
    ModalScript script;
    script.then([&](QWidget* modal) {
      auto* dialog = qobject_cast<TDlgColourSelect*>(modal);
      QVERIFY(dialog);
      preselected = dialog->selectedEntry();
      // x = 3 * 25 * 2 + 4 = 154, 4 pixels into the fourth column of the top row if the cells are
      // 50 pixels wide; the choice is then applied with Set Colour.
      QTest::mouseClick(dialog->imgColours, Qt::LeftButton, {}, QPoint(3 * 25 * 2 + 4, 4));
      dialog->btnSetColour->click();
    });
    // On the visual page, a right click on the strip's colour 4 sets the low nibble of the
    // selected entry; Cancel then writes nothing at all.
    DitherCode edited = 0;
    script.then([&](QWidget* modal) {
      auto* dialog = static_cast<TDlgColourSelect*>(modal);
      // x = (73 + 7 * 8 + 2) * 2 = 262 and y = (1 + 3 * 8 + 2) * 2 = 54; the checks below show
      // this is palette 1 at entry 0x1F, which is 31 = 3 * 8 + 7.
      QTest::mouseClick(dialog->imgPalettes, Qt::LeftButton, {}, QPoint((73 + 7 * 8 + 2) * 2, (1 + 3 * 8 + 2) * 2));
      QCOMPARE(dialog->selectedPalette(), 1);
      QCOMPARE(dialog->selectedEntry(), 0x1F);
      // x = 4 * 7 * 2 + 2 = 58, which picks colour 4 on the strip; a right click writes it into
      // the low nibble of the selected entry.
      QTest::mouseClick(dialog->imgStrip, Qt::RightButton, {}, QPoint(4 * 7 * 2 + 2, 2));
      // The edited entry is read before Cancel, since Cancel closes the dialog.
      edited = dialog->choice().palettes[1][0x1F];
      dialog->btnCancel->click();
    });
    // Button 1 opens the priority page of the dialog; Set Colour adds a second two-byte command
    // after the first.
    editor->btnColour[1]->click();
    QCOMPARE(preselected, 9);
    QCOMPARE(Added(editor), QByteArray::fromHex("f209f203"));
    // Button 0 opens the visual page, which runs the second step.
    editor->btnColour[0]->click();
    QVERIFY2(script.finished(), qPrintable(script.seen.join('\n')));
    // Only the low nibble changes: the entry keeps the new picture's high nibble and takes 4 below
    // it.
    QCOMPARE(int(edited), (kNewPicturePalettes[1][0x1F] & 0xF0) | 4);
    // After Cancel the added bytes are the same as before the dialog opened.
    QCOMPARE(Added(editor), QByteArray::fromHex("f209f203"));
  }

  void statusShowsPositionBandAndValue_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("band");
    // The band goes from 0 to 1 between rows 41 and 42, and row 180 is in band 14.
    QTest::newRow("41") << 41 << "Band: 0";
    QTest::newRow("42") << 42 << "Band: 1";
    QTest::newRow("180") << 180 << "Band: 14";
  }
  void statusShowsPositionBandAndValue() {
    QFETCH(int, y);
    QFETCH(QString, band);
    MainFixture f;
    TWndPicEdit* editor = NewPicture(f);
    MoveTo(editor, 7, y);
    QCOMPARE(editor->lblX->text(), QString("X: 7"));
    QCOMPARE(editor->lblY->text(), QString("Y: %1").arg(y));
    QCOMPARE(editor->lblBand->text(), band);
    // On the untouched new picture the value label reads 15 at each of these rows.
    QCOMPARE(editor->lblValue->text(), QString("Value: 15"));
  }

  void tracingImageShowsUnderWhitePixels() {
    MainFixture f;
    TWndPicEdit* editor = NewPicture(f);
    editor->applyColourChoice([] {
      PicColourChoice c;
      c.entry = 1;  // blue
      return c;
    }());
    // A line down the whole of column 0, so that column is not white while the rest of the screen
    // is.
    Draw(editor, PicTool::Line, {{0, 0}, {0, 189}});
    // The tracing image has the picture's own size, 320 x 190, so pasting it asks nothing.
    QImage tracing(320, 190, QImage::Format_RGB32);
    tracing.fill(qRgb(1, 2, 3));
    QApplication::clipboard()->setImage(tracing);
    editor->PasteTracing1->trigger();
    QVERIFY(editor->tracingShown());
    const QImage shown = editor->displayImage();
    // White pixels show the tracing, while the blue line at column 0 keeps its own colour.
    QCOMPARE(shown.pixel(5, 5), qRgb(1, 2, 3));
    QCOMPARE(shown.pixel(0, 5), qRgb(0, 0, 160));
    // Show Tracing hides it again, and (5, 5) is white once more.
    editor->ShowTracing1->trigger();
    QCOMPARE(editor->displayImage().pixel(5, 5), qRgb(255, 255, 255));

    // Another size asks whether to scale: No places it at the top left on white.
    f.answers = {Button::No};
    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(qRgb(9, 9, 9));
    QApplication::clipboard()->setImage(small);
    editor->PasteTracing1->trigger();
    QCOMPARE(f.reports.value(0),
             QString("The bitmap's dimensions do not match the picture's (320x190). Would it to be scaled?"));
    QCOMPARE(f.titles.value(0), QString("Scale The Picture?"));
    // Unscaled, the image covers only 0..9 on both axes, so (50, 50) is outside it and stays
    // white.
    QCOMPARE(editor->displayImage().pixel(5, 5), qRgb(9, 9, 9));
    QCOMPARE(editor->displayImage().pixel(50, 50), qRgb(255, 255, 255));
  }

  void undoAndRedoRestoreTheExactStream() {
    MainFixture f;
    TWndPicEdit* editor = NewPicture(f);
    const Bytes start = editor->picture().data;
    Draw(editor, PicTool::Line, {{10, 10}, {20, 15}, {30, 5}});
    // Two size changes: the first adds the pattern command and the second its new size, two
    // separate undo steps.
    editor->sePenSize->setValue(3);
    editor->sePenSize->setValue(5);
    Draw(editor, PicTool::Pen, {{7, 7}});
    editor->applyColourChoice([] {
      PicColourChoice c;
      c.screen = 2, c.entry = 6;
      return c;
    }());
    editor->StepBack1->trigger();
    editor->StepBack1->trigger();
    editor->DeleteCommand1->trigger();
    editor->GoStart1->trigger();
    editor->StepForward1->trigger();
    editor->StepForward1->trigger();
    editor->Crop1->trigger();
    const Bytes end = editor->picture().data;
    int steps = 0;
    // Undoes until nothing is left; the eight steps listed below do not include stepping or Go
    // Start, so moving the cursor is not an undo step.
    while (editor->Undo1->isEnabled()) {
      editor->Undo1->trigger();
      ++steps;
    }
    // The line, its third point, the pattern and its new size, the pen, the colour, delete, crop.
    QCOMPARE(steps, 8);
    QCOMPARE(Raw(editor->picture().data), Raw(start));
    // Undoing everything brings the record back to unmodified, and redoing it all marks it
    // modified again.
    QVERIFY(!editor->record()->modified());
    while (editor->Redo1->isEnabled()) editor->Redo1->trigger();
    QCOMPARE(Raw(editor->picture().data), Raw(end));
    QVERIFY(editor->record()->modified());
  }

  void savedToTheGameThePreviewAndTheCliShowTheSamePixels() {
    EditorGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    // Opens the game's picture 1 in the editor through the explorer.
    TWndPicEdit* editor = g.edit<TWndPicEdit>(RtPic, 1);
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QString("Picture Editor - Pic.001"));
    // Go Start makes the lines and pens below go in front of the picture's existing commands; Go
    // End then puts the fill after all of them.
    editor->GoStart1->trigger();
    editor->applyColourChoice([] {
      PicColourChoice c;
      c.entry = 2;
      return c;
    }());
    Draw(editor, PicTool::Line, {{10, 10}, {300, 10}, {300, 180}});
    Draw(editor, PicTool::ShortLine, {{20, 20}, {60, 90}});
    Draw(editor, PicTool::TinyLine, {{200, 100}, {205, 104}});
    editor->sePenSize->setValue(4);
    Draw(editor, PicTool::Pen, {{100, 150}});
    Draw(editor, PicTool::NearPen, {{120, 150}, {140, 130}});
    Draw(editor, PicTool::ClosePen, {{160, 150}, {163, 147}});
    editor->GoEnd1->trigger();
    editor->applyColourChoice([] {
      PicColourChoice c;
      c.entry = 14;
      return c;
    }());
    Draw(editor, PicTool::Fill, {{150, 60}});
    // The Add Resource dialog that saving opens is answered with number 7 and OK.
    g.f.prompts->modals = {[](QDialog& d) {
      auto& dialog = static_cast<TDlgAddResource&>(d);
      dialog.NumberEdit->setText("7");
      dialog.btnOK->click();
    }};
    // Save1Click reports success, and the saved resource 7 holds exactly the editor's stream.
    QVERIFY(editor->Save1Click());
    QVERIFY(!editor->record()->modified());
    const Bytes saved = g.newest(RtPic, 7);
    QCOMPARE(Raw(saved), Raw(editor->picture().data));

    g.explorer->SelectEntry(g.newestEntry(RtPic, 7));
    // The preview's image is converted to RGB32 so it is compared with the editor's display in the
    // same format.
    const QImage preview = g.explorer->preview()->picPage->shownImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(preview, editor->displayImage());

    QProcess cli;
    const QString out = QString::fromStdString((g.dir.path() / "pic7.raw").string());
    // kestrane-cli renders picture 7 from the game directory as raw bytes into pic7.raw, which
    // must equal the editor's visual screen byte for byte.
    cli.start(Cli(), {"render-pic", QString::fromStdString(g.dir.path().string()), "7", "--format", "raw", "-o", out});
    // Waits up to 30 seconds for the tool to exit.
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(Raw(ReadBytes(out.toStdString())), Raw(editor->render().screen(PicScreen::Visual)));

    // To a file: the header, then the stream.
    const QString file = QString::fromStdString((g.dir.path() / "pic.007").string());
    g.f.prompts->saveFiles = {file};
    QVERIFY(editor->SaveAs1Click());
    // The file starts with the two bytes 0x81 0x00 and then holds the same stream as the game.
    QCOMPARE(Raw(ReadBytes(file.toStdString())), QByteArray::fromHex("8100") + Raw(editor->picture().data));
  }

  void opensPicFilesAndRefusesOthers() {
    test::TempDir dir;
    MainFixture f;
    TWndPicEdit* editor = NewPicture(f);
    const std::filesystem::path good = dir.path() / "pic.012", bad = dir.path() / "text.001";
    Bytes file = {0x81, 0x00, 0xF1, 0xFF};
    WriteBytes(good, file);
    // The second file differs only in its first byte, 0x83 instead of 0x81, and is refused.
    WriteBytes(bad, {0x83, 0x00, 0xF1, 0xFF});
    // Two file prompts are queued: the first Open gets the bad file, the second the good one.
    f.prompts->openFiles = {{QString::fromStdString(bad.string())}, {QString::fromStdString(good.string())}};
    editor->Open1->trigger();
    QCOMPARE(f.reports.value(0), QString("The file your are trying to open, text.001, is not a valid SCI Pic resource, or "
                                         "does not contain a valid header"));
    // After the refusal the editor still holds the new picture's 178 bytes.
    QCOMPARE(int(editor->picture().length()), 178);
    editor->Open1->trigger();
    // The two header bytes are dropped; only the stream is kept as the picture.
    QCOMPARE(Raw(editor->picture().data), QByteArray::fromHex("f1ff"));
    QCOMPARE(editor->windowTitle(), QString("Picture Editor - pic.012"));
  }
};

KESTRANE_APP_TEST(PicEditorTest);

}  // namespace kestrane::apptest

#include "test_pic_editor.moc"
