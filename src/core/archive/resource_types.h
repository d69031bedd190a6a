#pragma once
// The closed list of resource types and everything the rest of the system reads from it:
// names, plurals, map bytes, descriptions and file filters; resource names; the identifier and
// location word packing. How the windows show a type (icons, editors, preview pages) is the
// application's.
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrane {

// Types 0..27 occur in maps; 28 and 29 are pseudo-types of the user interface.
enum ResourceType : int {
  RtView = 0, RtPic = 1, RtScript = 2, RtText = 3, RtSound = 4, RtMemory = 5, RtVocab = 6,
  RtFont = 7, RtCursor = 8, RtPatch = 9, RtBitmap = 10, RtPalette = 11, RtCdAudio = 12,
  RtAudio = 13, RtSync = 14, RtMessage = 15, RtMap = 16, RtHeap = 17, RtChunk = 18,
  RtAudio36 = 19, RtSync36 = 20, RtTranslation = 21, RtRobot = 22, RtVmd = 23, RtDuck = 24,
  RtClut = 25, RtTarga = 26, RtZzz = 27, RtScriptHeader = 28, RtGameExplorer = 29,
};
inline constexpr int kTypeCount = 30;
inline constexpr int kMapTypeCount = 28;

struct ResourceTypeInfo {
  const char* name;          // singular: stem of display and file names
  const char* plural;        // label of the type's node in the explorer tree
  uint8_t mapByte;           // 0x80 + type in later map and volume headers; 0 for pseudo-types
  const char* description;   // shown as "The game's " + description + "."
  const char* filter;        // file-dialog filter for stand-alone files ("" when none)
};

// The row of a type 0..29; anything else is a programming error (asserted).
const ResourceTypeInfo& TypeInfo(int type);
bool IsValidType(int type);

// The filter listing every SCI0 stand-alone type, for the Add and Extract dialogs.
extern const char* const kAllResourcesFilter;

// "%s.%03d" from the type's singular name: View.012, Pic.000, View.1000.
std::string ResourceName(int type, int number);

// The type among 0..28 whose singular name equals text exactly (case-sensitive), or -1.
int TypeFromName(std::string_view text);

// SCI0 identifier word: type in the top 5 bits, number in the low 11.
inline constexpr uint16_t PackIdentifier(int type, int number) {
  return uint16_t((type << 11) | (number & 0x7FF));
}
inline constexpr int IdentifierType(uint16_t id) { return id >> 11; }
inline constexpr int IdentifierNumber(uint16_t id) { return id & 0x7FF; }

// SCI0 location word: volume in the top 6 bits, offset in the low 26 (standard form), or
// volume in the top 4 bits and offset in the low 24 (compact form).
inline constexpr uint32_t PackLocation(int volume, uint32_t offset) {
  return (uint32_t(volume) << 26) | (offset & 0x3FFFFFF);
}
struct Location {
  int volume;
  uint32_t offset;
};
inline constexpr Location UnpackLocation(uint32_t word, bool compact) {
  return compact ? Location{int(word >> 28), word & 0xFFFFFF} : Location{int(word >> 26), word & 0x3FFFFFF};
}

}  // namespace kestrane
