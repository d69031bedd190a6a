/*
 * Reads and writes JSON text for the Json value tree. ParseJson runs a recursive-descent Reader
 * that stops at the first problem and records its byte offset; JsonText walks the tree with Write,
 * indenting four spaces per level. Objects keep their members sorted by name through insert, so
 * value() can binary-search them and the writer prints names in sorted order without sorting
 * again. Every number is held as a double, and whole ones print as integers. A missing member
 * reads as the shared kUndefined value, which writes as null.
 */
#include "cli/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "cli/cli_common.h"

namespace kestrane::cli {

namespace {

// One static default value that value() returns by reference for an absent name, so the reference
// stays valid for the life of the program.
const Json kUndefined;

// ---- writing ----

std::string NumberText(double n) {
  // Whole numbers print without a fraction, as every number of the models is.
  if (std::trunc(n) == n && std::fabs(n) < 9007199254740992.0) return std::to_string(int64_t(n));
  // Fractions and magnitudes of 2^53 or more reach this branch, where to_chars gives the shortest
  // text that reads back to the same double, e.g. 2.5 gives "2.5"; below 2^53 a whole double
  // converts to int64 exactly, so 3.0 gives "3".
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
  return std::string(buf, end);
}

// Appends v at nesting level depth: inner indents the children, outer the closing bracket. For
// example, [1,2] at depth 0 becomes "[\n    1,\n    2\n]", and an empty array becomes "[\n]".
void Write(const Json& v, int depth, std::string& out) {
  const std::string inner(size_t(4 * (depth + 1)), ' ');
  const std::string outer(size_t(4 * depth), ' ');
  switch (v.kind()) {
    case Json::Kind::Undefined:
    case Json::Kind::Null: out += "null"; return;
    case Json::Kind::Bool: out += v.toBool() ? "true" : "false"; return;
    // The fallback 0 is never used here, because the kind is already Number.
    case Json::Kind::Number: out += NumberText(v.toNumber(0)); return;
    case Json::Kind::String: out += JsonString(v.toString()); return;
    case Json::Kind::Array:
      out += "[\n";
      for (size_t i = 0; i < v.toArray().size(); ++i) {
        out += inner;
        Write(v.toArray()[i], depth + 1, out);
        // A comma follows every element except the last.
        out += i + 1 < v.toArray().size() ? ",\n" : "\n";
      }
      out += outer + "]";
      return;
    case Json::Kind::Object:
      out += "{\n";
      for (size_t i = 0; i < v.members().size(); ++i) {
        // Member names go through JsonString, just as string values do.
        out += inner + JsonString(v.members()[i].first) + ": ";
        Write(v.members()[i].second, depth + 1, out);
        out += i + 1 < v.members().size() ? ",\n" : "\n";
      }
      out += outer + "}";
      return;
  }
}

// ---- reading ----

// A recursive-descent reader over the text; the first problem ends it, with its offset.
class Reader {
 public:
  // Only a view of the text is kept, so the text must outlive the reader.
  explicit Reader(std::string_view text) : m_text(text) {}

  // One value, then nothing but whitespace. For "1 2", value() stops at offset 1 and skipSpace()
  // moves to offset 2, which is short of the end, so the error reads "garbage at the end of the
  // document at offset 2".
  std::optional<Json> document() {
    auto v = value(0);
    skipSpace();
    if (v && m_at != m_text.size()) return fail("garbage at the end of the document");
    return v;
  }
  const std::string& error() const { return m_error; }

 private:
  // Bounds the mutual recursion of value, object and array, because each container passes depth +
  // 1 to its elements.
  static constexpr int kMaxDepth = 1024;

