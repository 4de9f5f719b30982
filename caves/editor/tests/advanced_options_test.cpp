// The advanced options: which slot byte each control stands for, how the
// numbers are shown and stored, and the store of the dialog's Close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "caves/cave_set_file.h"
#include "caves/editor/advanced_options.h"
#include "caves/editor/dialog_context.h"
#include "caves/editor/item_names.h"
#include "caves/editor/tests/editor_fixture.h"

namespace gravlin {
namespace {

TEST(AdvancedOptionsTest, DefaultsAreTheBytesOfAFreshSet) {
  CaveSet fresh{};
  NewCaveSet(fresh);
  // Scramble every byte the dialog owns, then let Reset's values put them back.
  CaveSet set = fresh;
  // These two loops cover 6 bytes in row 22 and 15 in row 23. Comparing the whole set afterwards
  // shows both a byte that was not restored and a write that went elsewhere.
  for (int x = 6; x <= 11; ++x) set[CellIndex(x, 9, 2, 22)] = 77;
  for (int x = 10; x <= 24; ++x) set[CellIndex(x, 9, 2, 23)] = 77;
  StoreAdvancedOptions(set, 9, 2, AdvancedOptionsDefaults());
  EXPECT_EQ(set, fresh);
  EXPECT_EQ(LoadAdvancedOptions(fresh, 9, 2), AdvancedOptionsDefaults());
}

TEST(AdvancedOptionsTest, EachControlStandsForItsOwnSlotByte) {
  CaveSet set{};
  AdvancedOptions o;
  // Each control gets a value of its own, 10 and up for the numbers and 30 and up for the lists,
  // so two controls that swapped their bytes would show.
  for (size_t i = 0; i < o.values.size(); ++i) o.values[i] = static_cast<uint8_t>(10 + i);
  o.checks = {255, 0};
  for (size_t i = 0; i < o.lists.size(); ++i) o.lists[i] = static_cast<uint8_t>(30 + i);
  StoreAdvancedOptions(set, 4, 1, o);
  // Row 22 x 6..11, then row 23 x 10..24.
  const std::vector<std::pair<int, int>> bytes = {
      {22, 6}, {22, 7}, {22, 8}, {22, 9}, {22, 10}, {22, 11}, {23, 10}, {23, 11}};
  for (size_t i = 0; i < bytes.size(); ++i)
    EXPECT_EQ(set[CellIndex(bytes[i].second, 4, 1, bytes[i].first)], 10 + i) << AdvancedValues[i].control;
  EXPECT_EQ(set[CellIndex(12, 4, 1, 23)], 255);
  EXPECT_EQ(set[CellIndex(13, 4, 1, 23)], 0);
  for (int x = 14; x <= 24; ++x) EXPECT_EQ(set[CellIndex(x, 4, 1, 23)], 30 + x - 14) << x;
  EXPECT_EQ(LoadAdvancedOptions(set, 4, 1), o);
  // Nothing else of the set is written.
  size_t written = 0;
  // Counts the bytes that are not 0 in a set that began as all zeros. The second check was stored
  // as 0 and so is not counted, which leaves 8 numbers, 1 check and 11 lists.
  for (uint8_t b : set) written += b != 0;
  EXPECT_EQ(written, 8u + 1u + 11u);
}

TEST(AdvancedOptionsTest, FieldsShowStoredValuesAsTheyAreAndStoreThemBack) {
  // Each row is tested in both directions. For extra time, stored 250 must show as 150 and 150
  // must be stored as 250 again; the other numbers are shown unchanged, even when they lie outside
  // their usual range.
  struct Case {
    int value;
    uint8_t stored;
    int shown;
  } const cases[] = {
      {7, 0, -100},  {7, 200, 100}, {7, 105, 5},  {7, 250, 150},  // extra time, stored plus 100
      {0, 0, 0},     {0, 255, 255}, {4, 77, 77},  {4, 21, 21},    // AmoebaMax, InBox, out of range too
      {5, 9, 9},     {5, 1, 1},                                   // pushing
  };
  for (const auto& c : cases) {
    const std::string what = std::string(AdvancedValues[static_cast<size_t>(c.value)].control) + " " + std::to_string(c.stored);
    EXPECT_EQ(ShownValue(c.value, c.stored), c.shown) << what;
    EXPECT_EQ(StoredValue(c.value, c.shown), c.stored) << what;
  }
}

TEST(AdvancedOptionsTest, ListsShowTheirItemsTexts) {
  // The first ten lists offer the same span of items, so checking the two ends is enough to catch
  // a wrong start or count. The last item sits at firstItem + count - 1.
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(ItemsKey(AdvancedLists[i].firstItem), "SteelWall");
    EXPECT_EQ(ItemsKey(AdvancedLists[i].firstItem + AdvancedLists[i].count - 1), "SolidBombExpl");
  }
  const AdvancedList& slime = AdvancedLists[10];
  EXPECT_EQ(slime.count, 4);
  EXPECT_EQ(ItemsKey(slime.firstItem), "SlimeAll");
  EXPECT_EQ(ItemsKey(slime.firstItem + 3), "SlimeAllWithoutDiamonds");
  EXPECT_TRUE(ItemsKey(55).empty());
  EXPECT_TRUE(ItemsKey(-1).empty());
}

// Tests both sides of the border: 15 is the last cave of full width and 16 the first intermission.
TEST(AdvancedOptionsTest, BigIntermissionOnlyForTheFortyWideCaves) {
  EXPECT_TRUE(BigIntermissionEnabled(0));
  EXPECT_TRUE(BigIntermissionEnabled(15));
  EXPECT_FALSE(BigIntermissionEnabled(16));
  EXPECT_FALSE(BigIntermissionEnabled(19));
}

using AdvancedOptionsDialog = test::EditorFixture;

TEST_F(AdvancedOptionsDialog, CloseStoresIntoTheShownCaveAndLevelOnlyAsOneStep) {
  const CaveSet& set = doc.Set();
  const EditorDialogContext ctx{&doc, 0, 0};
  // A copy, because set above refers to the document's live bytes and changes with each store and
  // undo.
  const CaveSet original = set;

  AdvancedOptions o = LoadAdvancedOptions(set, 0, 0);
  // Storing the values just loaded changes no byte, so it must neither mark the document as
  // modified nor leave an undo step behind.
  EXPECT_FALSE(StoreAsOneStep(ctx, [&](CaveSet& s) { StoreAdvancedOptions(s, 0, 0, o); }));
  EXPECT_FALSE(doc.Modified());
  EXPECT_FALSE(doc.CanUndo());

  o.values[0] = 17;  // AmoebaMax of cave A level 1
  EXPECT_TRUE(StoreAsOneStep(ctx, [&](CaveSet& s) { StoreAdvancedOptions(s, 0, 0, o); }));
  EXPECT_TRUE(doc.Modified());
  EXPECT_EQ(set[CellIndex(6, 0, 0, 22)], 17);
  CaveSet expected = original;
  expected[CellIndex(6, 0, 0, 22)] = 17;
  EXPECT_EQ(set, expected);
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(set, original);
  // With nothing left after a single Undo, the store is shown to have made exactly one step.
  EXPECT_FALSE(doc.CanUndo());
}

}  // namespace
}  // namespace gravlin
