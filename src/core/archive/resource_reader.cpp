#include "core/archive/resource_reader.h"

#include <cstdio>

#include "core/archive/standalone.h"
#include "core/archive/volume_header.h"

namespace kestrane {

namespace {

// More than any method here can expand one packed byte to (a 12-bit LZW code names at most
// 4096 bytes).
constexpr uint64_t kMaxExpansion = 4096;

}  // namespace

ReadResult DecodeRecord(ByteSpan volume, uint32_t offset, const VolumeHeader& header, int volumeFormat, Host& host) {
  const MethodDecoder decoder = DecoderFor(volumeFormat, header.method, header.packedSize == header.unpackedSize);
  if (decoder == MethodDecoder::Unrecognised) return ReadFailed(ReadFailure::UnknownMethod);
  if (decoder == MethodDecoder::None) return ReadFailed(ReadFailure::NoDecoder);

  // Stored data is the unpacked size; a packed stream is the packed size. Sizes that the volume
  // cannot hold, or that no compression method could reach from the packed size, come from a
  // damaged header and are refused before anything is allocated.
  const size_t length = decoder == MethodDecoder::Stored ? header.unpackedSize : header.packedSize;
  if (decoder != MethodDecoder::Stored && header.unpackedSize > uint64_t(header.packedSize + 1) * kMaxExpansion)
    return DecodeFailed(DecodeFault::ImpossibleSizes);
  const uint64_t start = uint64_t(offset) + header.headerSize;
  if (start + length > volume.size()) return DecodeFailed(DecodeFault::ShortRead);
  return DecodeWith(decoder, volume.subspan(size_t(start), length), header.unpackedSize, host);
}

ReadResult ReadResource(Game& game, ResourceEntry& entry, Host& host) {
  const SciVersion& version = game.version();
  const std::string name = VolumeFileName(version.volumeFormat, entry.volume);
  const auto volume = game.Volume(name);
  if (!volume) {
    host.report(MessageKind::Error, "Unable to open file " + game.GameFile(name).string() + "!");
    return ReadFailed(ReadFailure::VolumeMissing);
  }

  const auto bytes = volume->view(0, volume->size());
  const auto header = bytes ? ReadVolumeHeader(*bytes, entry.offset, version) : std::nullopt;
  // The catalogue no longer describes the files: its owner clears it (every entry then goes).
  if (!header || header->type != entry.type || header->number != entry.number) return ReadFailed(ReadFailure::Mismatch);
  if (header->unpackedSize == 0) return ReadFailed(ReadFailure::EmptyResource);
  entry.unpackedSize = header->unpackedSize;
  entry.packedSize = header->packedSize;
  entry.method = uint16_t(header->method);

  return DecodeRecord(*bytes, entry.offset, *header, version.volumeFormat, host);
}

ReadResult ExtractResource(Game& game, ResourceEntry& entry, const std::filesystem::path& file) {
  ReadResult result = ReadResource(game, entry);
  if (!result) return result;
  const Bytes out = MakeStandalone(entry.type, *result.data);
  std::FILE* f = std::fopen(file.c_str(), "wb");
  // Unbuffered: the bytes go out in one write, without the stream's own buffer (and the
  // look at the file that sizes it).
  if (f) std::setvbuf(f, nullptr, _IONBF, 0);
  bool written = f && std::fwrite(out.data(), 1, out.size(), f) == out.size();
  if (f && std::fclose(f) != 0) written = false;
  if (!written) {
    game.host().report(MessageKind::Error, "Unable to open file " + file.string() + "!");
    return ReadFailed(ReadFailure::WriteFailed);
  }
  return result;
}

}  // namespace kestrane
