/*
 * Passes over the rest of a form by counting brackets, starting just after its opening '('. It
 * stops with message 3 when a deeply nested form word suggests that an earlier ')' was left out.
 */
#include "core/scripts/compiler/skip_form.h"

#include <array>

namespace kestrane {

bool IsTopLevelFormWord(std::string_view word) {
  static constexpr std::array<std::string_view, 12> kWords = {
      "script", "include", "use",     "define", "local",    "string",
      "synonyms", "preload", "publics", "class",  "instance", "procedure"};
  for (auto w : kWords)
    if (w == word) return true;
  return false;
}

bool SkipForm(Lexer& lexer) {
  int depth = 1;
  bool afterOpen = false;
  while (depth > 0) {
    lexer.NextToken();
    if (lexer.atEnd()) {
      lexer.Error(CompileError::OutBracketExpected);
      return false;
    }
    // `opened` records whether this token directly follows a '(', that is, whether it is the word
    // naming a form.
    const bool opened = afterOpen;
    afterOpen = false;
    // Brace tokens are names whatever they hold, so brackets inside them never change the depth.
    if (lexer.braceToken()) continue;
    const std::string& t = lexer.token();
    if (t == "(") {
      ++depth;
      afterOpen = true;
    } else if (t == ")") {
      --depth;
    } else if (t == "\"") {
      if (!lexer.SkipStringLiteral()) {
        lexer.Error(CompileError::OutBracketExpected);
        return false;
      }
    } else if (t == "'") {
      if (!lexer.ReadSaidText()) {
        lexer.Error(CompileError::OutBracketExpected);
        return false;
      }
    } else if (depth >= 3 && (t == "method" || (opened && t != "script" && IsTopLevelFormWord(t)))) {
      lexer.Error(CompileError::OutBracketExpected);
      return false;
    }
  }
  return true;
}

}  // namespace kestrane
