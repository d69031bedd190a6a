/*
 * Reads and writes the parser's words body in the SCI0 and SCI1 layouts. Reading walks the entries
 * from the layout's start offset and rebuilds each word from its shared-prefix count and the
 * previous word. Detection picks the first layout whose walk ends inside the body, and loading
 * appends each entry to a Vocabulary. Building collects each word once, puts it in a
 * first-character bucket and sorts each bucket without regard to case. WordsWriter then writes the
 * words, keeping the previous word for prefix sharing, filling each bucket's index slot with its
 * start offset and holding the first error.
 */
#include "core/textvocab/words_layout.h"

#include <algorithm>
#include <map>

#include "core/archive/resource_types.h"
#include "core/textvocab/body_reader.h"

namespace kestrane {

namespace {

constexpr size_t kClassGroupBytes = 3;
// There are slots 0..254, so a first byte of 255 has no slot.
constexpr int kSci1IndexSlots = 255;

size_t WordsStart(WordsLayout layout) { return layout == WordsLayout::Sci0 ? kSci0WordsStart : kSci1WordsStart; }

// The end of an entry's own characters: SCI0 just past the byte with bit 7 set, SCI1 at the
// zero byte. Nothing when the body ends first.
std::optional<size_t> CharactersEnd(ByteSpan body, size_t pos, WordsLayout layout) {
  for (size_t i = pos; i < body.size(); ++i) {
    // SCI0 ends just past the marked byte because that byte is itself the last character. SCI1
    // returns the zero's position, and the caller skips the zero with +1.
    if (layout == WordsLayout::Sci0 && (body[i] & 0x80)) return i + 1;
    if (layout == WordsLayout::Sci1 && body[i] == 0) return i;
  }
  return std::nullopt;
}

bool Sci0IndexInside(ByteSpan body) {
  for (size_t letter = 0; letter < 26; ++letter)
    if (Le16(body.data() + 2 * letter) >= body.size()) return false;
  return true;
}

bool LessNoCase(const std::string& a, const std::string& b) {
  const std::string la = LowerAscii(a), lb = LowerAscii(b);
  // Words that are equal once lower-cased are ordered by their raw bytes, so "Ab" comes before
  // "ab" and no two distinct words compare equal.
  return la != lb ? la < lb : a < b;
}

// The first-character bucket a word is written under: SCI0 -1 for words not beginning with a
// letter, else the letter 0..25; SCI1 the first byte. Empty words are never written.
int Bucket(const std::string& word, WordsLayout layout) {
  const uint8_t first = uint8_t(word[0]);
  if (layout == WordsLayout::Sci1) return first;
  const uint8_t lower = uint8_t(LowerAscii(std::string(1, char(first)))[0]);
  // Example: 'Q' is lowered to 'q' and goes to bucket 16, while '3' goes to bucket -1.
  return lower >= 'a' && lower <= 'z' ? lower - 'a' : -1;
}

size_t SharedPrefix(const std::string& previous, const std::string& word) {
  size_t n = 0;
  // At least one character of the word stays in the entry, and the count fits its byte.
  const size_t limit = std::min({previous.size(), word.empty() ? 0 : word.size() - 1, size_t(255)});
  while (n < limit && previous[n] == word[n]) ++n;
  return n;
}

class WordsWriter {
 public:
  // The body starts with the index area zero-filled, so letters or slots with no words keep offset
  // 0.
  WordsWriter(WordsLayout layout) : m_layout(layout), m_body(WordsStart(layout), 0) {}

  // Writes one entry; false (and the error set) when the word cannot be written.
  bool write(const std::string& word, uint16_t wordClass, uint16_t group) {
    const size_t shared = SharedPrefix(m_previous, word);
    m_body.push_back(uint8_t(shared));
    for (size_t i = shared; i < word.size(); ++i) {
      uint8_t c = uint8_t(word[i]);
      if (m_layout == WordsLayout::Sci0) {
        // Characters already pushed for this word stay in m_body, but finish hands out no body
        // once an error is set.
        if (c & 0x80) return fail(WordsBuildError::HighCharacter, word);
        if (i + 1 == word.size()) c |= 0x80;
      } else if (c == 0) {
        return fail(WordsBuildError::UnwritableWord, word);
      }
      m_body.push_back(c);
    }
    if (m_layout == WordsLayout::Sci1) m_body.push_back(0);
    m_body.push_back(uint8_t(wordClass & 0xFF));
    // This packs class bits 8..11 into the high nibble and group bits 8..11 into the low nibble.
    // Example: class 0x4FF and group 0x123 give the bytes 0xFF, 0x41, 0x23.
    m_body.push_back(uint8_t(((wordClass >> 8) << 4) | (group >> 8)));
    m_body.push_back(uint8_t(group & 0xFF));
    m_previous = word;
    return true;
  }
  // Each index slot is a 16-bit little-endian offset at position 2 * slot.
  void setIndex(size_t slot, size_t offset) { SetLe16(m_body.data() + 2 * slot, uint32_t(offset)); }
  size_t offset() const { return m_body.size(); }
  bool fail(WordsBuildError error, const std::string& word) {
    m_result.error = error;
    m_result.word = word;
    return false;
  }
  WordsBuild finish() {
    if (m_result.error == WordsBuildError::None && m_body.size() > kBodyLimit)
      m_result.error = WordsBuildError::TooLarge;
    if (m_result.error == WordsBuildError::None) m_result.body = std::move(m_body);
    // On any error the returned body stays empty and only the error and word are set.
    return std::move(m_result);
  }

