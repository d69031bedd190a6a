/*
 * Tokenizes one source buffer ending in a NUL. NextToken skips blanks and comments and picks a
 * token by its first one or two characters; when a define table is set, word tokens are replaced
 * by their defined value text. m_before keeps the position before the last token for UngetToken.
 * Seek restores cursor and line together, so code that rescans keeps its line numbers right. The
 * literal readers work on the raw cursor just after an opening quote token.
 */
#include "core/scripts/compiler/lexer.h"

#include <cstring>

namespace kestrane {
namespace {

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// One-character tokens (some pair up, see NextToken).
bool IsPunctuation(char c) { return c != '\0' && std::strchr("!\"#%'()*,.:<=>?@[]^|}", c) != nullptr; }

}  // namespace

Lexer::Lexer(std::string text, std::string name, CompileMessages& messages)
    : m_text(std::move(text)), m_name(std::move(name)), m_messages(messages) {
  // The appended NUL stops every scan loop, and Peek never reads past it.
  m_text.push_back('\0');
}

void Lexer::Advance() {
  // At the end the cursor stays put, so extra Advance calls cannot run off the buffer.
  if (Peek() == '\0') return;
  if (Peek() == '\n') ++m_line;
  ++m_cursor;
}

void Lexer::Seek(SourcePosition p) {
  // A cursor past the text is clamped onto the trailing NUL.
  m_cursor = p.cursor < m_text.size() ? p.cursor : m_text.size() - 1;
  m_line = p.line;
}

void Lexer::UngetToken() { Seek(m_before); }

void Lexer::Error(CompileError error, const std::vector<MessageArg>& args) {
  m_messages.Numbered(int(error), m_name, m_line, args);
}

bool Lexer::SetToken(size_t start, size_t end) {
  // The limit is inclusive: 2047 characters pass, while 2048 fail and clear the token, which
  // callers then see as the end of the text.
  if (end - start > kMaxTokenLength) {
    m_messages.ErrorAt(m_name, m_line, "Token longer than %d characters.", {int(kMaxTokenLength)});
    m_token.clear();
    return false;
  }
  m_token.assign(m_text, start, end - start);
  return true;
}

// Returns false when the text ends while skipping.
bool Lexer::SkipBlankAndComments() {
  for (;;) {
    char c = Peek();
    if (IsBlank(c)) {
      Advance();
    } else if (c == '/' && m_text[m_cursor + 1] == '/') {
      while (Peek() != '\0' && Peek() != '\n') Advance();
    } else if (c == '/' && m_text[m_cursor + 1] == '*') {
      // Not nested; an unclosed comment runs to the end of the text.
      Advance();
      Advance();
      while (Peek() != '\0' && !(Peek() == '*' && m_text[m_cursor + 1] == '/')) Advance();
      Advance();
      Advance();
    } else {
      return c != '\0';
    }
  }
}

void Lexer::ReadWord(size_t start) {
  while (IsWordChar(Peek())) Advance();
  // In assembler mode one trailing '?' belongs to the word.
  if (m_asm && Peek() == '?') Advance();
  // Substitution happens once: a value that is itself a defined name is not looked up again.
  if (SetToken(start, m_cursor) && m_defines)
    if (const std::string* value = m_defines->Find(m_token)) m_token = *value;
}

const std::string& Lexer::NextToken() {
  // Saved first, so UngetToken also goes back over the blanks and comments before the token.
  m_before = position();
  m_brace = false;
  m_token.clear();
  if (!SkipBlankAndComments()) return m_token;
  const size_t start = m_cursor;
  const char c = Peek();
  const char next = m_text[m_cursor + 1];
  if (c == '{') {
    Advance();
    const size_t open = m_cursor;
    while (Peek() != '\0' && Peek() != '}') Advance();
    const size_t close = m_cursor;
    Advance();
    // The braces are not part of the text. An empty {} still counts as a token with empty text,
    // and an unclosed brace runs to the end of the text.
    m_brace = SetToken(open, close);
    return m_token;
  }
  // ++ and -- are always two-character tokens.
  if ((c == '+' || c == '-') && next == c) {
    m_cursor += 2;
    SetToken(start, m_cursor);
    return m_token;
  }
  // Outside assembler mode, a lone sign not followed by a digit is an operator; a sign before a
  // digit, as in -5, is read as a word by the branch below.
  if ((c == '+' || c == '-') && !m_asm && !IsDigit(next)) {
    ++m_cursor;
    SetToken(start, m_cursor);
    return m_token;
  }
  // Reads <=, >=, <u and >u, plus <=u and >=u, where a u after the '=' is taken as a third
  // character.
  if ((c == '<' || c == '>') && (next == '=' || next == 'u')) {
    m_cursor += 2;
    if (next == '=' && Peek() == 'u') ++m_cursor;
    SetToken(start, m_cursor);
    return m_token;
  }
  // $, a sign (in assembler mode, any sign) and &r start a word token, so $1F reads as one token.
  if (c == '$' || c == '+' || c == '-' || (c == '&' && next == 'r')) {
    ++m_cursor;
    ReadWord(start);
    return m_token;
  }
  // A lone / or & (other than &r) is a one-character token.
  if (c == '/' || c == '&') {
    ++m_cursor;
    SetToken(start, m_cursor);
    return m_token;
  }
  if (IsPunctuation(c)) {
    // <<, >>, <>, >< and == pair up; every other punctuation character stands alone.
    const bool pair = (c == '<' && (next == '<' || next == '>')) || (c == '>' && (next == '>' || next == '<')) ||
                      (c == '=' && next == '=');
    m_cursor += pair ? 2 : 1;
    SetToken(start, m_cursor);
    return m_token;
  }
  if (IsWordChar(c)) {
    ReadWord(start);
    return m_token;
  }
  // Any other character ends the token stream where it stands.
  return m_token;
}

bool Lexer::ScanLiteral(std::string* out) {
  for (;;) {
    char c = Peek();
    // If the text ends inside the literal this fails, and the characters read so far stay in out.
    if (c == '\0') return false;
    Advance();
    if (c == '"') return true;
    if (c == '\\') {
      char e = Peek();
      if (e == '\0') return false;
      Advance();
      // Only \n and \t are translated.
      if (e == 'n') e = '\n';
      else if (e == 't') e = '\t';
      // A backslash before any other character is dropped and the character kept.
      if (out) out->push_back(e);
      continue;
    }
    if (out) out->push_back(c);
  }
}

std::optional<std::string> Lexer::ReadStringLiteral() {
  std::string text;
  for (;;) {
    if (!ScanLiteral(&text)) return std::nullopt;
    // A '+' right after the closing quote joins the next literal: "ab"+ "cd" reads as abcd. Blanks
    // are allowed only after the '+'.
    if (Peek() != '+') return text;
    Advance();
    while (IsBlank(Peek())) Advance();
    if (Peek() != '"') {
      Error(CompileError::StringExpected);
      return std::nullopt;
    }
    // Steps over the continuation's opening quote before scanning its body.
    Advance();
  }
}

bool Lexer::SkipStringLiteral() { return ScanLiteral(nullptr); }

std::optional<std::string> Lexer::ReadSaidText() {
  std::string text;
  while (Peek() != '\'') {
    if (Peek() == '\0') return std::nullopt;
    text.push_back(Peek());
    Advance();
  }
  // Moves past the closing quote; no escapes are read, so the text stops at the first single
  // quote.
  Advance();
  return text;
}

}  // namespace kestrane
