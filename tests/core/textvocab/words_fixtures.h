#pragma once
// Hand-written words bodies: entries as the bytes the layouts define, so a test shows them.
#include <initializer_list>
#include <string>

#include "core/bytes.h"
#include "core/textvocab/vocabulary.h"
#include "core/textvocab/words_layout.h"

namespace kestrane::test {

// One word entry: the prefix count, the entry's own characters (SCI0: bit 7 set on the last;
// SCI1: a zero after them), then the class/group bytes.
inline Bytes WordEntryBytes(WordsLayout layout, uint8_t prefix, const std::string& chars, uint16_t cls,
                            uint16_t group) {
  Bytes b{prefix};
  for (size_t i = 0; i < chars.size(); ++i) {
    uint8_t c = uint8_t(chars[i]);
    if (layout == WordsLayout::Sci0 && i + 1 == chars.size()) c |= 0x80;
    b.push_back(c);
  }
  if (layout == WordsLayout::Sci1) b.push_back(0);
  b.push_back(uint8_t(cls & 0xFF));
  b.push_back(uint8_t(((cls >> 8) << 4) | (group >> 8)));
  b.push_back(uint8_t(group & 0xFF));
  return b;
}

// A body with an all-zero index of the layout's size; entries are appended with Append and
// index slots set with SetSlot.
inline Bytes EmptyWordsBody(WordsLayout layout) {
  return Bytes(layout == WordsLayout::Sci0 ? kSci0WordsStart : kSci1WordsStart, 0);
}
inline void Append(Bytes& body, const Bytes& more) { body.insert(body.end(), more.begin(), more.end()); }
inline void SetSlot(Bytes& body, size_t slot) { SetLe16(body.data() + 2 * slot, uint32_t(body.size())); }

struct WordRow {
  int group;
  std::string word;
  uint16_t wordClass;
};

// A vocabulary holding the rows' words, appended in order (a group's class is its last row's).
inline Vocabulary WordsOf(std::initializer_list<WordRow> rows) {
  Vocabulary v;
  for (const WordRow& row : rows) v.appendWord(row.group, row.word, row.wordClass);
  return v;
}

}  // namespace kestrane::test
