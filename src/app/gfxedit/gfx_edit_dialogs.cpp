// TWndGfxEdit: the windows it opens on its document: the cel export and the animator of a
// view, the palette editor of a VGA view's palette, the font table and the font tester.
#include "app/common/editor_services.h"
#include "app/common/user_prompts.h"
#include "app/gfxedit/Gfxedit.h"
#include "app/gfxedit/gfx_export_cels.h"
#include "app/gfxedit/gfx_font_table.h"
#include "app/gfxedit/gfx_font_tester.h"
#include "app/gfxedit/gfx_palette_editor.h"
#include "app/gfxedit/gfx_view_animator.h"

namespace kestrane {

void TWndGfxEdit::exportCels() {
  commitSelection();
  TDlgExpCels dialog(this, m_doc.view, m_item.loop, m_services.prompts(), host());
  m_services.prompts().runModal(dialog);
}

void TWndGfxEdit::animate() {
  commitSelection();
  TDlgViewAni dialog(this, m_doc.view, m_item.loop, m_animationSpeed);
  m_services.prompts().runModal(dialog);
}

void TWndGfxEdit::changePalette() {
  if (!m_doc.view.palette) return;
  TWndPalEdit dialog(this, *m_doc.view.palette, m_services.prompts(), host());
  if (m_services.prompts().runModal(dialog) != QDialog::Accepted) return;
  commitSelection();
  PaletteModel& palette = *m_doc.view.palette;
  palette.entries = dialog.palette().entries;
  palette.embedded = dialog.palette().embedded;
  FinishPalette(palette);
  m_colours = DocumentColours(m_doc);
  refreshColours();
  markModified();
  m_stripStale = true;
  showCanvas();
  refreshPanel();
  followItemInStrip(true);
}

void TWndGfxEdit::viewFontTable() {
  commitSelection();
  TDlgViewFont dialog(this, m_doc.font);
  m_services.prompts().runModal(dialog);
}

void TWndGfxEdit::testFont() {
  commitSelection();
  TDlgFontTest dialog(this, m_doc.font, host());
  m_services.prompts().runModal(dialog);
}

}  // namespace kestrane
