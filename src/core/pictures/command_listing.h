#pragma once
// The command listing of the history dialog and the command bar: one line per command, such
// as "00B1: Line (10,10)(20,15)".
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/pictures/pic_format.h"

namespace kestrane {

struct ListedCommand {
  size_t offset = 0;
  std::string name;       // "Line", "Ext", ...
  std::string arguments;  // "(10,10)(20,15)", "0:0F", "Set Palette (2)", or empty
  // "%04X: " + name + " " + arguments.
  std::string text() const;
};

struct CommandListing {
  std::vector<ListedCommand> commands;
  // Sci1Vga: the y values of the last 0xFE 0x04 listed, which become the picture's bars.
  std::optional<std::array<uint16_t, kPriorityBarCount>> priorityBars;
};

// Lists the commands that start before `length` - 1 (the final 0xFF is not listed), walking
// from offset 0 with pattern flags 0. A command cut short by the end of the stream is listed
// with the arguments it has.
CommandListing ListCommands(ByteSpan stream, size_t length, PicFormat format);

}  // namespace kestrane
