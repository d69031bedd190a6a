#include "core/textvocab/vocabulary.h"

#include <cassert>

#include "core/textvocab/body_reader.h"
#include "core/textvocab/word_class.h"

namespace kestrane {

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

const WordGroup& Vocabulary::group(int g) const {
  assert(g >= 0 && g < kGroupCount);
  return m_groups[size_t(g)];
}

WordGroup& Vocabulary::mutableGroup(int g) {
  assert(g >= 0 && g < kGroupCount);
  return m_groups[size_t(g)];
}

void Vocabulary::clear() {
  for (auto& g : m_groups) g = WordGroup{};
}

void Vocabulary::setClass(int g, uint16_t wordClass) { mutableGroup(g).wordClass = wordClass & 0xFFF; }

void Vocabulary::appendWord(int g, std::string word, uint16_t wordClass) {
  auto& grp = mutableGroup(g);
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

bool Vocabulary::addWord(int g, const std::string& word, Host& host) {
  if (word.empty()) {
    host.report(MessageKind::Error, "Error! No word entered!");
    return false;
  }
  if (g < 0 || g >= kGroupCount) {
    host.report(MessageKind::Error, Format("Error! Group %d is not a word group (0 to %d).", g, kGroupCount - 1));
    return false;
  }
  if (word.size() > kMaxWordLength) {
    host.report(MessageKind::Error, Format("Error! A word may have at most %zu characters.", kMaxWordLength));
    return false;
  }
  const std::string lower = LowerAscii(word);
  if (auto holder = findWord(lower)) {
    host.report(MessageKind::Error, Format("Error! \"%s\" already exists in group %d!", lower.c_str(), *holder));
    return false;
  }
  mutableGroup(g).words.push_back(lower);
  return true;
}

bool Vocabulary::deleteGroup(int g, Host& host) {
  if (g < 0 || g >= kGroupCount) return false;
  const auto answer = host.report(MessageKind::Message | MessageKind::YesNo,
                                  Format("Are you sure you want to delete group %d?", g));
  if (answer != Button::Yes) return false;
  mutableGroup(g) = WordGroup{};
  return true;
}

bool Vocabulary::deleteWord(int g, size_t index, Host& host) {
  if (g < 0 || g >= kGroupCount || index >= wordsOf(g).size()) return false;
  auto& words = mutableGroup(g).words;
  const auto answer =
      host.report(MessageKind::Message | MessageKind::YesNo,
                  Format("Are you sure you want to delete \"%s\" from group %d?", words[index].c_str(), g));
  if (answer != Button::Yes) return false;
  if (words.size() == 1) {
    host.report(MessageKind::Error, "Can not delete last word in group!");
    return false;
  }
  words.erase(words.begin() + std::ptrdiff_t(index));
  return true;
}

FindWordResult Vocabulary::find(const std::string& text) const {
  const std::string word = LowerAscii(text);
  if (word.empty()) return {"Error: Please enter search string!", std::nullopt};
  if (auto g = findWord(word)) return {Format("\"%s\" found in Group: %d.", word.c_str(), *g), g};
  return {Format("\"%s\" not found!", word.c_str()), std::nullopt};
}

std::string Vocabulary::wordsText(int g) const {
  std::string text;
  for (const auto& w : wordsOf(g)) {
    if (!text.empty()) text += " | ";
    text += w;
  }
  return text;
}

std::string Vocabulary::copyText(int g) const {
  return Format("Group:%d, Type:", g) + TypeText(classOf(g)) + ", " + wordsText(g);
}

}  // namespace kestrane
