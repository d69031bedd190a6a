#pragma once
// The SCI1 LZW variant (LZW1): 9- to 12-bit codes read MSB-first; 256 resets the dictionary,
// 257 ends the stream. The code width grows one code earlier than in SCI0's LZW (when the
// next free code reaches 511, 1023, 2047) and entries stop at code 4095.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/archive/bit_window.h"
#include "core/bytes.h"

namespace kestrane {

// The state of one LZW1 stream, so that it can be read a piece at a time and stop in the
// middle of a string (the reordering decoders pull it in chunks).
class Lzw1State {
 public:
  // Starts a fresh stream over `packed` (which must outlive the state).
  explicit Lzw1State(ByteSpan packed);

  // True once the stream ended: its end code arrived, its input ran out, or it was damaged
  // beyond decoding (a string longer than any dictionary can hold).
  bool finished() const { return m_phase == Phase::Finished; }
  // True when the stream stopped because it was damaged or its input ran out.
  bool damaged() const { return m_damaged; }

 private:
  friend size_t Lzw1Read(Lzw1State& state, std::span<uint8_t> destination);

  enum class Phase { Start, Normal, PendingOutput, Finished };
  static constexpr int kDictionarySize = 4100;

  bool expand(uint32_t code);
  void addEntry(uint32_t code);
  void finish(bool damaged) {
    m_phase = Phase::Finished;
    m_damaged = damaged;
  }

  BitWindow m_bits;
  Phase m_phase = Phase::Start;
  bool m_damaged = false;
  int m_width = 9;
  uint32_t m_nextFree = 258;
  uint32_t m_highest = 511;
  uint32_t m_current = 0;  // the code just read, the previous code once its string is out
  uint32_t m_previous = 0;
  uint8_t m_lastFirstByte = 0;
  std::array<uint16_t, kDictionarySize> m_prefix{};
  std::array<uint8_t, kDictionarySize> m_suffix{};
  // A string in reverse: the longest chain of entries plus the byte a not-yet-defined code adds.
  std::array<uint8_t, kDictionarySize + 1> m_stack{};
  size_t m_stackSize = 0;
};

// Produces the next bytes of the stream into `destination` and returns how many it wrote:
// all of them unless the stream finished first. A string that does not fit is kept and
// continues at the next call.
size_t Lzw1Read(Lzw1State& state, std::span<uint8_t> destination);

// Decodes a whole LZW1 stream into `out` (exactly the unpacked size). Succeeds only when the
// stream fills the output; a stream that ends early, runs out of input or is damaged fails.
// Decoding never writes past the output or reads past the input.
bool DecodeLzw1(ByteSpan packed, std::span<uint8_t> out);

// The stream pulled through a 1536-byte chunk buffer, as the reordering decoders read it.
class Lzw1Chunks {
 public:
  explicit Lzw1Chunks(ByteSpan packed) : m_state(packed) {}

  // Copies the next `destination.size()` bytes of the stream; false (with what was there
  // copied) when the stream ends first.
  bool read(std::span<uint8_t> destination);
  // The next byte of the stream; false when the stream has ended.
  bool next(uint8_t& byte);
  // Reads a 16-bit little-endian word.
  bool readLe16(uint16_t& value);

 private:
  bool refill();

  static constexpr size_t kChunkSize = 1536;
  Lzw1State m_state;
  std::array<uint8_t, kChunkSize> m_chunk{};
  size_t m_position = 0;
  size_t m_filled = 0;
};

}  // namespace kestrane
