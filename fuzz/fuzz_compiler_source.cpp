// Arbitrary source text through the counting, declaring and compiling passes with the real
// code generator, then the asm label resolution; the game holds small vocab tables. A source
// either compiles or reports one error; the code block never passes its limit.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/scripts/compiler/asm_labels.h"
#include "core/scripts/compiler/code_generator.h"
#include "core/scripts/compiler/compile_script.h"

namespace {

using namespace kestrane;

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A folder with stand-alone vocab files and an include file, made once per run.
const std::string& GameFolder() {
  static const std::string folder = [] {
    auto dir = std::filesystem::temp_directory_path() / ("kestrane_fuzz_compiler_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string words = std::string("\x86\0", 2) + std::string(510, '\0');
    words += std::string("\0look\0\x40\x10\x01", 9) + std::string("\0door\0\x40\x11\x23", 9);
    Write(dir / "vocab.900", words);
    Write(dir / "vocab.997", std::string("\x86\0\x01\0\x06\0\x0B\0\x03\0abc\x01\0x", 16));
    Write(dir / "vocab.999", std::string("\x86\0Load\0Print\0", 13));
    Write(dir / "defs.sh", "(define MAX 3)\n(include \"defs.sh\")");
    static const std::filesystem::path made = dir;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(made, ec);
    });
    return dir.string();
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CompilePaths paths;
  paths.include = {GameFolder()};
  paths.object = {GameFolder()};
  paths.game = GameFolder();
  Compilation c(std::string(reinterpret_cast<const char*>(data), size), "fuzz.sc", paths);
  CodeGenerator generator;
  const bool ok = RunCompilePasses(c, generator) && ResolveAsmLabels(c);
  size_t errors = 0;
  for (const auto& line : c.messages.lines())
    if (line.kind == CompileMessageKind::NumberedError || line.kind == CompileMessageKind::PlainError) ++errors;
  if (errors > 1 || (ok && errors != 0) || c.code.size() > kMaxBlock) std::abort();
  return 0;
}