  // Only the first message is kept, so a later check cannot overwrite the offset of the real
  // problem; returning nullopt_t lets any optional-returning method write return fail(...).
  std::nullopt_t fail(const char* what) {
    if (m_error.empty()) m_error = std::string(what) + " at offset " + std::to_string(m_at);
    return std::nullopt;
  }
  void skipSpace() {
    while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' || m_text[m_at] == '\r'))
      ++m_at;
  }
  // Skips whitespace first, and consumes c only when it matches.
  bool take(char c) {
    skipSpace();
    if (m_at < m_text.size() && m_text[m_at] == c) return ++m_at, true;
    return false;
  }
  // Neither skips whitespace nor checks what follows, so in "truex" the x is left for the caller,
  // which then reports it as garbage or as an unterminated container.
  bool word(std::string_view w) {
    if (m_text.substr(m_at, w.size()) != w) return false;
    m_at += w.size();
    return true;
  }

  std::optional<Json> value(int depth) {
    if (depth > kMaxDepth) return fail("too deeply nested document");
    skipSpace();
    // Input that ends where a value is expected, e.g. "[1,", fails here.
    if (m_at == m_text.size()) return fail("illegal value");
    const char c = m_text[m_at];
    if (c == '{') return object(depth);
    if (c == '[') return array(depth);
    if (c == '"') {
      auto s = string();
      if (!s) return std::nullopt;
      return Json(std::move(*s));
    }
    if (word("true")) return Json(true);
    if (word("false")) return Json(false);
    if (word("null")) return Json::Null();
    // A value that starts with '+' or '.' falls through to "illegal value".
    if (c == '-' || (c >= '0' && c <= '9')) return number();
    return fail("illegal value");
  }

  // Entered with m_at on '{'. A repeated name keeps the later value, because insert replaces it. A
  // trailing comma, as in {"a":1,}, finds '}' where a name must start and fails as "unterminated
  // object".
  std::optional<Json> object(int depth) {
    ++m_at;
    Json obj = Json::Object();
    if (take('}')) return obj;
    do {
      skipSpace();
      if (m_at == m_text.size() || m_text[m_at] != '"') return fail("unterminated object");
      auto name = string();
      if (!name) return std::nullopt;
      if (!take(':')) return fail("missing name separator");
      auto v = value(depth + 1);
      if (!v) return std::nullopt;
      obj.insert(std::move(*name), std::move(*v));
    } while (take(','));
    if (!take('}')) return fail("unterminated object");
    return obj;
  }

  // Entered with m_at on '['. A trailing comma, as in [1,], sends ']' to value(), which fails with
  // "illegal value".
  std::optional<Json> array(int depth) {
    ++m_at;
    Json::Array items;
    if (take(']')) return Json(std::move(items));
    do {
      auto v = value(depth + 1);
      if (!v) return std::nullopt;
      items.push_back(std::move(*v));
    } while (take(','));
    if (!take(']')) return fail("unterminated array");
    return Json(std::move(items));
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  std::optional<Json> number() {
    // The grammar is checked by hand first, and then from_chars converts exactly the span [start,
    // m_at). "01" reads as 0 and leaves the 1 for the caller. "-" and "1." fail the digit checks,
    // and "1e999" passes the grammar but from_chars reports it out of range.
    const size_t start = m_at;
    auto digits = [&] {
      const size_t from = m_at;
      while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') ++m_at;
      return m_at > from;
    };
    // Indexing is in bounds here because value() has already checked that m_at is short of the
    // end.
    if (m_text[m_at] == '-') ++m_at;
    if (m_at < m_text.size() && m_text[m_at] == '0') {
      ++m_at;
    } else if (!digits()) {
      return fail("illegal number");
    }
    // The comma expression steps over the '.' and then requires at least one digit after it.
    if (m_at < m_text.size() && m_text[m_at] == '.' && (++m_at, !digits())) return fail("illegal number");
    if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
      ++m_at;
      if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-')) ++m_at;
      if (!digits()) return fail("illegal number");
    }
    double n = 0;
    const auto [end, ec] = std::from_chars(m_text.data() + start, m_text.data() + m_at, n);
    if (ec != std::errc() || end != m_text.data() + m_at) return fail("illegal number");
    return Json(n);
  }

