/*
 * Drives the editor core's mouse handlers with pixel positions and checks the cells, selection,
 * popup requests and hover texts that result. The handlers take the fixture's document, shown slot
 * and editor state directly, so no window is involved. State carries over between calls: a press
 * starts a stroke, rectangle or popup, moves and the release carry it on, and a popup choice acts
 * on what the middle press remembered. Cells are 20 pixels square in a 40 x 22 grid, with the
 * palette strip below.
 */
#include "caves/editor/editor_mouse.h"

#include <gtest/gtest.h>

#include "caves/editor/palette.h"
#include "caves/editor/tests/editor_fixture.h"
#include "engine/elements.h"

namespace gravlin {
namespace {

struct Mouse : test::EditorFixture {
  // The pixel in the middle of cell (x, y).
  static int Px(int cell) { return 20 * cell + 10; }
  void Click(EditorButton b, int x, int y) {
    MouseDown(ed, doc, shown, b, Px(x), Px(y));
    MouseUp(ed, doc, shown, b, Px(x), Px(y));
  }
  // MouseMove's last two arguments tell whether the left and the right button are held. The move
  // must come before the release, as it sets the dragged corner.
  void Rectangle(int x1, int y1, int x2, int y2) {
    MouseDown(ed, doc, shown, EditorButton::Right, Px(x1), Px(y1));
    MouseMove(ed, doc, shown, Px(x2), Px(y2), false, true);
    MouseUp(ed, doc, shown, EditorButton::Right, Px(x2), Px(y2));
  }
  int CountInSlot(uint8_t code) {
    int n = 0;
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 40; ++x) n += Cell(x, y) == code;
    return n;
  }
};

TEST_F(Mouse, LeftButtonPaintsWithTheSelectedElementAndDragsPaintAStroke) {
  Click(EditorButton::Left, 5, 5);
  EXPECT_EQ(Cell(5, 5), Dirt) << "no selection paints nothing";
  EXPECT_FALSE(doc.Modified());

  ed.selection = 3;  // boulder
  MouseDown(ed, doc, shown, EditorButton::Left, Px(5), Px(5));
  for (int x = 6; x <= 9; ++x) MouseMove(ed, doc, shown, Px(x), Px(5), true, false);
  MouseMove(ed, doc, shown, Px(10), Px(5), false, false);  // moving without the button paints nothing
  MouseUp(ed, doc, shown, EditorButton::Left, Px(10), Px(5));
  for (int x = 5; x <= 9; ++x) EXPECT_EQ(Cell(x, 5), BoulderStationary) << x;
  EXPECT_EQ(Cell(10, 5), Dirt);
  EXPECT_TRUE(doc.Modified());
  // Counting the whole slot shows that the stroke painted columns 5 to 9 and nothing elsewhere.
  EXPECT_EQ(CountInSlot(BoulderStationary), 5);
}

TEST_F(Mouse, RectanglesFillOnlyWhenDraggedDownAndRight) {
  ed.selection = 4;  // diamond
  struct Case { int x1, y1, x2, y2, filled; };
  // The end must lie both right of and below the start, so a single column or row fills nothing.
  // Both corners are included: 5,5 to 6,6 gives 2 x 2 = 4 cells, the whole grid 40 x 22 = 880.
  const Case cases[] = {{5, 5, 5, 9, 0}, {5, 5, 9, 5, 0}, {6, 6, 5, 5, 0}, {5, 5, 6, 6, 4}, {0, 0, 39, 21, 880}};
  for (const Case& c : cases) {
    // Earlier fills would add to the count. SetUp also resets the editor state, so the selection
    // has to be made again.
    SetUp();
    ed.selection = 4;
    Rectangle(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(CountInSlot(DiamondStationary), c.filled) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_EQ(doc.Modified(), c.filled > 0);
    EXPECT_EQ(ed.cornerX, 0);
    EXPECT_EQ(ed.cornerY, 0);
  }
}

TEST_F(Mouse, TheDraggedCornerFollowsTheMouseAndResetsBelowTheCave) {
  ed.selection = 0;
  MouseDown(ed, doc, shown, EditorButton::Right, Px(3), Px(4));
  MouseMove(ed, doc, shown, Px(8), Px(9), false, true);
  EXPECT_EQ(ed.startX, 3);
  EXPECT_EQ(ed.startY, 4);
  EXPECT_EQ(ed.cornerX, 8);
  EXPECT_EQ(ed.cornerY, 9);
  // 439 / 20 is still row 21, yet the corner already resets here, while Px(21) = 430 counts as
  // inside the cave.
  MouseMove(ed, doc, shown, Px(8), 439, false, true);
  EXPECT_EQ(ed.cornerX, 0);
  EXPECT_EQ(ed.cornerY, 0);
  // Released below the cave: nothing is filled.
  MouseUp(ed, doc, shown, EditorButton::Right, Px(8), 445);
  // The border alone has 2 x 40 + 2 x 20 = 120 steel walls. Selection 0 is steel wall, so a fill
  // from 3, 4 to 8, 9 would raise the count.
  EXPECT_EQ(CountInSlot(SteelWall), 120);
  EXPECT_FALSE(doc.Modified());
}

TEST_F(Mouse, AnIntermissionKeepsEverythingOutsideItsArea) {
  Show(17, 2);
  Arrange([&](CaveSet& s) { DemoSlot{&s, 12}.Flag() = 255; });  // the demo flag of cave M lies in this block
  const CaveSet before = doc.Set();
  ed.selection = 1;
  // An intermission's area is 20 x 12: columns 0 to 19, rows 0 to 11. The two clicks hit the first
  // column and the first row past it; the drag and the rectangle lie wholly outside.
  Click(EditorButton::Left, 20, 3);
  Click(EditorButton::Left, 3, 12);
  MouseDown(ed, doc, shown, EditorButton::Left, Px(25), Px(15));
  MouseMove(ed, doc, shown, Px(30), Px(18), true, false);
  MouseUp(ed, doc, shown, EditorButton::Left, Px(30), Px(18));
  Rectangle(20, 12, 30, 20);
  EXPECT_TRUE(doc.Set() == before);
  // A demo byte that looks like a firefly opens no popup.
  Cell(20, 5) = FireflyLeft;
  EXPECT_EQ(MouseDown(ed, doc, shown, EditorButton::Middle, Px(20), Px(5)).kind, PopupKind::None);
  // The refused press must leave no remembered cell behind, or this choice would turn the byte
  // into FireflyUp.
  ChoosePopupItem(ed, doc, shown, PopupItem::FacingUp);
  EXPECT_EQ(Cell(20, 5), FireflyLeft);

  // A rectangle across the border fills only the inside part.
  ed.selection = 0;
  Rectangle(15, 8, 25, 15);
  int inside = 0;
  for (int y = 8; y <= 11; ++y)
    for (int x = 15; x <= 19; ++x) inside += Cell(x, y) == SteelWall;
  EXPECT_EQ(inside, 20);
  // Column 20 is the first one past the area; the demo of cave 12 must survive because its flag
  // shares this block.
  EXPECT_EQ(doc.Set()[CellIndex(20, 17, 2, 8)], before[CellIndex(20, 17, 2, 8)]);
  EXPECT_TRUE(DemoStored(doc.Set(), 12));
}

TEST_F(Mouse, PopupsTickTheClickedStateAndHideGluedForFallingWalls) {
  struct Case { uint8_t code; PopupKind kind; std::optional<PopupItem> ticked; bool glued; };
  // A scanned code gets no popup although its plain form does: BoulderFalling ticks Falling,
  // BoulderFallingScanned gives None. When no popup opens, gluedVisible stays true.
  const Case cases[] = {
      {FireflyLeft, PopupKind::Flies, PopupItem::FacingLeft, true},
      {ButterflyDown, PopupKind::Flies, PopupItem::FacingDown, true},
      {AltFireflyUp, PopupKind::Flies, PopupItem::FacingUp, true},
      {AltButterflyRight, PopupKind::Flies, PopupItem::FacingRight, true},
      {BoulderFalling, PopupKind::StoneDiamond, PopupItem::Falling, true},
      {DiamondGlued, PopupKind::StoneDiamond, PopupItem::Glued, true},
      {WallFalling, PopupKind::StoneDiamond, PopupItem::Stationary, false},
      {WallFallingFalling, PopupKind::StoneDiamond, PopupItem::Falling, false},
      {BombSolid, PopupKind::StoneDiamond, PopupItem::Stationary, true},
      {Dirt, PopupKind::None, std::nullopt, true},
      {Space, PopupKind::None, std::nullopt, true},
      {BoulderFallingScanned, PopupKind::None, std::nullopt, true},
      {200, PopupKind::None, std::nullopt, true},
  };
  for (const Case& c : cases) {
    Cell(7, 8) = c.code;
    // 145 / 20 = 7 and 170 / 20 = 8 pick the cell. Its middle is at x 150, so the checks below
    // show that the request carries the clicked pixel itself.
    const PopupRequest r = MouseDown(ed, doc, shown, EditorButton::Middle, 145, 170);
    EXPECT_EQ(r.kind, c.kind) << int(c.code);
    EXPECT_EQ(r.ticked, c.ticked) << int(c.code);
    EXPECT_EQ(r.gluedVisible, c.glued) << int(c.code);
    if (r.kind != PopupKind::None) {
      EXPECT_EQ(r.x, 145);
      EXPECT_EQ(r.y, 170);
    }
  }
}

TEST_F(Mouse, ChoosingAPopupItemRewritesTheRememberedCell) {
  struct Case { uint8_t code; PopupItem item; uint8_t result; };
  // An item that does not fit the code has the code itself as its result, as with Falling for
  // FireflyUp or Glued for Dirt.
  const Case cases[] = {
      {WallFalling, PopupItem::Falling, WallFallingFalling}, {WallFalling, PopupItem::Glued, WallFalling},
      {FireflyLeft, PopupItem::FacingDown, FireflyDown},     {ButterflyUp, PopupItem::FacingDown, ButterflyDown},
      {AltButterflyDown, PopupItem::FacingLeft, AltButterflyLeft}, {AltFireflyRight, PopupItem::FacingUp, AltFireflyUp},
      {BoulderStationary, PopupItem::Glued, BoulderGlued},   {DiamondGlued, PopupItem::Falling, DiamondFalling},
      {BombGlued, PopupItem::Stationary, BombSolid},         {BombSolid, PopupItem::Falling, BombFalling},
      {FireflyUp, PopupItem::Falling, FireflyUp},            {Dirt, PopupItem::Glued, Dirt},
  };
  for (const Case& c : cases) {
    Cell(7, 8) = c.code;
    doc.MarkSaved();
    MouseDown(ed, doc, shown, EditorButton::Middle, Px(7), Px(8));
    Cell(7, 8) = Space;  // the remembered code decides, not what the cell holds now
    ChoosePopupItem(ed, doc, shown, c.item);
    // When result and code are equal, the cell must still hold the Space put there after the
    // press.
    EXPECT_EQ(Cell(7, 8), c.result == c.code ? uint8_t{Space} : c.result) << int(c.code);
    EXPECT_TRUE(doc.Modified());
  }
}

TEST_F(Mouse, ThePaletteStripSelectsBySlot) {
  struct Case { int x, y, selection; };
  // The strip takes x from 5 to 624 and y from 442 to 469. The hits fit (x - 4) / 26: 29 gives
  // slot 0, 30 gives 1 and 624 gives 23.
  const Case cases[] = {{5, 442, 0},  {29, 469, 0},  {30, 450, 1},    {624, 450, 23},
                        {4, 450, -1}, {625, 450, -1}, {100, 441, -1}, {100, 470, -1}};
  for (const Case& c : cases) {
    ed.selection = -1;
    for (EditorButton b : {EditorButton::Left, EditorButton::Right, EditorButton::Middle}) {
      MouseDown(ed, doc, shown, b, c.x, c.y);
      EXPECT_EQ(ed.selection, c.selection) << c.x << "," << c.y;
    }
  }
  EXPECT_EQ(PaletteElement(23), AltFireflyLeft);
  EXPECT_EQ(PaletteElement(22), AltButterflyDown);
}

TEST_F(Mouse, HoverNamesTheInBoxToo) {
  Language language;
  Cell(2, 2) = InBox;
  EXPECT_EQ(HoverText(doc, shown, language, Px(2), Px(2)), "2, 2  InBox");
}

TEST_F(Mouse, HoverTellsColumnRowAndElementName) {
  Language language;
  Cell(3, 2) = BoulderStationary;
  Cell(4, 2) = 117;
  Cell(5, 2) = AltButterflyDown;
  EXPECT_EQ(HoverText(doc, shown, language, Px(3), Px(2)), "3, 2  Boulder stationary");
  EXPECT_EQ(HoverText(doc, shown, language, Px(4), Px(2)), "4, 2  117");
  EXPECT_EQ(HoverText(doc, shown, language, Px(5), Px(2)), "5, 2  Butterfly DOWN alternative");
  EXPECT_EQ(HoverText(doc, shown, language, Px(39), Px(21)), "39, 21  Steel wall");
  // The palette strip names each slot's element; the gaps name nothing.
  EXPECT_EQ(HoverText(doc, shown, language, 26 * 3 + 10, 450), "Boulder stationary");
  EXPECT_EQ(HoverText(doc, shown, language, 26 * 1 + 10, 460), "Dirt");
  // 26 * 3 + 30 = 108 lies between slot 3's picture, which ends at 105, and slot 4's, which starts
  // at 112.
  EXPECT_EQ(HoverText(doc, shown, language, 26 * 3 + 30, 450), "");
  EXPECT_EQ(HoverText(doc, shown, language, 100, 470), "");
  // In C++ -3 / 20 is 0, so division alone would name column 0 for a pixel left of the cave.
  EXPECT_EQ(HoverText(doc, shown, language, -3, 10), "");
  // Cave 16 is an intermission: 19, 11 is the last cell of its area, and the bytes beyond it are
  // not cells to name.
  Show(16, 0);
  EXPECT_EQ(HoverText(doc, shown, language, Px(19), Px(11)), "19, 11  Steel wall");
  EXPECT_EQ(HoverText(doc, shown, language, Px(20), Px(3)), "");
}

// Hovering is stricter than clicking: slot 0's picture covers x 8 to 27, so x 28 names nothing,
// while a press at x 29 still selects slot 0.
TEST_F(Mouse, PaletteHoverNamesOnlyOverASlotsPicture) {
  // Slot i's 20 x 20 picture starts at (26 i + 8, 446).
  Language language;
  struct Case { int x, y; const char* name; };
  const Case cases[] = {
      {8, 446, "Steel wall"},
      {27, 465, "Steel wall"},
      {7, 450, ""},
      {28, 450, ""},  // the gap between two slots
      {10, 445, ""},
      {10, 466, ""},
      {26 * 23 + 8, 450, "Firefly LEFT alternative"},
      {26 * 23 + 27, 465, "Firefly LEFT alternative"},
      {26 * 24 + 8, 450, ""},  // where a 25th slot would be
  };
  for (const Case& c : cases) EXPECT_EQ(HoverText(doc, shown, language, c.x, c.y), c.name) << c.x << "," << c.y;
}

}  // namespace
}  // namespace gravlin
