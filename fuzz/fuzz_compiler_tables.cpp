// Arbitrary bytes as each table or file the compiler reads: object files, the selector table,
// kernel names in either layout, the vocabulary words and the class table.
#include <cstdint>

#include "core/scripts/compiler/class_table.h"
#include "core/scripts/compiler/kernel_names.h"
#include "core/scripts/compiler/object_file.h"
#include "core/scripts/compiler/selector_table.h"
#include "core/scripts/compiler/vocabulary_words.h"
#include "core/textvocab/vocab_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrane;
  const ByteSpan bytes(data, size);
  CompileMessages messages;
  ParseObjectFile(bytes, "fuzz.sco", false, messages);
  SelectorTable table;
  table.LoadFromNames(ParseSelectorNames(bytes).names);
  table.FindOrAddSelector("x");
  table.Encode();
  ReadKernelNames(bytes);
  ParseVocabularyWords(bytes);
  ClassTable classes;
  classes.LoadFromBytes(bytes, 3);
  classes.AssignClassNumber();
  return 0;
}