  // Encodes cp as UTF-8 in one to four bytes chosen by its range; e.g. U+00E9 gives 0xC3 0xA9.
  // Values above 0xFFFF arise only from surrogate pairs.
  void putUtf8(uint32_t cp, std::string& out) {
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }
  // Exactly four hex digits of either case must follow; m_at moves only on success.
  std::optional<uint32_t> hex4() {
    if (m_text.size() - m_at < 4) return std::nullopt;
    uint32_t v = 0;
    const auto [end, ec] = std::from_chars(m_text.data() + m_at, m_text.data() + m_at + 4, v, 16);
    if (ec != std::errc() || end != m_text.data() + m_at + 4) return std::nullopt;
    m_at += 4;
    return v;
  }
  // \uXXXX, and a surrogate pair as one character.
  bool unicodeEscape(std::string& out) {
    auto cp = hex4();
    if (!cp) return false;
    if (*cp >= 0xD800 && *cp < 0xDC00 && word("\\u")) {
      const auto low = hex4();
      if (!low || *low < 0xDC00 || *low >= 0xE000) return false;
      *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
    }
    putUtf8(*cp, out);
    return true;
  }

  // Entered with m_at on the opening quote. A raw control byte below 0x20 ends the string as
  // unterminated, and so does a backslash at the very end of the text; bytes of 0x80 and above are
  // copied through unchanged.
  std::optional<std::string> string() {
    ++m_at;
    std::string out;
    while (m_at < m_text.size()) {
      const char c = m_text[m_at++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) return fail("unterminated string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (m_at == m_text.size()) break;
      const char e = m_text[m_at++];
      // Parallel tables: the position of the escape letter in simple picks the character at the
      // same position in meaning, e.g. 'n' at 5 gives '\n'.
      const std::string_view simple = "\"\\/bfnrt", meaning = "\"\\/\b\f\n\r\t";
      if (const size_t k = simple.find(e); k != std::string_view::npos) {
        out += meaning[k];
      } else if (e != 'u' || !unicodeEscape(out)) {
        return fail("invalid escape sequence");
      }
    }
    return fail("unterminated string");
  }

  std::string_view m_text;
  // Byte offset of the next unread character; error messages report it.
  size_t m_at = 0;
  // Stays empty until the first failure.
  std::string m_error;
};

}  // namespace

// Built through insert, so a duplicate name keeps its last value and the names end up sorted.
Json Json::Object(std::vector<Member> members) {
  Json obj(Kind::Object);
  for (auto& [name, value] : members) obj.insert(std::move(name), std::move(value));
  return obj;
}

// Binary search over the sorted members. For any kind other than Object the member list is empty,
// so the result is kUndefined.
const Json& Json::value(std::string_view name) const {
  const auto it = std::lower_bound(m_members.begin(), m_members.end(), name,
                                   [](const Member& m, std::string_view n) { return m.first < n; });
  return it != m_members.end() && it->first == name ? it->second : kUndefined;
}

// lower_bound finds the name's sorted position: an existing member is overwritten in place, and
// otherwise a new one is inserted there, which keeps m_members sorted.
void Json::insert(std::string name, Json value) {
  const auto it = std::lower_bound(m_members.begin(), m_members.end(), name,
                                   [](const Member& m, const std::string& n) { return m.first < n; });
  if (it != m_members.end() && it->first == name) {
    it->second = std::move(value);
  } else {
    m_members.insert(it, {std::move(name), std::move(value)});
  }
}

std::string JsonText(const Json& value) {
  std::string out;
  Write(value, 0, out);
  return out + "\n";
}

// error is written only when parsing fails.
std::optional<Json> ParseJson(std::string_view text, std::string& error) {
  Reader reader(text);
  auto v = reader.document();
  if (!v) error = reader.error();
  return v;
}

}  // namespace kestrane::cli
