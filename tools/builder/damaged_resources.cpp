/*
 * Registers a fixed set of malformed resources in a GameBuilder and returns each one's type,
 * number, damage note and stored bytes. The table of stored bodies is added first, followed by
 * three packed streams whose sizes or codes disagree with their data. All entries draw numbers
 * from one counter per type, so the packed ones follow the stored ones of their type.
 */
#include "builder/damaged_resources.h"

#include "core/archive/resource_types.h"

namespace kestrane::test {

namespace {

// Each value is cut to 16 bits and written little-endian: Words({0, 0xFFFF, 8}) gives the 6 bytes
// 00 00 FF FF 08 00.
Bytes Words(std::initializer_list<int> words) {
  Bytes b;
  for (int w : words) PutLe16(b, uint16_t(w));
  return b;
}

Bytes Join(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One stored entry: its resource type, the text copied into the damage note, and the exact bytes
// added to the game.
struct Stored {
  int type;
  const char* damage;
  Bytes body;
};

// Resources stored as they are, each with one kind of damage.
std::vector<Stored> StoredDamage() {
  return {
      {RtView, "cut short after the loop count", {0x02, 0x00, 0x00}},
      {RtView, "255 loops in 12 bytes", Join({0xFF, 0x00}, Words({0, 0, 0, 10, 10}))},
      {RtView, "a loop record past the end", Join({0x01, 0x00}, Words({0, 0, 0, 0x7000}))},
      {RtView, "a cel of 65535 x 65535 with two bytes of pixels",
       Join({0x01, 0x00}, Words({0, 0, 0, 10, 1, 0, 16, 0xFFFF, 0xFFFF, 0, 0x4F4F}))},
      {RtView, "every loop a mirror of every other", Join({0x03, 0x00}, Words({0xFFFF, 0, 0, 14, 14, 14, 0, 0}))},
      {RtView, "a cel offset pointing into the header", Join({0x01, 0x00}, Words({0, 0, 0, 10, 1, 0, 2}))},
      {RtPic, "noise", Bytes(40, 0xF5)},
      {RtPic, "cut short inside a line", {0xF0, 0x04, 0xF6, 0x10}},
      {RtPic, "coordinates far off the screen and no end",
       {0xF0, 0x02, 0xF6, 0xFF, 0xFF, 0xFF, 0x0F, 0xFF, 0xFF, 0xF8, 0xFF, 0xFF, 0xFF}},
      {RtPic, "an unknown extended command", {0xFE, 0x77, 0x01, 0x02, 0xFF}},
      {RtFont, "65535 characters in 6 bytes", Words({0, 0xFFFF, 8})},
      {RtFont, "character records past the end", Words({0, 2, 8, 0x4000, 0x6000})},
      {RtFont, "a 255 x 255 character with one byte", Join(Words({0, 1, 8, 8}), {0xFF, 0xFF, 0x80})},
      {RtCursor, "10 of its 68 bytes", Bytes(10, 0xAA)},
      {RtText, "no terminating zero", Bytes(300, 'x')},
      {RtVocab, "letter offsets past the end", Words({0x7000, 0x7000, 0x7000})},
      {RtScript, "a block of length 0 (a chain that never moves on)", Words({2, 0, 2, 0, 0})},
      {RtScript, "a block longer than the script", Words({2, 0x4000, 0x48, 0})},
      {RtScript, "an object block with offsets outside", Join(Words({1, 20, 0x1234, 0x7FFF, 0xFFFF, 0x10}), Words({0, 0, 0, 0, 0}))},
      {RtSound, "a header with no notes", {0x00}},
  };
}

}  // namespace

std::vector<DamagedResource> AddDamagedResources(GameBuilder& game) {
  std::vector<DamagedResource> added;
  // Keeps one counter for each type index up to RtScriptHeader, each starting at 900; the
  // post-increment hands out 900, then 901, and so on.
  std::vector<int> next(RtScriptHeader + 1, 900);
  auto number = [&](int type) { return next[size_t(type)]++; };
  for (const Stored& s : StoredDamage()) {
    const int n = number(s.type);
    game.add(s.type, n, s.body, 0, 1);
    // The body is kept so callers can compare what they read back with what was stored.
    added.push_back({s.type, n, s.damage, s.body});
  }
  // Packed streams whose sizes or codes lie.
  const int lzw = number(RtText);
  game.addPacked(RtText, lzw, Bytes{0x00, 0x01}, 200, 1, 1);
  added.push_back({RtText, lzw, "an LZW stream that ends early", {}});
  const int huffman = number(RtPic);
  game.addPacked(RtPic, huffman, Bytes{0x03, 0x00, 0xFF, 0x00, 0x02, 0x7F, 0x81}, 64000, 2, 1);
  added.push_back({RtPic, huffman, "a Huffman tree whose nodes point past its end", {}});
  const int oversized = number(RtView);
  // Sixteen repeated bytes paired with 60000 as the size they are said to unpack to.
  game.addPacked(RtView, oversized, Bytes(16, 0xA5), 60000, 1, 1);
  added.push_back({RtView, oversized, "16 LZW bytes said to unpack to 60000", {}});
  return added;
}

}  // namespace kestrane::test
