// Summaries of text and message resources.
#include "core/textvocab/body_reader.h"
#include "core/textvocab/summaries.h"
#include "core/textvocab/text_resource.h"

namespace kestrane {

namespace {
constexpr size_t kMessageCountOffset = 8;
constexpr size_t kMessageRecordsStart = 10;
constexpr size_t kMessageRecordSize = 11;
constexpr size_t kMessageTextOffsetInRecord = 5;
}  // namespace

SummaryLines TextSummary(ByteSpan body) {
  SummaryLines lines;
  const auto messages = SplitTextBody(body);
  for (size_t i = 0; i < messages.size(); ++i) lines.push_back(Format("%zu: ", i) + messages[i]);
  return lines;
}

SummaryLines MessageSummary(ByteSpan body) {
  SummaryLines lines;
  const auto count = ReadLe16(body, kMessageCountOffset);
  // When the count cannot be read, the summary is empty and does not even show the total line.
  if (!count) return lines;
  lines.push_back(Format("Total Messages: %u", unsigned(*count)));
  lines.emplace_back();
  for (size_t i = 0; i < *count; ++i) {
    // Record i's text offset sits at 10 + 11i + 5, so message 2's offset is read at byte 37 and
    // points at a zero-terminated string.
    const auto offset = ReadLe16(body, kMessageRecordsStart + kMessageRecordSize * i + kMessageTextOffsetInRecord);
    const auto text = offset ? ReadCString(body, *offset) : std::nullopt;
    // A record or string that runs past the body ends the list, keeping the lines already added.
    if (!text) break;
    lines.push_back(*text + ",");
  }
  return lines;
}

}  // namespace kestrane
