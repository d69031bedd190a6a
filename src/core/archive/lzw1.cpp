#include "core/archive/lzw1.h"

#include <algorithm>

namespace kestrane {

namespace {
constexpr uint32_t kResetCode = 256;
constexpr uint32_t kEndCode = 257;
constexpr uint32_t kFirstFreeCode = 258;
constexpr int kMaxWidth = 12;
}  // namespace

Lzw1State::Lzw1State(ByteSpan packed) : m_bits(packed) {}

// Pushes the string of `code` onto the stack, last byte first. A code that is not defined
// yet stands for the previous string followed by its own first byte. False when a damaged
// dictionary chains further than any real string can reach.
bool Lzw1State::expand(uint32_t code) {
  auto push = [this](uint8_t byte) {
    if (m_stackSize == m_stack.size()) return false;
    m_stack[m_stackSize++] = byte;
    return true;
  };
  uint32_t c = code;
  if (c >= m_nextFree) {
    push(m_lastFirstByte);
    c = m_previous;
  }
  while (c > 255 && c < uint32_t(kDictionarySize)) {
    if (!push(m_suffix[c])) return false;
    c = m_prefix[c];
  }
  if (!push(uint8_t(c))) return false;
  m_lastFirstByte = uint8_t(c);
  return true;
}

// Adds the entry for the string just written (previous string + its first byte) and makes
// `code` the previous code. The width grows as soon as the next free code reaches the
// highest code of the current width.
void Lzw1State::addEntry(uint32_t code) {
  if (m_nextFree <= m_highest) {
    m_suffix[m_nextFree] = m_lastFirstByte;
    m_prefix[m_nextFree] = uint16_t(m_previous);
    ++m_nextFree;
    if (m_nextFree == m_highest && m_width < kMaxWidth) {
      ++m_width;
      m_highest = 2 * m_highest + 1;
    }
  }
  m_previous = code;
}

size_t Lzw1Read(Lzw1State& s, std::span<uint8_t> destination) {
  using Phase = Lzw1State::Phase;
  size_t written = 0;
  while (written < destination.size()) {
    if (s.m_phase == Phase::Finished) return written;
    if (s.m_phase != Phase::PendingOutput) {
      const uint32_t code = s.m_bits.ReadMsbWide(s.m_width);
      if (s.m_bits.exhausted()) {
        s.finish(true);
        return written;
      }
      if (code == kEndCode) {
        s.finish(false);
        return written;
      }
      if (s.m_phase == Phase::Start) {
        // The first code after a reset is a literal: no entry exists for it to extend.
        s.m_phase = Phase::Normal;
        destination[written++] = uint8_t(code);
        s.m_previous = code;
        s.m_lastFirstByte = uint8_t(code);
        continue;
      }
      if (code == kResetCode) {
        s.m_width = 9;
        s.m_highest = 511;
        s.m_nextFree = kFirstFreeCode;
        s.m_phase = Phase::Start;
        continue;
      }
      s.m_current = code;
      if (!s.expand(code)) {
        s.finish(true);
        return written;
      }
    }
    while (s.m_stackSize > 0 && written < destination.size()) destination[written++] = s.m_stack[--s.m_stackSize];
    if (s.m_stackSize > 0) {
      s.m_phase = Phase::PendingOutput;
      return written;
    }
    s.m_phase = Phase::Normal;
    s.addEntry(s.m_current);
  }
  return written;
}

bool DecodeLzw1(ByteSpan packed, std::span<uint8_t> out) {
  Lzw1State state(packed);
  return Lzw1Read(state, out) == out.size();
}

bool Lzw1Chunks::refill() {
  m_filled = Lzw1Read(m_state, m_chunk);
  m_position = 0;
  return m_filled > 0;
}

bool Lzw1Chunks::read(std::span<uint8_t> destination) {
  size_t done = 0;
  while (done < destination.size()) {
    if (m_position == m_filled && !refill()) return false;
    const size_t n = std::min(destination.size() - done, m_filled - m_position);
    std::copy_n(m_chunk.begin() + ptrdiff_t(m_position), n, destination.begin() + ptrdiff_t(done));
    m_position += n;
    done += n;
  }
  return true;
}

bool Lzw1Chunks::next(uint8_t& byte) {
  if (m_position == m_filled && !refill()) return false;
  byte = m_chunk[m_position++];
  return true;
}

bool Lzw1Chunks::readLe16(uint16_t& value) {
  uint8_t bytes[2];
  if (!read(bytes)) return false;
  value = Le16(bytes);
  return true;
}

}  // namespace kestrane
