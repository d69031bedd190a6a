#include "core/textvocab/word_class.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(WordClass, TypeTexts) {
  struct Case {
    uint16_t value;
    const char* text;
  } cases[] = {
      {0x000, "000h : noword"},
      {0x4FF, "4FFh : anyword"},
      {0x030, "030h : noun | indicative verb"},
      {0x100, "100h : NULL"},
      {0x001, "001h : preposition"},
      {0x080, "080h : imperative verb"},
      {0xC04, "C04h : qualifying adjective | conjunction | subordination"},
      {0x301, "301h : preposition | NULL | NULL"},
      {0x0FF, "0FFh : preposition | article | qualifying adjective | relative pronoun | noun | indicative verb | "
              "adverb | imperative verb"},
  };
  for (const auto& c : cases) EXPECT_EQ(TypeText(c.value), c.text) << c.value;
  EXPECT_EQ(ClassText(0x010), "noun");
}

ClassChecks Checked(std::initializer_list<int> items) {
  ClassChecks checks{};
  for (int i : items) checks[size_t(i)] = true;
  return checks;
}

TEST(WordClass, ChecksShownForAClass) {
  EXPECT_EQ(ChecksForClass(0x000), Checked({0}));
  EXPECT_EQ(ChecksForClass(0x4FF), Checked({11}));
  EXPECT_EQ(ChecksForClass(0x030), Checked({5, 6}));
  EXPECT_EQ(ChecksForClass(0xC80), Checked({8, 9, 10}));
  EXPECT_EQ(ChecksForClass(0x100), Checked({}));  // a bit without a name has no check
}

TEST(WordClass, ClickingTheCheckList) {
  // Checking "anyword" on a noun: the class becomes 0x4FF and only "anyword" shows.
  EXPECT_EQ(ClassAfterClick(0x010, Checked({5, 11})), kClassAnyWord);
  EXPECT_EQ(ChecksForClass(kClassAnyWord), Checked({11}));
  // Unchecking every item: class 0 and "noword" checked.
  EXPECT_EQ(ClassAfterClick(0x010, Checked({})), kClassNoWord);
  EXPECT_EQ(ChecksForClass(kClassNoWord), Checked({0}));
  // Checking a bit on an "anyword" group: the class becomes that bit alone.
  EXPECT_EQ(ClassAfterClick(0x4FF, Checked({5, 11})), 0x010);
  // Checking a second bit adds it; "noword" left checked is ignored.
  EXPECT_EQ(ClassAfterClick(0x010, Checked({0, 5, 6})), 0x030);
  EXPECT_EQ(ClassAfterClick(0x000, Checked({0, 10})), 0x800);
}

}  // namespace
}  // namespace kestrane
