// The edits the text and vocabulary editors make, each with the edit that undoes it: after the
// edit the model is the expected one, after its inverse exactly the model before. Bad indexes
// are refused without a change.
#include <gtest/gtest.h>

#include <functional>

#include "core/textvocab/text_entries.h"
#include "core/textvocab/vocabulary.h"
#include "words_fixtures.h"

namespace kestrane {
namespace {

// An edit of a model: applies itself and returns its inverse (nothing when refused).
template <class Model>
using Edit = std::function<std::function<bool(Model&)>(Model&)>;

// `after` is the model expected once the edit has run; `name` labels failures.
template <class Model>
struct EditCase {
  const char* name;
  Edit<Model> edit;
  Model after;
};

// Runs each case on `before`: the edit gives `after`, its inverse gives `before` again.
template <class Model>
void CheckEditsAndInverses(const Model& before, const std::vector<EditCase<Model>>& cases) {
  // Each case starts from its own copy of `before`. An ASSERT failure returns from this whole
  // function, so a refused edit also skips the cases after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Model model = before;
    const std::function<bool(Model&)> inverse = c.edit(model);
    ASSERT_TRUE(inverse) << "edit refused";
    EXPECT_TRUE(model == c.after);
    EXPECT_TRUE(inverse(model));
    EXPECT_TRUE(model == before);
  }
}

// ---- text entries

TextEntries Entries(std::vector<TextEntry> entries) {
  // Appending at the current size builds the list in the order given.
  TextEntries list;
  for (auto& e : entries) list.insert(list.size(), std::move(e));
  return list;
}

// The middle entry has an empty name and text over two lines.
const TextEntries kThree = Entries({{"hello", "Hello"}, {"", "Two\nlines"}, {"bye", "Bye"}});

using TextInverse = std::function<bool(TextEntries&)>;

// The inverse erases at the same index and checks that the erased entry is the one inserted, so it
// fails if something else has moved there.
Edit<TextEntries> Insert(size_t index, TextEntry entry) {
  return [=](TextEntries& list) -> TextInverse {
    if (!list.insert(index, entry)) return {};
    return [=](TextEntries& l) { return l.erase(index) == entry; };
  };
}

Edit<TextEntries> Erase(size_t index) {
  return [=](TextEntries& list) -> TextInverse {
    // The erased entry is kept so that the inverse can put it back at the same index.
    const std::optional<TextEntry> erased = list.erase(index);
    if (!erased) return {};
    return [=](TextEntries& l) { return l.insert(index, *erased); };
  };
}

Edit<TextEntries> Replace(size_t index, TextEntry entry) {
  return [=](TextEntries& list) -> TextInverse {
    // Checked first so that the old entry is read only for an index inside the list.
    if (index >= list.size()) return {};
    const TextEntry old = list.entries()[index];
    if (!list.replace(index, entry)) return {};
    return [=](TextEntries& l) { return l.replace(index, old); };
  };
}

// From the cases, a move takes the entry out and puts it in at `to`: 0 to 2 turns A, B, C into B,
// C, A. Moving from `to` back to `from` undoes it.
Edit<TextEntries> Move(size_t from, size_t to) {
  return [=](TextEntries& list) -> TextInverse {
    if (!list.move(from, to)) return {};
    return [=](TextEntries& l) { return l.move(to, from); };
  };
}

// Insert accepts any index up to the size, so 3 appends. Replacing "bye" with an empty name shows
// that an empty name is allowed.
TEST(TextEntryEdits, EachEditAndItsInverse) {
  CheckEditsAndInverses<TextEntries>(
      kThree,
      {
          {"insert first", Insert(0, {"a", "A"}),
           Entries({{"a", "A"}, {"hello", "Hello"}, {"", "Two\nlines"}, {"bye", "Bye"}})},
          {"insert in the middle", Insert(2, {}), Entries({{"hello", "Hello"}, {"", "Two\nlines"}, {}, {"bye", "Bye"}})},
          {"append", Insert(3, {"", "end"}),
           Entries({{"hello", "Hello"}, {"", "Two\nlines"}, {"bye", "Bye"}, {"", "end"}})},
          {"erase first", Erase(0), Entries({{"", "Two\nlines"}, {"bye", "Bye"}})},
          {"erase last", Erase(2), Entries({{"hello", "Hello"}, {"", "Two\nlines"}})},
          {"replace text", Replace(1, {"", "One line"}), Entries({{"hello", "Hello"}, {"", "One line"}, {"bye", "Bye"}})},
          {"replace name", Replace(2, {"", "Bye"}), Entries({{"hello", "Hello"}, {"", "Two\nlines"}, {"", "Bye"}})},
          {"move up", Move(2, 1), Entries({{"hello", "Hello"}, {"bye", "Bye"}, {"", "Two\nlines"}})},
          {"move down", Move(0, 1), Entries({{"", "Two\nlines"}, {"hello", "Hello"}, {"bye", "Bye"}})},
          {"move first to last", Move(0, 2), Entries({{"", "Two\nlines"}, {"bye", "Bye"}, {"hello", "Hello"}})},
          {"move in place", Move(1, 1), kThree},
      });
}

// Erase, replace and move refuse index 3, which equals the size, while insert refuses only beyond
// it. Names that begin with a digit, contain a hyphen or run to 65 characters are refused.
TEST(TextEntryEdits, BadIndexesAndNamesChangeNothing) {
  const struct {
    const char* name;
    std::function<bool(TextEntries&)> edit;
  } cases[] = {
      {"insert past the end", [](TextEntries& l) { return l.insert(4, {}); }},
      {"insert an invalid name", [](TextEntries& l) { return l.insert(0, {"2door", ""}); }},
      {"insert a name too long", [](TextEntries& l) { return l.insert(0, {std::string(65, 'n'), ""}); }},
      {"erase past the end", [](TextEntries& l) { return l.erase(3).has_value(); }},
      {"replace past the end", [](TextEntries& l) { return l.replace(3, {}); }},
      {"replace with an invalid name", [](TextEntries& l) { return l.replace(0, {"door-1", "x"}); }},
      {"move from past the end", [](TextEntries& l) { return l.move(3, 0); }},
      {"move to past the end", [](TextEntries& l) { return l.move(0, 3); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextEntries list = kThree;
    EXPECT_FALSE(c.edit(list));
    EXPECT_TRUE(list == kThree);
  }
  TextEntries empty;
  // Even an in-place move is refused on an empty list.
  EXPECT_FALSE(empty.move(0, 0));
  EXPECT_FALSE(empty.erase(0).has_value());
}

// ---- vocabulary

using test::WordsOf;

// Groups 5, 9 and 2 with classes 0x010, 0x080 and 0x080. "eat" appears in two groups, the kind of
// duplicate a loaded file can hold.
const Vocabulary kWords = WordsOf({{5, "apple", 0x010}, {5, "apples", 0x010}, {9, "eat", 0x080}, {2, "eat", 0x080}});

using VocabInverse = std::function<bool(Vocabulary&)>;

Edit<Vocabulary> InsertWord(int g, size_t index, std::string word) {
  return [=](Vocabulary& v) -> VocabInverse {
    if (!v.insertWord(g, index, word)) return {};
    // The inverse removes at the same group and index, and succeeds only if the removed word is
    // the one inserted.
    return [=](Vocabulary& w) { return w.removeWord(g, index) == word; };
  };
}

Edit<Vocabulary> RemoveWord(int g, size_t index) {
  return [=](Vocabulary& v) -> VocabInverse {
    const std::optional<std::string> removed = v.removeWord(g, index);
    if (!removed) return {};
    return [=](Vocabulary& w) { return w.insertWord(g, index, *removed); };
  };
}

Edit<Vocabulary> SetClass(int g, uint16_t wordClass) {
  return [=](Vocabulary& v) -> VocabInverse {
    // The old class is read only for a group in range, so the inverse can restore it.
    if (g < 0 || g >= kGroupCount) return {};
    const uint16_t old = v.classOf(g);
    if (!v.setClass(g, wordClass)) return {};
    return [=](Vocabulary& w) { return w.setClass(g, old); };
  };
}

Edit<Vocabulary> TakeGroup(int g) {
  return [=](Vocabulary& v) -> VocabInverse {
    // The group is kept whole, class and words, so that putGroup can restore it.
    const std::optional<WordGroup> taken = v.takeGroup(g);
    if (!taken) return {};
    return [=](Vocabulary& w) { return w.putGroup(g, *taken); };
  };
}

// A new group 7 gets class 0, and removing its word leaves that class, so the model matches the
// original. 0xF4FF is kept to its low 12 bits, 0x4FF. Taking group 0 succeeds though it is empty
// and leaves the model unchanged.
TEST(VocabularyEdits, EachEditAndItsInverse) {
  CheckEditsAndInverses<Vocabulary>(
      kWords,
      {
          {"add a word", InsertWord(9, 1, "dine"),
           WordsOf({{5, "apple", 0x010}, {5, "apples", 0x010}, {9, "eat", 0x080}, {9, "dine", 0x080}, {2, "eat", 0x080}})},
          {"insert a word first", InsertWord(5, 0, "pear"),
           WordsOf({{5, "pear", 0x010}, {5, "apple", 0x010}, {5, "apples", 0x010}, {9, "eat", 0x080}, {2, "eat", 0x080}})},
          {"add a group (its class stays)", InsertWord(7, 0, "door"),
           WordsOf({{5, "apple", 0x010}, {5, "apples", 0x010}, {9, "eat", 0x080}, {2, "eat", 0x080}, {7, "door", 0}})},
          {"remove a word", RemoveWord(5, 0), WordsOf({{5, "apples", 0x010}, {9, "eat", 0x080}, {2, "eat", 0x080}})},
          // Duplicates come from loaded files; removing one and putting it back must work.
          {"remove a duplicate, the last of its group", RemoveWord(9, 0),
           [] {
             // Group 9 loses its only word but keeps class 0x080, so the expected model sets that
             // class on the empty group.
             Vocabulary v = WordsOf({{5, "apple", 0x010}, {5, "apples", 0x010}, {2, "eat", 0x080}});
             v.setClass(9, 0x080);
             return v;
           }()},
          {"change a class", SetClass(5, 0x030),
           WordsOf({{5, "apple", 0x030}, {5, "apples", 0x030}, {9, "eat", 0x080}, {2, "eat", 0x080}})},
          {"class kept to 12 bits", SetClass(9, 0xF4FF),
           WordsOf({{5, "apple", 0x010}, {5, "apples", 0x010}, {9, "eat", 0x4FF}, {2, "eat", 0x080}})},
          {"delete a group", TakeGroup(5), WordsOf({{9, "eat", 0x080}, {2, "eat", 0x080}})},
          {"delete group 0, which has no words", TakeGroup(0), kWords},
      });
}

// Groups -1 and 4096 are out of range. Group 5 has two words, so insert at 3 and remove at 2 are
// past its end. putGroup is refused over a group that still holds words.
TEST(VocabularyEdits, BadGroupsAndIndexesChangeNothing) {
  const struct {
    const char* name;
    std::function<bool(Vocabulary&)> edit;
  } cases[] = {
      {"insert into group -1", [](Vocabulary& v) { return v.insertWord(-1, 0, "x"); }},
      {"insert into group 4096", [](Vocabulary& v) { return v.insertWord(4096, 0, "x"); }},
      {"insert past the words", [](Vocabulary& v) { return v.insertWord(5, 3, "x"); }},
      {"remove past the words", [](Vocabulary& v) { return v.removeWord(5, 2).has_value(); }},
      {"remove from an empty group", [](Vocabulary& v) { return v.removeWord(7, 0).has_value(); }},
      {"remove from group 4096", [](Vocabulary& v) { return v.removeWord(4096, 0).has_value(); }},
      {"class of group -1", [](Vocabulary& v) { return v.setClass(-1, 0x010); }},
      {"take group 4096", [](Vocabulary& v) { return v.takeGroup(4096).has_value(); }},
      {"put over a group with words", [](Vocabulary& v) { return v.putGroup(5, {0x020, {"pear"}}); }},
      {"put into group -1", [](Vocabulary& v) { return v.putGroup(-1, {0x020, {"pear"}}); }},
  };
  // Every refusal must leave the vocabulary equal to kWords, not just return false.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Vocabulary v = kWords;
    EXPECT_FALSE(c.edit(v));
    EXPECT_TRUE(v == kWords);
  }
}

}  // namespace
}  // namespace kestrane
