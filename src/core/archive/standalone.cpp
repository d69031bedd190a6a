/*
 * Reads, checks and builds stand-alone resource files: LoadStandalone reads a file and passes it
 * to ParseStandalone, which checks the two-byte header and strips it, while MakeStandalone puts
 * that header in front of raw data.
 */
#include "core/archive/standalone.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "core/archive/game.h"

namespace kestrane {

std::optional<StandaloneResource> ParseStandalone(ByteSpan file, const std::string& path, Host& host) {
  // The size test comes first, so reading file[0] and file[1] stays in bounds.
  if (file.size() < 2 || file[0] < 0x80 || file[0] > 0x8F || file[1] != 0) {
    host.report(MessageKind::Error, "The file your are trying to add, " + path +
                                        ", is not a valid SCI resource, or does not contain a valid header");
    return std::nullopt;
  }
  // The low four bits of the first byte are the type: 0x82 gives type 2.
  return StandaloneResource{file[0] & 0x0F, Bytes(file.begin() + 2, file.end())};
}

std::optional<StandaloneResource> LoadStandalone(const std::filesystem::path& path, Host& host) {
  auto bytes = ReadWholeFile(path);
  if (!bytes) {
    host.report(MessageKind::Error, "Unable to open file " + path.string() + "!");
    return std::nullopt;
  }
  return ParseStandalone(*bytes, path.string(), host);
}

Bytes MakeStandalone(int type, ByteSpan data) {
  Bytes out;
  out.reserve(data.size() + 2);
  out.push_back(uint8_t(0x80 + type));
  out.push_back(0);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

int NumberFromFileName(std::string_view fileName) {
  if (fileName.size() < 5) return -1;
  // Only the last three characters count: "pic.045" gives "045" and so 45, and "view.0x1" gives
  // "0x1" and so 1.
  const std::string tail(fileName.substr(fileName.size() - 3));
  size_t i = 0;
  int base = 10;
  if ((tail[0] == '0') && (tail[1] == 'x' || tail[1] == 'X')) {
    base = 16;
    i = 2;
  } else if (tail[0] == '+' || tail[0] == '-') {
    i = 1;
  }
  for (size_t k = i; k < tail.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(tail[k]);
    if (base == 16 ? !std::isxdigit(c) : !std::isdigit(c)) return -1;
  }
  if (i == tail.size()) return -1;
  // strtol is given the text after the 0x prefix, while a sign stays in the text it reads.
  return int(std::strtol(tail.c_str() + (base == 16 ? 2 : 0), nullptr, base));
}

}  // namespace kestrane
