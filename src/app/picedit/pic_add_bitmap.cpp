// TWndPicEdit: Add Bitmap, which lays a PNG or BMP image over the visual screen of a VGA
// picture in the import dialog and writes the reduced screen as the picture's embedded bitmap
// with its palette, one undo step.
#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "app/picedit/Impbitmap.h"
#include "app/picedit/Picedit.h"
#include "app/picedit/pic_display.h"

namespace kestrane {

namespace {
constexpr const char* kImageFilter = "Bitmaps (*.bmp, *.png)|*.bmp;*.png|All Files (*.*)|*.*";
}  // namespace

void TWndPicEdit::AddBitmap1Click() {
  endCommand();
  TDlgImpBitmap dialog(this, ScreenImage(render(), PicScreen::Visual),
                       {[this] { return chooseImage("Select Bitmap", kImageFilter); }, [this] { return clipboardImage(); }});
  if (m_services.prompts().runModal(dialog) != QDialog::Accepted || !dialog.result()) return;
  if (insertBytes(BitmapImportCommands(*dialog.result()), "Add Bitmap"))
    host().status("Done! Depth=" + std::to_string(dialog.result()->colours.size()));
}

}  // namespace kestrane
