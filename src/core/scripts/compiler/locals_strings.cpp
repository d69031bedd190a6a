// The `local` and `string` forms of the compiling pass.
#include "core/scripts/compiler/passes.h"
#include "core/scripts/compiler/tokens.h"

namespace kestrane {
namespace {

// "[n]" directly after a declared name: n must be a number of at least 1 (message 43) and
// be closed by ']' (message 41). 0 when there are no brackets.
std::optional<int> ReadArraySize(Compilation& c) {
  return ReadBracketSuffix(c, [&](std::optional<int> n) {
    if (n && *n >= 1) return true;
    c.Error(CompileError::ArraySizeNotPositive, {n.value_or(0)});
    return false;
  });
}

// A new name for a local or a named string: an identifier (message `noName`) not in use (NameInUse).
std::optional<std::string> ReadNewName(Compilation& c, CompileError noName) {
  Lexer& lex = *c.lexer;
  if (!IsIdentifier(lex.token(), lex.braceToken())) {
    c.Error(noName);
    return std::nullopt;
  }
  if (c.NameInUse(lex.token())) {
    c.Error(CompileError::NameInUse, {lex.token()});
    return std::nullopt;
  }
  return lex.token();
}

// After '=': one number or a parenthesised list of numbers (message 11 otherwise).
std::optional<std::vector<int>> ReadLocalValues(Compilation& c) {
  Lexer& lex = *c.lexer;
  std::vector<int> values;
  lex.NextToken();
  const bool list = lex.Is("(");
  if (list) lex.NextToken();
  for (;;) {
    if (list && lex.Is(")")) return values;
    if (lex.atEnd()) {
      c.Error(list ? CompileError::OutBracketExpected : CompileError::IntegerExpected);
      return std::nullopt;
    }
    auto n = c.CurrentNumber();
    if (!n) {
      c.Error(CompileError::IntegerExpected);
      return std::nullopt;
    }
    values.push_back(*n);
    if (!list) return values;
    lex.NextToken();
  }
}

// What follows an entry: '=' (only when `valueAllowed`), ')', or the next name.
enum class After { Value, Close, Name, Failed };
After ReadAfterEntry(Compilation& c, bool valueAllowed) {
  Lexer& lex = *c.lexer;
  lex.NextToken();
  if (lex.atEnd()) {
    c.Error(CompileError::OutBracketExpected);
    return After::Failed;
  }
  if (lex.Is(")")) return After::Close;
  if (valueAllowed && lex.Is("=")) return After::Value;
  if (IsIdentifier(lex.token(), lex.braceToken())) return After::Name;
  c.Error(CompileError::VariableOrOutBracketExpected);
  return After::Failed;
}

// One named-string item: a double-quoted literal's text or a number's byte.
bool ReadStringItem(Compilation& c, std::string& items) {
  Lexer& lex = *c.lexer;
  if (lex.Is("\"")) {
    auto text = lex.ReadStringLiteral();
    if (!text) return false;
    items += *text;
    return true;
  }
  if (auto n = c.CurrentNumber()) {
    items.push_back(char(uint8_t(*n)));
    return true;
  }
  c.Error(CompileError::QuoteOrIntegerExpected);
  return false;
}

std::optional<std::string> ReadStringItems(Compilation& c) {
  Lexer& lex = *c.lexer;
  std::string items;
  lex.NextToken();
  if (!lex.Is("(")) {
    if (!ReadStringItem(c, items)) return std::nullopt;
    return items;
  }
  for (;;) {
    lex.NextToken();
    if (lex.Is(")")) return items;
    if (lex.atEnd()) {
      c.Error(CompileError::OutBracketExpected);
      return std::nullopt;
    }
    if (!ReadStringItem(c, items)) return std::nullopt;
  }
}

bool CompileNamedString(Compilation& c) {
  auto name = ReadNewName(c, CompileError::StringNameExpected);
  if (!name) return false;
  auto size = ReadArraySize(c);
  if (!size) return false;
  std::string items;
  c.lexer->NextToken();
  if (c.lexer->Is("=")) {
    auto read = ReadStringItems(c);
    if (!read) return false;
    items = std::move(*read);
  } else {
    c.lexer->UngetToken();
  }
  if (*size > 0 && int(items.size()) > *size) {
    c.Error(CompileError::ArrayShorterThanString, {*size, int(items.size())});
    return false;
  }
  // The string takes its reserved size, or its items and a NUL, from an even offset past the
  // block's end; the block then ends where the string ends, so no string overlaps the next.
  const size_t offset = (c.stringBlock.size() + 2) & ~size_t(1);
  const size_t length = *size > 0 ? size_t(*size) : items.size() + 1;
  if (offset + length > kMaxBlock) {
    c.ErrorAt("The %s block is full (at most %d bytes).", {std::string("string"), int(kMaxBlock)});
    return false;
  }
  c.stringBlock.resize(offset + length, 0);
  std::copy(items.begin(), items.end(), c.stringBlock.begin() + std::ptrdiff_t(offset));
  c.namedStrings.push_back({*name, int(offset)});
  return true;
}

bool CompileLocal(Compilation& c, After& after) {
  auto name = ReadNewName(c, CompileError::VariableNameExpected);
  if (!name) return false;
  auto size = ReadArraySize(c);
  if (!size) return false;
  const VarKind kind = c.LocalKind();
  const size_t first = c.variables.of(kind).size();
  const size_t slots = *size > 0 ? size_t(*size) : 1;
  if (slots > kMaxLocalSlots - first) {
    c.ErrorAt("Too many local variables (at most %d).", {int(kMaxLocalSlots)});
    return false;
  }
  c.variables.Add(kind, *name, 0, slots);
  after = ReadAfterEntry(c, true);
  if (after != After::Value) return after != After::Failed;
  auto values = ReadLocalValues(c);
  if (!values) return false;
  if (values->size() > slots) {
    c.Error(CompileError::ArrayShorterThanEntries, {int(slots), int(values->size())});
    return false;
  }
  for (size_t i = 0; i < values->size(); ++i) c.variables.SetValue(kind, first + i, uint16_t((*values)[i]));
  after = ReadAfterEntry(c, false);
  return after != After::Failed;
}

}  // namespace

bool CompileLocals(Compilation& c) {
  if (!c.localForm) return true;
  c.lexer->Seek(*c.localForm);
  c.lexer->NextToken();
  if (c.lexer->Is(")")) return true;
  if (c.lexer->atEnd()) {
    c.Error(CompileError::OutBracketExpected);
    return false;
  }
  for (;;) {
    After after = After::Failed;
    if (!CompileLocal(c, after)) return false;
    if (after == After::Close) return true;
  }
}

bool CompileNamedStrings(Compilation& c) {
  if (!c.stringForm) return true;
  c.lexer->Seek(*c.stringForm);
  return ForEachUntilClose(c, [&] { return CompileNamedString(c); });
}

}  // namespace kestrane
