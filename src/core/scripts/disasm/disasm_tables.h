#pragma once
// What the disassembler knows about the game around a script: selector, kernel and parser
// word names, the class table, and the classes of other scripts with the object files that
// declare them (a listing `use`s those to be compiled again).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/bytes.h"
#include "core/scripts/compiler/vocabulary_words.h"

namespace kestrane {

// A class of another script.
struct KnownClass {
  int species = 0;
  std::string name;
  int script = -1;                 // -1 when not known
  std::string objectFile;          // the object file's name without ".sco"; empty: none
  std::filesystem::path objectPath;  // where that object file was found
  std::vector<uint16_t> propertySelectors;  // without the four standard ones
  std::vector<uint16_t> propertyValues;
};

struct DisasmTables {
  std::vector<std::string> selectors;       // vocab.997, by number
  std::vector<std::string> kernels;         // vocab.999, by number
  std::vector<VocabularyWord> words;        // vocab.900: the words the compiler looks said words up in
  std::vector<VocabularyWord> wordsSci0;    // vocab.000: the SCI0 parser words
  std::vector<uint16_t> classScripts;       // vocab.996: the script of each class number
  std::vector<KnownClass> classes;          // classes of other scripts, object files first
  std::vector<std::pair<int, std::string>> ownPublics;  // export number and name, from the script's own object file
  // Whether the game has each table a compile of the listing needs (vocab.997 may be missing).
  bool hasKernels = false;
  bool hasWords = false;

  // The selector's name, or nothing when the number has none.
  const std::string* SelectorName(int number) const;
  // The first selector number with this name.
  std::optional<int> FindSelector(const std::string& name) const;
  const std::string* KernelName(int number) const;
  std::optional<int> FindKernel(const std::string& name) const;
  // The class of this number that another script defines (an object file's first).
  const KnownClass* FindClass(int species) const;
};

// Reads the tables of the game in `gamePath` (each that is missing stays empty) and the
// object files (*.sco, any case) in `objectFolders`, in order; a class no object file declares
// is still named from the class block of its script (vocab.996 says which) when the game has
// that script, but has no object file then. `ownScript` is the script being disassembled: its
// classes are left out, and its own object file names its exports. Never fails: damaged tables and files are read as far as they go.
DisasmTables LoadDisasmTables(const std::string& gamePath, const std::vector<std::filesystem::path>& objectFolders,
                              int ownScript);

// Where a game's object files are looked for when nothing else is named: the game folder, its
// src folder, then the program's lib folder.
std::vector<std::filesystem::path> GameObjectFolders(const std::string& gamePath,
                                                     const std::filesystem::path& programFolder);

}  // namespace kestrane
