/*
 * Writes the generated script's selector names to vocab.997 and its kernel names to vocab.999,
 * each wrapped by MakeStandalone as a stand-alone vocab file.
 */
#include "support/generated_script.h"

#include <fstream>

#include "core/archive/resource_types.h"
#include "core/archive/standalone.h"
#include "core/bytes.h"
#include "support/script_vocab.h"

namespace kestrane::test {
namespace {

// A stand-alone vocab file: its header, then the table.
void WriteVocab(const std::filesystem::path& path, const Bytes& table) {
  const Bytes file = MakeStandalone(RtVocab, table);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
}

}  // namespace

void WriteGeneratedScriptVocab(const std::filesystem::path& dir) {
  // doit is the method each generated class defines, and Print appears in the generated
  // statements.
  WriteVocab(dir / "vocab.997", Vocab997({"species", "superClass", "-info-", "name", "x", "y", "init", "doit"}));
  WriteVocab(dir / "vocab.999", KernelTable({"Load", "Print"}));
}

}  // namespace kestrane::test
