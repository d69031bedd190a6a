#pragma once
// The two words layouts of the parser vocabulary.
//  SCI0 (vocab.000): 26 16-bit offsets, one per letter a-z (0 when no word starts with it),
//    then word entries from offset 52; an entry's own characters are 7-bit, the last with bit 7
//    set.
//  SCI1 (vocab.900): 255 16-bit offsets indexed by a word's first byte (slot 0 unused), then
//    word entries from offset 510; an entry's own characters end with a zero byte.
// Every entry: a byte counting the leading characters taken over from the previous word, the
// word's own characters, then three class/group bytes:
//    c & 0xFF, ((c >> 8) << 4) | (g >> 8), g & 0xFF.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/host.h"
#include "core/textvocab/vocabulary.h"

namespace kestrane {

enum class WordsLayout { Sci0, Sci1 };

inline constexpr size_t kSci0WordsStart = 52;
inline constexpr size_t kSci1WordsStart = 510;

inline constexpr const char* kNotWordsMessage =
    "The vocab you are trying to load has been confirmed as neither an SCI0 Words file (vocab.000) nor an SCI1 "
    "Words file (vocab.900). You are either trying to load different vocab type of resource, or the vocab is "
    "corrupt!";

// The resource number a layout is saved under in a game: 0 or 900.
int WordsResourceNumber(WordsLayout layout);

struct WordEntry {
  std::string word;  // rebuilt from the previous word's first characters and the entry's own
  uint16_t wordClass = 0;
  uint16_t group = 0;
};

struct WordEntries {
  std::vector<WordEntry> entries;  // the entries read, in file order
  bool complete = true;            // false when an entry was cut off by the end of the body
};

// Walks the entries of a body in a layout, from the layout's start offset to the end of the
// body; an entry cut off by the end ends the walk (complete = false). Never reads outside.
WordEntries ReadWordEntries(ByteSpan body, WordsLayout layout);

// The layout a body is in: the SCI0 test first (at least 52 bytes, the 26 index offsets below
// the length, the entry walk ending within the body), then the SCI1 test (at least 510
// bytes, the entry walk ending within the body); nothing when neither holds.
std::optional<WordsLayout> DetectWordsLayout(ByteSpan body);

struct LoadedWords {
  Vocabulary vocabulary;
  WordsLayout layout = WordsLayout::Sci0;
};

// Loads a words body: its layout is detected and every entry's word appended to its group,
// the group's class set to the entry's class (the last one in file order wins). A body in
// neither layout is refused with kNotWordsMessage.
std::optional<LoadedWords> LoadWords(ByteSpan body, Host& host);

// Loads a stand-alone vocab file (0x86, 0x00, then the body) with the status texts of
// opening; a file whose header does not name a vocab resource is refused with "The file your
// are trying to open, <fileName>, is not a valid SCI vocab resource, ...".
std::optional<LoadedWords> ParseVocabFile(ByteSpan file, const std::string& fileName, Host& host);

enum class WordsBuildError {
  None,
  HighCharacter,   // SCI0: a character already has bit 7 set
  UnwritableWord,  // SCI1: a word holding a zero byte or beginning with 0xFF (no index slot)
  TooLarge,        // the body would pass the 64000-byte staging buffer
};

struct WordsBuild {
  Bytes body;
  WordsBuildError error = WordsBuildError::None;
  std::string word;  // the word that caused HighCharacter or UnwritableWord
};

// Builds a words body in a layout. Words are written once each, with the class and group of
// the lowest group holding them; within a first character, in ascending order without regard
// to case. SCI0: words not beginning with a letter first, then letter by letter a to z (a word
// beginning with a capital goes with its letter). SCI1: first bytes 1 to 254, each with its
// index slot; a word holding a zero byte (possible in loaded SCI0 files) or beginning with 255
// cannot be written and is refused rather than dropped. Reports nothing; the save decides what
// each error means.
WordsBuild BuildWordsBody(const Vocabulary& vocabulary, WordsLayout layout);

// Words held by more than one group, each with the groups holding it (lowest first); only
// loaded files can have them, and a saved body keeps only the lowest group.
struct DuplicateWord {
  std::string word;
  std::vector<int> groups;
};
std::vector<DuplicateWord> DuplicateWords(const Vocabulary& vocabulary);

}  // namespace kestrane
