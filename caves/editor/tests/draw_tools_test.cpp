/*
 * Drives the drawing tools through synthetic mouse events on a cave, then compares the whole cave
 * set with a copy taken beforehand. The Tools fixture turns cell positions into pixels and plays a
 * press, drag and release; its Changed result tells which cells a tool really wrote. Tests that
 * draw also undo the result, because a gesture has to count as a single step. Previews are read
 * between a move and the release, while the set must still be untouched.
 */
#include "caves/editor/draw_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "caves/editor/editor_mouse.h"
#include "caves/editor/editor_commands.h"
#include "caves/editor/tests/editor_fixture.h"
#include "engine/elements.h"

namespace gravlin {
namespace {

using Cells = std::set<std::pair<int, int>>;

// Every cell of the block from (x1, y1) to (x2, y2).
Cells Block(int x1, int y1, int x2, int y2) {
  Cells c;
  // Both corners are inclusive and must come in ascending order; a reversed pair gives an empty
  // set.
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) c.insert({x, y});
  return c;
}

struct Tools : test::EditorFixture {
  // Cells are 20 pixels wide and high, so this is the middle of one: cell 3 gives 70. The same
  // formula serves for x and y.
  static int Px(int cell) { return 20 * cell + 10; }
  // A press on one cell, a drag over the way and a release on the other.
  void Drag(CellPos from, CellPos to) {
    MouseDown(ed, doc, shown, EditorButton::Left, Px(from.x), Px(from.y));
    // The halfway cell rounds down: from (2, 2) to (6, 4) the pointer passes (4, 3). Tools that
    // keep only the two ends must not leave marks from this intermediate position.
    MouseMove(ed, doc, shown, Px((from.x + to.x) / 2), Px((from.y + to.y) / 2), true, false);
    MouseMove(ed, doc, shown, Px(to.x), Px(to.y), true, false);
    MouseUp(ed, doc, shown, EditorButton::Left, Px(to.x), Px(to.y));
  }
  // Every byte of the shown slot's 40 x 22 cells := code.
  void FillSlot(uint8_t code) {
    // The cells are written directly, so the filling is no undo step. The CanUndo checks after a
    // single undo depend on that.
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 40; ++x) Cell(x, y) = code;
  }
  // The cells of the shown slot that differ from before.
  Cells Changed(const CaveSet& before) {
    // The full 40 x 22 grid is scanned even for an intermission, whose area is 20 x 12, so a write
    // beyond its edge shows up as an unexpected cell. A cell rewritten with its old code does not
    // count as changed.
    Cells c;
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 40; ++x)
        if (before[CellIndex(x, cave, level, y)] != Cell(x, y)) c.insert({x, y});
    return c;
  }
};

TEST_F(Tools, EachToolWritesItsCellsInTheBrushAsOneUndoStep) {
  struct Case {
    const char* what;
    int cave;
    DrawTool tool;
    CellPos from, to;
    Cells expected;
    // It takes the fixture as an argument because the table is built once, before the SetUp of the
    // individual runs.
    std::function<void(Tools&)> prepare;  // the cave before the tool acts
  };
  const auto dirt = [](Tools& t) { t.FillSlot(Dirt); };
  const auto box = [](Tools& t) {  // a wall ring around (11..13, 6..8)
    t.FillSlot(Dirt);
    for (int y = 5; y <= 9; ++y)
      for (int x = 10; x <= 14; ++x)
        if (x == 10 || x == 14 || y == 5 || y == 9) t.Cell(x, y) = Wall;
  };
  Cells ring = Block(3, 3, 5, 5);
  ring.erase({4, 4});
  // The shallow line covers five columns for a rise of two, with halves rounded towards the end: y
  // is 2, 3, 3, 4, 4. An intermission ends at column 19 and row 11, so the line from 17 to 23
  // keeps only 17..19 and the rectangle up to (21, 13) stops at (19, 11).
  const Case cases[] = {
      {"line, shallow", 0, DrawTool::Line, {2, 2}, {6, 4}, {{2, 2}, {3, 3}, {4, 3}, {5, 4}, {6, 4}}, dirt},
      {"line, diagonal up-left", 0, DrawTool::Line, {9, 9}, {6, 6}, {{9, 9}, {8, 8}, {7, 7}, {6, 6}}, dirt},
      {"line, one cell", 0, DrawTool::Line, {4, 4}, {4, 4}, {{4, 4}}, dirt},
      {"line leaving an intermission's area", 16, DrawTool::Line, {17, 10}, {23, 10}, Block(17, 10, 19, 10), dirt},
      {"outline dragged up-left", 0, DrawTool::Rectangle, {5, 5}, {3, 3}, ring, dirt},
      {"outline one row high", 0, DrawTool::Rectangle, {2, 7}, {5, 7}, Block(2, 7, 5, 7), dirt},
      {"filled dragged up-right", 0, DrawTool::FilledRectangle, {5, 6}, {6, 5}, Block(5, 5, 6, 6), dirt},
      {"filled over an intermission's edge", 17, DrawTool::FilledRectangle, {21, 13}, {18, 10}, Block(18, 10, 19, 11),
       dirt},
      {"flood inside a ring", 0, DrawTool::FloodFill, {12, 7}, {12, 7}, Block(11, 6, 13, 8), box},
      {"flood of the ring itself", 0, DrawTool::FloodFill, {10, 5}, {10, 5},
       [] {
         // The 5 x 5 block without its 3 x 3 inside leaves the 16 wall cells. The flood must
         // follow the wall round the corners and leave the dirt on both sides alone.
         Cells c = Block(10, 5, 14, 9);
         for (const auto& p : Block(11, 6, 13, 8)) c.erase(p);
         return c;
       }(),
       box},
      {"flood of a whole intermission", 18, DrawTool::FloodFill, {5, 5}, {5, 5}, Block(0, 0, 19, 11), dirt},
  };
  for (const Case& c : cases) {
    // GoogleTest calls SetUp once per test, so the loop calls it again to give each case a
    // document without history.
    SetUp();
    Show(c.cave, 1);
    c.prepare(*this);
    // Copied after the preparation, so that only the tool's own writes appear as changes.
    const auto before = std::make_unique<CaveSet>(doc.Set());
    TakeBrush(ed, SteelWall);
    ChooseTool(ed, c.tool);
    Drag(c.from, c.to);
    EXPECT_EQ(Changed(*before), c.expected) << c.what;
    // Changed proves only that these cells differ from before; this proves that they hold the
    // brush.
    for (const auto& [x, y] : c.expected) EXPECT_EQ(Cell(x, y), SteelWall) << c.what << " " << x << "," << y;
    EXPECT_TRUE(doc.Modified()) << c.what;
    EXPECT_TRUE(UndoEdit(ed, doc, shown)) << c.what;
    EXPECT_TRUE(*before == doc.Set()) << c.what << ": one undo takes the whole change back";
    EXPECT_FALSE(doc.CanUndo()) << c.what;
  }
}

