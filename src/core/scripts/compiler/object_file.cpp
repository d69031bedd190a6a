/*
 * Reads and writes the .sco byte layout: a 22-byte header of little-endian words, then up to three
 * sections found through offsets stored in the header. ParseObjectFile checks the "SCO" tag and
 * the version and takes the counts from the header. Unless only the header is wanted, it walks
 * each section with its own SectionReader, starting at that section's offset. EncodeObjectFile
 * writes the same header with zero offsets and patches each offset as its section begins. The
 * writer's field order in each section must therefore match the order in which the readers take
 * the fields.
 */
#include "core/scripts/compiler/object_file.h"

#include <cstring>

namespace kestrane {
namespace {

// Header bytes: 0–2 hold the tag and 3–5 the version. Bytes 6–7 are written as 0 and never read,
// and 8 holds the script number. Count and offset pairs follow at 10/12 for publics, 14/16 for
// classes and 18/20 for variables, so the header ends at byte 22.
constexpr size_t kHeaderSize = 22;
constexpr uint8_t kVersion[3] = {1, 0, 0};

// A bounds-checked walk over one section.
class SectionReader {
 public:
  SectionReader(ByteSpan data, size_t pos) : m_data(data), m_pos(pos) {}
  // The position moves only when a word was read, so a failed read leaves it unchanged.
  std::optional<uint16_t> Word() {
    auto v = ReadLe16(m_data, m_pos);
    if (v) m_pos += 2;
    return v;
  }
  // A name written as its length plus 1 and the characters with their NUL; length 0 is none.
  std::optional<std::string> Name() {
    auto length = Word();
    // The stored length counts the NUL, and a length greater than the bytes left in the data is
    // refused as a cut-off section.
    if (!length || *length > m_data.size() - m_pos) return std::nullopt;
    const char* start = reinterpret_cast<const char*>(m_data.data() + m_pos);
    m_pos += *length;
    // strnlen stops at the stored NUL, so "ab" written with length 3 reads back as "ab". Length 0
    // reads back as an empty name, which is how unnamed variables are written.
    return std::string(start, strnlen(start, *length));
  }

