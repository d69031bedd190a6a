#include "core/archive/view_reorder.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/archive/lzw1.h"

namespace kestrane {

namespace {

// Header bytes in front of the cel counts: loop count, count of cel counts, mirror mask, a
// word copied as it is, palette offset, total cel count.
constexpr size_t kFixedHeader = 10;
constexpr size_t kCelHeader = 7;

struct CelArea {
  size_t start;
  size_t end;
};

// Bytes that follow a run-control byte of a view cel: none for 0xC0 and above, one for 0x80
// to 0xBF, the control's value below that.
size_t ViewRunRoom(uint8_t control) {
  if (control >= 0xC0) return 0;
  if (control >= 0x80) return 1;
  return control;
}

// Writes the view's tables from the front of the output, refusing anything past its end or
// an offset that a 16-bit table word cannot hold.
class FrontWriter {
 public:
  explicit FrontWriter(std::span<uint8_t> out) : m_out(out) {}
  size_t position() const { return m_position; }
  bool ok() const { return m_ok; }

  void put(uint8_t byte) {
    if (reserve(1)) m_out[m_position - 1] = byte;
  }
  void put16(uint32_t value) {
    if (reserve(2)) SetLe16(&m_out[m_position - 2], value);
  }
  // Stores the current position as a 16-bit offset at `at` (inside what was reserved).
  void setOffset(size_t at) {
    if (m_position > 0xFFFF) m_ok = false;
    if (m_ok) SetLe16(&m_out[at], uint32_t(m_position));
  }
  void set16(size_t at, uint32_t value) {
    if (m_ok) SetLe16(&m_out[at], value);
  }
  bool reserve(size_t n) {
    if (!m_ok || n > m_out.size() - m_position) return m_ok = false;
    m_position += n;
    return true;
  }

 private:
  std::span<uint8_t> m_out;
  size_t m_position = 0;
  bool m_ok = true;
};

bool MirrorBit(uint16_t mask, size_t loop) { return loop < 16 && ((mask >> loop) & 1) != 0; }

// Lays out loops, cel tables and cel headers; returns each cel's pixel area in stream order.
std::optional<std::vector<CelArea>> LayOut(const std::vector<uint8_t>& header, const std::vector<uint16_t>& celLengths,
                                           FrontWriter& w) {
  const size_t loops = header[0];
  const size_t counts = header[1];
  const uint16_t mirrors = Le16(&header[2]);
  const uint16_t paletteOffset = Le16(&header[6]);

  w.put16(loops | 0x8000);  // the high byte 0x80 marks a VGA view
  w.put16(mirrors);
  w.put16(Le16(&header[4]));
  w.put16(paletteOffset);
  const size_t loopTable = w.position();
  w.reserve(2 * loops);

  std::vector<CelArea> areas;
  size_t countIndex = 0;
  size_t celHeader = kFixedHeader + counts;
  uint32_t previousWord = paletteOffset;
  for (size_t i = 0; i < loops && w.ok(); ++i) {
    if (MirrorBit(mirrors, i)) {
      // A mirrored loop owns no cels: its offset repeats the word in front of it.
      w.set16(loopTable + 2 * i, previousWord);
      continue;
    }
    if (countIndex == counts || countIndex == size_t(kMaxReorderedLoops)) return std::nullopt;
    w.setOffset(loopTable + 2 * i);
    previousWord = uint32_t(w.position());
    const size_t cels = header[kFixedHeader + countIndex++];
    w.put16(cels);
    w.put16(0);
    const size_t celTable = w.position();
    w.reserve(2 * cels);
    for (size_t j = 0; j < cels && w.ok(); ++j) {
      if (areas.size() == celLengths.size() || celHeader + kCelHeader > header.size()) return std::nullopt;
      w.setOffset(celTable + 2 * j);
      for (size_t k = 0; k < kCelHeader; ++k) w.put(header[celHeader++]);
      w.put(0);
      const size_t start = w.position();
      w.reserve(celLengths[areas.size()]);
      areas.push_back({start, w.position()});
    }
  }
  if (!w.ok()) return std::nullopt;
  return areas;
}

}  // namespace

bool DecodeView1(ByteSpan packed, std::span<uint8_t> out) {
  Lzw1Chunks stream(packed);
  uint16_t headerLength = 0;
  if (!stream.readLe16(headerLength) || headerLength < kFixedHeader || headerLength > out.size()) return false;
  // The header is parked at the end of the output: what the view's data does not cover there
  // stays as the view's tail (the palette's colours). It is read from a copy, because the
  // layout grows over it from the front.
  const auto parked = out.last(headerLength);
  if (!stream.read(parked)) return false;
  const std::vector<uint8_t> header(parked.begin(), parked.end());

  const size_t totalCels = Le16(&header[8]);
  if (totalCels > size_t(kMaxReorderedCels) || kFixedHeader + header[1] > header.size()) return false;
  std::vector<uint16_t> celLengths(totalCels);
  for (auto& length : celLengths)
    if (!stream.readLe16(length)) return false;

  FrontWriter writer(out);
  const auto areas = LayOut(header, celLengths, writer);
  if (!areas) return false;

  // First every cel's run controls, then every cel's literal bytes, each pass walking the
  // cel the same way; a run that would leave the cel's area is cut at its end.
  for (const CelArea& area : *areas) {
    for (size_t p = area.start; p < area.end; p += 1 + ViewRunRoom(out[p]))
      if (!stream.next(out[p])) return false;
  }
  for (const CelArea& area : *areas) {
    for (size_t p = area.start; p < area.end; p += 1 + ViewRunRoom(out[p])) {
      const size_t room = std::min(ViewRunRoom(out[p]), area.end - p - 1);
      if (!stream.read(out.subspan(p + 1, room))) return false;
    }
  }

  if (Le16(&header[6]) != 0) {
    // The palette block: "PAL" and the identity mapping, followed by the colours that are
    // still in place from the parked header.
    const size_t at = writer.position();
    if (out.size() - at < 3 + 256) return false;
    out[at] = 'P', out[at + 1] = 'A', out[at + 2] = 'L';
    for (int i = 0; i < 256; ++i) out[at + 3 + size_t(i)] = uint8_t(i);
  }
  return true;
}

}  // namespace kestrane
