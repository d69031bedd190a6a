#include "core/scripts/compiler/vocabulary_words.h"

#include "core/archive/resource_types.h"
#include "core/scripts/compiler/game_resource.h"
#include "core/textvocab/words_layout.h"

namespace kestrane {

std::vector<VocabularyWord> ParseVocabularyWords(ByteSpan data) {
  std::vector<VocabularyWord> words;
  for (auto& entry : ReadWordEntries(data, WordsLayout::Sci1).entries) words.push_back({std::move(entry.word), entry.group});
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
