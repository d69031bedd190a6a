// TWndGfxEdit: New, Open, Save and Save As.
#include "app/common/editor_services.h"
#include "app/common/gui_host.h"
#include "app/common/user_prompts.h"
#include "app/gfxedit/Gfxedit.h"
#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"

namespace kestrane {

namespace {
constexpr int kMaxPath = 1024;

// The status a save leaves, in place of whatever another window said last.
const char* SavedStatus(RasterKind kind) {
  switch (kind) {
    case RasterKind::View: return "View saved.";
    case RasterKind::Font: return "Font saved.";
    case RasterKind::Cursor: return "Cursor saved.";
  }
  return "Saved.";
}
}  // namespace

int TWndGfxEdit::readingFormat(ByteSpan body, int format) const {
  // In a game the game names the view format. With none, a view tells EGA from VGA itself by
  // the high byte of its loop count (0x00 or 0x80); other formats and bytes keep `format`.
  if (m_kind != RasterKind::View || m_services.openGame() || (format != EgaView && format != VgaView) ||
      body.size() < 2)
    return format;
  return body[1] == 0x80 ? VgaView : body[1] == 0 ? EgaView : format;
}

void TWndGfxEdit::newDocument(int format) {
  m_newFormat = format;
  New1Click();
  m_newFormat = 0;
}

void TWndGfxEdit::clearModel() { takeDocument(NewRasterDocument(m_kind, m_newFormat ? m_newFormat : m_doc.format)); }

bool TWndGfxEdit::loadFile(const QString& path, const Bytes& bytes) {
  const int type = record()->typeRow;
  if (bytes.size() < 2 || bytes[0] != (0x80 | type) || bytes[1] != (type >> 8)) {
    host().report(MessageKind::Error, "The file your are trying to open, " + path.toStdString() +
                                          ", is not a valid SCI " + TypeInfo(type).name +
                                          " resource, or does not contain a valid header");
    return false;
  }
  if (path.size() > kMaxPath) {
    host().report(MessageKind::Error, "The file path is too long!");
    return false;
  }
  const ByteSpan body = ByteSpan(bytes).subspan(2);
  std::optional<RasterDocument> document = DecodeRasterDocument(m_kind, readingFormat(body, m_doc.format), body);
  if (!document) {
    host().report(MessageKind::Error, "The file " + path.toStdString() + " does not hold a " + TypeInfo(type).name +
                                          " this editor can read.");
    return false;
  }
  takeDocument(std::move(*document));
  return true;
}

bool TWndGfxEdit::Save1Click() {
  commitSelection();
  if (!m_toGame && record()->fileName.isEmpty()) return SaveAs1Click();
  const std::optional<Bytes> body = EncodeRasterDocument(m_doc, host());
  if (!body) {
    host().report(MessageKind::Error, "An error occured while saving the resource");
    return false;
  }
  return writeToTarget(*body, MakeStandalone(record()->typeRow, *body), SavedStatus(m_kind));
}

bool TWndGfxEdit::SaveAs1Click() { return saveAsFile(TypeInfo(record()->typeRow).filter); }

}  // namespace kestrane
