/*
 * Parses an INI file into a list of lines, each keeping its raw text, its lower-case section and,
 * for key lines, its lower-case key. Lookups scan that list for the first matching section and
 * key. setValue rewrites a found line or inserts a new one, and save joins every line with CR LF
 * and hands the bytes to ReplaceMade, so untouched lines are written back exactly as read.
 */
#include "core/archive/ini_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "core/archive/made_change.h"

namespace kestrane {

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

std::string Trim(const std::string& s) {
  // Only spaces, tabs and CR are trimmed; an all-blank line gives an empty string.
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

}  // namespace

IniFile::IniFile(std::filesystem::path path) : m_path(std::move(path)) {
  std::ifstream in(m_path, std::ios::binary);
  std::string section;
  std::string raw;
  while (std::getline(in, raw)) {
    // getline leaves the CR of a CR LF end; without stripping it, save would write CR CR LF.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string t = Trim(raw);
    Line line{raw, section, {}};
    // A header line is tagged with its own new section, e.g. "[ Game ]" gives "game".
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
      section = Lower(Trim(t.substr(1, t.size() - 2)));
      line.section = section;
    } else if (!t.empty() && t[0] != ';' && t[0] != '#') {
      // Comment lines and lines without '=' keep an empty key, so no lookup matches them; "Name =
      // Foo" gets key "name".
      const auto eq = t.find('=');
      if (eq != std::string::npos) line.key = Lower(Trim(t.substr(0, eq)));
    }
    m_lines.push_back(std::move(line));
  }
}

bool IniFile::exists() const {
  std::error_code ec;
  return std::filesystem::is_regular_file(m_path, ec);
}

// With duplicate keys the earliest wins; later copies are never read or changed.
int IniFile::findKey(const std::string& section, const std::string& key) const {
  const std::string s = Lower(section), k = Lower(key);
  for (size_t i = 0; i < m_lines.size(); ++i)
    if (m_lines[i].section == s && m_lines[i].key == k) return int(i);
  return -1;
}

std::string IniFile::value(const std::string& section, const std::string& key, const std::string& fallback) const {
  const int i = findKey(section, key);
  if (i < 0) return fallback;
  const std::string& text = m_lines[size_t(i)].text;
  // Every key line holds '=', so the value is the trimmed text after the first one: "a = b=c"
  // gives "b=c".
  return Trim(text.substr(text.find('=') + 1));
}

bool IniFile::hasValue(const std::string& section, const std::string& key) const {
  return findKey(section, key) >= 0 && !value(section, key).empty();
}

void IniFile::setValue(const std::string& section, const std::string& key, const std::string& value) {
  const std::string s = Lower(section);
  const int i = findKey(section, key);
  if (i >= 0) {
    // The line is rebuilt with the caller's spelling of the key and no spaces around '='; the
    // stored lower-case key still matches.
    m_lines[size_t(i)].text = key + "=" + value;
    return;
  }
  // Insert after the last line of the section (before trailing blank lines), or add the section.
  int last = -1;
  for (size_t j = 0; j < m_lines.size(); ++j)
    if (m_lines[j].section == s && (Trim(m_lines[j].text).size() > 0)) last = int(j);
  Line line{key + "=" + value, s, Lower(key)};
  if (last < 0) {
    // A blank separator goes before a new section unless the document is empty or already ends
    // blank.
    if (!m_lines.empty() && !Trim(m_lines.back().text).empty()) m_lines.push_back({"", m_lines.back().section, {}});
    m_lines.push_back({"[" + section + "]", s, {}});
    m_lines.push_back(std::move(line));
  } else {
    m_lines.insert(m_lines.begin() + last + 1, std::move(line));
  }
}

bool IniFile::save(Host& host) const {
  Bytes out;
  for (const Line& l : m_lines) {
    out.insert(out.end(), l.text.begin(), l.text.end());
    out.insert(out.end(), {'\r', '\n'});
  }
  return ReplaceMade(m_path, out, host);
}

}  // namespace kestrane
