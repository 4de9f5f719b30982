/*
 * Drives the Select tool through the same mouse functions and commands the editor uses. A first
 * drag marks a rectangle; a drag that starts inside it moves the cells, and delete, cut and fill
 * work on them. The tests keep a copy of the set from before a command and compare it with the
 * document afterwards, so a stray write shows up as well as a missing one. They share the
 * fixture's editor state, document and shown slot, and mostly a dirt cave whose few odd cells show
 * where content went.
 */
#include "caves/editor/selection.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "caves/editor/editor_commands.h"
#include "caves/editor/editor_mouse.h"
#include "caves/editor/palette.h"
#include "caves/editor/tests/editor_fixture.h"
#include "engine/elements.h"

namespace gravlin {
namespace {

struct Selecting : test::EditorFixture {
  // The centre of a cell in pixels, at 20 pixels a cell: cell 3 gives 70.
  static int Px(int cell) { return 20 * cell + 10; }
  // One left-button drag. With the Select tool the press decides what it means: with no selection
  // yet it marks one, and from a cell inside the selection it moves the marked cells.
  void Drag(CellPos from, CellPos to) {
    MouseDown(ed, doc, shown, EditorButton::Left, Px(from.x), Px(from.y));
    MouseMove(ed, doc, shown, Px(to.x), Px(to.y), true, false);
    MouseUp(ed, doc, shown, EditorButton::Left, Px(to.x), Px(to.y));
  }
  void Select(CellPos from, CellPos to) {
    ChooseTool(ed, DrawTool::Select);
    Drag(from, to);
  }
  // The shown slot's 40 x 22 bytes: dirt with a wall at (2, 2) and (18, 11)
  // and a boulder at (3, 3).
  void ArrangeCave() {
    Arrange([&](CaveSet& set) {
      for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 40; ++x) set[CellIndex(x, cave, level, y)] = Dirt;
      set[CellIndex(2, cave, level, 2)] = Wall;
      set[CellIndex(18, cave, level, 11)] = Wall;
      set[CellIndex(3, cave, level, 3)] = BoulderStationary;
    });
  }
  // The shown slot's bytes that differ from before, with their new codes.
  std::vector<CellWrite> Changed(const CaveSet& before) {
    // Scans row by row like BlockOf, because the lists are compared as wholes, order included.
    std::vector<CellWrite> w;
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 40; ++x)
        if (before[CellIndex(x, cave, level, y)] != Cell(x, y)) w.push_back({x, y, Cell(x, y)});
    return w;
  }
};

std::vector<CellWrite> BlockOf(int x1, int y1, int x2, int y2, uint8_t code) {
  std::vector<CellWrite> w;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) w.push_back({x, y, code});
  return w;
}

TEST_F(Selecting, EachCommandChangesTheSelectedCellsAsOneUndoStep) {
  struct Case {
    const char* what;
    int cave;
    CellPos from, to;  // the selection as dragged
    std::function<void(Selecting&)> command;
    std::vector<CellWrite> expected;  // in row order
  };
  const auto del = [](Selecting& t) { EXPECT_TRUE(DeleteSelection(t.ed, t.doc, t.shown)); };
  const auto cut = [](Selecting& t) { EXPECT_TRUE(CutSelection(t.ed, t.doc, t.shown)); };
  const auto fill = [](Selecting& t) {
    // ed.selection is the palette slot of the brush, not the marked rectangle, so the marked cells
    // stay as they are.
    t.ed.selection = PaletteSlotOf(DiamondStationary);
    EXPECT_TRUE(FillSelectionWithBrush(t.ed, t.doc, t.shown));
  };
  const auto moveRight2 = [](Selecting& t) { t.Drag({3, 3}, {5, 3}); };
  const auto moveOffEdge = [](Selecting& t) { t.Drag({17, 10}, {19, 10}); };
  const auto moveUpLeft = [](Selecting& t) { t.Drag({2, 2}, {1, 1}); };
  // The 2 x 2 block goes from (2, 2) to (4, 2). Its two dirt cells land on dirt at (5, 2) and (4,
  // 3), which is no change, so the list leaves them out.
  const std::vector<CellWrite> moved{{2, 2, Space}, {3, 2, Space}, {4, 2, Wall},        {2, 3, Space},
                                     {3, 3, Space}, {5, 3, BoulderStationary}};
  // Selections in an intermission are clipped to its 20 x 12 cells: a drag to (25, 15) ends at
  // (19, 11), and one from (21, 13) to (18, 10) marks (18, 10) to (19, 11).
  const Case cases[] = {
      {"delete", 0, {2, 2}, {4, 3}, del, BlockOf(2, 2, 4, 3, Space)},
      {"delete over an intermission's edge", 16, {17, 9}, {25, 15}, del, BlockOf(17, 9, 19, 11, Space)},
      {"cut", 0, {3, 3}, {3, 4}, cut, BlockOf(3, 3, 3, 4, Space)},
      {"fill with the brush", 1, {0, 0}, {1, 1}, fill, BlockOf(0, 0, 1, 1, DiamondStationary)},
      {"fill in an intermission, dragged up-left", 19, {21, 13}, {18, 10}, fill, BlockOf(18, 10, 19, 11, DiamondStationary)},
      {"move two cells right", 0, {2, 2}, {3, 3}, moveRight2, moved},
      {"move up-left", 3, {2, 2}, {3, 3}, moveUpLeft,
       {{1, 1, Wall}, {2, 1, Dirt}, {1, 2, Dirt}, {2, 2, BoulderStationary}, {3, 2, Space}, {2, 3, Space}, {3, 3, Space}}},
      // The wall at (18, 11) would land at (20, 11), beside the intermission.
      {"move past an intermission's edge", 17, {17, 10}, {18, 11}, moveOffEdge, BlockOf(17, 10, 18, 11, Space)},
  };
  for (const Case& c : cases) {
    SetUp();
    Show(c.cave, 2);
    ArrangeCave();
    Select(c.from, c.to);
    // Taken after the selecting drag, so that only the command's own writes count as changed.
    const auto before = std::make_unique<CaveSet>(doc.Set());
    c.command(*this);
    std::vector<CellWrite> expected = c.expected;
    // Cells written with the code they already held are no change.
    std::erase_if(expected, [&](const CellWrite& w) { return (*before)[CellIndex(w.x, cave, level, w.y)] == w.code; });
    EXPECT_EQ(Changed(*before), expected) << c.what;
    EXPECT_TRUE(UndoEdit(ed, doc, shown)) << c.what;
    EXPECT_TRUE(*before == doc.Set()) << c.what << ": one undo step takes it all back";
  }
}

