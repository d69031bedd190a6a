/*
 * Lists a picture stream one command per line by running the shared parser with ListingSink, which
 * turns each reported part into argument text. The loop notes each command's offset and opcode
 * before parsing, then takes the sink's text, so the arguments belong to the command just parsed.
 * A Sci1Vga priority-bars extension also writes into the listing itself.
 */
#include "core/pictures/command_listing.h"

#include <algorithm>
#include <cstdio>

#include "core/pictures/command_names.h"
#include "core/pictures/command_parser.h"

namespace kestrane {
namespace {

std::string Hex2(unsigned v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02X", v & 0xFF);
  return b;
}

// Builds the argument text of one command as the parser reports its parts.
class ListingSink : public CommandSink {
 public:
  ListingSink(PicFormat format, CommandListing& listing) : m_format(format), m_listing(listing) {}

  std::string take() { return std::move(m_text); }

  void setting(uint8_t op, uint8_t arg) {
    // The argument divided by kPaletteEntries gives the palette number and the remainder the
    // entry, shown as number:entry with the entry in two hex digits.
    if (op == PicOp::VisualSet) m_text = std::to_string(arg / kPaletteEntries) + ":" + Hex2(arg % kPaletteEntries);
    else if (op == PicOp::ChangePattern) m_text = Hex2(arg & PatternFlags::StoredMask);
    else m_text = Hex2(arg);
  }
  void lineStart(PicPoint p) { point(p); }
  void lineTo(PicPoint p) { point(p); }
  void fill(PicPoint p) { point(p); }
  void pen(int, PicPoint p) { point(p); }
  // The name replaces any earlier text; palette entries or a palette number are then appended, so
  // "Set Palette (" plus "2)" lists as "Set Palette (2)".
  void extension(uint8_t sub) { m_text = ExtensionName(sub, m_format); }
  void paletteEntry(uint8_t entryCode, DitherCode code) {
    m_text += " " + std::to_string(entryCode / kPaletteEntries) + ":" + Hex2(entryCode % kPaletteEntries) + "(" +
              Hex2(code) + ")";
  }
  void setPalette(uint8_t number, ByteSpan) { m_text += std::to_string(number) + ")"; }
  void priorityBars(ByteSpan bars) {
    std::array<uint16_t, kPriorityBarCount> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = bars[i];
    m_listing.priorityBars = values;
  }

 private:
  void point(PicPoint p) { m_text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

  PicFormat m_format;
  CommandListing& m_listing;
  std::string m_text;
};

}  // namespace

std::string ListedCommand::text() const {
  char head[16];
  // Only the low 16 bits of the offset show, so offset 0x1234B lists as "234B: ".
  std::snprintf(head, sizeof head, "%04X: ", unsigned(offset & 0xFFFF));
  return head + name + " " + arguments;
}

CommandListing ListCommands(ByteSpan stream, size_t length, PicFormat format) {
  CommandListing listing;
  // Parsing stays within length, so a command that runs past it is cut short and listed as
  // incomplete.
  const ByteSpan data = stream.first(std::min(length, stream.size()));
  PicReader reader(data);
  uint8_t patternFlags = 0;
  ListingSink sink(format, listing);
  // Stopping before length - 1 leaves the final end byte unlisted; length 0 is tested first
  // because length - 1 would wrap to the largest size_t.
  while (length > 0 && reader.offset() < length - 1 && !reader.atEnd()) {
    const size_t offset = reader.offset();
    // The opcode is peeked before parsing, which moves the reader past it.
    const uint8_t op = reader.peek();
    const bool complete = ParseCommand(reader, format, patternFlags, sink);
    listing.commands.push_back({offset, CommandName(op), sink.take()});
    // A truncated command is still listed, then the walk stops because the reader is already at
    // the end.
    if (!complete) break;
  }
  return listing;
}

}  // namespace kestrane
