// Test-side encoders of the later generations: LZW1, the view and picture regrouping that
// methods 3 and 4 compress, DCL and LZS.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/archive/dcl_tables.h"
#include "core/archive/picture_reorder.h"
#include "core/archive/resource_reader.h"
#include "builder/bit_writers.h"
#include "builder/encoders.h"

namespace kestrane::test {

namespace {

// ---- LZW1 ----

// Writes codes at the width the decoder reads them with. The decoder adds the entry for a
// code only when it reads the next one, so the writer follows the decoder's count.
class Lzw1CodeWriter {
 public:
  void put(uint32_t code) {
    m_bits.put(code, m_width);
    if (code == 256) {
      m_width = 9, m_highest = 511, m_nextFree = 258, m_started = false;
    } else if (code != 257 && !m_started) {
      m_started = true;  // the first code after a reset adds no entry
    } else if (code != 257 && m_nextFree <= m_highest) {
      if (++m_nextFree == m_highest && m_width < 12) ++m_width, m_highest = 2 * m_highest + 1;
    }
  }
  Bytes finish() { return m_bits.finish(); }

 private:
  MsbCodeWriter m_bits;
  int m_width = 9;
  uint32_t m_highest = 511;
  uint32_t m_nextFree = 258;
  bool m_started = false;
};

// ---- LZ77 matching shared by DCL and LZS ----

struct Match {
  size_t length = 0;
  size_t distance = 0;
};

// Finds earlier occurrences through chains of positions that share their first two bytes.
class MatchFinder {
 public:
  MatchFinder(ByteSpan data, size_t maxDistance, size_t maxLength)
      : m_data(data), m_maxDistance(maxDistance), m_maxLength(maxLength), m_head(65536, kNone), m_previous(data.size(), kNone) {}

  // The longest match for `pos` among the earlier positions inserted so far.
  Match longest(size_t pos) const {
    Match best;
    if (pos + 2 > m_data.size()) return best;
    const size_t limit = std::min(m_maxLength, m_data.size() - pos);
    int steps = 0;
    for (size_t cand = m_head[key(pos)]; cand != kNone && pos - cand <= m_maxDistance && steps < 128;
         cand = m_previous[cand], ++steps) {
      size_t n = 0;
      while (n < limit && m_data[cand + n] == m_data[pos + n]) ++n;
      if (n > best.length) best = {n, pos - cand};
      if (n == limit) break;
    }
    return best;
  }
  // Makes positions [from, to) available as match sources.
  void insert(size_t from, size_t to) {
    for (size_t p = from; p < to && p + 2 <= m_data.size(); ++p) {
      m_previous[p] = m_head[key(p)];
      m_head[key(p)] = p;
    }
  }

 private:
  static constexpr size_t kNone = SIZE_MAX;
  size_t key(size_t p) const { return size_t(m_data[p]) << 8 | m_data[p + 1]; }

