// The script preview's summary: a script the layout builds, the later formats that show
// nothing, the first generation's offset, and damaged blocks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/scripts/compiler/script_layout.h"
#include "core/scripts/script_summary.h"

namespace kestrane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const SciVersion& Row(int row) { return kSciVersions[size_t(row)]; }

// A compile filled by hand as the passes would leave it: class K, instances a (public) and b
// of K, three locals.
Bytes CompiledScript() {
  Compilation c("", "t.sc", {});
  c.scriptNumber = 3;
  ObjectRecord k;
  k.name = "K";
  k.species = 0;
  k.definedHere = true;
  k.propertySelectors = {4};
  k.propertyValues = {9};
  c.classes.push_back(k);
  for (const char* name : {"a", "b"}) {
    ObjectRecord o = k;
    o.name = name;
    o.definedHere = false;
    o.superClass = 0;
    c.instances.push_back(o);
  }
  c.instances[0].isPublic = true;
  for (auto* o : {&c.classes[0], &c.instances[0], &c.instances[1]}) o->nameOffset = *c.AppendString(o->name);
  for (const auto& [name, value] : {std::pair{"x", 1}, {"y", 2}, {"z", 3}}) c.variables.Add(VarKind::Local, name, uint16_t(value));
  auto layout = LayoutScript(c);
  EXPECT_TRUE(layout);
  return layout ? layout->resource : Bytes{};
}

TEST(SummarizeScript, DescribesEveryBlockOfACompiledScript) {
  const Bytes script = CompiledScript();
  EXPECT_THAT(SummarizeScript(script, Row(kRowStartup)),
              ElementsAre("Script Information", "", "Total Segments: 7", "Total Public: 1", "(class K)",
                          "(instance a)", "(instance b)", "(string", "\t\"K\"", "\t\"a\"", "\t\"b\"", "\t\"\"",
                          "\t\"\"", ")", "Total Locals: 4", "Total Relocation: 3"));
}

TEST(SummarizeScript, LaterScriptFormatsShowNothing) {
  const Bytes script = CompiledScript();
  EXPECT_THAT(SummarizeScript(script, Row(kRowSci11)), IsEmpty());
  EXPECT_THAT(SummarizeScript(script, Row(kRowSci32)), IsEmpty());
}

TEST(SummarizeScript, TheFirstGenerationWalksFromOffsetTwo) {
  // A leading word, then an exports block with 1 entry and the end word. The count starts at
  // offset 0 and so stops at once on the leading zero word.
  const Bytes script = {0, 0, 7, 0, 10, 0, 1, 0, 0x34, 0x12, 0, 0, 0, 0};
  EXPECT_THAT(SummarizeScript(script, Row(0)),
              ElementsAre("Script Information", "", "Total Segments: 0", "Total Public: 1"));
  EXPECT_THAT(SummarizeScript(script, Row(1)), ElementsAre("Script Information", "", "Total Segments: 0"));
}

TEST(SummarizeScript, ADamagedBlockEndsTheWalkWithALineSayingSo) {
  struct Case {
    const char* what;
    Bytes data;
    std::vector<std::string> tail;  // after "Script Information" and ""
  };
  // Each starts with a good locals block of one slot (8 bytes).
  const Bytes locals = {10, 0, 8, 0, 5, 0, 0, 0};
  auto with = [&](Bytes rest) {
    Bytes b = locals;
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
  };
  const Case cases[] = {
      {"size 0", with({8, 0, 0, 0, 1, 0}),
       {"Total Segments: 1", "Total Locals: 2", "Damaged block at offset 8: the resource is damaged."}},
      {"past the end", with({5, 0, 40, 0, 'a', 0}),
       {"Total Segments: 1", "Total Locals: 2", "Damaged block at offset 8: the resource is damaged."}},
      {"size cut off", with({5, 0, 9}),
       {"Total Segments: 1", "Total Locals: 2", "Damaged block at offset 8: the resource is damaged."}},
      {"size below the header", Bytes{1, 0, 2, 0, 0, 0},
       {"Total Segments: 0", "Damaged block at offset 0: the resource is damaged."}},
      {"no end word", locals, {"Total Segments: 1", "Total Locals: 2"}},
      {"empty", Bytes{}, {"Total Segments: 0"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> expected = {"Script Information", ""};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(SummarizeScript(c.data, Row(kRowStartup)), expected) << c.what;
  }
}

TEST(SummarizeScript, NamesAndStringsAreReadInsideTheData) {
  // An instance block too short for its name word, one whose name lies past the end, and a
  // string block whose last text has no NUL.
  const Bytes script = {1, 0, 6, 0, 0, 0,                                      // too short
                        1, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x7F,  // name at 0x7FFF
                        5, 0, 7, 0, 'h', 'i', '!',                             // "hi!" unterminated
                        0, 0};
  EXPECT_THAT(SummarizeScript(script, Row(kRowStartup)),
              ElementsAre("Script Information", "", "Total Segments: 3", "(instance )", "(instance )", "(string",
                          "\t\"hi!\"", ")"));
}

}  // namespace
}  // namespace kestrane
