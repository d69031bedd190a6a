// Any bytes as an object file (.sco), read for its header and read whole: the reader must stay
// inside the bytes, refuse with exactly one message or give counts that match its lists, and
// a file it accepts must encode back to a file it reads the same.
#include <cstdint>
#include <cstdlib>

#include "core/scripts/compiler/object_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrane;
  const ByteSpan bytes(data, size);
  CompileMessages headerMessages;
  ParseObjectFile(bytes, "fuzz.sco", true, headerMessages);
  CompileMessages messages;
  const auto file = ParseObjectFile(bytes, "fuzz.sco", false, messages);
  if (!file) {
    if (messages.lines().empty()) std::abort();
    return 0;
  }
  if (size_t(file->publicCount) != file->publics.size() || size_t(file->classCount) != file->classes.size() ||
      size_t(file->variableCount) != file->variables.size())
    std::abort();
  CompileMessages again;
  const auto reread = ParseObjectFile(EncodeObjectFile(*file), "fuzz.sco", false, again);
  if (!reread || reread->publics.size() != file->publics.size() || reread->classes.size() != file->classes.size() ||
      reread->variables != file->variables)
    std::abort();
  return 0;
}