  ByteSpan m_data;
  size_t m_maxDistance;
  size_t m_maxLength;
  std::vector<size_t> m_head;
  std::vector<size_t> m_previous;
};

// ---- DCL ----

// Writes a code of the fixed tables: its bits from the first (highest), each inverted.
void PutDclCode(LsbCodeWriter& bits, const dcl::CanonicalCode& table, int symbol) {
  const uint32_t code = table.code(symbol);
  for (int i = table.length(symbol) - 1; i >= 0; --i) bits.put(((code >> i) & 1) ^ 1, 1);
}

void PutDclCopy(LsbCodeWriter& bits, unsigned length, size_t distance, int dictionaryBits) {
  bits.put(1, 1);
  int symbol = 0;
  while (!(length >= dcl::kLengthBase[size_t(symbol)] &&
           length < dcl::kLengthBase[size_t(symbol)] + (1u << dcl::kLengthExtra[size_t(symbol)])))
    ++symbol;
  PutDclCode(bits, dcl::LengthCode(), symbol);
  bits.put(length - dcl::kLengthBase[size_t(symbol)], dcl::kLengthExtra[size_t(symbol)]);
  if (length == dcl::kEndLength) return;
  const int lowBits = length == 2 ? 2 : dictionaryBits;
  const size_t d = distance - 1;
  PutDclCode(bits, dcl::DistanceCode(), int(d >> lowBits));
  bits.put(uint32_t(d & ((size_t(1) << lowBits) - 1)), lowBits);
}

// ---- LZS ----

void PutLzsLength(MsbCodeWriter& bits, size_t length) {
  if (length < 5) return bits.put(uint32_t(length - 2), 2);
  if (length < 8) return bits.put(uint32_t(0xC | (length - 5)), 4);
  bits.put(0xF, 4);
  size_t rest = length - 8;
  for (; rest >= 15; rest -= 15) bits.put(15, 4);
  bits.put(uint32_t(rest), 4);
}

// ---- view regrouping ----

// Bytes that follow a run control: the view's and the picture's cels class them differently.
size_t ViewRoom(uint8_t c) { return c >= 0xC0 ? 0 : c >= 0x80 ? 1 : c; }
size_t PictureRoom(uint8_t c) { return c > 0xC0 ? 0 : c > 0x80 ? 1 : c; }

// Splits a run-length cel area into its control bytes and its literal bytes.
bool SplitRuns(ByteSpan area, size_t (*room)(uint8_t), Bytes& controls, Bytes& literals) {
  for (size_t p = 0; p < area.size();) {
    const size_t n = room(area[p]);
    if (n > area.size() - p - 1) return false;
    controls.push_back(area[p]);
    literals.insert(literals.end(), area.begin() + ptrdiff_t(p + 1), area.begin() + ptrdiff_t(p + 1 + n));
    p += 1 + n;
  }
  return true;
}

}  // namespace

Bytes EncodeLzw1(ByteSpan data) {
  Lzw1CodeWriter out;
  if (data.empty()) {
    out.put(257);
    return out.finish();
  }
  std::unordered_map<uint32_t, uint32_t> dictionary;
  uint32_t nextFree = 258;
  uint32_t string = data[0];
  for (size_t i = 1; i < data.size(); ++i) {
    const uint32_t key = string << 8 | data[i];
    if (auto it = dictionary.find(key); it != dictionary.end()) {
      string = it->second;
      continue;
    }
    out.put(string);
    if (nextFree <= 4095) {
      dictionary[key] = nextFree++;
    } else {
      out.put(256);  // the dictionary is full: start a new one
      dictionary.clear();
      nextFree = 258;
    }
    string = data[i];
  }
  out.put(string);
  out.put(257);
  return out.finish();
}

Bytes EncodeDcl(ByteSpan data, bool codedLiterals, int dictionaryBits) {
  LsbCodeWriter bits;
  MatchFinder finder(data, size_t(64) << dictionaryBits, dcl::kEndLength - 1);
  for (size_t pos = 0; pos < data.size();) {
    Match m = finder.longest(pos);
    if (m.length == 2 && m.distance > 256) m.length = 0;  // two-byte copies reach 256 back
    if (m.length >= 2) {
      PutDclCopy(bits, unsigned(m.length), m.distance, dictionaryBits);
    } else {
      m.length = 1;
      bits.put(0, 1);
      if (codedLiterals)
        PutDclCode(bits, dcl::LiteralCode(), data[pos]);
      else
        bits.put(data[pos], 8);
    }
    finder.insert(pos, pos + m.length);
    pos += m.length;
  }
  PutDclCopy(bits, dcl::kEndLength, 0, dictionaryBits);
  Bytes out = {uint8_t(codedLiterals ? 1 : 0), uint8_t(dictionaryBits)};
  const Bytes stream = bits.finish();
  out.insert(out.end(), stream.begin(), stream.end());
  return out;
}

Bytes EncodeLzs(ByteSpan data) {
  MsbCodeWriter bits;
  MatchFinder finder(data, 2047, 1000);
  for (size_t pos = 0; pos < data.size();) {
    Match m = finder.longest(pos);
    if (m.length >= 2) {
      bits.put(1, 1);
      if (m.distance < 128)
        bits.put(0x80 | uint32_t(m.distance), 8);
      else
        bits.put(uint32_t(m.distance), 12);
      PutLzsLength(bits, m.length);
    } else {
      m.length = 1;
      bits.put(data[pos], 9);
    }
    finder.insert(pos, pos + m.length);
    pos += m.length;
  }
  bits.put(0x180, 9);  // the end marker: a short copy from offset 0
  return bits.finish();
}

std::optional<Bytes> ReorderView1(ByteSpan view) {
  if (view.size() < 8 || view[1] != 0x80) return std::nullopt;
  const size_t loops = view[0];
  const uint16_t mirrors = Le16(&view[2]);
  const size_t paletteOffset = Le16(&view[6]);
  if (view.size() < 8 + 2 * loops || (paletteOffset && paletteOffset + 259 > view.size())) return std::nullopt;

  // Cel positions in layout order; each cel's area runs to the next table or cel header.
  Bytes counts;
  std::vector<size_t> cels;
  std::vector<size_t> boundaries;
  for (size_t i = 0; i < loops; ++i) {
    if (i < 16 && (mirrors >> i) & 1) continue;
    const size_t loop = Le16(&view[8 + 2 * i]);
    if (loop + 4 > view.size()) return std::nullopt;
    const size_t n = Le16(&view[loop]);
    if (loop + 4 + 2 * n > view.size()) return std::nullopt;
    counts.push_back(uint8_t(n));
    boundaries.push_back(loop);
    for (size_t j = 0; j < n; ++j) {
      cels.push_back(Le16(&view[loop + 4 + 2 * j]));
      boundaries.push_back(cels.back());
    }
  }
  boundaries.push_back(paletteOffset ? paletteOffset : view.size());

  Bytes header = {uint8_t(loops), uint8_t(counts.size())};
  PutLe16(header, mirrors);
  PutLe16(header, Le16(&view[4]));
  PutLe16(header, uint32_t(paletteOffset));
  PutLe16(header, uint32_t(cels.size()));
  header.insert(header.end(), counts.begin(), counts.end());
  Bytes lengths, controls, literals;
  for (size_t k = 0; k < cels.size(); ++k) {
    const size_t start = cels[k] + 8;
    const auto next = std::upper_bound(boundaries.begin(), boundaries.end(), cels[k]);
    if (next == boundaries.end() || *next < start) return std::nullopt;
    header.insert(header.end(), view.begin() + ptrdiff_t(cels[k]), view.begin() + ptrdiff_t(cels[k] + 7));
    PutLe16(lengths, uint32_t(*next - start));
    if (!SplitRuns(view.subspan(start, *next - start), ViewRoom, controls, literals)) return std::nullopt;
  }
  if (paletteOffset) header.insert(header.end(), view.begin() + ptrdiff_t(paletteOffset + 259), view.end());

  Bytes out;
  PutLe16(out, uint32_t(header.size()));
  for (const Bytes* part : {&header, &lengths, &controls, &literals}) out.insert(out.end(), part->begin(), part->end());
  return out;
}

std::optional<Bytes> ReorderPicture1(ByteSpan picture) {
  constexpr size_t kStart = kPicture1CommandsStart;
  if (picture.size() < kStart || picture[0] != 0xFE || picture[1] != 0x02) return std::nullopt;
  size_t cel = kStart;
  while (cel + 15 <= picture.size() && !(picture[cel] == 0xFE && picture[cel + 1] == 0x01)) ++cel;
  if (cel + 15 > picture.size()) return std::nullopt;
  const size_t celSize = size_t(Le16(&picture[cel + 5])) - 8;
  const size_t celEnd = cel + 15 + celSize;
  if (celEnd > picture.size()) return std::nullopt;
  Bytes controls, literals;
  if (!SplitRuns(picture.subspan(cel + 15, celSize), PictureRoom, controls, literals)) return std::nullopt;

  Bytes out;
  PutLe16(out, uint32_t(celSize));
  PutLe16(out, uint32_t(cel));
  PutLe16(out, uint32_t(literals.size()));
  auto append = [&out, &picture](size_t from, size_t to) {
    out.insert(out.end(), picture.begin() + ptrdiff_t(from), picture.begin() + ptrdiff_t(to));
  };
  append(cel + 7, cel + 14);
  append(262, kStart);
  append(kStart, cel);
  append(celEnd, picture.size());
  out.insert(out.end(), literals.begin(), literals.end());
  out.insert(out.end(), controls.begin(), controls.end());
  return out;
}

std::optional<Bytes> EncodeLaterMethod(int volumeFormat, int method, ByteSpan data) {
  std::optional<Bytes> packed;
  switch (DecoderFor(volumeFormat, method, false)) {
    case MethodDecoder::Lzw1: return EncodeLzw1(data);
    case MethodDecoder::Lzw1View: packed = ReorderView1(data); break;
    case MethodDecoder::Lzw1Picture: packed = ReorderPicture1(data); break;
    case MethodDecoder::Dcl: packed = EncodeDcl(data, true, 6); break;
    case MethodDecoder::Lzs: packed = EncodeLzs(data); break;
    default: return std::nullopt;
  }
  if (!packed) return std::nullopt;
  if (volumeFormat <= 2) return EncodeLzw1(*packed);
  // These volume formats store a resource whose packed size equals its unpacked size: a
  // spare byte after the end code keeps the sizes apart.
  if (packed->size() == data.size()) packed->push_back(0);
  return packed;
}

}  // namespace kestrane::test
