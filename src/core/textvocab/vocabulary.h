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
  bool operator==(const WordGroup&) const = default;
};

// What the find dialog shows after "Find it!".
struct FindWordResult {
  std::string status;          // the dialog's status line
  std::optional<int> group;    // the group found (enables OK and Goto)
};

class Vocabulary {
 public:
  // Whether `g` numbers a group (0..4095).
  static bool isGroup(int g) { return g >= 0 && g < kGroupCount; }
  // Group `g` (0..4095); out-of-range numbers are a programming error (asserted).
  const WordGroup& group(int g) const;
  uint16_t classOf(int g) const { return group(g).wordClass; }
  const std::vector<std::string>& wordsOf(int g) const { return group(g).words; }
  bool hasWords(int g) const { return !group(g).words.empty(); }
  bool operator==(const Vocabulary&) const = default;

  // Empties every group and sets its class to 0 (the New command).
  void clear();
  // Appends a word to a group as it stands and sets the group's class (the loader's path; no
  // checks).
  void appendWord(int g, std::string word, uint16_t wordClass);

  // ---- the edits, each undone by another: insertWord by removeWord, removeWord by insertWord
  // of the word it returns, setClass by setClass with the old class, takeGroup by putGroup of
  // the group it returns. A group outside 0..4095, a word index outside the group, or putGroup
  // on a group that has words changes nothing and returns false (nothing). Word checks (case,
  // duplicates, length) are the add dialog's, in acceptNewWord; loaded vocabularies may hold
  // duplicates, and undoing a deletion must put them back.
  // Inserts `word` before word `index` of group `g` (`index` == its word count appends).
  bool insertWord(int g, size_t index, std::string word);
  // Removes word `index` of group `g` and returns it (the last word too).
  std::optional<std::string> removeWord(int g, size_t index);
  // Sets a group's class (12 bits kept).
  bool setClass(int g, uint16_t wordClass);
  // Empties group `g`, its class back to 0, and returns what it held.
  std::optional<WordGroup> takeGroup(int g);
  // Gives the empty group `g` the class and words of `group`.
  bool putGroup(int g, WordGroup group);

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

  // The add dialog's OK: returns the word to append to group `g`, its letters A-Z lower-cased.
  // An empty word is refused with "Error! No word entered!", a word held by any group with
  // "Error! "<word>" already exists in group <n>!", a word over 255 characters or a group
  // outside 0..4095 with an error too.
  std::optional<std::string> acceptNewWord(int g, const std::string& word, Host& host) const;

  // Delete Group's question "Are you sure you want to delete group <g>?"; true on Yes.
  bool confirmDeleteGroup(int g, Host& host) const;
  // Delete Word's question "Are you sure you want to delete "<word>" from group <g>?"; true on
  // Yes, except for the last word of a group, refused with "Can not delete last word in
  // group!". False for a word the group does not have.
  bool confirmDeleteWord(int g, size_t index, Host& host) const;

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
