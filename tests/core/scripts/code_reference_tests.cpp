// The code reference's tables: the kernel functions and classes in the tree's order, and the
// class members read from the template game's object files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "core/scripts/class_reference.h"
#include "core/scripts/kernel_reference.h"
#include "builder/game_builder.h"

namespace kestrane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

// Built from a path the build supplies; both tests below read their class tree from this template.
const std::filesystem::path kTemplate = std::filesystem::path(KESTRANE_SOURCE_DATA) / "template";

// Names are lowercased before comparing, and the comparison is strict. So two names that differ
// only in case would fail here, and the set also catches exact repeats among the 114 rows.
TEST(KernelReference, AlphabeticalWithoutCaseAndUnique) {
  const auto kernels = KernelReferences();
  ASSERT_EQ(kernels.size(), 114u);
  std::set<std::string> names;
  for (size_t i = 0; i < kernels.size(); ++i) {
    names.insert(kernels[i].name);
    if (i == 0) continue;
    std::string a = kernels[i - 1].name, b = kernels[i].name;
    std::transform(a.begin(), a.end(), a.begin(), ::tolower);
    std::transform(b.begin(), b.end(), b.begin(), ::tolower);
    EXPECT_LT(a, b) << "at " << kernels[i].name;
  }
  EXPECT_EQ(names.size(), 114u);
}

// These rows are found by position, so they hold only while the table stays sorted. Abs is first
// and Wait is last at 113 of 114.
TEST(KernelReference, SignaturesOfKnownRows) {
  struct Row {
    size_t index;
    const char *returns, *name, *parameters;
  };
  const Row rows[] = {{0, "number", "Abs", "number value"},
                      {1, "void", "AddAfter", "heapPtr pList, heapPtr afterNode, heapPtr pNode"},
                      {85, "bool", "Said", "said saidString"},
                      {113, "number", "Wait", "number ticks"}};
  const auto kernels = KernelReferences();
  for (const Row& r : rows) {
    EXPECT_STREQ(kernels[r.index].returns, r.returns);
    EXPECT_STREQ(kernels[r.index].name, r.name);
    EXPECT_STREQ(kernels[r.index].parameters, r.parameters);
  }
}

TEST(ClassReference, TreeOrderWithMembersFromTheTemplate) {
  // The tree comes from the first path and the members from object files under the second.
  const auto tree = ReadClassReference(kTemplate, kTemplate / "src");
  ASSERT_EQ(tree.size(), 63u);
  EXPECT_EQ(tree.front().name, "Obj");
  EXPECT_EQ(tree[2].name, "Collect");
  EXPECT_EQ(tree.back().name, "Ego");
  const ClassReference& collect = tree[2];
  // ElementsAre fixes both the count and the order of the properties, while IsSupersetOf lets
  // Collect have methods beyond these three.
  EXPECT_THAT(collect.properties, ElementsAre("elements", "size"));
  EXPECT_THAT(collect.methods, IsSupersetOf({"add", "delete", "contains"}));
  EXPECT_THAT(tree[0].properties, IsEmpty());
  EXPECT_THAT(tree[0].methods, ElementsAre("new", "init", "doit", "dispose", "handleEvent"));
}

// With no object files to read, the tree still has all 63 classes because it comes from the
// template, and every member list is empty.
TEST(ClassReference, ClassesWithoutObjectFilesHaveNoMembers) {
  test::TempDir empty;
  const auto tree = ReadClassReference(kTemplate, empty.path());
  ASSERT_EQ(tree.size(), 63u);
  for (const ClassReference& c : tree) {
    EXPECT_THAT(c.properties, IsEmpty()) << c.name;
    EXPECT_THAT(c.methods, IsEmpty()) << c.name;
  }
}

}  // namespace
}  // namespace kestrane
