/*
 * Names picture opcodes and extension sub-opcodes for display. The extension names depend on the
 * format because Sci1Vga and Amiga use some sub-opcodes for bitmaps, palettes and priority bars.
 */
#include "core/pictures/command_names.h"

namespace kestrane {

const char* CommandName(uint8_t opcode) {
  static const char* const kNames[16] = {
      "Visual Set", "Visual Off", "Priority Set", "Priority Off", "Short Pen", "Short Line",
      "Line", "Tiny Line", "Fill", "Change Pattern", "Abs Pen", "Control Set",
      "Control Off", "Short Pen", "Ext", "End of Pic",
  };
  // Indexing by the low nibble maps any byte to one of the sixteen names: 0xF6 and a stray
  // argument byte 0x06 are both "Line".
  return kNames[opcode & 0x0F];
}

std::string ExtensionName(uint8_t sub, PicFormat format) {
  const bool vga = format == PicFormat::Sci1Vga;
  const bool vgaOrAmiga = vga || format == PicFormat::Amiga;
  // Sci1Vga gets its own names for sub-opcodes 0x02 and 0x04, and both Sci1Vga and Amiga rename
  // the set-palette sub-opcode, matching the data the parser takes for them.
  switch (sub) {
    case PicExt::SetPaletteEntries: return "Set Palette Entries:";
    case PicExt::SetPalette: return vgaOrAmiga ? "Draw Visual Bitmap" : "Set Palette (";
    case PicExt::Mono0: return vga ? "Set Palette" : "Mono #0";
    case PicExt::Mono1: return "Mono #1";
    case PicExt::Mono2: return vga ? "Set Priority Bars" : "Mono #2";
    case PicExt::Mono3: return "Mono #3";
    case PicExt::Mono4: return "Mono #4";
    case PicExt::EmbeddedView: return "Embedded View";
    case PicExt::PriorityBars: return "Set Priority Bars";
    default: return "";
  }
}

}  // namespace kestrane
