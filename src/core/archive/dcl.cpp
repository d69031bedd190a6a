/*
 * Decodes a PKWARE DCL stream into an output of a known size. DecodeDcl checks the two header
 * bytes and then runs DclDecoder from byte 2. For each token the decoder reads a flag bit that
 * selects a literal or a copy, decoding both through the fixed canonical codes. Decoding stops at
 * a full output, exhausted input, the end length or an unknown code. Failures append text to the
 * optional diagnostics list, and success means exactly the whole output was filled.
 */
#include "core/archive/dcl.h"

#include "core/archive/bit_window.h"
#include "core/archive/dcl_tables.h"

namespace kestrane {

namespace {

// Dictionary sizes the distance arithmetic can take; the library writes only 4 to 6.
constexpr unsigned kWidestDictionary = 16;

class DclDecoder {
 public:
  // The bit window starts at byte 2, skipping the literal-mode and dictionary-size bytes.
  DclDecoder(ByteSpan packed, std::span<uint8_t> out, std::vector<std::string>* diagnostics)
      : m_bits(packed, 2), m_out(out), m_diagnostics(diagnostics) {}

  // Decodes until the output is full or the stream ends; the number of bytes produced.
  size_t run(bool codedLiterals, unsigned dictionaryBits) {
    while (m_produced < m_out.size()) {
      const bool copy = m_bits.ReadLsb(1) != 0;
      // Reads past the end yield zero bits, so exhaustion is checked before a flag of 0 is taken
      // as a literal.
      if (m_bits.exhausted()) break;
      // The local bool named copy hides the member function, which is why the member is called
      // through this.
      if (!(copy ? this->copy(dictionaryBits) : literal(codedLiterals))) break;
    }
    return m_produced;
  }

 private:
  bool fail(const char* text) {
    if (m_diagnostics) m_diagnostics->push_back(text);
    return false;
  }

  bool literal(bool coded) {
    const int symbol = coded ? dcl::LiteralCode().decode(m_bits) : int(m_bits.ReadLsb(8));
    if (m_bits.exhausted()) return false;
    if (symbol < 0) return fail("PKWDCLUnp: Unknown literal");
    m_out[m_produced++] = uint8_t(symbol);
    return true;
  }

  bool copy(unsigned dictionaryBits) {
    const int lengthSymbol = dcl::LengthCode().decode(m_bits);
    if (lengthSymbol < 0) return fail("PKWDCLUnp: Unknown lenght code");
    // The length is the symbol's base plus its extra bits. Symbol 9 gives 12 plus 2 bits, so
    // 12..15. Symbol 15 reaches 264+255 = 519, the end length.
    const unsigned length = dcl::kLengthBase[size_t(lengthSymbol)] + m_bits.ReadLsb(dcl::kLengthExtra[size_t(lengthSymbol)]);
    if (m_bits.exhausted() || length == dcl::kEndLength) return false;

    // A two-byte copy reaches back at most 256 bytes: its distance has 2 low bits.
    const unsigned lowBits = length == 2 ? 2 : dictionaryBits;
    const int distanceSymbol = dcl::DistanceCode().decode(m_bits);
    if (distanceSymbol < 0) return fail("PKWDCLUnp: Unknown distance code");
    // For a length-2 copy with distance symbol 3 and low bits 01, the distance is ((3<<2)|1)+1 =
    // 14. With 6 dictionary bits, symbol 1 and low bits 0 give 65.
    const size_t distance = ((size_t(distanceSymbol) << lowBits) | m_bits.ReadLsb(int(lowBits))) + 1;
    if (m_bits.exhausted()) return false;
    // A distance larger than the bytes produced so far would reach before the start of the output.
    if (distance > m_produced) return fail("PKWDCLUnp: Dictionary underflow");

    // Byte by byte: a copy may overlap the bytes it is producing.
    for (unsigned i = 0; i < length && m_produced < m_out.size(); ++i, ++m_produced)
      m_out[m_produced] = m_out[m_produced - distance];
    return true;
  }

  BitWindow m_bits;
  std::span<uint8_t> m_out;
  std::vector<std::string>* m_diagnostics;
  size_t m_produced = 0;
};

}  // namespace

bool DecodeDcl(ByteSpan packed, std::span<uint8_t> out, std::vector<std::string>* diagnostics) {
  // Input too short for the header succeeds only when nothing was to be produced.
  if (packed.size() < 2) return out.empty();
  const uint8_t literalMode = packed[0];
  const uint8_t dictionaryBits = packed[1];
  if (literalMode > 1 && diagnostics) diagnostics->push_back("PKWDCLUnp: Strange flexflag");
  if (dictionaryBits < 4 || dictionaryBits > 6) {
    if (diagnostics) diagnostics->push_back("PKWDCLUnp: Strange dictionary size");
    // Sizes outside 4..6 are warned about but still decoded up to 16. Beyond that, the low-bits
    // read would exceed BitWindow's 16-bit limit.
    if (dictionaryBits > kWidestDictionary) return out.empty();
  }
  DclDecoder decoder(packed, out, diagnostics);
  // Any nonzero mode byte selects coded literals, including values above 1 that were warned about.
  return decoder.run(literalMode != 0, dictionaryBits) == out.size();
}

}  // namespace kestrane
