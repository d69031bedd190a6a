/*
 * Builds VGA view and picture byte images for tests. BuildVgaView first writes the fixed header
 * and reserves the loop and cel tables. It then fills each table entry with the buffer's current
 * size as that loop or cel is appended, and patches the palette offset and the mirrored loops
 * last. BuildVgaPicture joins four pieces in order: the palette command, caller bytes, one
 * embedded cel command, and more caller bytes.
 */
#include "support/vga_samples.h"

#include "support/sample_data.h"

namespace kestrane::test {

Bytes BuildVgaView(const std::vector<LoopSpec>& loops, uint16_t word, const std::optional<Bytes>& paletteColours) {
  Bytes v = {uint8_t(loops.size()), 0x80};
  uint16_t mirrors = 0;
  // Only the first 16 loops can be flagged, since the mask is one 16-bit word.
  for (size_t i = 0; i < loops.size() && i < 16; ++i)
    if (loops[i].mirror) mirrors |= uint16_t(1u << i);
  PutLe16(v, mirrors);
  PutLe16(v, word);
  PutLe16(v, 0);
  // Reserves the loop table, two bytes per loop, to be filled as each loop's data is appended.
  v.resize(8 + 2 * loops.size());
  for (size_t i = 0; i < loops.size(); ++i) {
    if (loops[i].mirror) continue;
    SetLe16(&v[8 + 2 * i], uint32_t(v.size()));
    PutLe16(v, uint32_t(loops[i].cels.size()));
    PutLe16(v, 0);
    const size_t table = v.size();
    v.resize(v.size() + 2 * loops[i].cels.size());
    for (size_t j = 0; j < loops[i].cels.size(); ++j) {
      SetLe16(&v[table + 2 * j], uint32_t(v.size()));
      v.insert(v.end(), loops[i].cels[j].header.begin(), loops[i].cels[j].header.end());
      // The zero byte makes the area before each cel's runs 8 bytes long, which is where the view
      // reader starts reading runs.
      v.push_back(0);
      v.insert(v.end(), loops[i].cels[j].runs.begin(), loops[i].cels[j].runs.end());
    }
  }
  if (paletteColours) {
    SetLe16(&v[6], uint32_t(v.size()));
    v.insert(v.end(), {'P', 'A', 'L'});
    // Together with "PAL", the 256 identity bytes make the 259 bytes that sit before the colours.
    for (int i = 0; i < 256; ++i) v.push_back(uint8_t(i));
    v.insert(v.end(), paletteColours->begin(), paletteColours->end());
  }
  // Runs only after every loop and the palette are written, in ascending order, so a mirrored loop
  // copies the finished entry just before it; for loop 0 that entry is the palette offset at byte
  // 6.
  for (size_t i = 0; i < loops.size(); ++i)
    if (loops[i].mirror) SetLe16(&v[8 + 2 * i], Le16(&v[6 + 2 * i]));
  return v;
}

Bytes BuildVgaPicture(const Bytes& before, const CelHeader& header, const Bytes& celRuns, const Bytes& after) {
  // The palette command is 1286 bytes: 2 command bytes, 256 identity bytes, 4 zero bytes and 1024
  // colour bytes.
  Bytes p = {0xFE, 0x02};
  for (int i = 0; i < 256; ++i) p.push_back(uint8_t(i));
  p.insert(p.end(), 4, 0);
  const Bytes colours = NoiseBytes(1024, 11);
  p.insert(p.end(), colours.begin(), colours.end());
  p.insert(p.end(), before.begin(), before.end());
  p.insert(p.end(), {0xFE, 0x01, 0, 0, 0});
  // The size is the run count plus 8, so the runs start 15 bytes into the command: 2 command, 3
  // zero, 2 size, 7 header and 1 zero byte.
  PutLe16(p, uint32_t(celRuns.size() + 8));
  p.insert(p.end(), header.begin(), header.end());
  p.push_back(0);
  p.insert(p.end(), celRuns.begin(), celRuns.end());
  p.insert(p.end(), after.begin(), after.end());
  return p;
}

}  // namespace kestrane::test
