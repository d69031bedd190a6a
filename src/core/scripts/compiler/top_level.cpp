/*
 * Shared loops for the compile passes. ForEachForm reads '(' name ... forms until the text ends
 * and hands each form's name to a reader. ForEachTopLevelForm rewinds the main source first.
 * ForEachUntilClose reads items up to a ')', and ReadBracketSuffix and ReadIndexSuffix read an
 * optional [n] after a token.
 */
#include "core/scripts/compiler/passes.h"

namespace kestrane {

bool ForEachForm(Compilation& c, CompileError unknownMessage, const FormReader& form) {
  Lexer& lex = *c.lexer;
  for (;;) {
    lex.NextToken();
    // Reaching the end counts as success only when no error was reported along the way.
    if (lex.atEnd()) return !c.failed();
    if (!lex.Is("(")) {
      c.Error(CompileError::InBracketExpected);
      return false;
    }
    lex.NextToken();
    // A reader returns nothing for a name it does not know, which becomes unknownMessage; a brace
    // token is never a form name. A false result means the reader has already reported its error.
    std::optional<bool> ok = lex.braceToken() ? std::nullopt : form(lex.token());
    if (!ok) {
      c.Error(unknownMessage);
      return false;
    }
    if (!*ok || c.failed()) return false;
  }
}

bool ForEachTopLevelForm(Compilation& c, const FormReader& form) {
  c.lexer = &c.source;
  c.source.Restart();
  return ForEachForm(c, CompileError::SegmentNameExpected, form);
}

bool ForEachUntilClose(Compilation& c, const std::function<bool()>& item) {
  for (;;) {
    c.lexer->NextToken();
    if (c.lexer->Is(")")) return true;
    if (c.lexer->atEnd()) {
      c.Error(CompileError::OutBracketExpected);
      return false;
    }
    // The loop advances one token before each item, so each item starts on its first token and
    // must read the rest itself.
    if (!item()) return false;
  }
}

bool ExpectClose(Compilation& c) {
  c.lexer->NextToken();
  if (!c.lexer->Is(")")) {
    c.Error(CompileError::OutBracketExpected);
    return false;
  }
  return true;
}

std::optional<int> ReadBracketSuffix(Compilation& c, const std::function<bool(std::optional<int>)>& accept) {
  Lexer& lex = *c.lexer;
  // Peek looks at the next character without taking a token, so with no '[' the lexer stays where
  // it was and the suffix counts as 0.
  if (lex.Peek() != '[') return 0;
  lex.Advance();
  lex.NextToken();
  auto n = c.CurrentNumber();
  // accept reports its own error; on refusal the ']' is never read.
  if (!accept(n)) return std::nullopt;
  lex.NextToken();
  if (!lex.Is("]")) {
    c.Error(CompileError::ArrayEndExpected);
    return std::nullopt;
  }
  return n;
}

std::optional<int> ReadIndexSuffix(Compilation& c) {
  return ReadBracketSuffix(c, [&](std::optional<int> n) {
    if (!n) c.Error(CompileError::IntegerExpected);
    return n.has_value();
  });
}

}  // namespace kestrane
