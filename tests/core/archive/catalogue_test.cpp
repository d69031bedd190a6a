/*
 * Checks ResourceCatalogue, which keeps a linked list of entries per resource type. `InsertEntry`
 * places a new entry after a given one, so passing `LastEntryOfType` appends. The catalogue also
 * tracks per-type and total counts and the highest volume seen. Unlinking an entry marks it with
 * `kUnlinkedType` and reconnects the list around it, and inserts are refused once `kMaxEntries` is
 * reached.
 */
#include <gtest/gtest.h>

#include "core/archive/catalogue.h"

namespace kestrane {
namespace {

// Walks `entries(type)` in list order, so the result shows insertion order and any duplicates.
std::vector<int> Numbers(const ResourceCatalogue& cat, int type) {
  std::vector<int> n;
  for (auto* e : cat.entries(type)) n.push_back(e->number);
  return n;
}

TEST(Catalogue, AppendsInOrderAndKeepsDuplicates) {
  ResourceCatalogue cat;
  // Each number is appended after the current last entry, with offset number × 100. Only number 3
  // goes to volume 2, which is why `highestVolume` reads 2.
  for (int n : {5, 1, 5, 3}) cat.InsertEntry(cat.LastEntryOfType(0), 0, n == 3 ? 2 : 0, n, uint32_t(n * 100));
  EXPECT_EQ(Numbers(cat, 0), (std::vector<int>{5, 1, 5, 3}));
  EXPECT_EQ(cat.count(0), 4);
  EXPECT_EQ(cat.highestVolume(), 2);
  // A volume and offset of -1 match any value, so the head entry (the first 5) is found. Number 3
  // lives in volume 2, so a search in volume 1 returns nullptr.
  EXPECT_EQ(cat.FindEntry(0, 5, -1, -1), cat.head(0));
  EXPECT_EQ(cat.FindEntry(0, 5, 0, 500)->number, 5);
  EXPECT_EQ(cat.FindEntry(0, 3, 1, -1), nullptr);
  EXPECT_EQ(cat.LastEntryOfType(0)->number, 3);
}

TEST(Catalogue, UnlinkHeadMiddleAndLast) {
  ResourceCatalogue cat;
  ResourceEntry* e[3];
  for (int i = 0; i < 3; ++i) e[i] = cat.InsertEntry(cat.LastEntryOfType(1), 1, 0, i, 0);
  cat.UnlinkEntry(e[1]);
  EXPECT_EQ(Numbers(cat, 1), (std::vector<int>{0, 2}));
  // The unlinked entry stays readable, with its type overwritten to mark it as out of the list.
  EXPECT_EQ(e[1]->type, kUnlinkedType);
  cat.UnlinkEntry(e[0]);
  // Unlinking the head makes its successor the new head.
  EXPECT_EQ(cat.head(1), e[2]);
  cat.UnlinkEntry(e[2]);
  EXPECT_EQ(cat.head(1), nullptr);
  EXPECT_EQ(cat.count(1), 0);
  EXPECT_EQ(cat.LastEntryOfType(1), nullptr);
  // A new entry after everything was unlinked starts the list again.
  cat.InsertEntry(cat.LastEntryOfType(1), 1, 0, 9, 0);
  EXPECT_EQ(Numbers(cat, 1), (std::vector<int>{9}));
}

TEST(Catalogue, FirstEntryWithMethodScansTypesInOrder) {
  ResourceCatalogue cat;
  cat.InsertEntry(nullptr, 6, 0, 1, 0)->method = 2;
  // Type 1 is inserted after type 6, yet `FirstEntryWithMethod(2)` returns it, because types are
  // scanned in ascending order, not insertion order.
  cat.InsertEntry(nullptr, 1, 0, 2, 0)->method = 2;
  cat.InsertEntry(cat.LastEntryOfType(1), 1, 0, 3, 0)->method = 1;
  EXPECT_EQ(cat.FirstEntryWithMethod(2)->number, 2);
  EXPECT_EQ(cat.FirstEntryWithMethod(1)->number, 3);
  EXPECT_EQ(cat.FirstEntryWithMethod(4), nullptr);
}

TEST(Catalogue, EntryLimitAndClear) {
  ResourceCatalogue cat;
  // `i & 0x7FF` keeps numbers within 0..2047, so they repeat, which the catalogue allows.
  for (int i = 0; i < ResourceCatalogue::kMaxEntries; ++i) ASSERT_TRUE(cat.InsertEntry(cat.LastEntryOfType(0), 0, 0, i & 0x7FF, 0));
  // The entry after the limit is refused with nullptr, leaving the count at 30177.
  EXPECT_EQ(cat.InsertEntry(cat.LastEntryOfType(0), 0, 0, 1, 0), nullptr);
  EXPECT_EQ(cat.totalCount(), 30177);
  // Clearing resets the total count and the highest volume, and inserting works again afterwards.
  cat.ClearCatalogue();
  EXPECT_EQ(cat.totalCount(), 0);
  EXPECT_EQ(cat.highestVolume(), 0);
  EXPECT_NE(cat.InsertEntry(nullptr, 0, 0, 1, 0), nullptr);
}

}  // namespace
}  // namespace kestrane
