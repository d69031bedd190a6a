/*
 * Compiles said literals by reading characters straight from the lexer up to the closing quote.
 * Word characters gather in a buffer, which is flushed as a two-byte group at each operator and at
 * the end.
 */
#include "core/scripts/compiler/said_spec.h"

#include <cstring>

namespace kestrane {
namespace {

// A character's position in this string gives its byte, for example '/' at index 2 becomes 0xF2.
constexpr char kOperators[] = ",&/()[]#<>";  // in the order of their bytes from 0xF0

// An empty buffer writes nothing, so two operators in a row add no word between them.
bool WriteWord(Compilation& c, std::string& word, Bytes& out) {
  if (word.empty()) return true;
  auto group = c.SaidWordGroup(word);
  if (!group) return false;
  out.push_back(uint8_t(*group >> 8));
  out.push_back(uint8_t(*group));
  word.clear();
  return true;
}

}  // namespace

std::optional<int> CompileSaid(Compilation& c) {
  Lexer& lex = *c.lexer;
  Bytes out;
  std::string word;
  for (;;) {
    const char ch = lex.Peek();
    // The end of the text comes before the closing quote.
    if (ch == '\0') {
      c.Error(CompileError::InvalidSaid);
      return std::nullopt;
    }
    lex.Advance();
    // The closing quote is consumed before the loop ends.
    if (ch == '\'') break;
    if (ch == ' ') continue;
    if (const char* op = std::strchr(kOperators, ch)) {
      if (!WriteWord(c, word, out)) return std::nullopt;
      out.push_back(uint8_t(0xF0 + (op - kOperators)));
    } else {
      word.push_back(ch);
    }
  }
  if (!WriteWord(c, word, out)) return std::nullopt;
  if (out.empty()) {
    c.Error(CompileError::InvalidSaid);
    return std::nullopt;
  }
  // The 0xFF terminator is added only after the emptiness check. AppendSaid gives the literal's
  // start offset in the said block.
  out.push_back(0xFF);
  return c.AppendSaid(out);
}

}  // namespace kestrane
