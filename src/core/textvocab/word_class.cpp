/*
 * Converts a word group's class bits into the text shown in the list and into the states of the
 * check list, and converts the check list back into a class. The table gives each item's bits and
 * name in check-list order. ClassText and ChecksForClass both handle 0 and 0x4FF as whole items
 * before they look at single bits, and ClassAfterClick reverses ChecksForClass.
 */
#include "core/textvocab/word_class.h"

#include "core/textvocab/body_reader.h"

namespace kestrane {

const std::array<WordClassItem, kClassItemCount> kWordClassItems = {{
    {0x000, "noword"},
    {0x001, "preposition"},
    {0x002, "article"},
    {0x004, "qualifying adjective"},
    {0x008, "relative pronoun"},
    {0x010, "noun"},
    {0x020, "indicative verb"},
    {0x040, "adverb"},
    {0x080, "imperative verb"},
    {0x400, "conjunction"},
    {0x800, "subordination"},
    {0x4FF, "anyword"},
}};

namespace {
// "anyword" is the table's last item, so loops from 1 up to it visit exactly the ten single-bit
// items.
constexpr int kAnyWordItem = kClassItemCount - 1;

const char* BitName(uint16_t bit) {
  for (int i = 1; i < kAnyWordItem; ++i)
    if (kWordClassItems[size_t(i)].value == bit) return kWordClassItems[size_t(i)].name;
  return "NULL";  // bits 8 and 9 have no name
}
}  // namespace

std::string ClassText(uint16_t value) {
  if (value == kClassNoWord) return "noword";
  if (value == kClassAnyWord) return "anyword";
  std::string text;
  // Example: 0x030 has bits 4 and 5 set, which gives "noun | indicative verb".
  for (int bit = 0; bit < 16; ++bit) {
    if (!(value & (1u << bit))) continue;
    if (!text.empty()) text += " | ";
    text += BitName(uint16_t(1u << bit));
  }
  return text;
}

std::string TypeText(uint16_t value) { return Format("%03Xh : ", value) + ClassText(value); }

ClassChecks ChecksForClass(uint16_t value) {
  ClassChecks checks{};
  if (value == kClassNoWord) {
    checks[0] = true;
  } else if (value == kClassAnyWord) {
    checks[kAnyWordItem] = true;
  } else {
    for (int i = 1; i < kAnyWordItem; ++i) {
      const uint16_t bit = kWordClassItems[size_t(i)].value;
      checks[size_t(i)] = (value & bit) == bit;
    }
  }
  return checks;
}

uint16_t ClassAfterClick(uint16_t before, const ClassChecks& checks) {
  // "anyword" is chosen only when it was not already the class. If "anyword" is shown and its
  // check is still set when another item is clicked, the result falls through to the OR of the
  // single bits.
  if (checks[kAnyWordItem] && before != kClassAnyWord) return kClassAnyWord;
  uint16_t value = 0;
  for (int i = 1; i < kAnyWordItem; ++i)
    if (checks[size_t(i)]) value |= kWordClassItems[size_t(i)].value;
  return value;
}

}  // namespace kestrane