TEST_F(Tools, LinePreviewFollowsTheDragAndFloodOnTheBrushChangesNothing) {
  FillSlot(Dirt);
  TakeBrush(ed, Wall);
  ChooseTool(ed, DrawTool::Line);
  MouseDown(ed, doc, shown, EditorButton::Left, Px(1), Px(1));
  MouseMove(ed, doc, shown, Px(3), Px(1), true, false);
  // Read before the release, while the line is still pending.
  const auto preview = ToolPreview(ed, cave);
  EXPECT_EQ(preview, (std::vector<CellWrite>{{1, 1, Wall}, {2, 1, Wall}, {3, 1, Wall}}));
  EXPECT_EQ(Cell(2, 1), Dirt) << "the preview does not write";
  MouseUp(ed, doc, shown, EditorButton::Left, Px(3), Px(1));
  EXPECT_TRUE(ToolPreview(ed, cave).empty());

  // This copy already contains the line. Cell (2, 1) is Wall and so is the brush, so the flood has
  // nothing to change and must not add an empty undo step; the undo below would otherwise take
  // that back instead of the line.
  const auto before = std::make_unique<CaveSet>(doc.Set());
  ChooseTool(ed, DrawTool::FloodFill);
  Drag({2, 1}, {2, 1});
  EXPECT_TRUE(*before == doc.Set());
  EXPECT_TRUE(doc.Undo());
  EXPECT_EQ(Cell(2, 1), Dirt) << "the last step is still the line";
}

TEST_F(Tools, AFastPencilDragLeavesNoGapsAndIsOneStep) {
  FillSlot(Dirt);
  ed.selection = 3;  // boulder
  const auto before = std::make_unique<CaveSet>(doc.Set());
  MouseDown(ed, doc, shown, EditorButton::Left, Px(2), Px(2));
  // One move jumps from column 2 to column 10, so the cells 3..9 must be filled in between the two
  // reported positions.
  MouseMove(ed, doc, shown, Px(10), Px(2), true, false);
  MouseMove(ed, doc, shown, Px(10), Px(6), true, false);
  MouseUp(ed, doc, shown, EditorButton::Left, Px(10), Px(6));
  // Nine cells across and four down; the corner (10, 2) belongs to the first block, so the second
  // starts at row 3.
  Cells expected = Block(2, 2, 10, 2);
  for (const auto& p : Block(10, 3, 10, 6)) expected.insert(p);
  EXPECT_EQ(Changed(*before), expected);
  EXPECT_TRUE(UndoEdit(ed, doc, shown));
  EXPECT_TRUE(*before == doc.Set());
  EXPECT_FALSE(doc.CanUndo());
}

