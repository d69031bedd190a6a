// The windows the raster editor opens, each through its real modal dialog: the cel export
// (sheet laid out, saved as BMP and PNG through the real file chooser), the palette editor
// (changes reach the view only on OK; GIMP palette files), the view animator's frames and
// speed, the font tester's pen and the font table.
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>

#include "app/explorer/preview_pane.h"
#include "app/explorer/preview_view.h"
#include "app/gfxedit/gfx_export_cels.h"
#include "app/gfxedit/gfx_font_table.h"
#include "app/gfxedit/gfx_font_tester.h"
#include "app/gfxedit/gfx_palette_editor.h"
#include "app/gfxedit/gfx_view_animator.h"
#include "core/raster/colour_words.h"
#include "gfx_editor_support.h"
#include "modal_script.h"
#include "real_game.h"

namespace kestrane::apptest {

namespace {

// A step that runs `check` on the dialog of type T that came up (failing when another did).
template <class T>
ModalScript::Step On(std::function<void(T*)> check) {
  return [check](QWidget* modal) {
    auto* dialog = qobject_cast<T*>(modal);
    QVERIFY2(dialog, modal->metaObject()->className());
    check(dialog);
  };
}

// A view of two loops: loop 0 holds a 6 x 5 cel and a 2 x 3 cel with a mark, loop 1 mirrors
// loop 0 (the question answered Yes).
TWndGfxEdit* TwoLoopView(MainFixture& f, ModalScript& user) {
  TWndGfxEdit* editor = SmallView(f);
  editor->addCel(AddAt::End);
  Enter(editor->edWidth, "2");
  Enter(editor->edHeight, "3");
  Stroke(editor, {{1, 0}});
  editor->addLoop(AddAt::End);
  user.press(QMessageBox::Yes);
  editor->cbLoopMirror->activated(0);
  return editor;
}

// The image's pixels compared with the sheet's colours, pixel for pixel.
bool SameColours(const QImage& image, const DisplayBitmap& sheet) {
  if (image.size() != QSize(sheet.width, sheet.height)) return false;
  for (int y = 0; y < sheet.height; ++y)
    for (int x = 0; x < sheet.width; ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != sheet.palette[sheet.pixels[size_t(y * sheet.width + x)]]) return false;
  return true;
}

}  // namespace

class GfxDialogsTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { ResetSettings(); }

