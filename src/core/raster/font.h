#pragma once
// Font resources: a header (font word, slot count, line height), one offset per character
// slot (0 = no character), and per character its width, height and rows of 1-bit pixels,
// leftmost pixel in the most significant bit, each row starting on a fresh byte.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/bytes.h"
#include "core/host.h"

namespace kestrane {

struct FontChar {
  uint16_t charIndex = 0;
  uint8_t width = 0;
  uint8_t height = 0;
  Bytes pixels;  // width * height bytes, 0 background, 1 ink
};

struct FontModel {
  uint16_t fontWord = 0;  // the first word of the body, carried through unchanged
  uint16_t charCount = 0; // character slots
  uint16_t lineHeight = 0;
  std::vector<FontChar> chars;  // slots that have a character, in slot order
};

// Decodes a font body; nothing when the header, the offset table or a character record does
// not fit inside the body.
std::optional<FontModel> DecodeFont(ByteSpan body);

// Encodes a font, characters laid out in list order. Reports and returns nothing when a
// character's slot is outside the table or taken twice, when its pixels do not match its size,
// or when the body would pass 64000 bytes.
std::optional<Bytes> EncodeFont(const FontModel& font, Host& host);

// The character in that slot, or null.
const FontChar* FindChar(const FontModel& font, int index);
FontChar* FindChar(FontModel& font, int index);

}  // namespace kestrane
