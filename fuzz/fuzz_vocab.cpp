// Any bytes as a vocab body: the first byte picks the resource number and generation row of the
// summary, the rest is the body. Loading, the summaries and the table readers must stay inside
// the body. A loaded vocabulary that builds without error in a layout must load back in that
// layout with every word in the lowest group that held it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/archive/sci_version.h"
#include "core/host.h"
#include "core/textvocab/summaries.h"
#include "core/textvocab/vocab_tables.h"
#include "core/textvocab/words_layout.h"

namespace {

constexpr int kNumbers[] = {0, 900, 901, 902, 912, 995, 996, 997, 998, 999, 5, 0, 900, 997, 999, 998};

// Each word with the lowest group that holds it (one pass: looking each word up in turn would
// walk every group per word and slow the target a hundredfold on large inputs).
std::unordered_map<std::string, int> LowestGroups(const kestrane::Vocabulary& vocabulary) {
  std::unordered_map<std::string, int> lowest;
  for (int g = 0; g < kestrane::kGroupCount; ++g)
    for (const auto& w : vocabulary.wordsOf(g)) lowest.try_emplace(w, g);
  return lowest;
}

void CheckRoundTrip(const kestrane::Vocabulary& vocabulary, kestrane::WordsLayout layout) {
  using namespace kestrane;
  const auto built = BuildWordsBody(vocabulary, layout);
  if (built.error != WordsBuildError::None) return;
  SilentHost host;
  const auto back = LoadWords(built.body, host);
  if (!back || back->layout != layout) __builtin_trap();
  const auto before = LowestGroups(vocabulary), after = LowestGroups(back->vocabulary);
  for (const auto& [word, g] : before) {
    if (word.empty()) continue;
    const auto found = after.find(word);
    if (found == after.end() || found->second != g || back->vocabulary.classOf(g) != vocabulary.classOf(g))
      __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrane;
  if (size < 1) return 0;
  const int number = kNumbers[data[0] & 0x0F];
  const auto& version = kSciVersions[size_t(data[0] >> 4) % kSciVersionCount];
  const ByteSpan body(data + 1, size - 1);
  VocabSummary(body, number, version);
  ParseClassTable(body);
  ParseSelectorNames(body);
  ParseKernelNames(body);
  ParseKernelNameTable(body);
  SilentHost host;
  if (auto loaded = LoadWords(body, host)) {
    CheckRoundTrip(loaded->vocabulary, WordsLayout::Sci0);
    CheckRoundTrip(loaded->vocabulary, WordsLayout::Sci1);
  }
  return 0;
}
