/*
 * Checks copying, pasting and clearing of a cave, including what must stay behind: demos, free
 * bytes and the cells around an intermission. Mark fills a slot with values computed from their
 * position, so a test can tell from a pasted byte where it came from. The port stands in for the
 * user: its yes answers the question, and its counters and notes record what was asked. Tests take
 * their copy of the set after arranging it, so that later differences come from the command under
 * test.
 */
#include "caves/editor/cave_clipboard.h"

#include <gtest/gtest.h>

#include "caves/editor/editor_commands.h"
#include "caves/editor/tests/editor_fixture.h"
#include "engine/elements.h"

namespace gravlin {
namespace {

struct Clipboard : test::EditorFixture {
  // Marks a slot so that its copy can be recognised: every cell and every
  // parameter byte that travels gets its own value.
  void Mark(int c, int l) {
    Show(c, l);
    // A cell holds x + y, at most 39 + 21 = 60. For an intermission just its 20 x 12 cells are
    // marked, because the rest of the block holds other data.
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 40; ++x)
        if (!IsIntermissionCave(c) || (x < 20 && y < 12)) Cell(x, y) = static_cast<uint8_t>(x + y);
    for (int x = 0; x < 22; ++x) Byte(x, 22) = static_cast<uint8_t>(100 + x);
    // Column 38 thus gets 9, the value the paste test expects for ExitSet.
    for (int x = PGraphicsSet; x < GraphicsColumn(GraphicsSetCount); ++x) Byte(x, 22) = static_cast<uint8_t>(x - 29);
    for (int x = 10; x <= 24; ++x) Byte(x, 23) = static_cast<uint8_t>(200 + x);
    // CopyCave stores the edit fields into the slot before copying, so the fields must show the
    // marked bytes first or old texts would overwrite them.
    ShowEditorFields(ed, doc, shown);
  }
};

TEST_F(Clipboard, PasteWithAnEmptyClipboardAsksNothingAndChangesNothing) {
  port.yes = true;
  const CaveSet before = doc.Set();
  EXPECT_FALSE(PasteCave(ed, doc, shown, port));
  EXPECT_EQ(port.yesNoQuestions, 0);
  EXPECT_TRUE(doc.Set() == before);
  EXPECT_FALSE(doc.Modified());
}

TEST_F(Clipboard, ACaveTravelsWithItsParametersButNotItsDemoOrScores) {
  Mark(2, 1);
  ed.fields[FieldBonus] = "42";  // copied as the field shows it
  CopyCave(ed, doc, shown, port);
  EXPECT_TRUE(ed.clipboard.full);
  EXPECT_EQ(Byte(PBonus, 22), 42) << "Copy stores the fields first";

  Show(5, 3);
  // Cave 5 is the target of the paste and must lose its demo. Cave 6 is the control that shows no
  // other demo is dropped with it.
  Arrange([&](CaveSet& s) { DemoSlot{&s, 5}.Flag() = 255; });
  Arrange([&](CaveSet& s) { DemoSlot{&s, 6}.Flag() = 255; });
  port.yes = true;
  EXPECT_TRUE(PasteCave(ed, doc, shown, port));
  EXPECT_TRUE(doc.Modified());
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(Cell(x, y), x + y) << x << "," << y;
  EXPECT_EQ(Byte(PBonus, 22), 42);
  // The expected numbers follow from Mark: 100 + 21 in row 22, and 200 + 13 and 200 + 24 in row
  // 23.
  EXPECT_EQ(Byte(21, 22), 121);
  EXPECT_EQ(Byte(GraphicsColumn(ExitSet), 22), 9);
  EXPECT_EQ(Byte(PBigIntermission, 23), 213);
  EXPECT_EQ(Byte(24, 23), 224);
  EXPECT_EQ(Byte(25, 23), 0) << "free bytes stay";
  EXPECT_EQ(ed.fields[FieldBonus], "42");
  EXPECT_EQ(ed.graphics[ExitSet], 9);
  EXPECT_FALSE(DemoStored(doc.Set(), 5)) << "the shown cave's demo is dropped";
  EXPECT_TRUE(DemoStored(doc.Set(), 6));
}

TEST_F(Clipboard, AnIntermissionPastedIntoACaveSitsTopLeftInSteel) {
  Mark(16, 0);
  CopyCave(ed, doc, shown, port);
  Show(0, 0);
  port.yes = true;
  PasteCave(ed, doc, shown, port);
  // The intermission's 20 x 12 cells keep their values, while the part of the cave they do not
  // cover must become SteelWall and not keep what stood there.
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(Cell(x, y), x < 20 && y < 12 ? x + y : int{SteelWall}) << x << "," << y;
}

TEST_F(Clipboard, ACavePastedIntoAnIntermissionKeepsItsDemoAndScoreBytes) {
  Mark(3, 0);
  Byte(PBigIntermission, 23) = 255;
  CopyCave(ed, doc, shown, port);
  Show(18, 2);
  // The source has 255 here, so a 7 after the paste shows that this byte was not carried over.
  Byte(PBigIntermission, 23) = 7;
  Arrange([&](CaveSet& s) { DemoSlot{&s, 12}.Flag() = 255; });  // cave M's demo lives in this block
  CaveSet before = doc.Set();
  port.yes = true;
  PasteCave(ed, doc, shown, port);
  EXPECT_EQ(Byte(PBigIntermission, 23), 7) << "an intermission keeps its own flag";
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 40; ++x) {
      // Inside the small area the pasted cells count; outside it each byte must equal the state
      // before the paste.
      if (x < 20 && y < 12) ASSERT_EQ(Cell(x, y), x + y);
      else ASSERT_EQ(Cell(x, y), before[CellIndex(x, 18, 2, y)]) << x << "," << y;
    }
  EXPECT_TRUE(DemoStored(doc.Set(), 12));
}