TEST_F(Tools, PickTakesAnyElementAsBrushAndHandsBackTheTool) {
  struct Case {
    uint8_t code;
    int slot;  // the palette slot framed afterwards, -1 for none
  };
  // The first three codes have no palette slot. The brush must still take them, so it cannot be
  // derived from the selection alone.
  const Case cases[] = {{FireflyUp, -1}, {BoulderFalling, -1}, {DiamondGlued, -1}, {BoulderStationary, 3}, {InBox, 5}};
  for (const Case& c : cases) {
    SetUp();
    FillSlot(Dirt);
    Cell(4, 4) = c.code;
    // Line is chosen first to give Pick a tool to return to. The drag to (8, 7) further down then
    // draws with it, without another choice.
    ChooseTool(ed, DrawTool::Line);
    ChooseTool(ed, DrawTool::Pick);
    Drag({4, 4}, {4, 4});
    EXPECT_EQ(BrushCode(ed), c.code) << int{c.code};
    EXPECT_EQ(ed.selection, c.slot) << int{c.code};
    EXPECT_EQ(ed.tools.tool, DrawTool::Line) << int{c.code};
    Drag({7, 7}, {8, 7});
    EXPECT_EQ(Cell(7, 7), c.code) << int{c.code};
    EXPECT_EQ(Cell(8, 7), c.code) << int{c.code};
  }
  // A palette click makes the slot's element the brush again.
  MouseDown(ed, doc, shown, EditorButton::Left, 26 * 1 + 10, 450);
  // The click at x = 36 falls into the second 26-pixel slot, slot 1, and y = 450 lies below the
  // cave, whose 22 rows end at 440. Until then the brush was InBox from the last case.
  EXPECT_EQ(BrushCode(ed), Dirt);
}

TEST_F(Tools, ARegionIsCopiedAndPastedClippedAtTheEdgeOfAnotherCave) {
  Show(2, 0);
  FillSlot(Dirt);
  // Four different codes make a swapped row or column visible in the pasted result.
  Cell(5, 5) = Wall;
  Cell(6, 5) = FireflyUp;
  Cell(5, 6) = DiamondGlued;
  Cell(6, 6) = Space;
  ChooseTool(ed, DrawTool::Select);
  Drag({6, 6}, {5, 5});  // dragged up-left
  ASSERT_TRUE(CopyRegion(ed, doc, shown));

  struct Case {
    int cave, level;
    CellPos at;
    std::vector<CellWrite> expected;
  };
  // The position is where the region's top left cell goes. At (39, 21) one cell fits, at (38, 20)
  // all four just fit. In the intermission, (19, 10) loses the right column but keeps row 11. The
  // cells are listed row by row, since the preview is compared in order.
  const Case cases[] = {
      {3, 2, {10, 10}, {{10, 10, Wall}, {11, 10, FireflyUp}, {10, 11, DiamondGlued}, {11, 11, Space}}},
      {3, 2, {39, 21}, {{39, 21, Wall}}},
      {4, 0, {38, 20}, {{38, 20, Wall}, {39, 20, FireflyUp}, {38, 21, DiamondGlued}, {39, 21, Space}}},
      {16, 3, {19, 10}, {{19, 10, Wall}, {19, 11, DiamondGlued}}},
  };
  for (const Case& c : cases) {
    Show(c.cave, c.level);
    FillSlot(Dirt);
    const auto before = std::make_unique<CaveSet>(doc.Set());
    ASSERT_TRUE(StartRegionPaste(ed));
    // No button is held: hovering alone moves the waiting paste.
    MouseMove(ed, doc, shown, Px(c.at.x), Px(c.at.y), false, false);
    EXPECT_EQ(ToolPreview(ed, cave), c.expected) << c.cave;
    EXPECT_TRUE(*before == doc.Set()) << "the preview does not write";
    MouseDown(ed, doc, shown, EditorButton::Left, Px(c.at.x), Px(c.at.y));
    MouseUp(ed, doc, shown, EditorButton::Left, Px(c.at.x), Px(c.at.y));
    Cells expected;
    for (const CellWrite& w : c.expected) {
      expected.insert({w.x, w.y});
      EXPECT_EQ(Cell(w.x, w.y), w.code) << c.cave << ": " << w.x << "," << w.y;
    }
    EXPECT_EQ(Changed(*before), expected) << c.cave;
    EXPECT_FALSE(ed.tools.pasting) << "a click places the paste once";
    EXPECT_TRUE(UndoEdit(ed, doc, shown));
    EXPECT_TRUE(*before == doc.Set()) << c.cave;
  }
}

TEST_F(Tools, EscapeDropsAWaitingPasteAndNothingIsCopiedWithoutASelection) {
  EXPECT_FALSE(CopyRegion(ed, doc, shown));
  EXPECT_FALSE(StartRegionPaste(ed));
  ChooseTool(ed, DrawTool::Select);
  Drag({1, 1}, {2, 2});
  ASSERT_TRUE(CopyRegion(ed, doc, shown));
  ASSERT_TRUE(StartRegionPaste(ed));
  EXPECT_TRUE(CancelRegionPaste(ed));
  // The first call has already dropped the paste, so there is nothing left to cancel.
  EXPECT_FALSE(CancelRegionPaste(ed));
  const auto before = std::make_unique<CaveSet>(doc.Set());
  // Select is still the chosen tool, so a click may only mark a region; a paste still waiting
  // would write cells here.
  Drag({10, 10}, {10, 10});
  EXPECT_TRUE(*before == doc.Set());
}

}  // namespace
}  // namespace gravlin
