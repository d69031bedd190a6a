#pragma once
// `define` and `include` forms: filling the define table, reading include files with their
// own names and line numbers.
#include "core/scripts/compiler/compilation.h"

namespace kestrane {

// Include files nested deeper than this end the compile (a file that includes itself would
// otherwise never end).
inline constexpr int kMaxIncludeDepth = 32;

// The raw characters after an opening double quote up to the next double quote that is not
// preceded by a backslash; the cursor moves past it. Nothing when the text ends first.
std::optional<std::string> ReadQuotedFileName(Lexer& lex);

// Reads `"file")`, the rest of a use or include form: message 12 when no double quote comes
// next, 3 when the text ends inside the name, and the close messages of a missing ')'.
std::optional<std::string> ReadFileNameForm(Compilation& c);

// Reads `NAME VALUE)` after the word "define" of the file being read; with `store` the pair
// is added to the define table (a brace value stores the text between its braces).
// Message 3 when the ')' is missing.
bool ParseDefineForm(Compilation& c, bool store);

// Reads `"file")` after the word "include", opens the file on the include path and reads its
// define and include forms (messages 1, 3, 12, 13; "Unable to open file: %s for reading!").
// With `store` their defines are added to the table; messages name the include file and its
// lines while it is read.
bool ProcessInclude(Compilation& c, bool store);

}  // namespace kestrane
