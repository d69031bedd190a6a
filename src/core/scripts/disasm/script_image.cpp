/*
 * Reads a compiled script resource into a ScriptImage in two passes. ReadScriptImage first walks
 * the chain of blocks, each a type word and a size word that counts its 4-byte header, and stops
 * at a zero type word, a missing type word or a damaged size. It then decodes the recorded blocks
 * by type: objects and classes go through ReadObject; export, relocation, locals and synonym words
 * go into the image's tables. The lookup methods search the decoded vectors linearly, and
 * ScriptBlockName gives the label for a block type.
 */
#include "core/scripts/disasm/script_image.h"

#include <algorithm>

#include "core/scripts/compiler/script_layout.h"

namespace kestrane {
namespace {

// Reads the words of one object block; anything cut off marks the object damaged.
ScriptObject ReadObject(ByteSpan data, const ScriptBlockInfo& b) {
  // Every read goes through `word`, which is bounded by the block's end rather than the data's
  // end. A field that would cross the block sets `damaged`, and the object keeps whatever was read
  // up to that point.
  ScriptObject o;
  o.isClass = b.type == kBlockClass;
  o.block = b.offset;
  o.blockSize = b.size;
  const size_t end = b.end();
  auto word = [&](size_t pos) -> std::optional<uint16_t> {
    if (pos + 2 > end) {
      o.damaged = true;
      return std::nullopt;
    }
    return Le16(data.data() + pos);
  };
  auto magic = word(b.offset + 4), locals = word(b.offset + 6), area = word(b.offset + 8),
       count = word(b.offset + 10);
  // Checking only `count` is enough, because the other three header words lie before it; if
  // `count` was read, they were read too.
  if (!count) return o;
  o.magic = *magic;
  o.localsOffset = *locals;
  o.functionArea = *area;
  o.propertyCount = *count;
  size_t pos = b.offset + 12;
  for (size_t i = 0; i < *count; ++i, pos += 2) {
    auto v = word(pos);
    if (!v) return o;
    o.values.push_back(*v);
  }
  if (o.isClass) {
    for (size_t i = 0; i < *count; ++i, pos += 2) {
      auto s = word(pos);
      if (!s) return o;
      o.selectors.push_back(*s);
    }
  }
  // The method table sits at the function area offset; a compiled block has it right here.
  pos = b.offset + 10 + *area;
  auto methods = word(pos);
  if (!methods) return o;
  pos += 2;
  for (size_t i = 0; i < *methods; ++i) {
    auto s = word(pos + 2 * i);
    auto off = word(pos + 2 * (*methods + 1 + i));
    if (!s || !off) return o;
    o.methods.push_back({*s, *off, pos + 2 * (*methods + 1 + i)});
  }
  return o;
}

// Only whole words inside [from, to) are read, so an odd trailing byte is dropped.
std::vector<uint16_t> Words(ByteSpan data, size_t from, size_t to) {
  std::vector<uint16_t> out;
  for (size_t pos = from; pos + 2 <= to; pos += 2) out.push_back(Le16(data.data() + pos));
  return out;
}

}  // namespace

// The pointers point into `blocks` and stay valid only while that vector is not changed.
std::vector<const ScriptBlockInfo*> ScriptImage::BlocksOf(uint16_t type) const {
  std::vector<const ScriptBlockInfo*> out;
  for (const auto& b : blocks)
    if (b.type == type) out.push_back(&b);
  return out;
}

// Only the data part of a block matches, never its 4-byte header.
const ScriptBlockInfo* ScriptImage::DataBlockAt(uint16_t type, size_t position) const {
  for (const auto& b : blocks)
    if (b.type == type && position >= b.data() && position < b.end()) return &b;
  return nullptr;
}

// An object's address is its block offset plus 12, which is where its first property value sits.
const ScriptObject* ScriptImage::ObjectAt(size_t address) const {
  for (const auto& o : objects)
    if (o.address() == address) return &o;
  return nullptr;
}

// An offset at or past the end gives "". Otherwise the text runs to the first NUL or to the end of
// the data.
std::string ScriptImage::TextAt(size_t offset) const {
  if (offset >= data.size()) return "";
  const auto first = data.begin() + std::ptrdiff_t(offset);
  return std::string(first, std::find(first, data.end(), uint8_t(0)));
}

ScriptImage ReadScriptImage(ByteSpan data, size_t start) {
  ScriptImage image;
  image.data = data;
  image.start = start;
  size_t offset = start;
  for (;;) {
    auto type = ReadLe16(data, offset);
    if (!type) break;
    if (*type == 0) {
      image.hasEndWord = true;
      offset += 2;
      break;
    }
    auto size = ReadLe16(data, offset + 2);
    // The size must fit in the bytes left from `offset`. For 100 bytes of data, a block at 90 with
    // size 12 is damaged.
    if (!size || *size < 4 || *size > data.size() - offset) {
      image.damagedAt = offset;
      break;
    }
    image.blocks.push_back({offset, *type, *size});
    offset += *size;
  }
  image.end = std::min(offset, data.size());

  for (const auto& b : image.blocks) {
    switch (b.type) {
      case kBlockObject:
      case kBlockClass: {
        ScriptObject o = ReadObject(data, b);
        // The fourth property value is used as the offset of the object's name text.
        if (o.values.size() > 3) o.name = image.TextAt(o.values[3]);
        image.objects.push_back(std::move(o));
        break;
      }
      case kBlockExports:
      case kBlockRelocation: {
        // A block smaller than 6 bytes has no count word after its header.
        if (b.size < 6) break;
        const size_t count = Le16(data.data() + b.data());
        // The count is cut at the block end. A block of size 14 whose count is 10 yields only 4
        // words.
        auto words = Words(data, b.data() + 2, std::min(b.end(), b.data() + 2 + 2 * count));
        // Several blocks of the same type add to one list in block order.
        auto& list = b.type == kBlockExports ? image.exports : image.relocations;
        list.insert(list.end(), words.begin(), words.end());
        break;
      }
      case kBlockLocals: {
        auto words = Words(data, b.data(), b.end());
        image.locals.insert(image.locals.end(), words.begin(), words.end());
        break;
      }
      case kBlockSynonyms:
        for (size_t pos = b.data(); pos + 4 <= b.end(); pos += 4) {
          const uint16_t word = Le16(data.data() + pos);
          // A zero first word ends the 4-byte synonym pairs, even if the block has bytes left.
          if (word == 0) break;
          image.synonyms.emplace_back(word, Le16(data.data() + pos + 2));
        }
        break;
      case kBlockPreloadText: image.preloadText = true; break;
      default: break;
    }
  }
  return image;
}

const char* ScriptBlockName(uint16_t type) {
  switch (type) {
    case kBlockObject: return "object";
    case kBlockCode: return "code";
    case kBlockSynonyms: return "synonyms";
    case kBlockSaid: return "said";
    case kBlockStrings: return "strings";
    case kBlockClass: return "class";
    case kBlockExports: return "exports";
    case kBlockRelocation: return "relocation";
    case kBlockPreloadText: return "preload text";
    case kBlockLocals: return "locals";
    default: return "unknown";
  }
}

}  // namespace kestrane
