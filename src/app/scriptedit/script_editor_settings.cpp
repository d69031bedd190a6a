/*
 * Converts the shared editor settings to and from the settings store, and the highlighter
 * attributes to and from their stored byte records. The option set is stored as four little-endian
 * bytes, and each attribute as a twelve-byte record of two colours and a style byte. The reference
 * pane's parts are not written to the store: WriteScriptEditorSettings keeps them in a variable
 * that lasts for the run, and ReadScriptEditorSettings hands that value back.
 */
#include "app/scriptedit/script_editor_settings.h"

#include <QFontDatabase>

#include "app/shell/Config.h"

namespace kestrane {

namespace {

// The reference pane's parts are remembered while the program runs.
int g_referenceParts = kClassReferencePart | kKernelReferencePart;

// Little-endian: bytes 0x12, 0x01 give 0x0112. Missing high bytes count as zero, bytes past the
// fourth are ignored, and empty data gives 0.
uint32_t OptionBits(const QByteArray& stored) {
  uint32_t bits = 0;
  for (int i = 0; i < 4 && i < stored.size(); ++i) bits |= uint32_t(uint8_t(stored[i])) << (8 * i);
  return bits;
}

QByteArray StoredOptions(uint32_t bits) {
  QByteArray stored(4, '\0');
  // Always four bytes, lowest first, so OptionBits reads back the same value.
  for (int i = 0; i < 4; ++i) stored[i] = char((bits >> (8 * i)) & 0xFF);
  return stored;
}

// Four bytes of foreground, four of background, one style byte and three zero bytes.
constexpr int kRecordSize = 12;

void PutColour(QByteArray& out, const QColor& c) {
  // Red, green, blue, then a zero byte, so the four bytes read as a little-endian value are
  // 0x00BBGGRR; alpha is not stored.
  out.append(char(c.red())).append(char(c.green())).append(char(c.blue())).append('\0');
}

QColor ColourAt(const QByteArray& data, int at) {
  // Reads three bytes at `at` without checking their bounds; DecodeHighlights checks the whole
  // size before calling it.
  return QColor(uint8_t(data[at]), uint8_t(data[at + 1]), uint8_t(data[at + 2]));
}

}  // namespace

QByteArray EncodeHighlights(const SciAttributes& attributes) {
  QByteArray out;
  for (const SynAttribute& a : attributes) {
    PutColour(out, a.foreground);
    PutColour(out, a.background);
    // Style bits: 1 bold, 2 italic, 4 underline.
    out.append(char((a.bold ? 1 : 0) | (a.italic ? 2 : 0) | (a.underline ? 4 : 0)));
    out.append(3, '\0');
  }
  return out;
}

std::optional<SciAttributes> DecodeHighlights(const QByteArray& stored, SciAttributes attributes) {
  // Anything but exactly one record per attribute is refused whole, so a partial record set never
  // half-applies. The padding bytes are not read.
  if (stored.size() != kRecordSize * kSciAttributeCount) return std::nullopt;
  for (int i = 0; i < kSciAttributeCount; ++i) {
    const int at = i * kRecordSize;
    SynAttribute& a = attributes[size_t(i)];
    a.foreground = ColourAt(stored, at);
    a.background = ColourAt(stored, at + 4);
    const uint8_t style = uint8_t(stored[at + 8]);
    a.bold = style & 1;
    a.italic = style & 2;
    a.underline = style & 4;
  }
  return attributes;
}

ScriptEditorSettings ReadScriptEditorSettings(const sCONFIG& config) {
  ScriptEditorSettings s;
  // The system fixed-width font is the base; a stored family replaces it, and a stored size is
  // used only when positive.
  s.font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (config.shFontName) {
    s.font.setFamily(*config.shFontName);
    if (config.shFontSize > 0) s.font.setPointSize(config.shFontSize);
  }
  // Without a stored gutter width, all three gutter fields keep their struct defaults.
  if (config.shGutterWidth) {
    s.gutterWidth = *config.shGutterWidth;
    s.lineNumbers = config.shGutterShowLineNumbers != 0;
    s.gutterVisible = config.shGutterVisible;
  }
  s.tabWidth = config.shTabWidth;
  s.extraLineSpacing = config.shExtraLineSpacing;
  s.options = OptionBits(config.shOptions);
  s.referenceParts = g_referenceParts;
  s.referenceVisible = config.shCodeReferenceVisible;
  return s;
}

void WriteScriptEditorSettings(const ScriptEditorSettings& s, sCONFIG& config) {
  config.shFontName = s.font.family();
  // pointSize() is -1 for a font sized in pixels; on reading, a size that is not positive is
  // skipped.
  config.shFontSize = s.font.pointSize();
  config.shGutterWidth = s.gutterWidth;
  config.shGutterShowLineNumbers = s.lineNumbers ? 1 : 0;
  config.shGutterVisible = s.gutterVisible;
  config.shTabWidth = s.tabWidth;
  config.shExtraLineSpacing = s.extraLineSpacing;
  config.shOptions = StoredOptions(s.options);
  g_referenceParts = s.referenceParts;
  config.shCodeReferenceVisible = s.referenceVisible;
}

}  // namespace kestrane