  void exportCelsSavesTheSheetAsBmpAndPng_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("bmp") << "sheet.bmp" << QByteArray("BMP");
    QTest::newRow("png") << "sheet.png" << QByteArray("PNG");
  }
  void exportCelsSavesTheSheetAsBmpAndPng() {
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    test::TempDir dir;
    MainFixture f(Dialogs::Real);
    ModalScript user;
    TWndGfxEdit* editor = TwoLoopView(f, user);
    QVERIFY(editor->ExportCels1->isEnabled());
    DisplayBitmap shown;
    user.then(On<TDlgExpCels>([&](TDlgExpCels* d) {
      // All loops, spacing 1: two rows of columns 6 wide, 5 high.
      QVERIFY(d->rbAllLoops->isChecked());
      QCOMPARE(QSize(d->sheet().width, d->sheet().height), QSize(1 + 2 * 7, 1 + 2 * 6));
      d->rbCurrentLoop->click();
      QCOMPARE(QSize(d->sheet().width, d->sheet().height), QSize(1 + 2 * 7, 1 + 6));
      d->rbAllLoops->click();
      d->ebSpacing->selectAll();
      QTest::keyClicks(d->ebSpacing, "3");
      QCOMPARE(QSize(d->sheet().width, d->sheet().height), QSize(3 + 2 * 9, 3 + 2 * 8));
      QCOMPARE(d->Image1->pixmap().size(), QSize(2 * 21, 2 * 19));  // shown at twice the size
      shown = d->sheet();
      d->btnSave->click();
    }));
    user.choose(Path(dir.path() / name.toStdString()));
    editor->ExportCels1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(shown.pixels, CelSheet(editor->document().view, std::nullopt, 3).pixels);
    const QImage saved(Path(dir.path() / name.toStdString()), format.constData());
    QCOMPARE(saved.format(), QImage::Format_Indexed8);
    QVERIFY(SameColours(saved, shown));
    // The mirror row shows the small cel's mark flipped: (1, 0) of the cel becomes (0, 0).
    const int x = 3 + 9 + (6 - 2) / 2, top = 3 + 8 + 5 - 3;
    QCOMPARE(saved.pixel(x + 1, 3 + 5 - 3) & 0xFFFFFF, 0u);
    QCOMPARE(saved.pixel(x, top) & 0xFFFFFF, 0u);
    QVERIFY((saved.pixel(x + 1, top) & 0xFFFFFF) != 0u);
  }

  void aSpacingThatIsNoNumberIsReported() {
    MainFixture f(Dialogs::Real);
    ModalScript user;
    TWndGfxEdit* editor = SmallView(f);
    user.then(On<TDlgExpCels>([&](TDlgExpCels* d) {
      const QSize before(d->sheet().width, d->sheet().height);
      d->ebSpacing->clear();
      QTest::keyClicks(d->ebSpacing, "x");
      QCOMPARE(QSize(d->sheet().width, d->sheet().height), before);
      d->btnCancel->click();
    }));
    user.press(QMessageBox::Ok);
    editor->ExportCels1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY2(user.seen.value(1).contains("'x' is not a valid integer value"), qPrintable(user.seen.join('\n')));
  }

  void thePaletteEditorChangesTheViewOnlyOnOk() {
    MainFixture f(Dialogs::Real);
    ModalScript user;
    TWndGfxEdit* editor = NewEditor(f, f.main->ViewEditor1);
    editor->newDocument(VgaView);
    QVERIFY(editor->ChangePalette1->isEnabled());
    const PaletteModel before = *editor->document().view.palette;
    auto edit = [&user](QPushButton* TWndPalEdit::*close) {
      user.then(On<TWndPalEdit>([close](TWndPalEdit* d) {
        QTest::mouseClick(d->imPal, Qt::LeftButton, {}, d->imPal->cellRect(5).center());
        QCOMPARE(d->index(), 5);
        QCOMPARE(d->Label9->text(), QString(" Index: 5/255"));
        // The gap at the right of a cell selects nothing.
        const QRect cell = d->imPal->cellRect(40);
        QTest::mouseClick(d->imPal, Qt::LeftButton, {}, QPoint(cell.right() - 1, cell.center().y()));
        QCOMPARE(d->index(), 5);
        d->Button1->click();  // the colour chooser comes up
        QCOMPARE(d->Label4->text(), QString("10"));
        QCOMPARE(d->Label6->text(), QString("30"));
        d->CheckBox1->click();
        (d->*close)->click();
      }));
      user.then([](QWidget* modal) {
        auto* chooser = qobject_cast<QColorDialog*>(modal);
        QVERIFY(chooser);
        chooser->setCurrentColor(QColor(10, 20, 30));
        chooser->accept();
      });
    };
    edit(&TWndPalEdit::btnCancel);
    editor->ChangePalette1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(editor->document().view.palette->entries, before.entries);
    QVERIFY(!editor->record()->modified());

    edit(&TWndPalEdit::btnOk);
    editor->ChangePalette1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    PaletteModel expected = before;
    // The chosen colour marked the entry important; the tick box then took the mark off.
    expected.entries[5] = {0, 10, 20, 30};
    QCOMPARE(editor->document().view.palette->entries, expected.entries);
    QVERIFY(editor->record()->modified());
    // The editor draws with the new colour at once.
    editor->setForeground(5);
    Stroke(editor, {{0, 0}});
    QCOMPARE(editor->pbSurface->pixels().pixel(0, 0) & 0xFFFFFF, 0x0A141Eu);
  }

  void aPaletteGoesThroughAGimpPaletteFile() {
    test::TempDir dir;
    const QString file = Path(dir.path() / "colours.gpl");
    MainFixture f(Dialogs::Real);
    ModalScript user;
    TWndGfxEdit* editor = NewEditor(f, f.main->ViewEditor1);
    editor->newDocument(VgaView);
    const PaletteModel before = *editor->document().view.palette;
    user.then(On<TWndPalEdit>([](TWndPalEdit* d) {
      d->btnSave->click();
      d->btnCancel->click();
    }));
    user.choose(file);
    editor->ChangePalette1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    // Another program changes entry 3; loading the file brings the change, OK takes it.
    QFile gpl(file);
    QVERIFY(gpl.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(gpl.readAll());
    gpl.close();
    text.replace(QRegularExpression("^[^\n]*\tIndex 3( [^\n]*)?$", QRegularExpression::MultilineOption),
                 "250 251 252\tIndex 3 (unused)");
    QVERIFY(text.contains("250 251 252"));
    QVERIFY(gpl.open(QIODevice::WriteOnly | QIODevice::Truncate));
    gpl.write(text.toUtf8());
    gpl.close();
    user.then(On<TWndPalEdit>([](TWndPalEdit* d) {
      d->btnLoad->click();
      d->selectEntry(3);
      QCOMPARE(d->Label4->text(), QString("250"));
      d->btnOk->click();
    }));
    user.choose(file);
    editor->ChangePalette1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    PaletteModel expected = before;
    expected.entries[3] = {0, 250, 251, 252};
    QCOMPARE(editor->document().view.palette->entries, expected.entries);
  }

  void theAnimatorPlaysTheLoopAndKeepsItsSpeed() {
    MainFixture f(Dialogs::Real);
    ModalScript user;
    TWndGfxEdit* editor = SmallView(f);
    editor->addCel(AddAt::End);
    editor->addCel(AddAt::End);
    QList<int> frames;
    user.then(On<TDlgViewAni>([&frames](TDlgViewAni* d) {
      QVERIFY(d->playing());
      QCOMPARE(d->interval(), 200);  // speed 2 when first opened
      QCOMPARE(d->Label1->text(), QString("Loop:0  Cel:0"));
      QCOMPARE(d->TrackBar1->maximum(), 2);
      QCOMPARE(d->TrackBar1->value(), 1);  // points at the next frame
      QObject::connect(d, &TDlgViewAni::frameShown, d, [&frames](int cel) { frames << cel; });
      d->TrackBar2->setValue(1);
      QCOMPARE(d->interval(), 100);
      QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 4, 2000);
      // The slider shows the frame chosen at once.
      d->ToolButton2->click();  // pause
      QVERIFY(!d->playing());
      const int chosen = (d->TrackBar1->value() + 1) % 3;
      d->TrackBar1->setValue(chosen);
      QCOMPARE(frames.last(), chosen);
      QCOMPARE(d->Label1->text(), QString("Loop:0  Cel:%1").arg(chosen));
      QCOMPARE(d->TrackBar1->value(), (chosen + 1) % 3);
      d->ToolButton3->click();  // stop
      QVERIFY(!d->ToolButton2->isEnabled());
      d->reject();
    }));
    editor->Animate1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    for (int i = 1; i < 4; ++i) QCOMPARE(frames[i], (frames[i - 1] + 1) % 3);
    QCOMPARE(editor->animationSpeed(), 1);
    // The next opening starts at the speed chosen.
    user.then(On<TDlgViewAni>([](TDlgViewAni* d) {
      QCOMPARE(d->TrackBar2->value(), 1);
      QCOMPARE(d->interval(), 100);
      d->reject();
    }));
    editor->Animate1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
  }

  void theFontTesterMovesThePenByEachCharacter() {
    MainFixture f(Dialogs::Real);
    ModalScript user;
    TWndGfxEdit* editor = NewEditor(f, f.main->FontEditor1);
    // "A" is 5 wide and the space 4 in a new font; the code 200 is past its 128 characters.
    user.then(On<TDlgFontTest>([](TDlgFontTest* d) {
      QCOMPARE(d->size(), QSize(560, 2 * 8 + 54));
      QCOMPARE(d->Image1->pixmap().size(), QSize(540, 16));
      QTest::keyClicks(d, "AA A");
      QCOMPARE(d->strip().penX, 19);
      QTest::keyClicks(d, QString(QChar(200)));
      QCOMPARE(d->strip().penX, 19);
      d->btnClose->click();
    }));
    user.press(QMessageBox::Ok);
    editor->FontTester1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY2(user.seen.value(1).contains("Character out of range!"), qPrintable(user.seen.join('\n')));
  }

  void theFontTableFollowsTheWindowsWidth() {
    MainFixture f(Dialogs::Real);
    ModalScript user;
    TWndGfxEdit* editor = NewEditor(f, f.main->FontEditor1);
    user.then(On<TDlgViewFont>([](TDlgViewFont* d) {
      QCOMPARE(d->windowTitle(), QString("View Font"));
      QVERIFY(d->windowFlags() & Qt::WindowStaysOnTopHint);
      const int before = d->imgFont->pixmap().width();
      QCOMPARE(before, (d->sbFont->width() - 20) / 2 * 2);
      d->resize(d->width() + 100, d->height());
      QTRY_COMPARE(d->imgFont->pixmap().width(), (d->sbFont->width() - 20) / 2 * 2);
      QVERIFY(d->imgFont->pixmap().width() > before);
      d->reject();
    }));
    QCOMPARE(editor->ViewFontTable1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    editor->ViewFontTable1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
  }

  void theViewPreviewOffersPng() {
    RealGame g(true);
    QVERIFY(g.ok);
    test::TempDir out;
    ModalScript user;
    g.select(RtView, 2);
    user.choose(Path(out.path() / "cel.png"));
    g.explorer->preview()->viewPage->btnToBmp->click();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(QImage(Path(out.path() / "cel.png"), "PNG").size(), QSize(7, 2));
  }
};

KESTRANE_APP_TEST(GfxDialogsTest);

}  // namespace kestrane::apptest

#include "test_gfx_dialogs.moc"
