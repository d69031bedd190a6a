/*
 * Gathers the names a disassembly needs from a game: selector, kernel and word tables from vocab
 * resources 997, 999, 900 and 0, the class-to-script table from 996, and the known classes.
 * Classes come first from the object files in the given folders, taken in folder order and then
 * file-name order, and the first declaration of a species wins. Species still unnamed are then
 * filled from the class blocks of their scripts. The disassembled script's own classes are
 * skipped, and its object file supplies only its publics.
 */
#include "core/scripts/disasm/disasm_tables.h"

#include <algorithm>

#include "core/archive/game.h"
#include "core/archive/resource_types.h"
#include "core/scripts/compiler/game_resource.h"
#include "core/scripts/compiler/kernel_names.h"
#include "core/scripts/compiler/object_file.h"
#include "core/scripts/compiler/script_layout.h"
#include "core/scripts/disasm/script_image.h"
#include "core/textvocab/vocab_tables.h"
#include "core/textvocab/words_layout.h"

namespace kestrane {
namespace {

std::optional<Bytes> Vocab(const std::string& gamePath, int number) {
  GameResource res = LoadGameResource(gamePath, RtVocab, number);
  // Any status other than Found gives nothing, so the matching table stays empty.
  if (res.status != GameResource::Status::Found) return std::nullopt;
  return std::move(res.data);
}

// The object files of one folder, in name order so the choice between two is stable.
std::vector<std::filesystem::path> ObjectFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  // Errors end the listing quietly: an unreadable folder gives no files instead of a failure.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string ext = it->path().extension().string();
    // The extension is compared in lower case, so .SCO and .Sco also count.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    if (ext == ".sco" && it->is_regular_file(ec)) out.push_back(it->path());
  }
  // Sorting makes the first-declaration-wins rule in AddObjectFileClasses give the same result on
  // every run.
  std::sort(out.begin(), out.end());
  return out;
}

void AddObjectFileClasses(DisasmTables& t, const std::filesystem::path& file, int ownScript) {
  auto bytes = ReadWholeFile(file);
  if (!bytes) return;
  // Parse messages go to a throwaway list; a file that does not parse is skipped.
  CompileMessages quiet;
  auto object = ParseObjectFile(*bytes, file.filename().string(), false, quiet);
  if (!object) return;
  if (object->scriptNumber == ownScript) {
    // Only the first object file for the own script sets ownPublics; later files with the same
    // number add nothing.
    if (t.ownPublics.empty())
      for (const auto& p : object->publics) t.ownPublics.emplace_back(p.number, p.name);
    return;
  }
  for (const auto& cls : object->classes) {
    // Skipping species already known lets the earlier folder and file name win.
    if (t.FindClass(cls.species)) continue;
    KnownClass k;
    k.species = cls.species;
    k.name = cls.name;
    k.script = object->scriptNumber;
    k.objectFile = file.stem().string();
    k.objectPath = file;
    k.propertySelectors = cls.propertySelectors;
    k.propertyValues = cls.propertyValues;
    t.classes.push_back(std::move(k));
  }
}

// Classes that no object file declared, named from their scripts' class blocks.
void AddScriptClasses(DisasmTables& t, const std::string& gamePath, int ownScript) {
  std::vector<int> scripts;
  // classScripts is indexed by species, and each script holding an unnamed class is collected
  // once. For example, species 3 and 7 both in script 12 load script 12 a single time.
  for (size_t species = 0; species < t.classScripts.size(); ++species) {
    const int script = t.classScripts[species];
    if (script != ownScript && !t.FindClass(int(species)) &&
        std::find(scripts.begin(), scripts.end(), script) == scripts.end())
      scripts.push_back(script);
  }
  for (int script : scripts) {
    GameResource res = LoadGameResource(gamePath, RtScript, script);
    if (res.status != GameResource::Status::Found) continue;
    ScriptImage image = ReadScriptImage(res.data, 0);
    for (const auto& o : image.objects) {
      // A class's first value is its species. Damaged or empty objects, and species named in the
      // meantime, are passed over.
      if (!o.isClass || o.values.empty() || o.damaged || t.FindClass(o.values[0])) continue;
      KnownClass k;
      k.species = o.values[0];
      k.name = o.name;
      k.script = script;
      // The first four selectors and values are the standard properties; only those after them are
      // kept.
      if (o.selectors.size() >= 4) k.propertySelectors.assign(o.selectors.begin() + 4, o.selectors.end());
      if (o.values.size() >= 4) k.propertyValues.assign(o.values.begin() + 4, o.values.end());
      t.classes.push_back(std::move(k));
    }
  }
}

}  // namespace

namespace {

const std::string* NameAt(const std::vector<std::string>& names, int number) {
  return number >= 0 && size_t(number) < names.size() ? &names[size_t(number)] : nullptr;
}

std::optional<int> FirstNumberOf(const std::vector<std::string>& names, const std::string& name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return int(i);
  return std::nullopt;
}

}  // namespace

const std::string* DisasmTables::SelectorName(int number) const { return NameAt(selectors, number); }
std::optional<int> DisasmTables::FindSelector(const std::string& name) const { return FirstNumberOf(selectors, name); }
const std::string* DisasmTables::KernelName(int number) const { return NameAt(kernels, number); }
std::optional<int> DisasmTables::FindKernel(const std::string& name) const { return FirstNumberOf(kernels, name); }

const KnownClass* DisasmTables::FindClass(int species) const {
  for (const auto& c : classes)
    if (c.species == species) return &c;
  return nullptr;
}

std::vector<std::filesystem::path> GameObjectFolders(const std::string& gamePath,
                                                     const std::filesystem::path& programFolder) {
  // The folders in search order: the game folder, its src subfolder, then the lib folder beside
  // the program.
  return {gamePath, std::filesystem::path(gamePath) / "src", programFolder / "lib"};
}

DisasmTables LoadDisasmTables(const std::string& gamePath, const std::vector<std::filesystem::path>& objectFolders,
                              int ownScript) {
  DisasmTables t;
  // Completeness is not checked here; whatever names parse are used.
  if (auto data = Vocab(gamePath, 997)) t.selectors = ParseSelectorNames(*data).names;
  if (auto data = Vocab(gamePath, 999)) {
    t.kernels = ReadKernelNames(*data);
    // hasKernels and hasWords tell an empty table apart from a missing resource.
    t.hasKernels = true;
  }
  if (auto data = Vocab(gamePath, 900)) {
    t.words = ParseVocabularyWords(*data);
    t.hasWords = true;
  }
  if (auto data = Vocab(gamePath, 0))
    for (auto& e : ReadWordEntries(*data, WordsLayout::Sci0).entries) t.wordsSci0.push_back({std::move(e.word), e.group});
  if (auto data = Vocab(gamePath, 996)) t.classScripts = ParseClassTable(*data);
  for (const auto& folder : objectFolders)
    for (const auto& file : ObjectFilesIn(folder)) AddObjectFileClasses(t, file, ownScript);
  // This runs after the object files, so script class blocks only fill species those files left
  // unnamed.
  AddScriptClasses(t, gamePath, ownScript);
  return t;
}

}  // namespace kestrane
