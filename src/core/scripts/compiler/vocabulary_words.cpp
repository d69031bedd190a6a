/*
 * Loads the parser vocabulary from vocab.900 in the SCI1 words layout and answers word-to-group
 * lookups with a linear, case-sensitive scan in which the first matching word wins.
 */
#include "core/scripts/compiler/vocabulary_words.h"

#include "core/scripts/compiler/game_resource.h"
#include "core/textvocab/words_layout.h"

namespace kestrane {

std::vector<VocabularyWord> ParseVocabularyWords(ByteSpan data) {
  std::vector<VocabularyWord> words;
  for (auto& entry : ReadWordEntries(data, WordsLayout::Sci1).entries) words.push_back({std::move(entry.word), entry.group});
  return words;
}

bool VocabularyWords::LoadVocabularyWords(const std::string& gamePath, CompileMessages& messages) {
  // Unlike the selector table, which passes nullptr, this load gives a message for the case where
  // vocab.900 is missing.
  const auto data = LoadTableVocab(gamePath, 900, "Unable to open vocab.900 for reading!", messages);
  if (!data) return false;
  m_words = ParseVocabularyWords(*data);
  return true;
}

std::optional<uint16_t> VocabularyWords::FindWordGroup(std::string_view word) const {
  for (const auto& w : m_words)
    if (w.text == word) return w.group;
  return std::nullopt;
}

}  // namespace kestrane
