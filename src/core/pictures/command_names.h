#pragma once
// The names the command listing and the command bar show.
#include <cstdint>
#include <string>

#include "core/pictures/pic_format.h"

namespace kestrane {

// "Visual Set", "Line", ... "End of Pic", by opcode & 0x0F (0xF4 and 0xFD are both "Short Pen").
const char* CommandName(uint8_t opcode);

// The name of a 0xFE sub-opcode in a format: "Set Palette Entries:", "Set Palette (" (the
// listing adds the palette number and ")"), "Draw Visual Bitmap", "Mono #0" ... "Mono #4",
// "Set Palette", "Set Priority Bars", "Embedded View"; empty for sub-opcodes 0x09 and up.
std::string ExtensionName(uint8_t sub, PicFormat format);

}  // namespace kestrane
