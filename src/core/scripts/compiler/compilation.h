#pragma once
// The state of one compile: the source and its lexers, the message list, the game's tables,
// the symbol tables and the blocks the declarations fill. One compile owns all of it; nothing
// carries over to the next.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/scripts/compiler/asm_labels.h"
#include "core/scripts/compiler/class_table.h"
#include "core/scripts/compiler/compile_messages.h"
#include "core/scripts/compiler/define_table.h"
#include "core/scripts/compiler/kernel_names.h"
#include "core/scripts/compiler/lexer.h"
#include "core/scripts/compiler/search_path.h"
#include "core/scripts/compiler/selector_table.h"
#include "core/scripts/compiler/symbols.h"
#include "core/scripts/compiler/vocabulary_words.h"

namespace kestrane {

class BodyCompiler;
class Game;
struct FileFaults;

// A word of the code block whose value depends on the layout; the layout resolves it relative
// to the end of the operand (or, for a procedure call, of the instruction).
struct CodeReference {
  enum class Kind { String, Said, Procedure, Instance, Class };
  Kind kind;
  int position = 0;  // of the 16-bit operand in the code block
  int index = 0;     // Procedure, Instance, Class: into procedures, instances, classes
};

struct Compilation {
  // `text` is the main source, `name` its file name without the directory.
  Compilation(std::string text, std::string name, CompilePaths paths);

  CompileMessages messages;
  CompilePaths paths;
  int volume = 1;         // the volume the script resource is saved into
  Game* openGame = nullptr;  // the game being saved into, when it is open
  FileFaults* fileFaults = nullptr;  // the caller's planned disk-step failures (tests)
  Lexer source;           // the main file
  Lexer* lexer = nullptr;  // the file being read: the main file or an include file
  DefineTable defines;
  BodyCompiler* bodies = nullptr;

  ClassTable classTable;
  SelectorTable selectors;
  KernelNames kernels;
  VocabularyWords words;
  std::optional<bool> wordsLoaded;  // whether SaidWordGroup could read `words`, once it tried

  VariableTables variables;
  std::vector<NamedString> namedStrings;
  std::vector<ObjectRecord> classes;    // defined here and read from object files, in order
  std::vector<ObjectRecord> instances;
  std::vector<ProcedureRecord> procedures;
  std::vector<ExternalProc> externals;
  std::vector<std::string> publics;     // the names of the `publics` form
  bool hasPublicsForm = false;
  std::vector<SynonymPair> synonyms;
  std::vector<PropertyReference> propertyReferences;
  Bytes stringBlock;
  Bytes saidBlock;
  Bytes code;                                 // the bodies' code, kMaxBlock bytes at most
  std::vector<CodeReference> codeReferences;  // filled by the code generator
  std::vector<AsmLabel> labels;               // of all `asm` forms

  int scriptNumber = -1;
  bool preloadText = false;
  // Where the single forms were found (after their word), by the counting pass.
  std::optional<SourcePosition> scriptForm, stringForm, localForm, synonymsForm;
  // Sizes the counting pass learns from the headers of used object files.
  int usedPublicCount = 0;
  int usedClassCount = 0;

  // Numbered message n against the file being read and its current line.
  void Error(CompileError error, const std::vector<MessageArg>& args = {}) { lexer->Error(error, args); }
  // An error of our own with the same file-and-line prefix.
  void ErrorAt(std::string_view format, const std::vector<MessageArg>& args = {}) {
    messages.ErrorAt(lexer->name(), lexer->line(), format, args);
  }
  bool failed() const { return messages.failed(); }

  // The kind this script's own locals compile as: script 0's locals are the globals.
  VarKind LocalKind() const { return scriptNumber == 0 ? VarKind::Global : VarKind::Local; }
  // Whether a new variable, parameter or string name is taken (message 15 is the caller's).
  bool NameInUse(std::string_view name) const;
  const NamedString* FindNamedString(std::string_view name) const;
  // The first class with this name (-1 when none); instances likewise.
  int FindClass(std::string_view name) const;
  int FindInstance(std::string_view name) const;

  // The vocabulary group of a said word (message 50 when the word list lacks it). The word list
  // (vocab.900) is read for the first said word only, so a game without a parser, which has no
  // vocab.900, compiles scripts without said strings; when the list cannot be read, its load
  // error is reported once and every said word fails.
  std::optional<uint16_t> SaidWordGroup(const std::string& word);
  // Appends bytes to the string or said block; the offset where they start, or nothing (after
  // an error) when the block would pass kMaxBlock bytes.
  std::optional<int> AppendString(std::string_view text, bool addNul = true);
  std::optional<int> AppendSaid(ByteSpan bytes);
  // The value of the current token when it is a number (not a brace token); message 10 for
  // "scriptNumber" before the number is known; nothing without a message for a token that is
  // no number (the caller's message depends on where it stands).
  std::optional<int> CurrentNumber();
};

}  // namespace kestrane
