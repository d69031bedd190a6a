/*
 * Implements the bounded string reads and printf-style Format; each read returns nothing rather
 * than touching a byte past the body's end.
 */
#include "core/textvocab/body_reader.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace kestrane {

std::optional<std::string> ReadCString(ByteSpan body, size_t pos) {
  for (size_t end = pos; end < body.size(); ++end)
    if (body[end] == 0) return std::string(body.begin() + pos, body.begin() + end);
  return std::nullopt;
}

std::optional<std::string> ReadChars(ByteSpan body, size_t pos, size_t count) {
  // The pos check comes first so that size() - pos cannot wrap; with size 10 and pos 8, a count of
  // 3 fails because only 2 bytes remain.
  if (pos > body.size() || body.size() - pos < count) return std::nullopt;
  return std::string(body.begin() + pos, body.begin() + pos + count);
}

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // Measures with a copy because the first vsnprintf consumes it; a length of 0 or a negative
  // error value gives an empty string.
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out;
  if (length > 0) {
    std::vector<char> buffer(size_t(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    out.assign(buffer.data(), size_t(length));
  }
  va_end(args);
  return out;
}

}  // namespace kestrane