TEST_F(Clipboard, PastingOnAnotherLevelDropsTheCavesSharedDemo) {
  Show(4, 0);
  CopyCave(ed, doc, shown, port);
  Arrange([&](CaveSet& s) { DemoSlot{&s, 4}.Flag() = 255; });
  // The target is now another level than the one the demo was arranged from, but a demo belongs to
  // the cave as a whole, so the paste must still drop it.
  IncLevel(ed, doc, shown);
  port.yes = true;
  PasteCave(ed, doc, shown, port);
  EXPECT_FALSE(DemoStored(doc.Set(), 4));
}

TEST_F(Clipboard, ThePasteQuestionSaysSoWhenItWouldDropADemo) {
  Show(4, 0);
  CopyCave(ed, doc, shown, port);
  Show(5, 2);
  PasteCave(ed, doc, shown, port);
  EXPECT_TRUE(port.notes.empty()) << "no demo, no extra sentence";
  Arrange([&](CaveSet& s) { DemoSlot{&s, 5}.Flag() = 255; });
  port.yes = false;
  EXPECT_FALSE(PasteCave(ed, doc, shown, port));
  EXPECT_EQ(port.notes, std::vector<std::string>{"PasteDropsDemo"});
  // Both pastes asked their question; just the second came with the extra note.
  EXPECT_EQ(port.yesNoQuestions, 2);
  EXPECT_TRUE(DemoStored(doc.Set(), 5)) << "No keeps the demo";
}

TEST_F(Clipboard, AnsweringNoChangesNothing) {
  Show(4, 0);
  CopyCave(ed, doc, shown, port);
  Show(6, 0);
  Cell(3, 3) = Bomb;
  Arrange([&](CaveSet& s) { DemoSlot{&s, 6}.Flag() = 255; });
  const CaveSet before = doc.Set();
  port.yes = false;
  EXPECT_FALSE(PasteCave(ed, doc, shown, port));
  EXPECT_FALSE(ClearCave(ed, doc, shown, port));
  EXPECT_EQ(port.yesNoQuestions, 2);
  EXPECT_TRUE(doc.Set() == before);
  // Arranging the cell and the demo above is no edit, so a modified document here could come only
  // from the refused commands.
  EXPECT_FALSE(doc.Modified());
  EXPECT_FALSE(doc.CanUndo());
}

TEST_F(Clipboard, ClearMakesADirtFieldWithDefaultsButKeepsTheDirtChoice) {
  // Runs once for a full-size cave and once for an intermission, each on a fresh fixture.
  for (int c : {7, 17}) {
    SetUp();
    Mark(c, 2);
    Byte(GraphicsColumn(DirtSet), 22) = 5;
    Arrange([&](CaveSet& s) { DemoSlot{&s, c}.Flag() = 255; });
    const CaveSet before = doc.Set();
    port.yes = true;
    EXPECT_TRUE(ClearCave(ed, doc, shown, port));
    EXPECT_TRUE(doc.Modified());
    const int w = IsIntermissionCave(c) ? 20 : 40, h = IsIntermissionCave(c) ? 12 : 22;
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 40; ++x) {
        // The cells outside the area are sorted out first, since they must be left alone. Of the
        // rest, the outermost ring is steel, at x 19 and y 11 for an intermission, and the inside
        // is dirt.
        if (x >= w || y >= h) ASSERT_EQ(Cell(x, y), before[CellIndex(x, c, 2, y)]) << x << "," << y;
        else if (x == 0 || y == 0 || x == w - 1 || y == h - 1) ASSERT_EQ(Cell(x, y), SteelWall) << x << "," << y;
        else ASSERT_EQ(Cell(x, y), Dirt) << x << "," << y;
      }
    for (int x = 0; x < 22; ++x) EXPECT_EQ(Byte(x, 22), DefaultParam(x, 22)) << x;
    for (int x = 10; x <= 24; ++x) EXPECT_EQ(Byte(x, 23), DefaultParam(x, 23)) << x;
    // The 5 in second place is the dirt choice set above. The other choices return to their
    // defaults, 4 for the first and 0 for the rest.
    const std::array<uint8_t, GraphicsSetCount> choices = {4, 5, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(ed.graphics, choices);
    EXPECT_EQ(ed.fields[FieldCaveTime], "120");
    EXPECT_FALSE(DemoStored(doc.Set(), c));
  }
}

}  // namespace
}  // namespace gravlin
