// Arbitrary bytes as each table or file the compiler reads: object files, selector names,
// kernel names and the vocabulary words.
#include <cstdint>

#include "core/scripts/compiler/class_table.h"
#include "core/scripts/compiler/kernel_names.h"
#include "core/scripts/compiler/object_file.h"
#include "core/scripts/compiler/selector_table.h"
#include "core/scripts/compiler/vocabulary_words.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrane;
  const ByteSpan bytes(data, size);
  CompileMessages messages;
  ParseObjectFile(bytes, "fuzz.sco", false, messages);
  if (auto names = ParseSelectorNames(bytes)) {
    SelectorTable table;
    table.LoadFromNames(*names);
    table.Encode();
  }
  ParseKernelNames(bytes);
  ParseVocabularyWords(bytes);
  ClassTable classes;
  classes.LoadFromBytes(bytes, 3);
  classes.AssignClassNumber();
  return 0;
}
