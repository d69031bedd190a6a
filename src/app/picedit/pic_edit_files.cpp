// TWndPicEdit: new and opened pictures, Save, Save As, the clipboard and the tracing image.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProgressDialog>
#include <QScopedValueRollback>

#include "app/common/editor_flags.h"
#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "app/picedit/Picedit.h"
#include "app/picedit/pic_display.h"
#include "core/archive/game.h"
#include "core/pictures/new_picture.h"
#include "core/pictures/picture_file.h"

namespace kestrane {

namespace {

// Label and pattern pairs separated by '|', handed to the prompts' open-file chooser.
constexpr const char* kBitmapFilter = "Bitmaps (*.bmp)|*.bmp|PNG Images (*.png)|*.png|All Files (*.*)|*.*";

// The 320 x 190 image as 32-bit pixels, row by row under a "Please Wait..." window.
QImage ConvertTracing(const QImage& fitted, QWidget* parent) {
  // The bar runs from 0 to the screen height and steps once per row. There is no cancel button, so
  // the loop always finishes.
  QProgressDialog wait("Processing...", QString(), 0, kScreenHeight, parent);
  wait.setObjectName("dlgWait");
  wait.setWindowTitle("Please Wait...");
  wait.setCancelButton(nullptr);
  wait.setWindowModality(Qt::NonModal);
  wait.show();
  QImage tracing(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
  for (int y = 0; y < kScreenHeight; ++y) {
    // The copy is made into Format_RGB32 because ScreenImage reads the tracing image's scan lines
    // directly as QRgb.
    for (int x = 0; x < kScreenWidth; ++x) tracing.setPixel(x, y, fitted.pixel(x, y));
    wait.setValue(y + 1);
    // Lets the wait window repaint, but user input is excluded so no click reaches the editor
    // mid-conversion.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  return tracing;
}

}  // namespace

// Going through replacePicture also clears the undo history and marks the record unmodified.
void TWndPicEdit::clearModel() { replacePicture(NewPictureStream()); }

bool TWndPicEdit::loadFile(const QString& path, const Bytes& bytes) {
  // Returns false when the bytes do not parse, leaving the current picture in place.
  const std::optional<Bytes> stream = ParsePictureFile(bytes, QFileInfo(path).fileName().toStdString(), host());
  return stream && replacePicture(*stream);
}

bool TWndPicEdit::replacePicture(const Bytes& stream) {
  // While m_busy is set, canvasPress and canvasMove ignore the mouse; the rollback restores it on
  // every return path.
  const QScopedValueRollback busy(m_busy, true);
  // An empty body has no end marker to draw up to: it edits as a picture of only 0xFF.
  std::optional<Picture> picture =
      CreatePicture(stream.empty() ? Bytes{PicOp::End} : stream, PicEditMode::Editor, m_picture.format, host());
  if (!picture) return false;
  m_picture = std::move(*picture);
  // The old undo steps splice the previous stream, so they cannot apply to the new one.
  m_undo.clear();
  // Drops any half-made command and its rubber band.
  endCommand();
  refresh();
  SetModified(record(), false);
  return true;
}

bool TWndPicEdit::Save1Click() {
  // Saving to a file with no file name yet falls through to Save As.
  if (!m_toGame && record()->fileName.isEmpty()) return SaveAs1Click();
  const QScopedValueRollback busy(m_busy, true);
  return writeToTarget(m_picture.data, PictureFileBytes(m_picture.data), "Picture saved.");
}

bool TWndPicEdit::SaveAs1Click() { return saveAsFile(kPicFilter); }

void TWndPicEdit::Copy1Click() {
  // Copies the current screen without the tracing overlay, since no tracing image is passed.
  QApplication::clipboard()->setImage(ScreenImage(render(), PicScreen(m_screen)));
}

void TWndPicEdit::PasteTracing1Click() { setTracingImage(clipboardImage()); }

QImage TWndPicEdit::clipboardImage() {
  const QImage image = QApplication::clipboard()->image();
  if (image.isNull()) {
    QApplication::beep();
    // The null image is still returned, and setTracingImage rejects it.
    host().report(MessageKind::Error, "Clipboard does not contain a valid Bitmap!");
  }
  return image;
}

QImage TWndPicEdit::chooseImage(const QString& title, const char* filter) {
  const QStringList chosen = m_services.prompts().chooseOpenFiles(this, title, {}, filter, false);
  // An empty image means the chooser was cancelled.
  if (chosen.isEmpty()) return {};
  const QImage image(chosen.front());
  if (image.isNull()) {
    QApplication::beep();
    host().report(MessageKind::Error, ("Unable to read the image " + chosen.front() + ".").toStdString());
  }
  return image;
}

void TWndPicEdit::LoadTracing1Click() { setTracingImage(chooseImage("Load Tracing Image", kBitmapFilter)); }

bool TWndPicEdit::setTracingImage(const QImage& image) {
  if (image.isNull()) return false;
  QImage fitted;
  // An image of exactly the screen size is used as it is. Otherwise, choosing Yes stretches it to
  // fit, ignoring its aspect ratio.
  if (image.size() == QSize(kScreenWidth, kScreenHeight)) {
    fitted = image;
  } else if (host().reportTitled(MessageKind::Message | MessageKind::YesNo,
                                 "The bitmap's dimensions do not match the picture's (320x190). Would it to be scaled?",
                                 "Scale The Picture?") == Button::Yes) {
    fitted = image.scaled(kScreenWidth, kScreenHeight);
  } else {
    // Unscaled at the top left, cropped, on white.
    fitted = QImage(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    fitted.fill(Qt::white);
    // The temporary painter finishes drawing at the end of this statement, before fitted is
    // converted.
    QPainter(&fitted).drawImage(0, 0, image);
  }
  // The converted copy replaces any earlier tracing image, and checking Show Tracing makes it
  // appear at once.
  m_tracing = ConvertTracing(fitted, this);
  ShowTracing1->setChecked(true);
  repaintCanvas();
  return true;
}

void TWndPicEdit::ShowTracing1Click() {
  // With no tracing image, the toggle is undone and the load dialog is offered; a successful load
  // checks it again.
  if (m_tracing.isNull()) {
    ShowTracing1->setChecked(false);
    LoadTracing1Click();
    return;
  }
  repaintCanvas();
}

void TWndPicEdit::ShowBars1Click() { repaintCanvas(); }

}  // namespace kestrane