 private:
  WordsLayout m_layout;
  Bytes m_body;
  std::string m_previous;
  WordsBuild m_result;
};

}  // namespace

int WordsResourceNumber(WordsLayout layout) { return layout == WordsLayout::Sci0 ? 0 : 900; }

WordEntries ReadWordEntries(ByteSpan body, WordsLayout layout) {
  WordEntries out;
  std::string previous;
  size_t pos = WordsStart(layout);
  while (pos < body.size()) {
    const size_t shared = body[pos++];
    const auto end = CharactersEnd(body, pos, layout);
    // After the characters there must be three class/group bytes, plus the zero byte in SCI1.
    // Example: an SCI1 zero at size - 3 leaves too few bytes and marks the walk incomplete.
    if (!end || body.size() - *end < kClassGroupBytes + (layout == WordsLayout::Sci1 ? 1 : 0)) {
      out.complete = false;
      break;
    }
    // A count longer than the previous word is clamped and takes the whole previous word.
    std::string word = previous.substr(0, std::min(shared, previous.size()));
    word.append(body.begin() + pos, body.begin() + *end);
    if (layout == WordsLayout::Sci0) word.back() = char(uint8_t(word.back()) & 0x7F);
    const uint8_t* cg = body.data() + *end + (layout == WordsLayout::Sci1 ? 1 : 0);
    // Reverses the writer's packing: the high nibble of the middle byte gives class bits 8..11,
    // and its low nibble gives group bits 8..11.
    const uint16_t wordClass = uint16_t(cg[0] | ((cg[1] >> 4) << 8));
    const uint16_t group = uint16_t(((cg[1] & 0x0F) << 8) | cg[2]);
    pos = size_t(cg - body.data()) + kClassGroupBytes;
    previous = word;
    out.entries.push_back({std::move(word), wordClass, group});
  }
  return out;
}

std::optional<WordsLayout> DetectWordsLayout(ByteSpan body) {
  // SCI0 is tested first, so a body that passes both tests is read as SCI0.
  if (body.size() >= kSci0WordsStart && Sci0IndexInside(body) && ReadWordEntries(body, WordsLayout::Sci0).complete)
    return WordsLayout::Sci0;
  if (body.size() >= kSci1WordsStart && ReadWordEntries(body, WordsLayout::Sci1).complete) return WordsLayout::Sci1;
  return std::nullopt;
}

std::optional<LoadedWords> LoadWords(ByteSpan body, Host& host) {
  const auto layout = DetectWordsLayout(body);
  if (!layout) {
    host.report(MessageKind::Error, kNotWordsMessage);
    return std::nullopt;
  }
  LoadedWords loaded;
  loaded.layout = *layout;
  for (auto& e : ReadWordEntries(body, *layout).entries)
    loaded.vocabulary.appendWord(e.group, std::move(e.word), e.wordClass);
  return loaded;
}

std::optional<LoadedWords> ParseVocabFile(ByteSpan file, const std::string& fileName, Host& host) {
  host.status("Loading vocab...");
  // The first header byte must be 0x80 plus the vocab type and the second must be zero. A file
  // shorter than two bytes is refused before either byte is read.
  if (file.size() < 2 || file[0] != 0x80 + RtVocab || file[1] != 0) {
    host.report(MessageKind::Error, "The file your are trying to open, " + fileName +
                                        ", is not a valid SCI vocab resource, or does not contain a valid header");
    return std::nullopt;
  }
  auto loaded = LoadWords(file.subspan(2), host);
  if (loaded) host.status("Vocab loaded.");
  return loaded;
}

WordsBuild BuildWordsBody(const Vocabulary& vocabulary, WordsLayout layout) {
  // Each word once, with the lowest group holding it, sorted into its first-character bucket.
  std::map<int, std::vector<std::pair<std::string, int>>> buckets;
  std::map<std::string, int> seen;
  // Groups are walked upwards, so `seen` keeps the lowest group for each word. The map then visits
  // buckets in ascending order, which puts SCI0's -1 bucket first.
  for (int g = 0; g < kGroupCount; ++g)
    for (const auto& w : vocabulary.wordsOf(g))
      if (!w.empty() && seen.emplace(w, g).second) buckets[Bucket(w, layout)].emplace_back(w, g);

  WordsWriter writer(layout);
  for (auto& [b, words] : buckets) {
    // SCI1 slot 0 is unused and there is no slot for 255: such words cannot be found.
    if (layout == WordsLayout::Sci1 && (b == 0 || b >= kSci1IndexSlots)) {
      writer.fail(WordsBuildError::UnwritableWord, words.front().first);
      break;
    }
    std::sort(words.begin(), words.end(), [](const auto& x, const auto& y) { return LessNoCase(x.first, y.first); });
    // The SCI0 -1 bucket has no index slot, and its words follow directly after the index.
    if (b >= 0) writer.setIndex(size_t(b), writer.offset());
    bool ok = true;
    for (const auto& [word, g] : words)
      if (!(ok = writer.write(word, vocabulary.classOf(g), uint16_t(g)))) break;
    if (!ok) break;
  }
  return writer.finish();
}

std::vector<DuplicateWord> DuplicateWords(const Vocabulary& vocabulary) {
  std::map<std::string, std::vector<int>> holders;
  for (int g = 0; g < kGroupCount; ++g)
    for (const auto& w : vocabulary.wordsOf(g)) {
      auto& groups = holders[w];
      // Groups are visited in ascending order, so each group list is ascending and a word repeated
      // within one group counts once.
      if (groups.empty() || groups.back() != g) groups.push_back(g);
    }
  std::vector<DuplicateWord> out;
  for (auto& [word, groups] : holders)
    if (groups.size() > 1) out.push_back({word, std::move(groups)});
  return out;
}

}  // namespace kestrane
