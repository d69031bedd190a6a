#pragma once
// A small INI reader and writer for game.ini and kestrane.ini. Section and key names compare
// without regard to case; unknown lines, comments and the order of keys are kept on write.
#include <filesystem>
#include <string>
#include <vector>

#include "core/host.h"

namespace kestrane {

class IniFile {
 public:
  // Reads `path`; a missing or unreadable file gives an empty document bound to that path.
  explicit IniFile(std::filesystem::path path);

  // Whether the file exists (as a regular file) on the disk now.
  bool exists() const;
  // The value of key in section, or `fallback` when either is absent.
  std::string value(const std::string& section, const std::string& key, const std::string& fallback = {}) const;
  // Whether the key is present with a non-empty value.
  bool hasValue(const std::string& section, const std::string& key) const;
  // Sets the value, adding the section and key at their ends when missing.
  void setValue(const std::string& section, const std::string& key, const std::string& value);
  // Writes the document with CR LF line ends, crash-safely (a flushed temporary file renamed
  // over the old one). On failure reports "Unable to write file %s!" (or "Unable to open file
  // %s!") through `host`, leaves the old file as it was and returns false; a failed folder
  // flush after the rename is only a warning (see made_change.h).
  bool save(Host& host) const;

  const std::filesystem::path& path() const { return m_path; }

 private:
  struct Line {
    std::string text;     // the line as read or written
    std::string section;  // the section it belongs to (lower case)
    std::string key;      // lower-case key for key lines, empty otherwise
  };
  int findKey(const std::string& section, const std::string& key) const;

  std::filesystem::path m_path;
  std::vector<Line> m_lines;
};

}  // namespace kestrane
