#pragma once
// The JSON that `dump` prints and `pack` reads: a value tree, a reader that says where the
// text goes wrong, and a writer that indents by four spaces and prints an object's names in
// sorted order, so a dump reads the same from run to run.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kestrane::cli {

class Json {
 public:
  // Undefined is what a missing member reads as (distinct from an explicit null).
  enum class Kind { Undefined, Null, Bool, Number, String, Array, Object };
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;

  Json() = default;
  static Json Null() { return Json(Kind::Null); }
  Json(bool b) : m_kind(Kind::Bool), m_bool(b) {}
  template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
  Json(T n) : m_kind(Kind::Number), m_number(double(n)) {}
  Json(std::string s) : m_kind(Kind::String), m_string(std::move(s)) {}
  Json(const char* s) : Json(std::string(s)) {}
  Json(Array items) : m_kind(Kind::Array), m_items(std::move(items)) {}
  // An object of the members given (a later member replaces an earlier one of the same name).
  static Json Object(std::vector<Member> members = {});

  Kind kind() const { return m_kind; }
  bool isNull() const { return m_kind == Kind::Null; }
  bool isBool() const { return m_kind == Kind::Bool; }
  bool isNumber() const { return m_kind == Kind::Number; }
  bool isString() const { return m_kind == Kind::String; }
  bool isArray() const { return m_kind == Kind::Array; }
  bool isObject() const { return m_kind == Kind::Object; }

  bool toBool() const { return isBool() && m_bool; }
  double toNumber(double otherwise) const { return isNumber() ? m_number : otherwise; }
  // The string, or an empty one for any other kind.
  const std::string& toString() const { return m_string; }
  // The elements of an array, or none for any other kind.
  const Array& toArray() const { return m_items; }
  const std::vector<Member>& members() const { return m_members; }

  // The member of that name; Undefined when there is none or this is not an object.
  const Json& value(std::string_view name) const;
  // Sets a member of an object, keeping the names sorted.
  void insert(std::string name, Json value);

 private:
  explicit Json(Kind kind) : m_kind(kind) {}

  Kind m_kind = Kind::Undefined;
  bool m_bool = false;
  double m_number = 0;
  std::string m_string;
  Array m_items;
  std::vector<Member> m_members;  // sorted by name
};

// The value as indented text, ending with a newline.
std::string JsonText(const Json& value);

// Parses a whole JSON document; nothing, with `error` saying what and where, when the text is
// not one.
std::optional<Json> ParseJson(std::string_view text, std::string& error);

}  // namespace kestrane::cli
