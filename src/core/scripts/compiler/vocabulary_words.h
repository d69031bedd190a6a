#pragma once
// The parser vocabulary (vocab.900) as the compiler needs it: each word and its group.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"
#include "core/scripts/compiler/compile_messages.h"

namespace kestrane {

struct VocabularyWord {
  std::string text;
  uint16_t group = 0;  // 12 bits
};

// Words from vocab.900 bytes (the SCI1 words layout) with their groups; an entry cut off by
// the end of the data ends the list.
std::vector<VocabularyWord> ParseVocabularyWords(ByteSpan data);

class VocabularyWords {
 public:
  // Reads vocab.900: none is the error "Unable to open vocab.900 for reading!", a damaged
  // stand-alone header "Invalid SCI header in vocab.900!"; both fail.
  bool LoadVocabularyWords(const std::string& gamePath, CompileMessages& messages);
  void LoadFromWords(std::vector<VocabularyWord> words) { m_words = std::move(words); }
  // The group of the first word that is exactly `word` (case matters).
  std::optional<uint16_t> FindWordGroup(std::string_view word) const;
  const std::vector<VocabularyWord>& words() const { return m_words; }

 private:
  std::vector<VocabularyWord> m_words;
};

}  // namespace kestrane