 private:
  ByteSpan m_data;
  size_t m_pos;
};

// Each public is its export-number word followed by its name.
bool ReadPublics(SectionReader& in, int count, ObjectFile& out) {
  for (int i = 0; i < count; ++i) {
    auto number = in.Word();
    auto name = in.Name();
    if (!number || !name) return false;
    out.publics.push_back({*number, std::move(*name)});
  }
  return true;
}

bool ReadWords(SectionReader& in, size_t count, std::vector<uint16_t>& out) {
  for (size_t i = 0; i < count; ++i) {
    auto w = in.Word();
    if (!w) return false;
    out.push_back(*w);
  }
  return true;
}

bool ReadClasses(SectionReader& in, int count, ObjectFile& out) {
  for (int i = 0; i < count; ++i) {
    ObjectFileClass c;
    auto name = in.Name();
    auto properties = in.Word();
    auto methods = in.Word();
    auto species = in.Word();
    auto super = in.Word();
    if (!name || !properties || !methods || !species || !super) return false;
    c.name = std::move(*name);
    c.species = *species;
    // The superclass word is read as signed, so a stored 0xFFFF comes back as -1, the value
    // SuperClassNumber treats as no superclass.
    c.superClass = int16_t(*super);
    // Properties are stored as selector/value word pairs, and the method selectors follow them as
    // plain words.
    for (uint16_t p = 0; p < *properties; ++p) {
      auto selector = in.Word();
      auto value = in.Word();
      if (!selector || !value) return false;
      c.propertySelectors.push_back(*selector);
      c.propertyValues.push_back(*value);
    }
    if (!ReadWords(in, *methods, c.methodSelectors)) return false;
    out.classes.push_back(std::move(c));
  }
  return true;
}

bool ReadVariables(SectionReader& in, int count, ObjectFile& out) {
  for (int i = 0; i < count; ++i) {
    auto name = in.Name();
    if (!name) return false;
    out.variables.push_back(std::move(*name));
  }
  return true;
}

void PutName(Bytes& out, const std::string& name) {
  PutLe16(out, uint32_t(name.size() + 1));
  out.insert(out.end(), name.begin(), name.end());
  out.push_back(0);
}

}  // namespace

std::optional<ObjectFile> ParseObjectFile(ByteSpan data, const std::string& displayName, bool headerOnly,
                                          CompileMessages& messages) {
  if (data.size() < kHeaderSize || std::memcmp(data.data(), "SCO", 3) != 0) {
    messages.PlainError("Invalid object header in %s!", {displayName});
    return std::nullopt;
  }
  if (std::memcmp(data.data() + 3, kVersion, 3) != 0) {
    messages.PlainError("Incorrect object version in %s!", {displayName});
    messages.FollowUpError("Wanted %d.%d.%d got %d.%d.%d!", {int(kVersion[0]), int(kVersion[1]), int(kVersion[2]),
                                                            int(data[3]), int(data[4]), int(data[5])});
    return std::nullopt;
  }
  ObjectFile file;
  // The counts are taken before any section is touched, so a headerOnly caller gets them without
  // any section being walked.
  file.scriptNumber = Le16(data.data() + 8);
  file.publicCount = Le16(data.data() + 10);
  file.classCount = Le16(data.data() + 14);
  file.variableCount = Le16(data.data() + 18);
  if (headerOnly) return file;
  // The encoder leaves offset 0 for a section whose count is 0; that reader then starts at byte 0
  // but reads nothing.
  SectionReader publics(data, Le16(data.data() + 12));
  SectionReader classes(data, Le16(data.data() + 16));
  SectionReader variables(data, Le16(data.data() + 20));
  if (!ReadPublics(publics, file.publicCount, file) || !ReadClasses(classes, file.classCount, file) ||
      !ReadVariables(variables, file.variableCount, file)) {
    messages.PlainError("Damaged object file %s!", {displayName});
    return std::nullopt;
  }
  return file;
}

std::optional<ObjectFile> ReadObjectFile(const SearchPath& objectPath, const std::string& name, bool headerOnly,
                                         CompileMessages& messages) {
  const std::string fileName = name + ".sco";
  auto bytes = ReadOnPath(objectPath, fileName);
  if (!bytes) {
    messages.PlainError("Unable to open file: %s for reading!", {fileName});
    return std::nullopt;
  }
  return ParseObjectFile(*bytes, fileName, headerOnly, messages);
}

Bytes EncodeObjectFile(const ObjectFile& file) {
  Bytes out = {'S', 'C', 'O', kVersion[0], kVersion[1], kVersion[2]};
  PutLe16(out, 0);
  PutLe16(out, uint32_t(file.scriptNumber));
  for (size_t count : {file.publics.size(), file.classes.size(), file.variables.size()}) {
    PutLe16(out, uint32_t(count));
    PutLe16(out, 0);  // the section's offset, set when it is written
  }
  // Stores the current output size, which is where the next section begins, into the header offset
  // field at `field` (12, 16 or 20).
  auto startSection = [&out](size_t field) { SetLe16(out.data() + field, uint32_t(out.size())); };
  // An empty section writes no bytes and keeps its 0 offset.
  if (!file.publics.empty()) {
    startSection(12);
    for (const auto& p : file.publics) {
      PutLe16(out, uint32_t(p.number));
      PutName(out, p.name);
    }
  }
  if (!file.classes.empty()) {
    startSection(16);
    for (const auto& c : file.classes) {
      PutName(out, c.name);
      PutLe16(out, uint32_t(c.propertySelectors.size()));
      PutLe16(out, uint32_t(c.methodSelectors.size()));
      PutLe16(out, uint32_t(c.species));
      PutLe16(out, uint32_t(c.superClass));
      for (size_t i = 0; i < c.propertySelectors.size(); ++i) {
        PutLe16(out, c.propertySelectors[i]);
        // A missing value is written as 0, so every selector still has its pair and the reader
        // stays aligned.
        PutLe16(out, i < c.propertyValues.size() ? c.propertyValues[i] : 0);
      }
      for (uint16_t m : c.methodSelectors) PutLe16(out, m);
    }
  }
  if (!file.variables.empty()) {
    startSection(20);
    for (const auto& v : file.variables) {
      // An unnamed variable is written as a single 0 word, which Name reads back as "".
      if (v.empty()) PutLe16(out, 0);
      else PutName(out, v);
    }
  }
  return out;
}

}  // namespace kestrane
