#pragma once
// The passes of a compile over the source and the pieces of the compiling pass. Each returns
// false after reporting the compile's one error.
#include <functional>
#include <optional>
#include <string>

#include "core/scripts/compiler/compilation.h"

namespace kestrane {

// Reads one form whose word is given, the cursor after the word: whether it succeeded, or
// nothing for a word it does not know.
using FormReader = std::function<std::optional<bool>(const std::string&)>;

// Runs `form(word)` for each form of the current lexer's text from its cursor to the end;
// message 1 for a token other than '(' at that level and `unknownMessage` when `form` does not
// know the word. Stops at the first failure, also one reported inside a form that went on.
bool ForEachForm(Compilation& c, CompileError unknownMessage, const FormReader& form);
// ForEachForm from the start of the main source, message 2 for an unknown form word.
bool ForEachTopLevelForm(Compilation& c, const FormReader& form);

// Runs `item` for each token up to the ')' closing the current form (the token is the
// lexer's current one); message 3 when the text ends first. Stops when `item` fails.
bool ForEachUntilClose(Compilation& c, const std::function<bool()>& item);

// Locates the single forms, counts, reads the headers of used object files and finally loads
// the vocabulary words, the selector table and the kernel names.
bool RunCountingPass(Compilation& c);
// Records names and sizes: classes, instances, procedures, defines, used object files,
// publics, the preload flag; then turns define substitution on.
bool RunDeclaringPass(Compilation& c);
// Script number and class table, locals, named strings, class numbers, classes, instances,
// procedures, synonyms.
bool RunCompilingPass(Compilation& c);

// Pieces of the compiling pass.
bool CompileScriptNumber(Compilation& c);
bool CompileLocals(Compilation& c);
bool CompileNamedStrings(Compilation& c);
bool CompileClass(Compilation& c, int classIndex);
bool CompileInstance(Compilation& c, int instanceIndex);
bool CompileProcedure(Compilation& c, int procedureIndex);
bool CompileSynonyms(Compilation& c);

// Reads `(name p1 p2 ...)`'s parameters after the name (commas ignored) into the param table,
// param 0 being the argument count; message 37 for a parameter that is no identifier, 15 for
// one already in use, 3 when the text ends.
bool ReadParameters(Compilation& c);

// Reads "[n]" directly after a name when there is one (the '[' must touch the name): the
// number, or 0 without brackets. `accept` is given the number (nothing when the token is not
// one) and reports and refuses a bad one; message 41 for no ']'.
std::optional<int> ReadBracketSuffix(Compilation& c, const std::function<bool(std::optional<int>)>& accept);
// ReadBracketSuffix taking any number; message 11 for no number.
std::optional<int> ReadIndexSuffix(Compilation& c);

// Reads ')' as the next token, else message 3.
bool ExpectClose(Compilation& c);

}  // namespace kestrane