TEST_F(Selecting, CutKeepsTheCellsForPasteRegion) {
  ArrangeCave();
  Select({2, 2}, {3, 3});
  ASSERT_TRUE(CutSelection(ed, doc, shown));
  ASSERT_EQ(ed.tools.region.width, 2);
  // Row by row at width 2: (2, 2) and (3, 2), then (2, 3) and (3, 3).
  EXPECT_EQ(ed.tools.region.cells, (std::vector<uint8_t>{Wall, Dirt, Dirt, BoulderStationary}));
}

TEST_F(Selecting, ASelectionBelongsToItsCaveAndLevel) {
  ArrangeCave();
  Select({2, 2}, {4, 4});
  ASSERT_TRUE(SelectionRect(ed, 0, 0));
  // The same cave at another level, then another cave at the same level: both must match for the
  // selection to count.
  for (const auto& [c, l] : {std::pair{0, 1}, std::pair{1, 0}}) {
    Show(c, l);
    const auto before = std::make_unique<CaveSet>(doc.Set());
    EXPECT_FALSE(SelectionRect(ed, c, l)) << "not drawn on " << c << "/" << l;
    EXPECT_FALSE(DeleteSelection(ed, doc, shown));
    EXPECT_FALSE(CutSelection(ed, doc, shown));
    EXPECT_FALSE(CopyRegion(ed, doc, shown));
    EXPECT_TRUE(*before == doc.Set());
  }
  // Showing another slot only hides the selection; back on its own slot it is there again.
  Show(0, 0);
  EXPECT_TRUE(SelectionRect(ed, 0, 0));
}

TEST_F(Selecting, AMoveShowsItsPreviewAndEscapeCancelsIt) {
  ArrangeCave();
  Select({2, 2}, {3, 3});
  const auto before = std::make_unique<CaveSet>(doc.Set());
  MouseDown(ed, doc, shown, EditorButton::Left, Px(2), Px(2));
  MouseMove(ed, doc, shown, Px(4), Px(2), true, false);
  const auto preview = ToolPreview(ed, cave);
  EXPECT_NE(std::find(preview.begin(), preview.end(), CellWrite{4, 2, Wall}), preview.end());
  EXPECT_NE(std::find(preview.begin(), preview.end(), CellWrite{2, 3, Space}), preview.end());
  // While the button is held the frame already stands at the target, though the cells have not
  // moved yet.
  const auto frame = SelectionRect(ed, 0, 0);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->from, (CellPos{4, 2}));
  EXPECT_TRUE(*before == doc.Set()) << "the preview writes nothing";
  EXPECT_TRUE(EditorEscape(ed));
  // The release that follows Escape must not carry out the cancelled move.
  MouseUp(ed, doc, shown, EditorButton::Left, Px(4), Px(2));
  EXPECT_TRUE(*before == doc.Set());
  EXPECT_EQ(SelectionRect(ed, 0, 0)->from, (CellPos{2, 2}));
  EXPECT_FALSE(doc.CanUndo());
}

TEST_F(Selecting, EscapeDropsAPasteFirstAndThenTheSelection) {
  ArrangeCave();
  Select({2, 2}, {3, 3});
  ASSERT_TRUE(CopyRegion(ed, doc, shown));
  ASSERT_TRUE(StartRegionPaste(ed));
  // One Escape takes back one thing: first the paste, then the selection. The third finds nothing
  // left and returns false.
  EXPECT_TRUE(EditorEscape(ed));
  EXPECT_FALSE(ed.tools.pasting);
  EXPECT_TRUE(SelectionRect(ed, 0, 0));
  EXPECT_TRUE(EditorEscape(ed));
  EXPECT_FALSE(SelectionRect(ed, 0, 0));
  EXPECT_FALSE(EditorEscape(ed));
  EXPECT_FALSE(DeleteSelection(ed, doc, shown));
}

TEST_F(Selecting, TheMovedSelectionFollowsItsCells) {
  ArrangeCave();
  Select({2, 2}, {3, 3});
  // The press at (2, 2) lies inside the selection, so this drag moves it by (2, 0) instead of
  // marking a new one.
  Drag({2, 2}, {4, 2});
  const auto r = SelectionRect(ed, 0, 0);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->from, (CellPos{4, 2}));
  EXPECT_EQ(r->to, (CellPos{5, 3}));
}

}  // namespace
}  // namespace gravlin
