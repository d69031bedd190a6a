// The `synonyms` form: pairs of said words, 'word' = 'synonym', optionally grouped.
#include "core/scripts/compiler/passes.h"

namespace kestrane {
namespace {

// A said word between single quotes, whose opening quote is the current token: its group.
std::optional<uint16_t> ReadSaidWord(Compilation& c) {
  Lexer& lex = *c.lexer;
  if (!lex.Is("'")) {
    c.Error(CompileError::SingleQuoteExpected);
    return std::nullopt;
  }
  auto word = lex.ReadSaidText();
  if (!word) {
    c.Error(CompileError::SingleQuoteExpected);
    return std::nullopt;
  }
  return c.SaidWordGroup(*word);
}

bool ReadPair(Compilation& c) {
  Lexer& lex = *c.lexer;
  auto word = ReadSaidWord(c);
  if (!word) return false;
  lex.NextToken();
  if (!lex.Is("=")) {
    c.Error(CompileError::EqualExpected);
    return false;
  }
  lex.NextToken();
  auto synonym = ReadSaidWord(c);
  if (!synonym) return false;
  if (c.synonyms.size() >= kMaxSynonyms) {
    c.ErrorAt("Too many synonym pairs (at most %d).", {int(kMaxSynonyms)});
    return false;
  }
  c.synonyms.push_back({*word, *synonym});
  return true;
}

}  // namespace

bool CompileSynonyms(Compilation& c) {
  if (!c.synonymsForm) return true;
  Lexer& lex = *c.lexer;
  lex.Seek(*c.synonymsForm);
  int depth = 0;
  for (;;) {
    lex.NextToken();
    if (lex.atEnd()) {
      c.Error(CompileError::OutBracketExpected);
      return false;
    }
    if (lex.Is("(")) {
      ++depth;
    } else if (lex.Is(")")) {
      if (depth-- == 0) return true;
    } else if (!ReadPair(c)) {
      return false;
    }
  }
}

}  // namespace kestrane
