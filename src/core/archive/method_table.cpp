/*
 * Picks a decoder for one resource from its volume format, its method number and whether its
 * packed and unpacked sizes are equal, then runs it into a buffer of exactly the unpacked size.
 * DecoderFor makes the choice and DecodeWith carries it out, turning the outcome into a
 * ReadResult.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/archive/dcl.h"
#include "core/archive/huffman.h"
#include "core/archive/lzs.h"
#include "core/archive/lzw.h"
#include "core/archive/lzw1.h"
#include "core/archive/picture_reorder.h"
#include "core/archive/resource_reader.h"
#include "core/archive/view_reorder.h"

namespace kestrane {

namespace {

// A decoder's diagnostics as one text.
std::string JoinDiagnostics(const std::vector<std::string>& lines) {
  std::string text;
  // A separator goes only between lines once text is non-empty, so an empty list gives an empty
  // detail.
  for (const std::string& line : lines) text += (text.empty() ? "" : "; ") + line;
  return text;
}

}  // namespace

MethodDecoder DecoderFor(int volumeFormat, int method, bool sizesEqual) {
  switch (volumeFormat) {
    case 3:
    // Formats 3 and 5 ignore the method number: equal sizes mean the bytes are stored as they are,
    // otherwise the stream is DCL.
    case 5: return sizesEqual ? MethodDecoder::Stored : MethodDecoder::Dcl;
    case 4: return sizesEqual ? MethodDecoder::Stored : MethodDecoder::Lzs;
    default: break;
  }
  // Methods 0..4 and 8 by volume format 0, 1, 2.
  static constexpr MethodDecoder kTable[5][3] = {
      {MethodDecoder::Stored, MethodDecoder::Stored, MethodDecoder::Stored},
      {MethodDecoder::Lzw, MethodDecoder::Huffman, MethodDecoder::Huffman},
      {MethodDecoder::Huffman, MethodDecoder::Lzw1, MethodDecoder::Lzw1},
      {MethodDecoder::None, MethodDecoder::Huffman, MethodDecoder::Lzw1View},
      {MethodDecoder::None, MethodDecoder::Lzw1Picture, MethodDecoder::Lzw1Picture},
  };
  // Tested after the switch, so formats 3 to 5 never reach the table.
  if (volumeFormat < 0 || volumeFormat > 2) return MethodDecoder::Unrecognised;
  // Method 8 is tested before the range check, so it reads as known but without a decoder, not as
  // unrecognised.
  if (method == 8) return MethodDecoder::None;
  if (method < 0 || method > 4) return MethodDecoder::Unrecognised;
  // Example: method 3 in format 2 gives Lzw1View; method 4 in format 0 gives None.
  return kTable[method][volumeFormat];
}

ReadResult DecodeWith(MethodDecoder decoder, ByteSpan packed, size_t unpackedSize, Host& host) {
  Bytes out(unpackedSize);
  std::vector<std::string> diagnostics;
  bool ok = false;
  switch (decoder) {
    case MethodDecoder::Stored:
      // Extra packed bytes beyond the unpacked size are ignored.
      if (packed.size() < unpackedSize) return DecodeFailed(DecodeFault::ShortRead);
      std::copy_n(packed.begin(), unpackedSize, out.begin());
      ok = true;
      break;
    case MethodDecoder::Lzw: ok = DecodeLzw(packed, out, host); break;
    case MethodDecoder::Huffman: ok = DecodeHuffman(packed, out); break;
    case MethodDecoder::Lzw1: ok = DecodeLzw1(packed, out); break;
    case MethodDecoder::Lzw1View: ok = DecodeView1(packed, out); break;
    case MethodDecoder::Lzw1Picture: ok = DecodePicture1(packed, out); break;
    // A DCL or LZS stream that does not fill the output fails the read: its bytes are lost.
    case MethodDecoder::Dcl: ok = DecodeDcl(packed, out, &diagnostics); break;
    case MethodDecoder::Lzs: ok = DecodeLzs(packed, out, &diagnostics); break;
    case MethodDecoder::None:
    case MethodDecoder::Unrecognised: break;
  }
  // None and Unrecognised leave ok false, so they end here as a Decoder fault with empty detail.
  if (!ok) return DecodeFailed(DecodeFault::Decoder, JoinDiagnostics(diagnostics));
  return ReadResult{std::move(out), ReadFailure::None, DecodeFault::None, {}};
}

}  // namespace kestrane
