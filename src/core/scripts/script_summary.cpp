#include "core/scripts/script_summary.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace kestrane {
namespace {

struct Block {
  size_t offset;
  uint16_t type;
  size_t size;  // counts the 4-byte header
};

// The blocks from `start` up to the end word, the end of the data or a damaged block (a size
// below the 4 header bytes, a size field cut off, or running past the end), whose offset goes
// to `damagedAt`.
std::vector<Block> WalkBlocks(ByteSpan data, size_t start, std::optional<size_t>& damagedAt) {
  std::vector<Block> blocks;
  size_t offset = start;
  for (;;) {
    auto type = ReadLe16(data, offset);
    if (!type || *type == 0) return blocks;
    auto size = ReadLe16(data, offset + 2);
    if (!size || *size < 4 || *size > data.size() - offset) {
      damagedAt = offset;
      return blocks;
    }
    blocks.push_back({offset, *type, *size});
    offset += *size;
  }
}

// The NUL-terminated text at `offset`, cut at `end` when it has no NUL before.
std::string TextAt(ByteSpan data, size_t offset, size_t end) {
  if (offset >= end) return "";
  const auto first = data.begin() + std::ptrdiff_t(offset);
  const auto last = std::find(first, data.begin() + std::ptrdiff_t(end), uint8_t(0));
  return std::string(first, last);
}

// The name of a class or instance: the text its `name` word (block offset 18) points at.
std::string ObjectName(ByteSpan data, const Block& b) {
  auto nameOffset = b.size >= 20 ? ReadLe16(data, b.offset + 18) : std::nullopt;
  return nameOffset ? TextAt(data, *nameOffset, data.size()) : "";
}

// The 16-bit count a table block stores after its header (0 when the block has none).
std::string CountOf(ByteSpan data, const Block& b) {
  return std::to_string(b.size >= 6 ? Le16(data.data() + b.offset + 4) : 0);
}

void StringLines(ByteSpan data, const Block& b, std::vector<std::string>& lines) {
  lines.push_back("(string");
  const size_t end = b.offset + b.size;
  for (size_t pos = b.offset + 4; pos < end;) {
    const std::string text = TextAt(data, pos, end);
    lines.push_back("\t\"" + text + "\"");
    pos += text.size() + 1;
  }
  lines.push_back(")");
}

}  // namespace

std::vector<std::string> SummarizeScript(ByteSpan data, const SciVersion& version) {
  std::vector<std::string> lines;
  if (version.scriptFormat == 4 || version.scriptFormat == 5) return lines;
  lines.push_back("Script Information");
  lines.push_back("");
  std::optional<size_t> damagedAt;
  lines.push_back("Total Segments: " + std::to_string(WalkBlocks(data, 0, damagedAt).size()));

  damagedAt.reset();
  for (const Block& b : WalkBlocks(data, version.id == 0 ? 2 : 0, damagedAt)) {
    switch (b.type) {
      case 1: lines.push_back("(instance " + ObjectName(data, b) + ")"); break;
      case 6: lines.push_back("(class " + ObjectName(data, b) + ")"); break;
      case 5: StringLines(data, b, lines); break;
      case 7: lines.push_back("Total Public: " + CountOf(data, b)); break;
      case 8: lines.push_back("Total Relocation: " + CountOf(data, b)); break;
      case 10: lines.push_back("Total Locals: " + std::to_string((b.size - 4) / 2)); break;
      default: break;
    }
  }
  if (damagedAt) {
    char line[96];
    std::snprintf(line, sizeof line, kDamagedScriptLine, int(*damagedAt));
    lines.push_back(line);
  }
  return lines;
}

}  // namespace kestrane
