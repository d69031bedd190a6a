/*
 * Implements the word groups and the editor's checks around them. Groups are numbered from 0 below
 * kGroupCount, and each holds its words and one class masked to its low 12 bits. The edit methods
 * refuse a bad group or index by returning false or nothing, while group and mutableGroup assert
 * instead. The accept and confirm methods only ask or warn through the host and change nothing.
 */
#include "core/textvocab/vocabulary.h"

#include <cassert>
#include <utility>

#include "core/textvocab/body_reader.h"
#include "core/textvocab/word_class.h"

namespace kestrane {

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

const WordGroup& Vocabulary::group(int g) const {
  assert(isGroup(g));
  return m_groups[size_t(g)];
}

WordGroup& Vocabulary::mutableGroup(int g) {
  assert(isGroup(g));
  return m_groups[size_t(g)];
}

void Vocabulary::clear() {
  for (auto& g : m_groups) g = WordGroup{};
}


void Vocabulary::appendWord(int g, std::string word, uint16_t wordClass) {
  auto& grp = mutableGroup(g);
  // Every appended word sets the group's class, so the last appended word's class is the one that
  // stays.
  grp.wordClass = wordClass & 0xFFF;
  grp.words.push_back(std::move(word));
}

std::vector<int> Vocabulary::usedGroups() const {
  std::vector<int> used;
  for (int g = 0; g < kGroupCount; ++g)
    if (hasWords(g)) used.push_back(g);
  return used;
}

std::optional<int> Vocabulary::findWord(const std::string& word) const {
  for (int g = 0; g < kGroupCount; ++g)
    for (const auto& w : wordsOf(g))
      if (w == word) return g;
  return std::nullopt;
}

std::vector<int> Vocabulary::addGroupChoices(Host& host) const {
  std::vector<int> free;
  // Group 0 is never offered here or in addWordChoices; only groups 1 and up are.
  for (int g = 1; g < kGroupCount; ++g)
    if (!hasWords(g)) free.push_back(g);
  if (free.empty()) host.report(MessageKind::Error, "No more free groups!");
  return free;
}

std::vector<int> Vocabulary::addWordChoices() const {
  std::vector<int> used;
  for (int g = 1; g < kGroupCount; ++g)
    if (hasWords(g)) used.push_back(g);
  return used;
}

bool Vocabulary::insertWord(int g, size_t index, std::string word) {
  if (!isGroup(g) || index > wordsOf(g).size()) return false;
  auto& words = mutableGroup(g).words;
  words.insert(words.begin() + std::ptrdiff_t(index), std::move(word));
  return true;
}

std::optional<std::string> Vocabulary::removeWord(int g, size_t index) {
  if (!isGroup(g) || index >= wordsOf(g).size()) return std::nullopt;
  auto& words = mutableGroup(g).words;
  std::string word = std::move(words[index]);
  words.erase(words.begin() + std::ptrdiff_t(index));
  return word;
}

bool Vocabulary::setClass(int g, uint16_t wordClass) {
  if (!isGroup(g)) return false;
  mutableGroup(g).wordClass = wordClass & 0xFFF;
  return true;
}

std::optional<WordGroup> Vocabulary::takeGroup(int g) {
  if (!isGroup(g)) return std::nullopt;
  // Leaves an empty group in place and returns the old one, which putGroup can restore.
  return std::exchange(mutableGroup(g), WordGroup{});
}

bool Vocabulary::putGroup(int g, WordGroup group) {
  // A group that still has words is refused, so a restore never overwrites words.
  if (!isGroup(g) || hasWords(g)) return false;
  group.wordClass &= 0xFFF;
  mutableGroup(g) = std::move(group);
  return true;
}

std::optional<std::string> Vocabulary::acceptNewWord(int g, const std::string& word, Host& host) const {
  if (word.empty()) {
    host.report(MessageKind::Error, "Error! No word entered!");
    return std::nullopt;
  }
  if (!isGroup(g)) {
    host.report(MessageKind::Error, Format("Error! Group %d is not a word group (0 to %d).", g, kGroupCount - 1));
    return std::nullopt;
  }
  if (word.size() > kMaxWordLength) {
    host.report(MessageKind::Error, Format("Error! A word may have at most %zu characters.", kMaxWordLength));
    return std::nullopt;
  }
  // Words are stored in lower case, and the duplicate check runs on the lowered word, so "Look"
  // collides with an existing "look".
  std::string lower = LowerAscii(word);
  if (auto holder = findWord(lower)) {
    host.report(MessageKind::Error, Format("Error! \"%s\" already exists in group %d!", lower.c_str(), *holder));
    return std::nullopt;
  }
  return lower;
}

bool Vocabulary::confirmDeleteGroup(int g, Host& host) const {
  if (!isGroup(g)) return false;
  return host.report(MessageKind::Message | MessageKind::YesNo,
                     Format("Are you sure you want to delete group %d?", g)) == Button::Yes;
}

bool Vocabulary::confirmDeleteWord(int g, size_t index, Host& host) const {
  if (!isGroup(g) || index >= wordsOf(g).size()) return false;
  const auto& words = wordsOf(g);
  const auto answer =
      host.report(MessageKind::Message | MessageKind::YesNo,
                  Format("Are you sure you want to delete \"%s\" from group %d?", words[index].c_str(), g));
  // The last word of a group is refused only after the user answers Yes, so the question comes
  // before the error.
  if (answer != Button::Yes) return false;
  if (words.size() == 1) {
    host.report(MessageKind::Error, "Can not delete last word in group!");
    return false;
  }
  return true;
}

FindWordResult Vocabulary::find(const std::string& text) const {
  const std::string word = LowerAscii(text);
  // Lowers the input and matches it exactly against stored words, reporting the lowest group that
  // holds it.
  if (word.empty()) return {"Error: Please enter search string!", std::nullopt};
  if (auto g = findWord(word)) return {Format("\"%s\" found in Group: %d.", word.c_str(), *g), g};
  return {Format("\"%s\" not found!", word.c_str()), std::nullopt};
}

std::string Vocabulary::wordsText(int g) const {
  std::string text;
  for (const auto& w : wordsOf(g)) {
    // A group holding "look" and "see" gives "look | see".
    if (!text.empty()) text += " | ";
    text += w;
  }
  return text;
}

std::string Vocabulary::copyText(int g) const {
  // Group 5 gives "Group:5, Type:" followed by TypeText of its class, ", " and its words.
  return Format("Group:%d, Type:", g) + TypeText(classOf(g)) + ", " + wordsText(g);
}

}  // namespace kestrane
