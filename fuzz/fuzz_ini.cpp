// Any bytes as game.ini: reading, looking up and setting values must stay inside the text; a
// value set is read back, and the document written and read again still holds it.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/archive/ini_file.h"
#include "scratch_folder.h"

namespace {

std::filesystem::path File() { return kestrane::fuzz::ScratchFolder("ini") / "game.ini"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrane;
  fuzz::WriteFile(File(), data, size);
  IniFile ini(File());
  // A section and key taken from the input's first line, so lookups meet the text's own names.
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string first = text.substr(0, text.find('\n'));
  const std::string section = first.substr(0, first.size() / 2), key = first.substr(first.size() / 2);
  ini.value(section, key);
  ini.hasValue("Game", "Title");
  ini.setValue("Game", "Title", "Fuzz");
  if (ini.value("game", "TITLE") != "Fuzz") std::abort();
  SilentHost host;
  if (!ini.save(host)) std::abort();
  if (IniFile(File()).value("Game", "Title") != "Fuzz") std::abort();
  return 0;
}
