/*
 * Classifies tokens as identifiers or numbers and evaluates number tokens. A number is '$'
 * followed by hex digits, optionally signed decimal digits, or the scriptNumber word, which
 * NumberValue replaces with the compile's script number.
 */
#include "core/scripts/compiler/tokens.h"

#include <algorithm>
#include <cstdint>

namespace kestrane {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool IsIdentifier(std::string_view token, bool braceToken) {
  // A brace token counts as an identifier without any check of its characters.
  if (braceToken) return true;
  if (token.empty() || !(IsLetter(token[0]) || token[0] == '_')) return false;
  for (char c : token)
    if (!(IsLetter(c) || IsDigit(c) || c == '_')) return false;
  return true;
}

bool IsNumber(std::string_view token) {
  if (token == kScriptNumberWord) return true;
  if (!token.empty() && token[0] == '$') {
    // A lone '$' is not a number.
    if (token.size() < 2) return false;
    for (char c : token.substr(1))
      if (HexDigit(c) < 0) return false;
    return true;
  }
  // A sign on its own, such as "-", leaves an empty token and fails below.
  if (!token.empty() && (token[0] == '+' || token[0] == '-')) token.remove_prefix(1);
  if (token.empty()) return false;
  for (char c : token)
    if (!IsDigit(c)) return false;
  return true;
}

std::optional<int> NumberValue(std::string_view token, int scriptNumber) {
  if (!IsNumber(token)) return std::nullopt;
  if (token == kScriptNumberWord) {
    if (scriptNumber < 0) return std::nullopt;
    return scriptNumber;
  }
  // Accumulated with saturation so that an overlong number cannot overflow; where a value is
  // emitted it is used as a 16-bit word.
  constexpr int64_t kCap = 0x7FFFFFFF;
  int64_t value = 0;
  bool negative = false;
  if (token[0] == '$') {
    // IsNumber has already checked every character, so HexDigit gives no -1 here. min keeps the
    // value at or below kCap; for example, $FFFFFFFFF saturates at 0x7FFFFFFF.
    for (char c : token.substr(1)) value = std::min(kCap, value * 16 + HexDigit(c));
  } else {
    negative = token[0] == '-';
    if (token[0] == '+' || token[0] == '-') token.remove_prefix(1);
    for (char c : token) value = std::min(kCap, value * 10 + (c - '0'));
  }
  // A negative value saturates at -(2^31 - 1). For example, "-70000" gives -70000, and
  // "-99999999999" gives -2147483647.
  return int(negative ? -value : value);
}

}  // namespace kestrane
