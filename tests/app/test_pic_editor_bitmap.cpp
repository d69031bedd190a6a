// Add Bitmap in the picture editor of a VGA game, through the real import dialog: a BMP file, a
// PNG file or the clipboard's image is laid over the screen, dragged into place and embedded;
// the picture then shows exactly the composed screen, and one undo takes it all back.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/picedit/Impbitmap.h"
#include "app/picedit/Piccolour.h"
#include "app/picedit/Picedit.h"
#include "app/picedit/pic_display.h"
#include "builder/game_builder.h"
#include "core/archive/resource_types.h"
#include "editor_test_support.h"
#include "modal_script.h"
#include "support/vga_samples.h"

namespace kestrane::apptest {

namespace {

// A VGA game whose picture 1 sets a palette and draws a 12 x 3 cel at its top left.
struct VgaGame {
  VgaGame() {
    test::GameBuilder builder(test::MapLayout::Sci1Six);
    Bytes runs = {0x24};  // 36 literal pixels
    for (uint8_t i = 0; i < 36; ++i) runs.push_back(uint8_t(100 + i % 12));
    builder.add(RtPic, 1, test::BuildVgaPicture({}, {12, 0, 3, 0, 0xFE, 0, 0}, runs, {0xFF}));
    builder.write(dir.path());
    ok = f.main->OpenGameAt(QString::fromStdString(dir.path().string()));
  }
  TWndPicEdit* editPicture() {
    f.main->explorer()->SelectEntry(f.main->game().catalogue().FindEntry(RtPic, 1, -1, -1));
    f.main->explorer()->EditClick();
    return NewestEditor<TWndPicEdit>(*f.main);
  }
  test::TempDir dir;
  MainFixture f{Dialogs::Real};
  bool ok = false;
};

// 40 x 20 pixels in 120 colours, few enough to be kept exactly beside the picture's own.
QImage Bitmap() {
  QImage image(40, 20, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(8 * (x % 10), 100 + 50 * (y % 3), 7 * (x / 10)));
  return image;
}

QByteArray Raw(const Bytes& bytes) { return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())); }

// Presses the left button at `from` on the dialog's preview, drags to `to` and lets go.
void Drag(TDlgImpBitmap* dialog, QPoint from, QPoint to) {
  QTest::mousePress(dialog->Image1, Qt::LeftButton, {}, from);
  QTest::mouseMove(dialog->Image1, to);
  QTest::mouseRelease(dialog->Image1, Qt::LeftButton, {}, to);
}

}  // namespace

class PicEditorBitmapTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { ResetSettings(); }

  void addBitmapEmbedsTheComposedScreen_data() {
    QTest::addColumn<QString>("source");
    QTest::newRow("bmp file") << "bitmap.bmp";
    QTest::newRow("png file") << "bitmap.png";
    QTest::newRow("clipboard") << "";
  }
  void addBitmapEmbedsTheComposedScreen() {
    QFETCH(QString, source);
    VgaGame g;
    QVERIFY2(g.ok, qPrintable(g.f.reports.join('|')));
    TWndPicEdit* editor = g.editPicture();
    QVERIFY(editor);
    QVERIFY(editor->AddBitmap1->isEnabled());
    const Bytes before = editor->picture().data;
    const int position = editor->picture().position;
    const QImage screenBefore = ScreenImage(editor->render(), PicScreen::Visual).convertToFormat(QImage::Format_RGB32);
    const QImage bitmap = Bitmap();
    const QString path = QString::fromStdString((g.dir.path() / source.toStdString()).string());
    if (source.isEmpty()) QApplication::clipboard()->setImage(bitmap);
    else QVERIFY(bitmap.save(path));

    QPoint placed;
    QImage shown;
    ModalScript user;
    user.then([&](QWidget* modal) {
      auto* dialog = qobject_cast<TDlgImpBitmap*>(modal);
      if (!dialog) return;
      (source.isEmpty() ? dialog->btnPasteBitmap : dialog->btnSelectBitmap)->click();
      // A press beside the bitmap moves nothing; one on it drags it 10 right and 5 down.
      Drag(dialog, {60, 60}, {90, 90});
      Drag(dialog, {39, 19}, {49, 24});
      placed = dialog->bitmapPosition();
      shown = dialog->Image1->image();
      dialog->btnOK->click();
    });
    if (!source.isEmpty()) user.choose(path);
    editor->AddBitmap1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QCOMPARE(placed, QPoint(10, 5));

    QImage expected = screenBefore;
    QPainter(&expected).drawImage(10, 5, bitmap);
    QCOMPARE(shown, expected);
    // Fewer than 191 colours: the picture shows the composed screen exactly.
    QCOMPARE(ScreenImage(editor->render(), PicScreen::Visual).convertToFormat(QImage::Format_RGB32), expected);

    // The bitmap command (320 x 190 at 0, 0) and the palette command went in at the position.
    const QByteArray data = Raw(editor->picture().data);
    QCOMPARE(data.left(position), Raw(before).left(position));
    QCOMPARE(data.mid(position, 2), QByteArray::fromHex("fe01"));
    QCOMPARE(data.mid(position + 7, 4), QByteArray::fromHex("4001be00"));
    const int size = uint8_t(data[position + 5]) | uint8_t(data[position + 6]) << 8;
    QCOMPARE(data.mid(position + 7 + size, 2), QByteArray::fromHex("fe02"));
    QCOMPARE(data.mid(position + 7 + size + 2 + 1284), Raw(before).mid(position));
    QVERIFY(editor->record()->modified());

    editor->undoStack().undo();
    QCOMPARE(Raw(editor->picture().data), Raw(before));
  }

  void cancelLeavesThePictureAlone() {
    VgaGame g;
    QVERIFY(g.ok);
    TWndPicEdit* editor = g.editPicture();
    QVERIFY(editor);
    const Bytes before = editor->picture().data;
    QApplication::clipboard()->setImage(Bitmap());
    ModalScript user;
    user.then([](QWidget* modal) {
      if (auto* dialog = qobject_cast<TDlgImpBitmap*>(modal)) {
        dialog->btnPasteBitmap->click();
        dialog->btnCancel->click();
      }
    });
    editor->AddBitmap1->trigger();
    QVERIFY(user.finished());
    QCOMPARE(Raw(editor->picture().data), Raw(before));
    QVERIFY(!editor->record()->modified());
  }

  void pastingWithoutAnImageSaysSo() {
    VgaGame g;
    QVERIFY(g.ok);
    TWndPicEdit* editor = g.editPicture();
    QVERIFY(editor);
    QApplication::clipboard()->setText("no image");
    ModalScript user;
    user.then([](QWidget* modal) {
      if (auto* dialog = qobject_cast<TDlgImpBitmap*>(modal)) {
        dialog->btnPasteBitmap->click();
        dialog->btnCancel->click();
      }
    });
    user.press(QMessageBox::Ok);
    editor->AddBitmap1->trigger();
    QVERIFY2(user.finished(), qPrintable(user.seen.join('\n')));
    QVERIFY(user.seen.join('\n').contains("Clipboard does not contain a valid Bitmap!"));
  }
};

KESTRANE_APP_TEST(PicEditorBitmapTest);

}  // namespace kestrane::apptest

#include "test_pic_editor_bitmap.moc"
