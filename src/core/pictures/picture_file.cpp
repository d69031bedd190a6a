/*
 * Converts between stand-alone picture files and their command streams: parsing checks and strips
 * the two-byte header, reporting a refused file through the host, and writing puts the header back
 * in front of the stream.
 */
#include "core/pictures/picture_file.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr uint8_t kPicHeader = 0x81;  // 0x80 + the Pic type

}  // namespace

std::optional<Bytes> ParsePictureFile(ByteSpan file, const std::string& fileName, Host& host) {
  if (file.size() < 2 || file[0] != kPicHeader || file[1] != 0) {
    host.report(MessageKind::Error, "The file your are trying to open, " + fileName +
                                        ", is not a valid SCI Pic resource, or does not contain a valid header");
    return std::nullopt;
  }
  return Bytes(file.begin() + 2, file.end());
}

Bytes PictureFileBytes(ByteSpan stream) {
  // Two bytes longer than the stream, so the stream starts right after the header.
  Bytes out(stream.size() + 2);
  out[0] = kPicHeader;
  std::copy(stream.begin(), stream.end(), out.begin() + 2);
  return out;
}

}  // namespace kestrane
