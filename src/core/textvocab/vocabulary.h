#pragma once
// The parser vocabulary as the editor holds it: 4096 word groups, each with a 12-bit class and
// an ordered list of words (lower-case byte strings). Words of one group are synonyms. A group
// exists in the editor's view while its word list is not empty.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/host.h"

namespace kestrane {

inline constexpr int kGroupCount = 4096;
inline constexpr size_t kMaxWordLength = 255;  // the add dialog's limit

struct WordGroup {
  uint16_t wordClass = 0;
  std::vector<std::string> words;
};

// What the find dialog shows after "Find it!".
struct FindWordResult {
  std::string status;          // the dialog's status line
  std::optional<int> group;    // the group found (enables OK and Goto)
};

class Vocabulary {
 public:
  // Group `g` (0..4095); out-of-range numbers are a programming error (asserted).
  const WordGroup& group(int g) const;
  uint16_t classOf(int g) const { return group(g).wordClass; }
  const std::vector<std::string>& wordsOf(int g) const { return group(g).words; }
  bool hasWords(int g) const { return !group(g).words.empty(); }

  // Empties every group and sets its class to 0 (the New command).
  void clear();
  // Sets a group's class (12 bits kept).
  void setClass(int g, uint16_t wordClass);
  // Appends a word to a group as it stands (the loader's path; no checks).
  void appendWord(int g, std::string word, uint16_t wordClass);

  // The groups that have words, in group order (the rows of the list).
  std::vector<int> usedGroups() const;
  // The first group, from 0 upwards, holding `word` exactly.
  std::optional<int> findWord(const std::string& word) const;

  // The groups offered by Add Group: 1..4095 with no words. When there is none, reports
  // "No more free groups!" and returns an empty list.
  std::vector<int> addGroupChoices(Host& host) const;
  // The groups offered by Add Word: 1..4095 with words. Add Word does nothing when the current
  // group is not among them.
  std::vector<int> addWordChoices() const;

  // The add dialog's OK: the word's letters A-Z are lower-cased; an empty word is refused with
  // "Error! No word entered!", a word held by any group with "Error! "<word>" already exists in
  // group <n>!", a word over 255 characters or a group outside 0..4095 with an error too.
  // Otherwise the word is appended to group `g` and true returned.
  bool addWord(int g, const std::string& word, Host& host);

  // Asks "Are you sure you want to delete group <g>?"; Yes empties the group (its class back
  // to 0) and returns true.
  bool deleteGroup(int g, Host& host);
  // Asks "Are you sure you want to delete "<word>" from group <g>?"; on Yes the word is
  // removed, except the last word of a group, refused with "Can not delete last word in
  // group!". Returns whether a word was removed.
  bool deleteWord(int g, size_t index, Host& host);

  // The find dialog's search: the text lower-cased and looked up in groups 0..4095.
  FindWordResult find(const std::string& text) const;

  // The "Words" column of a group: its words joined by " | ".
  std::string wordsText(int g) const;
  // The Copy command's clipboard text: "Group:<g>, Type:<type text>, <words text>".
  std::string copyText(int g) const;

 private:
  WordGroup& mutableGroup(int g);
  std::array<WordGroup, kGroupCount> m_groups{};
};

// Lower-cases the letters A-Z and leaves every other byte as it is.
std::string LowerAscii(std::string text);

}  // namespace kestrane
