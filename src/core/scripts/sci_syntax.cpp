#include "core/scripts/sci_syntax.h"

#include <algorithm>
#include <array>

namespace kestrane {

namespace {

// Sorted by byte value so that a binary search finds them.
constexpr std::array<std::string_view, 50> kReservedWords = {
    "and", "asm", "bnot", "break", "case", "class", "default", "define", "do", "else",
    "for", "global", "if", "include", "instance", "local", "method", "neg", "not",
    "objectFunctionArea", "objectInfo", "objectLocal", "objectName", "objectSize", "objectSpecies",
    "objectSuperclass", "objectTotalProperties", "objectType", "of", "or", "param", "paramTotal",
    "preload", "procedure", "properties", "public", "rest", "return", "script", "scriptNumber",
    "self", "send", "string", "super", "switch", "synonyms", "temp", "use", "var", "while"};
static_assert(std::is_sorted(kReservedWords.begin(), kReservedWords.end()));

bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Control characters and the space, but neither NUL nor the line breaks.
bool IsBlank(unsigned char c) { return c >= 1 && c <= 32 && c != '\n' && c != '\r'; }

bool IsNumberChar(unsigned char c) {
  return c == '$' || IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The characters that continue an operator run ('/' starts a token of its own).
bool IsOperatorChar(unsigned char c) {
  return std::string_view("!#%&()*+-<=>[]^|@").find(char(c)) != std::string_view::npos;
}

// Characters shown one at a time as normal text.
bool IsLoneNormal(unsigned char c) {
  return c == '\r' || c >= 127 || std::string_view(",.:;?\\`{}~").find(char(c)) != std::string_view::npos;
}

// Where a comment or a literal stops: the end of the line, a NUL or a line break.
bool EndsLine(unsigned char c) { return c == 0 || c == '\n' || c == '\r'; }

}  // namespace

bool IsSciReservedWord(std::string_view word) {
  return std::binary_search(kReservedWords.begin(), kReservedWords.end(), word);
}

bool IsSciIdentChar(unsigned char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

SciLineScanner::SciLineScanner(std::string_view line, SciRange range) : m_line(line), m_range(range) {}

unsigned char SciLineScanner::at(std::size_t pos) const {
  // Past the end reads as NUL, which every rule treats as the end of the line.
  return pos < m_line.size() ? static_cast<unsigned char>(m_line[pos]) : 0;
}

void SciLineScanner::skipWhile(bool (*member)(unsigned char)) {
  while (m_run < m_line.size() && member(at(m_run))) ++m_run;
}

SciTokenKind SciLineScanner::commentRest() {
  m_range = SciRange::BlockComment;
  while (!EndsLine(at(m_run))) {
    if (at(m_run) == '*' && at(m_run + 1) == '/') {
      m_run += 2;
      m_range = SciRange::Normal;
      break;
    }
    ++m_run;
  }
  return SciTokenKind::Comment;
}

SciTokenKind SciLineScanner::literal(unsigned char quote) {
  ++m_run;
  for (unsigned char c = at(m_run); !EndsLine(c); c = at(m_run)) {
    if (c == quote) {
      ++m_run;
      break;
    }
    // An escaped quote or backslash does not close the literal.
    const unsigned char escaped = at(m_run + 1);
    m_run += c == '\\' && (escaped == quote || escaped == '\\') ? 2 : 1;
  }
  return SciTokenKind::String;
}

SciTokenKind SciLineScanner::slash() {
  switch (at(m_run + 1)) {
    case '*':
      // The scan for the closing mark starts after the opening one: "/*/" stays open.
      m_run += 2;
      return commentRest();
    case '/':
      while (!EndsLine(at(m_run))) ++m_run;
      return SciTokenKind::Comment;
    case '=':
      m_run += 2;
      return SciTokenKind::Symbol;
    default:
      ++m_run;
      return SciTokenKind::Symbol;
  }
}

bool SciLineScanner::next(SciToken& token) {
  if (m_run >= m_line.size()) return false;
  const std::size_t start = m_run;
  const unsigned char c = at(m_run);
  SciTokenKind kind;
  if (c == 0) {
    // A NUL ends the line for the highlighter: what follows it stays uncoloured.
    m_run = m_line.size();
    kind = SciTokenKind::EndOfLine;
  } else if (c == '\n') {
    ++m_run;
    kind = SciTokenKind::Space;
  } else if (m_range == SciRange::BlockComment) {
    if (c == '\r') {
      ++m_run;
      kind = SciTokenKind::Normal;
    } else {
      kind = commentRest();
    }
  } else if (IsBlank(c)) {
    skipWhile(IsBlank);
    kind = SciTokenKind::Space;
  } else if (c == '"' || c == '\'') {
    kind = literal(c);
  } else if (c == '$' || IsDigit(c)) {
    skipWhile(IsNumberChar);
    kind = SciTokenKind::Number;
  } else if (c == '/') {
    kind = slash();
  } else if (IsLetter(c) || c == '_') {
    skipWhile(IsSciIdentChar);
    kind = IsSciReservedWord(m_line.substr(start, m_run - start)) ? SciTokenKind::ReservedWord : SciTokenKind::Normal;
  } else if (IsLoneNormal(c)) {
    ++m_run;
    kind = SciTokenKind::Normal;
  } else {
    ++m_run;
    skipWhile(IsOperatorChar);
    kind = SciTokenKind::Symbol;
  }
  token = {start, m_run - start, kind};
  return true;
}

SciLineTokens TokenizeSciLine(std::string_view line, SciRange range) {
  SciLineTokens out;
  SciLineScanner scanner(line, range);
  for (SciToken token; scanner.next(token);) out.tokens.push_back(token);
  out.range = scanner.range();
  return out;
}

}  // namespace kestrane
