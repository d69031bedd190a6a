#include "core/archive/resource_reader.h"

#include "core/archive/standalone.h"
#include "core/archive/volume_header.h"

namespace kestrane {

namespace {

ReadResult Failed(ReadFailure why) { return ReadResult{std::nullopt, why}; }

// More than any method here can expand one packed byte to (a 12-bit LZW code names at most
// 4096 bytes).
constexpr uint64_t kMaxExpansion = 4096;

}  // namespace

ReadResult ReadResource(Game& game, ResourceEntry& entry, Host& host) {
  const SciVersion& version = game.version();
  const std::string name = VolumeFileName(version.volumeFormat, entry.volume);
  const auto volume = game.Volume(name);
  if (!volume) {
    host.report(MessageKind::Error, "Unable to open file " + game.GameFile(name).string() + "!");
    return Failed(ReadFailure::VolumeMissing);
  }

  const auto header = ReadVolumeHeader(*volume, entry.offset, version);
  if (!header || header->type != entry.type || header->number != entry.number) {
    // The catalogue no longer describes the files: nothing in it can be trusted.
    game.catalogue().ClearCatalogue();
    return Failed(ReadFailure::Mismatch);
  }
  if (header->unpackedSize == 0) return Failed(ReadFailure::EmptyResource);
  entry.unpackedSize = header->unpackedSize;
  entry.packedSize = header->packedSize;
  entry.method = uint16_t(header->method);

  game.lastDecodeResult = DecodeResult::Failed;
  const MethodDecoder decoder =
      DecoderFor(version.volumeFormat, header->method, header->packedSize == header->unpackedSize);
  if (decoder == MethodDecoder::Unrecognised) return Failed(ReadFailure::UnknownMethod);
  if (decoder == MethodDecoder::None) return Failed(ReadFailure::NoDecoder);

  // Stored data is the unpacked size; a packed stream is the packed size. Sizes that the volume
  // cannot hold, or that no compression method could reach from the packed size, come from a
  // damaged header and are refused before anything is allocated.
  const size_t length = decoder == MethodDecoder::Stored ? header->unpackedSize : header->packedSize;
  const uint64_t start = uint64_t(entry.offset) + header->headerSize;
  if (start + length > volume->size() ||
      (decoder != MethodDecoder::Stored && header->unpackedSize > uint64_t(header->packedSize + 1) * kMaxExpansion))
    return Failed(ReadFailure::DecodeFailed);
  const auto packed = volume->view(start, length);
  if (!packed) return Failed(ReadFailure::DecodeFailed);
  auto data = DecodeWith(decoder, *packed, header->unpackedSize, host);
  if (!data) return Failed(ReadFailure::DecodeFailed);
  game.lastDecodeResult = DecodeResult::Good;
  return ReadResult{std::move(data), ReadFailure::None};
}

ReadResult ExtractResource(Game& game, ResourceEntry& entry, const std::filesystem::path& file) {
  const int type = entry.type;  // a mismatch clears the catalogue, and with it the entry
  ReadResult result = ReadResource(game, entry);
  if (!result) return result;
  const Bytes out = MakeStandalone(type, *result.data);
  std::FILE* f = std::fopen(file.c_str(), "wb");
  bool written = f && std::fwrite(out.data(), 1, out.size(), f) == out.size();
  if (f && std::fclose(f) != 0) written = false;
  if (!written) {
    game.host().report(MessageKind::Error, "Unable to open file " + file.string() + "!");
    return Failed(ReadFailure::WriteFailed);
  }
  return result;
}

}  // namespace kestrane
