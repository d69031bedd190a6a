/*
 * Reads and writes the class, selector and kernel name tables. The selector table and the older
 * kernel table share ParseOffsetNameTable and differ only in whether the first word is the count
 * or the count minus one.
 */
#include "core/textvocab/vocab_tables.h"

#include "core/textvocab/body_reader.h"

namespace kestrane {

namespace {
constexpr size_t kSelectorBufferSize = 65535;
}

std::vector<uint16_t> ParseClassTable(ByteSpan body) {
  std::vector<uint16_t> scripts;
  // pos only advances while 4 bytes remain, so it never passes size() and the subtraction cannot
  // wrap; a 10-byte body gives two entries and ignores the last 2 bytes.
  for (size_t pos = 0; body.size() - pos >= 4; pos += 4) scripts.push_back(Le16(body.data() + pos + 2));
  return scripts;
}

Bytes BuildClassTable(const std::vector<uint16_t>& scripts) {
  Bytes body;
  for (uint16_t script : scripts) {
    PutLe16(body, 0);
    PutLe16(body, script);
  }
  return body;
}

NameTable ParseOffsetNameTable(ByteSpan body, size_t count) {
  NameTable table;
  for (size_t j = 0; j < count; ++j) {
    const auto offset = ReadLe16(body, 2 + 2 * j);
    const auto length = offset ? ReadLe16(body, *offset) : std::nullopt;
    const auto name = length ? ReadChars(body, size_t(*offset) + 2, *length) : std::nullopt;
    if (!name) {
      table.complete = false;
      break;
    }
    table.names.push_back(*name);
  }
  return table;
}

NameTable ParseSelectorNames(ByteSpan body) {
  const auto highest = ReadLe16(body, 0);
  if (!highest) return {{}, false};
  return ParseOffsetNameTable(body, size_t(*highest) + 1);
}

std::optional<Bytes> BuildSelectorNames(const std::vector<std::string>& names) {
  if (names.empty() || names.size() > 0x10000) return std::nullopt;
  Bytes body;
  PutLe16(body, uint32_t(names.size() - 1));
  // Names start after the count word and the offset table: with 3 names the first is at 8 and the
  // next at 8 + 2 + the first name's length.
  size_t offset = 2 + 2 * names.size();
  for (const auto& name : names) {
    PutLe16(body, uint32_t(offset));
    offset += 2 + name.size();
    // A table is returned only when every running end stays within 65535, which keeps each written
    // offset within 16 bits.
    if (offset > kSelectorBufferSize) return std::nullopt;
  }
  for (const auto& name : names) {
    PutLe16(body, uint32_t(name.size()));
    body.insert(body.end(), name.begin(), name.end());
  }
  return body;
}

NameTable ParseKernelNames(ByteSpan body) {
  NameTable table;
  size_t pos = 0;
  while (pos < body.size()) {
    auto name = ReadCString(body, pos);
    if (!name) {
      table.complete = false;
      break;
    }
    pos += name->size() + 1;
    table.names.push_back(std::move(*name));
  }
  return table;
}

NameTable ParseKernelNameTable(ByteSpan body) {
  const auto count = ReadLe16(body, 0);
  if (!count) return {{}, false};
  return ParseOffsetNameTable(body, *count);
}

}  // namespace kestrane
