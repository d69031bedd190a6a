#include "core/scripts/compiler/vocabulary_words.h"

#include <algorithm>

#include "core/archive/resource_types.h"
#include "core/scripts/compiler/game_resource.h"

namespace kestrane {

std::vector<VocabularyWord> ParseVocabularyWords(ByteSpan data) {
  constexpr size_t kOffsetTable = 510;
  std::vector<VocabularyWord> words;
  std::string previous;
  size_t pos = kOffsetTable;
  while (pos < data.size()) {
    const size_t shared = std::min<size_t>(data[pos++], previous.size());
    std::string word = previous.substr(0, shared);
    while (pos < data.size() && data[pos] != 0) word.push_back(char(data[pos++]));
    if (pos + 4 > data.size()) break;  // the NUL and the three group bytes
    ++pos;
    const uint16_t group = uint16_t(((data[pos + 1] & 0x0F) << 8) | data[pos + 2]);
    pos += 3;
    words.push_back({word, group});
    previous = std::move(word);
  }
  return words;
}

bool VocabularyWords::LoadVocabularyWords(const std::string& gamePath, CompileMessages& messages) {
  GameResource res = LoadGameResource(gamePath, RtVocab, 900);
  if (res.status == GameResource::Status::NotFound) {
    messages.PlainError("Unable to open vocab.900 for reading!");
    return false;
  }
  if (res.status == GameResource::Status::Invalid) {
    messages.PlainError("Invalid SCI header in vocab.900!");
    return false;
  }
  m_words = ParseVocabularyWords(res.data);
  return true;
}

std::optional<uint16_t> VocabularyWords::FindWordGroup(std::string_view word) const {
  for (const auto& w : m_words)
    if (w.text == word) return w.group;
  return std::nullopt;
}

}  // namespace kestrane
