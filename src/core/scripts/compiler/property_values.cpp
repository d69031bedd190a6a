/*
 * Checks and compiles the values of `properties` parts. CheckPropertyPairs only reads: it walks
 * the name/value pairs up to the ')' with CheckValue, reports the first bad token, and then seeks
 * back to where it started so the same pairs can be read again. CompilePropertyValue turns one
 * value into a word. For strings, said literals and locals it also names the block whose base the
 * layout must add to that word.
 */
#include "core/scripts/compiler/property_values.h"

#include "core/scripts/compiler/passes.h"
#include "core/scripts/compiler/said_spec.h"
#include "core/scripts/compiler/tokens.h"

namespace kestrane {
namespace {

// Passes over "[...]" directly after a name, if there is one.
bool SkipIndex(Lexer& lex) {
  // Peek looks at the very next character, so a '[' separated from the name by a space is not
  // taken as an index. Text ending before ']' gives false.
  if (lex.Peek() != '[') return true;
  lex.Advance();
  for (;;) {
    lex.NextToken();
    if (lex.Is("]")) return true;
    if (lex.atEnd()) return false;
  }
}

// Literals are only skipped here: the said text is read but not compiled, so its words are not
// looked up. A bad value reports message 3 at the end of the text and message 11 otherwise.
bool CheckValue(Compilation& c) {
  Lexer& lex = *c.lexer;
  lex.NextToken();
  // The `||` arm reports the error and still yields false.
  if (lex.Is("\"")) return lex.SkipStringLiteral() || (c.Error(CompileError::OutBracketExpected), false);
  if (lex.Is("'")) return lex.ReadSaidText() || (c.Error(CompileError::OutBracketExpected), false);
  if (lex.Is("@")) {
    lex.NextToken();
    if (IsIdentifier(lex.token(), lex.braceToken()) && SkipIndex(lex)) return true;
  } else if (IsNumber(lex.token()) && !lex.braceToken()) {
    return true;
  } else if (c.FindNamedString(lex.token()) && SkipIndex(lex)) {
    return true;
  }
  c.Error(lex.atEnd() ? CompileError::OutBracketExpected : CompileError::IntegerExpected);
  return false;
}

}  // namespace

bool CheckPropertyPairs(Compilation& c) {
  Lexer& lex = *c.lexer;
  // Saved so that the whole check leaves the lexer where CompilePropertyValue will start reading.
  const SourcePosition start = lex.position();
  for (;;) {
    lex.NextToken();
    if (lex.Is(")")) break;
    if (lex.atEnd()) {
      c.Error(CompileError::OutBracketExpected);
      return false;
    }
    if (!IsIdentifier(lex.token(), lex.braceToken())) {
      c.Error(CompileError::PropertyNameExpected);
      return false;
    }
    if (!CheckValue(c)) return false;
  }
  lex.Seek(start);
  return true;
}

std::optional<PropertyValue> CompilePropertyValue(Compilation& c) {
  using Kind = PropertyReference::Kind;
  Lexer& lex = *c.lexer;
  lex.NextToken();
  if (lex.Is("\"")) {
    auto text = lex.ReadStringLiteral();
    if (!text) return std::nullopt;
    auto offset = c.AppendString(*text);
    if (!offset) return std::nullopt;
    return PropertyValue{uint16_t(*offset), Kind::String};
  }
  if (lex.Is("'")) {
    auto offset = CompileSaid(c);
    if (!offset) return std::nullopt;
    return PropertyValue{uint16_t(*offset), Kind::Said};
  }
  if (lex.Is("@")) {
    lex.NextToken();
    auto var = c.variables.Find(lex.token());
    // The word found after '@' must be a variable of the current local kind; a parameter,
    // temporary or unknown name gives message 47.
    if (lex.braceToken() || !var || var->kind != c.LocalKind() || c.variables.of(var->kind).empty()) {
      c.Error(CompileError::LocalNameExpected);
      return std::nullopt;
    }
    auto n = ReadIndexSuffix(c);
    if (!n) return std::nullopt;
    // The offset is in bytes relative to the locals block, for example local index 3 with [2]
    // gives 2*(3+2) = 10. The Locals kind makes the layout add the block's base.
    return PropertyValue{uint16_t(2 * (var->index + *n)), Kind::Locals};
  }
  // A number is tried before named strings, so a numeric token is never looked up as a string
  // name.
  if (auto n = c.CurrentNumber()) return PropertyValue{uint16_t(*n), std::nullopt};
  if (const NamedString* s = c.FindNamedString(lex.token())) {
    const int offset = s->offset;
    auto n = ReadIndexSuffix(c);
    if (!n) return std::nullopt;
    // A named string at offset 40 with [3] gives 43. The value stays a String reference, so it is
    // relocated against the string block.
    return PropertyValue{uint16_t(offset + *n), Kind::String};
  }
  c.Error(CompileError::IntegerExpected);
  return std::nullopt;
}

}  // namespace kestrane
