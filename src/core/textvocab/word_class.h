#pragma once
// Word classes of the parser vocabulary: a 12-bit set of class bits per word group, its text
// ("noword", "anyword", bit names joined by " | ") and the editor's twelve class checks.
#include <array>
#include <cstdint>
#include <string>

namespace kestrane {

inline constexpr uint16_t kClassNoWord = 0x000;
inline constexpr uint16_t kClassAnyWord = 0x4FF;
inline constexpr int kClassItemCount = 12;

struct WordClassItem {
  uint16_t value;
  const char* name;
};
// The check-list order: "noword", the ten single-bit classes, "anyword".
extern const std::array<WordClassItem, kClassItemCount> kWordClassItems;

// "noword" for 0, "anyword" for 0x4FF, else the name of each set bit from bit 0 upwards
// ("NULL" for a bit without a name) joined by " | ".
std::string ClassText(uint16_t value);

// The "Type" column: three upper-case hex digits, "h : ", the class text ("030h : noun | ...").
std::string TypeText(uint16_t value);

using ClassChecks = std::array<bool, kClassItemCount>;

// The checks shown for a class: "noword" for 0, "anyword" for 0x4FF, else every single-bit
// item whose bit the class holds.
ClassChecks ChecksForClass(uint16_t value);

// The class after the user clicked the check list, given the class before the click and the
// checks as they stand after it. Checking "anyword" gives 0x4FF; otherwise the OR of the
// single-bit items. ChecksForClass of the result is what the list shows afterwards.
uint16_t ClassAfterClick(uint16_t before, const ClassChecks& checks);

}  // namespace kestrane
