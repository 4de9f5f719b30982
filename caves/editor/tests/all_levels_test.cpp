/*
 * Checks that map changes reach just the shown level, or all five while All levels is on, and that
 * one undo takes each back. A table of actions drives the mouse, popup and selection code the way
 * a user would, once with the switch off and once with it on. ArrangeCave gives each level its own
 * wall, so the move test can tell whether a level kept its own cells or took those of the shown
 * one.
 */
#include "caves/editor/map_writes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "caves/editor/draw_tools.h"
#include "caves/editor/editor_commands.h"
#include "caves/editor/editor_mouse.h"
#include "caves/editor/editor_popup.h"
#include "caves/editor/palette.h"
#include "caves/editor/selection.h"
#include "caves/editor/tests/editor_fixture.h"
#include "engine/elements.h"

namespace gravlin {
namespace {

using Cells = std::set<std::pair<int, int>>;

struct AllLevels : test::EditorFixture {
  // The middle of a cell of 20 pixels, so cell 5 is hit at pixel 110.
  static int Px(int cell) { return 20 * cell + 10; }
  void Drag(EditorButton b, CellPos from, CellPos to) {
    MouseDown(ed, doc, shown, b, Px(from.x), Px(from.y));
    MouseMove(ed, doc, shown, Px(to.x), Px(to.y), b == EditorButton::Left, b == EditorButton::Right);
    MouseUp(ed, doc, shown, b, Px(to.x), Px(to.y));
  }
  // Every level of the shown cave: dirt with a boulder at (5, 5) and, on
  // level l, a wall at (10 + l, 1) so the levels differ.
  void ArrangeCave() {
    Arrange([&](CaveSet& set) {
      for (int l = 0; l < LevelCount; ++l) {
        // Fills the full 40 x 22 grid even for an intermission, so that Changed also has known
        // cells outside its 20 x 12 area.
        for (int y = 0; y < 22; ++y)
          for (int x = 0; x < 40; ++x) set[CellIndex(x, cave, l, y)] = Dirt;
        set[CellIndex(5, cave, l, 5)] = BoulderStationary;
        set[CellIndex(10 + l, cave, l, 1)] = Wall;
      }
    });
  }
  // Compares the whole grid rather than the cave's area; a write that slipped past an
  // intermission's edge would therefore turn up in the result.
  Cells Changed(const CaveSet& before, int l) {
    Cells c;
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 40; ++x) {
        const auto i = CellIndex(x, cave, l, y);
        if (before[i] != doc.Set()[i]) c.insert({x, y});
      }
    return c;
  }
};

Cells Block(int x1, int y1, int x2, int y2) {
  Cells c;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) c.insert({x, y});
  return c;
}

TEST_F(AllLevels, EveryMapChangeReachesTheFiveLevelsAsOneStep) {
  struct Case {
    const char* what;
    int cave;
    std::function<void(AllLevels&)> act;
    Cells expected;  // on the shown level
  };
  const auto tool = [](DrawTool tl, CellPos a, CellPos b) {
    // Captures by value, since the tool and the two positions are gone once the outer lambda
    // returns, while the action runs later.
    return [=](AllLevels& t) {
      ChooseTool(t.ed, tl);
      t.Drag(EditorButton::Left, a, b);
    };
  };
  // The two intermission cases drag past the edge on purpose: the rectangle from (17, 9) to (24,
  // 14) may change just x 17..19 and y 9..11, which is 9 cells.
  const Case cases[] = {
      {"pencil stroke", 0, tool(DrawTool::Pencil, {1, 3}, {3, 3}), Block(1, 3, 3, 3)},
      {"line", 0, tool(DrawTool::Line, {2, 8}, {6, 8}), Block(2, 8, 6, 8)},
      {"filled rectangle in an intermission", 16, tool(DrawTool::FilledRectangle, {17, 9}, {24, 14}), Block(17, 9, 19, 11)},
      {"right-button rectangle", 0, [](AllLevels& t) { t.Drag(EditorButton::Right, {2, 10}, {3, 11}); }, Block(2, 10, 3, 11)},
      {"popup", 0,
       [](AllLevels& t) {
         MouseDown(t.ed, t.doc, t.shown, EditorButton::Middle, Px(5), Px(5));
         ChoosePopupItem(t.ed, t.doc, t.shown, PopupItem::Falling);
       },
       {{5, 5}}},
      {"region paste", 0,
       [](AllLevels& t) {
         t.ed.tools.region = {2, 1, {Wall, Wall}};
         StartRegionPaste(t.ed);
         t.Drag(EditorButton::Left, {7, 7}, {7, 7});
       },
       Block(7, 7, 8, 7)},
      {"delete a selection", 17,
       [](AllLevels& t) {
         ChooseTool(t.ed, DrawTool::Select);
         t.Drag(EditorButton::Left, {18, 10}, {30, 20});
         DeleteSelection(t.ed, t.doc, t.shown);
       },
       Block(18, 10, 19, 11)},
  };
  for (const bool on : {false, true})
    for (const Case& c : cases) {
      // Starts each case from a fresh document and editor state, so that neither undo steps nor a
      // chosen tool carry over from the case before.
      SetUp();
      Show(c.cave, 1);
      ArrangeCave();
      // The brush must differ from the dirt laid by ArrangeCave, or painting would change no cell
      // and the expected blocks would come out empty.
      ed.selection = PaletteSlotOf(DiamondStationary);
      ed.allLevels = on;
      const auto before = std::make_unique<CaveSet>(doc.Set());
      c.act(*this);
      for (int l = 0; l < LevelCount; ++l)
        EXPECT_EQ(Changed(*before, l), on || l == level ? c.expected : Cells{}) << c.what << ", all levels " << on << ", level " << l;
      // The shown level and another changed alike.
      if (on) {
        // Changed tells which cells differ from before but not what they became, so the values on
        // level 4 are compared with those on the shown level 1.
        for (const auto& [x, y] : c.expected)
          EXPECT_EQ(doc.Set()[CellIndex(x, cave, 4, y)], doc.Set()[CellIndex(x, cave, level, y)]) << c.what;
      }
      EXPECT_TRUE(UndoEdit(ed, doc, shown)) << c.what;
      EXPECT_TRUE(*before == doc.Set()) << c.what << ", all levels " << on << ": one undo step";
    }
}

TEST_F(AllLevels, AMoveCarriesEachLevelsOwnCells) {
  ArrangeCave();
  ed.allLevels = true;
  ChooseTool(ed, DrawTool::Select);
  Drag(EditorButton::Left, {10, 1}, {14, 1});
  // This drag starts inside the selection made by the one before, so it moves the cells by (0, 2)
  // instead of selecting anew. On level 3 the wall goes from (13, 1) to (13, 3).
  Drag(EditorButton::Left, {12, 1}, {12, 3});
  for (int l = 0; l < LevelCount; ++l) {
    for (int x = 10; x <= 14; ++x) {
      EXPECT_EQ(doc.Set()[CellIndex(x, cave, l, 1)], Space) << l;
      EXPECT_EQ(doc.Set()[CellIndex(x, cave, l, 3)], x == 10 + l ? Wall : Dirt) << l << ", " << x;
    }
  }
  EXPECT_TRUE(UndoEdit(ed, doc, shown));
  EXPECT_EQ(doc.Set()[CellIndex(13, cave, 3, 1)], Wall);
  EXPECT_FALSE(doc.CanUndo());
}

}  // namespace
}  // namespace gravlin
