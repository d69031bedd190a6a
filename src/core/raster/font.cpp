/*
 * Decodes and encodes font bodies. DecodeFont reads the header and offset table and hands each
 * non-zero offset to ReadChar, which unpacks the 1-bit rows into one byte per pixel. EncodeFont
 * first checks the model with Unwritable, then writes the header and a zeroed offset table. It
 * then appends each character's record and fills in that slot's offset as the record is added.
 */
#include "core/raster/font.h"

#include <string>

#include "core/raster/view_codec.h"

namespace kestrane {

namespace {

constexpr size_t kHeaderSize = 6;

// Bytes per pixel row, rounded up: width 9 takes 2.
size_t RowBytes(int width) { return (size_t(width) + 7) / 8; }

std::optional<FontChar> ReadChar(ByteSpan body, size_t offset, uint16_t index) {
  // An offset at or past the end, or one that leaves no room for the width and height bytes, fails
  // the whole decode.
  if (offset > body.size() || body.size() - offset < 2) return std::nullopt;
  FontChar ch;
  ch.charIndex = index;
  ch.width = body[offset];
  ch.height = body[offset + 1];
  const size_t stride = RowBytes(ch.width);
  const size_t bits = offset + 2;
  if ((body.size() - bits) < stride * ch.height) return std::nullopt;
  ch.pixels.resize(size_t(ch.width) * ch.height);
  for (size_t y = 0; y < ch.height; ++y) {
    const uint8_t* row = body.data() + bits + y * stride;
    // Example: x = 10 reads byte 1 of the row at bit 5 (mask 0x20).
    for (size_t x = 0; x < ch.width; ++x) ch.pixels[y * ch.width + x] = (row[x / 8] >> (7 - x % 8)) & 1;
  }
  return ch;
}

std::string Unwritable(const FontModel& font) {
  std::vector<bool> taken(font.charCount, false);
  for (const FontChar& ch : font.chars) {
    const std::string name = "Character " + std::to_string(ch.charIndex);
    // This check comes before `taken` is indexed, so the index stays inside the vector. The first
    // problem found is the one reported.
    if (ch.charIndex >= font.charCount) return name + " is outside the font's " + std::to_string(font.charCount) + " slots.";
    if (taken[ch.charIndex]) return name + " appears twice.";
    taken[ch.charIndex] = true;
    if (ch.pixels.size() != size_t(ch.width) * ch.height) return name + " has the wrong number of pixels.";
  }
  return {};
}

}  // namespace

std::optional<FontModel> DecodeFont(ByteSpan body) {
  if (body.size() < kHeaderSize) return std::nullopt;
  FontModel font;
  font.fontWord = Le16(body.data());
  font.charCount = Le16(body.data() + 2);
  font.lineHeight = Le16(body.data() + 4);
  // The offset table needs two bytes per slot after the 6-byte header.
  if ((body.size() - kHeaderSize) / 2 < font.charCount) return std::nullopt;
  for (uint16_t i = 0; i < font.charCount; ++i) {
    const uint16_t offset = Le16(body.data() + kHeaderSize + 2 * size_t(i));
    if (offset == 0) continue;
    auto ch = ReadChar(body, offset, i);
    if (!ch) return std::nullopt;
    font.chars.push_back(std::move(*ch));
  }
  return font;
}

std::optional<Bytes> EncodeFont(const FontModel& font, Host& host) {
  if (const std::string why = Unwritable(font); !why.empty()) {
    host.report(MessageKind::Error, why);
    return std::nullopt;
  }
  Bytes out;
  PutLe16(out, font.fontWord);
  PutLe16(out, font.charCount);
  PutLe16(out, font.lineHeight);
  out.resize(kHeaderSize + 2 * size_t(font.charCount), 0);
  for (const FontChar& ch : font.chars) {
    // Writing stops once the body has passed the limit, and the size check after the loop then
    // refuses it.
    if (out.size() > kMaxEncodedBody) break;
    // A record's offset is the body size just before its width byte is pushed.
    SetLe16(out.data() + kHeaderSize + 2 * size_t(ch.charIndex), uint32_t(out.size()));
    out.push_back(ch.width);
    out.push_back(ch.height);
    const size_t stride = RowBytes(ch.width);
    for (size_t y = 0; y < ch.height; ++y) {
      const size_t row = out.size();
      out.resize(row + stride, 0);
      for (size_t x = 0; x < ch.width; ++x)
        if (ch.pixels[y * ch.width + x] & 1) out[row + x / 8] |= uint8_t(0x80 >> (x % 8));
    }
  }
  if (out.size() > kMaxEncodedBody) {
    host.report(MessageKind::Error, "The font is too large to be saved: its data would take more than 64000 bytes.");
    return std::nullopt;
  }
  return out;
}

const FontChar* FindChar(const FontModel& font, int index) {
  for (const FontChar& ch : font.chars)
    if (ch.charIndex == index) return &ch;
  return nullptr;
}

FontChar* FindChar(FontModel& font, int index) {
  return const_cast<FontChar*>(FindChar(static_cast<const FontModel&>(font), index));
}

}  // namespace kestrane
