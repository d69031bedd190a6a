#pragma once
// Skipping a form whose content a pass does not read.
#include <string_view>

#include "core/scripts/compiler/lexer.h"

namespace kestrane {

// The words that open top-level forms (script, include, use, define, local, string,
// synonyms, preload, publics, class, instance, procedure).
bool IsTopLevelFormWord(std::string_view word);

// Reads tokens until the ')' that closes the innermost open form; literals are passed over
// raw. Message 3 when the text ends first, or when, three or more forms deep, it meets
// "method" or a top-level form word (other than "script") right after a '(' — a ')' is then
// taken to be missing.
bool SkipForm(Lexer& lexer);

}  // namespace kestrane
