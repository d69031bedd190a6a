#pragma once
// Object files (.sco): what one compiled script offers the scripts that `use` it: its public
// procedures and objects, its classes and (for script 0) its variables.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/scripts/compiler/compile_messages.h"
#include "core/scripts/compiler/search_path.h"

namespace kestrane {

struct ObjectFilePublic {
  int number = 0;  // export number
  std::string name;
};

struct ObjectFileClass {
  std::string name;
  int species = 0;
  int superClass = -1;
  std::vector<uint16_t> propertySelectors;
  std::vector<uint16_t> propertyValues;
  std::vector<uint16_t> methodSelectors;
};

struct ObjectFile {
  int scriptNumber = 0;
  // The header's counts; the lists below are filled only by a full read.
  int publicCount = 0;
  int classCount = 0;
  int variableCount = 0;
  std::vector<ObjectFilePublic> publics;
  std::vector<ObjectFileClass> classes;
  std::vector<std::string> variables;  // "" for an unnamed array element
};

// Parses object-file bytes; `displayName` names the file in messages. "SCO" must open the file
// ("Invalid object header in %s!") and the version must be 1.0.0 ("Incorrect object version in
// %s!" followed by "Wanted %d.%d.%d got %d.%d.%d!"). With `headerOnly` only the counts are
// read; otherwise every section, and a section that runs past the end is "Damaged object file
// %s!". Nothing after such a message.
std::optional<ObjectFile> ParseObjectFile(ByteSpan data, const std::string& displayName, bool headerOnly,
                                          CompileMessages& messages);

// Opens `name` + ".sco" on the object path ("Unable to open file: %s for reading!") and
// parses it.
std::optional<ObjectFile> ReadObjectFile(const SearchPath& objectPath, const std::string& name, bool headerOnly,
                                         CompileMessages& messages);

// The bytes of an object file: the header, then the publics, classes and variables sections,
// each present when its count is not 0 and located by its header field.
Bytes EncodeObjectFile(const ObjectFile& file);

}  // namespace kestrane
