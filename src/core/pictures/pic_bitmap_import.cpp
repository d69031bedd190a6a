/*
 * Reduces a list of 0x00RRGGBB pixels to at most 191 colours and turns the result into picture
 * commands. ReduceColours counts distinct colours and, while too many remain, runs MergePass with
 * tolerance 1, 2, 3 and so on, each pass working on the pixels the last one rewrote. It then gives
 * each pixel the index 64 plus its colour's place in first-appearance order. BitmapImportCommands
 * takes that result and writes the encoded cel as a bitmap record, followed by a palette block
 * holding the colours.
 */
#include "core/pictures/pic_bitmap_import.h"

#include <algorithm>
#include <cstdlib>

#include "core/pictures/pic_format.h"
#include "core/raster/cel_codecs.h"

namespace kestrane {

namespace {

// Compares the low three bytes one by one and ignores the top byte: 0x102030 and 0x112132 differ
// by 1, 1 and 2, so they count as near at tolerance 2.
bool Within(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
  return true;
}

// One merge pass: each pixel takes the first listed colour near its own, or adds its own.
size_t MergePass(std::vector<uint32_t>& pixels, int tolerance) {
  // The list starts empty on each pass, so the size returned is the count of distinct colours
  // after the pass.
  std::vector<uint32_t> list;
  for (uint32_t& p : pixels) {
    const auto near = std::find_if(list.begin(), list.end(), [&](uint32_t c) { return Within(c, p, tolerance); });
    if (near == list.end()) list.push_back(p);
    else p = *near;
  }
  return list.size();
}

// Distinct colours are counted up to this many: enough to tell the user the depth and to know
// that a merge is needed.
constexpr size_t kCountedColours = 256;

size_t CountColours(const std::vector<uint32_t>& pixels) {
  std::vector<uint32_t> seen;
  for (uint32_t p : pixels) {
    if (std::find(seen.begin(), seen.end(), p) != seen.end()) continue;
    seen.push_back(p);
    // The count stops at 256, which is still more than 191 and so is enough to start merging.
    if (seen.size() == kCountedColours) break;
  }
  return seen.size();
}

}  // namespace

ReducedImage ReduceColours(std::vector<uint32_t> pixels, const std::function<void(const std::string&)>& status) {
  const auto say = [&status](const std::string& text) {
    if (status) status(text);
  };
  const auto depth = [](size_t count) { return "Depth=" + std::to_string(count); };
  ReducedImage out;
  say("Calculating colour depth...");
  size_t count = CountColours(pixels);
  say(depth(count) + "...");
  if (count > size_t(kImportColours)) {
    say("Building palette to chosen colour depth...");
    // At t = 255 every pair of colours is near, so a pass leaves one colour and the loop ends by
    // then at the latest.
    for (int t = 1; t <= 255 && count > size_t(kImportColours); ++t) {
      out.mergeTolerance = t;
      count = MergePass(pixels, t);
      say(depth(count) + "...");
    }
    say("Depth conversion complete! " + depth(count));
  }
  say("Converting 24 bit bitmap to 8 bit...");
  out.indexes.reserve(pixels.size());
  for (uint32_t p : pixels) {
    auto at = std::find(out.colours.begin(), out.colours.end(), p);
    if (at == out.colours.end()) at = out.colours.insert(at, p);
    out.indexes.push_back(uint8_t(kImportFirstEntry + (at - out.colours.begin())));
  }
  return out;
}

Bytes BitmapImportCommands(const ReducedImage& image) {
  Bytes cel;
  EncodeVgaCel(image.indexes, cel, kScreenWidth, kScreenHeight, 0xFF);
  // Seven bytes follow the size field before the cel: width, height, 0xFF and two zeros. A
  // 1000-byte cel gives n = 1007, written low byte first.
  const size_t n = 7 + cel.size();  // the bytes after the size field
  Bytes out = {PicOp::Ext, PicExt::SetPalette, 0x00, 0x00, 0x00, uint8_t(n), uint8_t(n >> 8),
               uint8_t(kScreenWidth), uint8_t(kScreenWidth >> 8), uint8_t(kScreenHeight), uint8_t(kScreenHeight >> 8),
               0xFF, 0x00, 0x00};
  out.insert(out.end(), cel.begin(), cel.end());
  out.insert(out.end(), {PicOp::Ext, PicExt::Mono0});
  for (int i = 0; i < 256; ++i) out.push_back(uint8_t(i));
  out.insert(out.end(), {0x00, 0xFE, 0x00, 0xFF});
  for (int e = 0; e < 256; ++e) {
    const int k = e - kImportFirstEntry;
    // Entries below 64 and entry 255 are written as four zero bytes; every other entry is written
    // as 0x01 followed by red, green and blue.
    if (k < 0 || e == 255) {
      out.insert(out.end(), {0, 0, 0, 0});
      continue;
    }
    // Entries past the image's colours are marked used and left black.
    const uint32_t c = size_t(k) < image.colours.size() ? image.colours[size_t(k)] : 0;
    out.insert(out.end(), {0x01, uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
  }
  return out;
}

}  // namespace kestrane
