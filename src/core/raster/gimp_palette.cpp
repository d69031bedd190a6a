/*
 * Writes a palette as GIMP palette text and reads such text back over a base palette. Lines splits
 * the text on newlines, and Trimmed drops blanks and carriage returns at both ends. TakeChannel
 * parses one number at a time, so reading a colour line takes three TakeChannel calls and then a
 * check for the unused name.
 */
#include "core/raster/gimp_palette.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace kestrane {

namespace {

constexpr std::string_view kMagic = "GIMP Palette";

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    // A last line without a newline ends the loop here. A trailing newline gives no empty last
    // line, since the loop stops once the text is empty.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Reads a channel value at the front of `line` and drops it (with the blanks before it).
std::optional<uint8_t> TakeChannel(std::string_view& line) {
  line = Trimmed(line);
  int value = -1;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  // from_chars takes no leading '+' or blanks, and a value over 255, or one too large for int,
  // refuses the line.
  if (error != std::errc() || value < 0 || value > 255) return std::nullopt;
  line.remove_prefix(size_t(end - line.data()));
  // The number must end at a blank or at the line's end, so "12x" is refused.
  if (!line.empty() && line.front() != ' ' && line.front() != '\t' && line.front() != '\r') return std::nullopt;
  return uint8_t(value);
}

}  // namespace

std::string WriteGimpPalette(const PaletteModel& palette, std::string_view name) {
  std::string out = std::string(kMagic) + "\nName: " + std::string(name) + "\nColumns: 16\n#\n";
  for (size_t i = 0; i < palette.entries.size(); ++i) {
    const PaletteEntry& e = palette.entries[i];
    char line[64];
    // Example: entry 5 holding (255, 0, 16) becomes "255   0  16\tIndex 5".
    std::snprintf(line, sizeof line, "%3d %3d %3d\tIndex %zu", e.red, e.green, e.blue, i);
    out += line;
    if (!e.used) out += " " + std::string(kUnusedColourName);
    out += '\n';
  }
  return out;
}

GimpPaletteResult ReadGimpPalette(std::string_view text, const PaletteModel& base) {
  const std::vector<std::string_view> lines = Lines(text);
  if (lines.empty() || Trimmed(lines.front()) != kMagic) return {std::nullopt, "The file is not a GIMP palette."};
  PaletteModel palette = base;
  size_t next = 0;
  for (size_t n = 1; n < lines.size(); ++n) {
    std::string_view line = Trimmed(lines[n]);
    // Comment, Name and Columns lines are skipped wherever they appear, not only at the top.
    if (line.empty() || line.front() == '#' || line.starts_with("Name:") || line.starts_with("Columns:")) continue;
    const std::string where = "Line " + std::to_string(n + 1) + " of the palette ";
    if (next == palette.entries.size()) return {std::nullopt, where + "holds a colour past the 256th."};
    const std::optional<uint8_t> red = TakeChannel(line);
    const std::optional<uint8_t> green = red ? TakeChannel(line) : std::nullopt;
    const std::optional<uint8_t> blue = green ? TakeChannel(line) : std::nullopt;
    if (!blue) return {std::nullopt, where + "is not a colour of three values from 0 to 255."};
    // Only a line ending in the unused name gives flag 0; any other text after the three numbers
    // is ignored.
    const bool unused = Trimmed(line).ends_with(kUnusedColourName);
    palette.entries[next++] = {uint8_t(unused ? 0 : 1), *red, *green, *blue};
  }
  FinishPalette(palette);
  return {palette, {}};
}

}  // namespace kestrane
