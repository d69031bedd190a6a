/*
 * Converts text resources between the body, the message list and the stand-alone file.
 * SplitTextBody serves both a body and a parsed file, and BuildTextBody writes messages back under
 * kBodyLimit.
 */
#include "core/textvocab/text_resource.h"

#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "core/textvocab/body_reader.h"

namespace kestrane {

std::vector<std::string> SplitTextBody(ByteSpan body) {
  std::vector<std::string> messages;
  size_t pos = 0;
  while (pos < body.size()) {
    size_t end = pos;
    while (end < body.size() && body[end] != 0) ++end;
    messages.emplace_back(body.begin() + pos, body.begin() + end);
    // Steps past the zero byte, so "ab\0c" gives "ab" and "c", while a trailing zero adds no empty
    // message: "ab\0" gives only "ab".
    pos = end + 1;
  }
  return messages;
}

std::optional<Bytes> BuildTextBody(const std::vector<std::string>& messages, Host& host) {
  Bytes body;
  for (const auto& message : messages) {
    for (char c : message)
      if (c != '\r') body.push_back(uint8_t(c));
    body.push_back(0);
  }
  if (body.size() > kBodyLimit) {
    host.report(MessageKind::Error,
                Format("The text is too large to save: it needs %zu bytes and a text resource holds at most %zu.",
                       body.size(), kBodyLimit));
    return std::nullopt;
  }
  return body;
}

std::optional<std::vector<std::string>> ParseTextFile(ByteSpan file, const std::string& fileName, Host& host) {
  host.status("Loading text...");
  // The first byte must be 0x80 plus RtText and the second must be 0; those two header bytes are
  // skipped before splitting.
  if (file.size() < 2 || file[0] != 0x80 + RtText || file[1] != 0) {
    host.report(MessageKind::Error,
                "The file your are trying to open, " + fileName +
                    ", is not a valid SCI text resource, or does not contain a valid header");
    return std::nullopt;
  }
  auto messages = SplitTextBody(file.subspan(2));
  host.status("Text loaded.");
  return messages;
}

Bytes TextFileBytes(ByteSpan body) { return MakeStandalone(RtText, body); }

}  // namespace kestrane
