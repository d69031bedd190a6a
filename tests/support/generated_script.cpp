#include "support/generated_script.h"

#include <fstream>

#include "core/bytes.h"
#include "support/script_vocab.h"

namespace kestrane::test {
namespace {

void Write(const std::filesystem::path& path, const Bytes& data) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

}  // namespace

void WriteGeneratedScriptVocab(const std::filesystem::path& dir) {
  Write(dir / "vocab.997", Vocab997({"species", "superClass", "-info-", "name", "x", "y", "init", "doit"}));
  Write(dir / "vocab.999", KernelTable({"Load", "Print"}));
}

}  // namespace kestrane::test
