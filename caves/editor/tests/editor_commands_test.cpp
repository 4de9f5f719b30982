/*
 * Runs the editor's commands directly on a fixture's state, document and shown slot: stepping
 * between caves and levels, moving along the palette, random filling, changing graphics sets and
 * entering the editor. Tables list the start and the expected end, with rows for the ends of the
 * ranges. Besides the result, the tests watch the side effects: which slot receives typed fields,
 * whether the selection survives and whether the document counts as modified.
 */
#include "caves/editor/editor_commands.h"

#include <gtest/gtest.h>

#include "caves/editor/editor_entry.h"
#include "caves/editor/palette.h"
#include "caves/editor/tests/editor_fixture.h"
#include "engine/elements.h"

namespace gravlin {
namespace {

using Commands = test::EditorFixture;

TEST_F(Commands, CaveAndLevelStepsStoreTheFieldsAndStopAtTheEnds) {
  using Step = void (*)(EditorState&, CaveSetDocument&, ShownSlot);
  struct Case { const char* name; Step step; int cave, level; int toCave, toLevel; };
  // Caves run from 0 to 19 and levels from 0 to 4, while the names count levels from 1. ShowLevel
  // takes the level as an extra argument, so lambdas adapt it to the signature of the steps.
  const Case cases[] = {
      {"Cave+", IncCave, 3, 1, 4, 1},   {"Cave+ on T", IncCave, 19, 1, 19, 1},
      {"Cave-", DecCave, 3, 1, 2, 1},   {"Cave- on A", DecCave, 0, 4, 0, 4},
      {"Level+", IncLevel, 3, 1, 3, 2}, {"Level+ on 5", IncLevel, 3, 4, 3, 4},
      {"Level-", DecLevel, 3, 1, 3, 0}, {"Level- on 1", DecLevel, 3, 0, 3, 0},
      // A level picture clicked: straight to its level, or nowhere.
      {"picture 4", [](EditorState& e, CaveSetDocument& d, ShownSlot s) { ShowLevel(e, d, s, 3); }, 3, 1, 3, 3},
      {"picture 1", [](EditorState& e, CaveSetDocument& d, ShownSlot s) { ShowLevel(e, d, s, 0); }, 3, 4, 3, 0},
      {"the shown one", [](EditorState& e, CaveSetDocument& d, ShownSlot s) { ShowLevel(e, d, s, 1); }, 3, 1, 3, 1},
      {"no level 6", [](EditorState& e, CaveSetDocument& d, ShownSlot s) { ShowLevel(e, d, s, 5); }, 3, 1, 3, 1},
      {"no level 0", [](EditorState& e, CaveSetDocument& d, ShownSlot s) { ShowLevel(e, d, s, -1); }, 3, 1, 3, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    Show(c.cave, c.level);
    // The target slot gets its own diamond count before the step, so a 77 in the field proves that
    // the fields were read again from there.
    Arrange([&](CaveSet& s) { Param(s, c.toCave, c.toLevel, PDiamonds) = 77; });
    ed.selection = 5;
    // Typed but not yet stored. A step that moves must write it to the slot being left, not to the
    // one being entered.
    ed.fields[FieldCaveTime] = "99";
    c.step(ed, doc, shown);
    EXPECT_EQ(cave, c.toCave) << c.name;
    EXPECT_EQ(level, c.toLevel) << c.name;
    // A step against an end, or to the level already shown, counts as no move and must keep both
    // the selection and the typed text.
    const bool moved = c.toCave != c.cave || c.toLevel != c.level;
    EXPECT_EQ(ed.selection, moved ? -1 : 5) << c.name;
    if (moved) {
      EXPECT_EQ(Param(doc.Set(), c.cave, c.level, PCaveTime), 99) << c.name;
      EXPECT_EQ(ed.fields[FieldDiamonds], "77") << c.name;
      // The new slot shows its own time; a 99 here would mean the typed text had travelled along.
      EXPECT_EQ(ed.fields[FieldCaveTime], "120") << c.name;
    } else {
      EXPECT_EQ(ed.fields[FieldCaveTime], "99") << c.name << ": the field is left as typed";
    }
  }
}

TEST_F(Commands, PaletteKeysStepWithinTheStrip) {
  struct Case { int from; int next; int previous; };
  // The strip has slots 0..23, and -1 means no selection. Next leaves that state for slot 0, but
  // Previous does not go back to it from slot 0.
  const Case cases[] = {{-1, 0, -1}, {0, 1, 0}, {12, 13, 11}, {23, 23, 22}};
  for (const Case& c : cases) {
    ed.selection = c.from;
    NextPaletteSlot(ed);
    EXPECT_EQ(ed.selection, c.next) << c.from;
    ed.selection = c.from;
    PreviousPaletteSlot(ed);
    EXPECT_EQ(ed.selection, c.previous) << c.from;
  }
}

TEST_F(Commands, RandomPutsTenElementsInsideTheBorder) {
  struct Case { int cave; int width, height; };
  for (const Case& c : {Case{2, 40, 22}, Case{18, 20, 12}}) {
    SetUp();
    Show(c.cave, 1);
    ed.selection = 4;  // diamond
    Random rng;
    rng.Seed(1234);
    // A copy taken before the fill repeats the same sequence, so the expected cells can be
    // computed instead of being written down.
    Random replay = rng;
    RandomFill(ed, doc, shown, rng);
    EXPECT_TRUE(doc.Modified());
    // The same draws, column before row, name the painted cells.
    for (int i = 0; i < 10; ++i) {
      // The bound 38 for a cave 40 wide, shifted by one, keeps the border columns 0 and 39 out.
      // The draws for x and y must stay separate statements in this order, or the replay names
      // other cells.
      const int x = 1 + static_cast<int>(replay.Draw(static_cast<uint32_t>(c.width - 2)));
      const int y = 1 + static_cast<int>(replay.Draw(static_cast<uint32_t>(c.height - 2)));
      EXPECT_EQ(Cell(x, y), DiamondStationary) << x << "," << y;
    }
    // Equal states show that the fill took just these twenty draws from the generator.
    EXPECT_EQ(rng.state, replay.state);
    // The whole grid is scanned, so for the 20 x 12 intermission the cells beyond its area must be
    // free of diamonds as well.
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 40; ++x)
        if (x == 0 || y == 0 || x >= c.width - 1 || y >= c.height - 1) {
          EXPECT_NE(Cell(x, y), DiamondStationary);
        }
  }
  // Without a selection nothing is drawn or changed.
  SetUp();
  Random rng;
  const CaveSet before = doc.Set();
  RandomFill(ed, doc, shown, rng);
  EXPECT_EQ(rng.state, Random{}.state);
  EXPECT_TRUE(doc.Set() == before);
  EXPECT_FALSE(doc.Modified());
}

TEST_F(Commands, GraphicsSetStepsTheSelectedSlotsChoiceAndWraps) {
  Show(3, 0);
  ed.selection = 1;  // dirt
  ed.graphics[DirtSet] = 0;
  std::vector<int> seen;
  for (int i = 0; i < 10; ++i) {
    StepGraphicsSet(ed, doc, shown, port);
    seen.push_back(ed.graphics[DirtSet]);
  }
  // Dirt has nine choices, 0..8, so the ninth step wraps to 0 and the tenth gives 1.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 1}));
  EXPECT_EQ(Byte(GraphicsColumn(DirtSet), 22), 1);
  EXPECT_TRUE(doc.Modified());

  struct Case { int slot; int choice; uint8_t from, to; };
  // The point of wrapping depends on the set: boulders go from 3 to 4 and from 4 to 0, steel
  // already from 3 to 0. A stored 200 is beyond the range and also steps to 0.
  const Case cases[] = {{0, SteelSet, 3, 0},     {3, BoulderSet, 3, 4},    {3, BoulderSet, 4, 0},
                        {10, MagicWallSet, 1, 0}, {22, FireflySet, 2, 3},  {23, ButterflySet, 0, 1},
                        {14, WallSet, 3, 0},      {6, ExitSet, 200, 0}};
  for (const Case& c : cases) {
    ed.selection = c.slot;
    ed.graphics[static_cast<size_t>(c.choice)] = c.from;
    StepGraphicsSet(ed, doc, shown, port);
    EXPECT_EQ(ed.graphics[static_cast<size_t>(c.choice)], c.to) << c.slot;
  }

  // Slots without a choice change nothing and leave the modified mark alone.
  for (bool wasModified : {false, true}) {
    for (int slot : {-1, 2, 5, 15, 21}) {
      // Both starting marks are tried, because a step that sets the mark and one that clears it
      // would each go unnoticed with one of them.
      if (wasModified) doc.MarkModified(); else doc.MarkSaved();
      ed.selection = slot;
      const auto graphics = ed.graphics;
      StepGraphicsSet(ed, doc, shown, port);
      EXPECT_EQ(ed.graphics, graphics) << slot;
      EXPECT_EQ(doc.Modified(), wasModified) << slot;
    }
  }
}

TEST_F(Commands, EnteringMakesAFreshSetOnlyWhenNoneIsPresent) {
  Random rng;
  std::array<uint8_t, GridCells> variant{};
  ed = EditorState{};
  // Leftovers of an earlier session, which entering must clear.
  ed.clipboard.full = true;
  ed.cornerX = ed.startY = 7;
  // The bomb tells the two cases apart: it stays when the present set is kept and turns to dirt
  // when a fresh one is made.
  Cell(5, 5) = Bomb;
  doc.NameFile("mine.gvc");
  EnterEditor(ed, doc, shown, port, rng, variant);
  EXPECT_TRUE(ed.testMode);
  EXPECT_FALSE(ed.clipboard.full);
  EXPECT_EQ(ed.cornerX, 0);
  EXPECT_EQ(ed.startY, 0);
  EXPECT_EQ(Cell(5, 5), Bomb);
  EXPECT_EQ(port.captions.back(), "Gravlin - mine.gvc");
  EXPECT_EQ(ed.fields[FieldCaveTime], "120");
  int counts[4] = {};
  // The array started as zeros, so without new values three of the four counts would stay at 0.
  // The mask keeps the index within the array.
  for (uint8_t v : variant) ++counts[v & 3];
  for (int n : counts) EXPECT_GT(n, 150) << "fresh look variants 0..3";

  doc.SetPresent(false);
  doc.ClearTitle();
  EnterEditor(ed, doc, shown, port, rng, variant);
  EXPECT_TRUE(doc.Present());
  EXPECT_EQ(Cell(5, 5), Dirt);
  EXPECT_EQ(port.captions.back(), "Gravlin");
}

}  // namespace
}  // namespace gravlin
