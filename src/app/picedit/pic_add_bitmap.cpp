// TWndPicEdit: Add Bitmap, which lays a PNG or BMP image over the visual screen of a VGA
// picture and writes the result as the picture's embedded bitmap with its palette.
#include <QPainter>

#include "app/common/gui_host.h"
#include "app/picedit/Picedit.h"
#include "app/picedit/pic_display.h"
#include "core/pictures/pic_bitmap_import.h"

namespace kestrane {

namespace {
constexpr const char* kImageFilter = "Images (*.png *.bmp)|*.png;*.bmp|All Files (*.*)|*.*";
}  // namespace

void TWndPicEdit::AddBitmap1Click() {
  const QImage image = chooseImage("Add Bitmap", kImageFilter);
  if (!image.isNull()) addBitmap(image);
}

void TWndPicEdit::addBitmap(const QImage& image) {
  endCommand();
  // The whole screen is embedded: the visual screen as it stands, the image over its top left.
  QImage screen = ScreenImage(render(), PicScreen::Visual);
  QPainter(&screen).drawImage(0, 0, image);
  std::vector<uint32_t> pixels;
  pixels.reserve(size_t(kScreenSize));
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) pixels.push_back(screen.pixel(x, y) & 0x00FFFFFFu);
  host().status("Converting 24 bit bitmap to 8 bit...");
  const ReducedImage reduced = ReduceColours(std::move(pixels));
  if (insertBytes(BitmapImportCommands(reduced), "Add Bitmap"))
    host().status(("Done! Depth=" + std::to_string(reduced.colours.size())));
}

}  // namespace kestrane
