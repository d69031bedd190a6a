/*
 * Finds an interpreter's version label by scanning the executable's bytes for the first nine-byte
 * window shaped like "a.aaa.aaa". DetectInterpreterVersion reads the file, requires the "MZ"
 * signature, then calls FindVersionLabel, reporting either the label or the first failure through
 * the host.
 */
#include "core/archive/interpreter_version.h"

#include "core/archive/game.h"

namespace kestrane {
namespace {

constexpr size_t kLabelLength = 9;

// Only ASCII digits and letters count; no locale is consulted, and bytes above 127 never match.
bool IsAsciiAlnum(uint8_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "a.aaa.aaa": points at offsets 1 and 5, letters or digits everywhere else.
bool IsLabelAt(ByteSpan data, size_t at) {
  // No bounds check here: the caller keeps at + 9 within data. "0.000.629" passes, with '.' at
  // offsets 1 and 5.
  for (size_t k = 0; k < kLabelLength; ++k) {
    const uint8_t c = data[at + k];
    const bool point = k == 1 || k == 5;
    if (point ? c != '.' : !IsAsciiAlnum(c)) return false;
  }
  return true;
}

std::optional<Bytes> ReadRegularFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return ReadWholeFile(file);
}

}  // namespace

std::optional<std::string> FindVersionLabel(ByteSpan data) {
  // The bound at + 9 <= size stops before any window overruns; data shorter than nine bytes runs
  // no iteration.
  for (size_t at = 0; at + kLabelLength <= data.size(); ++at)
    if (IsLabelAt(data, at)) return std::string(reinterpret_cast<const char*>(data.data() + at), kLabelLength);
  return std::nullopt;
}

std::optional<std::string> DetectInterpreterVersion(const std::filesystem::path& file, Host& host) {
  const std::string name = file.string();
  const auto data = ReadRegularFile(file);
  if (!data) {
    host.report(MessageKind::Error, "Unable to open file " + name + "!");
    return std::nullopt;
  }
  // The size test keeps the signature check from indexing an empty or one-byte file.
  if (data->size() < 2 || (*data)[0] != 'M' || (*data)[1] != 'Z') {
    host.report(MessageKind::Error, name + " is not a valid executable!");
    return std::nullopt;
  }
  auto label = FindVersionLabel(*data);
  if (!label) {
    host.report(MessageKind::Error,
                "SCI Version Detection Failed! Unable to find version! It is packed and must be unpacked before it "
                "can be read.");
    return std::nullopt;
  }
  host.report(MessageKind::Message, "SCI Version Detected\n\nFile " + name + " is SCI Version: \n\n " + *label);
  return label;
}

}  // namespace kestrane
