/*
 * Draws whole editor frames with ShowEditorFrame and checks them by reading single pixels back.
 * The fixture holds the game, the cave bytes and the editor state; a test changes these, draws,
 * and asks which tile picture, font picture or mark lies at a known place. Tile and font pictures
 * are looked up with ImageAt and FontAt, while marks are recognised by MarkIn, which draws the
 * candidates itself and compares. A change shows only in the next frame drawn, so it has to come
 * before the ShowEditorFrame call it is meant for.
 */
#include "shell/editor_frame.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/elements.h"
#include "shell/editor_marks.h"
#include "shell/tests/test_pack.h"
#include "shell/tile_pictures.h"

namespace gravlin {
namespace {

using test::FontAt;
using test::ImageAt;

// The candidates MarkIn tries. A mark left out of this list is never reported: its square would
// come back as None or as another mark whose pixels happen to fit.
constexpr EditorMark AllMarks[] = {EditorMark::Left,       EditorMark::Up,       EditorMark::Right,
                                   EditorMark::Down,       EditorMark::FallingWall, EditorMark::Glued,
                                   EditorMark::Horizontal, EditorMark::Vertical, EditorMark::AllWays,
                                   EditorMark::Alternative};

// The mark drawn whole in the square (x, y, size): each candidate is drawn
// alone on a blank surface and must match every pixel it writes; of those
// that match, the one that writes most. None when none matches.
EditorMark MarkIn(const Surface& s, int x, int y, int size) {
  // Stands for an unwritten pixel, so it must differ from the colours DrawEditorMark uses; a mark
  // pixel of this colour would be skipped and not compared.
  constexpr uint32_t Blank = 0x123456;
  EditorMark found = EditorMark::None;
  size_t most = 0;
  for (const EditorMark m : AllMarks) {
    // The mark and its outline, one pixel round the square.
    Surface alone;
    alone.Resize(size + 2, size + 2);
    alone.Fill(Blank);
    DrawEditorMark(alone, m, 1, 1, size);
    size_t written = 0;
    bool same = true;
    for (int py = 0; py < alone.height && same; ++py)
      for (int px = 0; px < alone.width && same; ++px) {
        const uint32_t want = alone.At(px, py);
        if (want == Blank) continue;
        ++written;
        // The mark was drawn at (1, 1), so the small surface begins one pixel up and left of the
        // square. For the square at (70, 80) its pixel (0, 0) is compared with (69, 79), where the
        // outline may lie.
        same = s.At(x - 1 + px, y - 1 + py) == want;
      }
    // A mark whose pixels are all part of a larger one matches wherever the larger one is drawn,
    // so the higher count decides. Starting most at 0 also rules out a candidate that wrote
    // nothing, and on equal counts the earlier one in AllMarks stays.
    if (same && written > most) {
      found = m;
      most = written;
    }
  }
  return found;
}

// The mark a font-pack marker of the element table stands for.
EditorMark MarkOf(std::optional<int> marker) { return marker ? MarkOfMarker(*marker) : EditorMark::None; }

// g.store points at set, so a byte written through Cell is what the next frame draws from.
// PictureAt and MarkerAt reckon with cells of 20 pixels and hold at zoom 1 only; at zoom 2 the
// tests work out their own coordinates.
struct EditorFixture : ::testing::Test {
  std::unique_ptr<Game> game = test::PlayingGame();
  Game& g = *game;
  std::unique_ptr<PlainCaveSet> set = std::make_unique<PlainCaveSet>();  // what g plays from
  EditorState ev;
  Surface s;
  Graphics gr;

  void SetUp() override {
    g.store = set.get();
    g.currentCave = 2;
    g.currentLevel = 3;
    gr.images.Assign(test::TilePack(40));
    // Markers are see-through on their left half, so the picture under them shows.
    ImageList fonts = test::FontPack();
    // Takes the markers to be one unbroken run of font pictures from ArrowRight to
    // MarkFallingWall. Each picture names its own transparent colour, so it is read picture by
    // picture.
    for (int i = fnt::ArrowRight; i <= fnt::MarkFallingWall; ++i) {
      Picture& p = fonts[static_cast<size_t>(i)];
      for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width / 2; ++x) p.pixels[static_cast<size_t>(y * p.width + x)] = p.transparentColor;
    }
    gr.fonts.Assign(fonts);
  }
  // The cave and level are those current at the call, so a test that changes g.currentCave must do
  // so before it writes cells.
  uint8_t& Cell(int x, int y) { return set->bytes[CellIndex(x, g.currentCave, g.currentLevel, y)]; }
  // Picture in the left half and the mark in the top-right quarter of cell (x, y).
  std::optional<int> PictureAt(int x, int y) const { return ImageAt(s, 20 * x + 2, 20 * y + 10); }
  // For cell (3, 4) the square starts at (70, 80) and is 10 pixels wide, while PictureAt reads
  // (62, 90), clear of it on the left.
  EditorMark MarkerAt(int x, int y) const { return MarkIn(s, 20 * x + 10, 20 * y, 10); }
  // Cell (3, 4) holds code; check(c) runs on the frame drawn at each zoom
  // with cells of c pixels.
  void AtBothZooms(uint8_t code, const std::function<void(int)>& check) {
    // Ends with ev.zoom at 2 and the code still in cell (3, 4); a test that goes on with zoom 1
    // coordinates has to set the zoom back.
    for (const int zoom : {1, 2}) {
      ev.zoom = zoom;
      Cell(3, 4) = code;
      ShowEditorFrame(s, g, ev, gr);
      check(20 * zoom);
    }
  }
};

// All codes go through the same cell, so the variant and the designs set here hold for every row
// of the table. A picture of nullopt means no tile picture at the point read, which is what
// Delvin, ExitOpen and code 255 give in the editor, just as Space does.
TEST_F(EditorFixture, CellsShowTheirPictureAndMarker) {
  ev.graphics = {2, 1, 3, 1, 2, 1, 2, 3, 1};
  g.subFrame = 4;  // becomes 5: AnimStep 2 with HalfToggle 0
  g.halfToggle = 0;
  // Variants lie row by row, 40 to a row, so cell (3, 4) is entry 163. Dirt adds the variant to
  // the start of its design, hence img::Dirt + 4 + 2.
  g.variant[static_cast<size_t>(3 + 40 * 4)] = 2;
  struct Case { uint8_t code; std::optional<int> picture; std::optional<int> marker; };
  // For creatures and diamonds the + 2 is AnimStep. The alternative creatures swap pictures, a
  // firefly code showing the butterfly and a butterfly code the firefly, and they lack the + 2
  // because they stand still.
  const Case cases[] = {
      {Dirt, img::Dirt + 4 + 2, std::nullopt}, {Wall, img::Wall + 3, std::nullopt},
      {HorizExpWall, img::Wall + 3, fnt::MarkHoriz}, {VertExpWall, img::Wall + 3, fnt::MarkVert},
      {BothDirExpWall, img::Wall + 3, fnt::MarkAll}, {WallFalling, img::Wall + 3, fnt::ArrowDown},
      {WallFallingFalling, img::Wall + 3, fnt::MarkFallingWall}, {MagicWall, img::MagicWall + 8 + 2, std::nullopt},
      {ExitClosed, img::Exit + 1, std::nullopt}, {SteelWall, img::Steel + 16, std::nullopt},
      {FireflyLeft, img::Firefly + 8 + 2, fnt::ArrowLeft}, {FireflyUp, img::Firefly + 8 + 2, fnt::ArrowUp},
      {FireflyRight, img::Firefly + 8 + 2, fnt::ArrowRight}, {FireflyDown, img::Firefly + 8 + 2, fnt::ArrowDown},
      {ButterflyDown, img::Butterfly + 16 + 2, fnt::ArrowDown}, {ButterflyLeft, img::Butterfly + 16 + 2, fnt::ArrowLeft},
      {ButterflyUp, img::Butterfly + 16 + 2, fnt::ArrowUp}, {ButterflyRight, img::Butterfly + 16 + 2, fnt::ArrowRight},
      {AltFireflyLeft, img::Butterfly + 16, fnt::ArrowLeft}, {AltFireflyDown, img::Butterfly + 16, fnt::ArrowDown},
      {AltButterflyDown, img::Firefly + 8, fnt::ArrowDown}, {AltButterflyRight, img::Firefly + 8, fnt::ArrowRight},
      {BoulderStationary, img::Boulder + 8, std::nullopt}, {BoulderFalling, img::Boulder + 8, fnt::ArrowDown},
      {BoulderGlued, img::Boulder + 8, fnt::MarkGlued}, {DiamondStationary, img::Diamond + 24 + 2, std::nullopt},
      {DiamondFalling, img::Diamond + 24 + 2, fnt::ArrowDown}, {DiamondGlued, img::Diamond + 24 + 2, fnt::MarkGlued},
      {BombSolid, img::SolidBomb, std::nullopt}, {BombFalling, img::SolidBomb, fnt::ArrowDown},
      {BombGlued, img::SolidBomb, fnt::MarkGlued}, {Amoeba, img::Amoeba + 2, std::nullopt},
      {Slime, img::Slime + 2, std::nullopt}, {Acid, img::Acid + 2, std::nullopt}, {Clock, img::Clock, std::nullopt},
      {Bomb, img::Bomb, std::nullopt}, {Dummy, img::DelvinStill, std::nullopt},
      {InBox, img::DelvinTapBlink + 2, std::nullopt}, {Space, std::nullopt, std::nullopt},
      {Delvin, std::nullopt, std::nullopt}, {ExitOpen, std::nullopt, std::nullopt}, {255, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    Cell(3, 4) = c.code;
    // ShowEditorFrame moves SubFrame on, so without this reset the second code would be drawn at
    // SubFrame 6 and the expected step 2 would no longer fit.
    g.subFrame = 4;
    g.halfToggle = 0;
    ShowEditorFrame(s, g, ev, gr);
    EXPECT_EQ(PictureAt(3, 4), c.picture) << "code " << int(c.code);
    EXPECT_EQ(MarkerAt(3, 4), MarkOf(c.marker)) << "code " << int(c.code);
  }
  // 40 columns of 20 pixels make 800; 22 rows make 440, and the palette takes the remaining 32.
  EXPECT_EQ(s.width, 800);
  EXPECT_EQ(s.height, 472);
}

// In an InBox cell the point PictureAt reads shows Delvin, while the corner read here, 15 pixels
// right and down, shows the door. The door is compared with a real ExitClosed cell, so the test
// does not depend on the exit design chosen.
TEST_F(EditorFixture, TheInBoxCarriesItsDoorInTheCornerAndTheDummyDoesNot) {
  Cell(3, 4) = InBox;
  Cell(5, 4) = Dummy;
  Cell(7, 4) = ExitClosed;
  ShowEditorFrame(s, g, ev, gr);
  const auto corner = [&](int x, int y) { return ImageAt(s, 20 * x + 15, 20 * y + 15); };
  // Without this check two empty results would compare equal, and the next line could pass with
  // nothing drawn.
  ASSERT_TRUE(PictureAt(7, 4));
  EXPECT_EQ(corner(3, 4), PictureAt(7, 4)) << "the exit's door";
  EXPECT_EQ(corner(5, 4), img::DelvinStill);
  EXPECT_NE(corner(3, 4), corner(5, 4));
}

// The same cell is read with the grid off and on: (60, 90) on its left edge must take the grid's
// colour, while (62, 90) just inside must keep its picture.
TEST_F(EditorFixture, TheGridLiesFaintlyBetweenTheCellsOnlyWhenOn) {
  Cell(3, 4) = Wall;
  ShowEditorFrame(s, g, ev, gr);
  const uint32_t plain = s.pixels[static_cast<size_t>((20 * 4 + 10) * s.width + 20 * 3)];
  const auto wall = ImageAt(s, 20 * 3 + 2, 20 * 4 + 10);
  ASSERT_TRUE(wall);
  ev.grid = true;
  ShowEditorFrame(s, g, ev, gr);
  const auto at = [&](int x, int y) { return s.pixels[static_cast<size_t>(y * s.width + x)]; };
  EXPECT_EQ(at(20 * 3, 20 * 4 + 10), 0x383838u) << "left edge of cell (3, 4)";
  EXPECT_EQ(at(20 * 3 + 10, 20 * 4), 0x383838u) << "top edge";
  EXPECT_EQ(ImageAt(s, 20 * 3 + 2, 20 * 4 + 10), wall) << "the cell itself stays";
  EXPECT_NE(plain, 0x383838u);
  // The cells end at y 440, so 450 lies in the palette.
  EXPECT_NE(at(20 * 3 + 10, 450), 0x383838u) << "not over the palette";
}

// With set 4 the design comes from the cell's entry in g.variant: variant 1 gives img::Boulder +
// 4. The box of that colour must be exactly the last cell, 39 * 20 = 780 across and 21 * 20 = 420
// down, so the picture fills its square and appears nowhere else.
TEST_F(EditorFixture, BoulderSetFourTakesEachCellsVariantAndDesignsAreStretched) {
  ev.graphics[BoulderSet] = 4;
  Cell(39, 21) = BoulderStationary;
  g.variant[static_cast<size_t>(39 + 40 * 21)] = 1;
  ShowEditorFrame(s, g, ev, gr);
  const test::Box b = test::FindColor(s, test::ImageColor(img::Boulder + 4));
  EXPECT_EQ(b.left, 780);
  EXPECT_EQ(b.top, 420);
  EXPECT_EQ(b.Width(), 20);
  EXPECT_EQ(b.Height(), 20);
}

// The whole 40 by 22 block is filled with fireflies, so a frame that drew the bytes outside the 20
// by 12 area would show creatures there. Steel has eight pictures to a design, so set 3 starts at
// 3 * 8 = 24.
TEST_F(EditorFixture, IntermissionShowsSteelOutsideItsArea) {
  g.currentCave = 17;
  ev.graphics[SteelSet] = 3;
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 40; ++x) Cell(x, y) = FireflyLeft;  // demo and score bytes look like anything
  Cell(0, 0) = Dirt;
  ShowEditorFrame(s, g, ev, gr);
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool inside = x < 20 && y < 12;
      if (x == 0 && y == 0) continue;
      ASSERT_EQ(PictureAt(x, y), inside ? img::Firefly : img::Steel + 24) << x << "," << y;
      ASSERT_EQ(MarkerAt(x, y), inside ? EditorMark::Left : EditorMark::None) << x << "," << y;
    }
  EXPECT_EQ(PictureAt(0, 0), img::Dirt);
}

TEST_F(EditorFixture, PaletteAndSelectionFrame) {
  ev.graphics = {4, 2, 1, 1, 2, 3, 1, 2, 3};
  g.subFrame = 2;  // becomes 3: AnimStep 1
  // In slot order from slot 0. SubFrame 3 gives the + 1 of the animated pictures; the last two
  // slots, the alternative creatures, stand still and lack it. Slot 5, the InBox, shows its door
  // at the point read and Delvin in the corner, the reverse of an InBox cell in the cave.
  const std::optional<int> pictures[] = {
      img::Steel + 16, img::Dirt + 8, std::nullopt, img::Boulder, img::Diamond + 16 + 1, img::Exit + 3,
      img::Exit + 3, img::Firefly + 24 + 1, img::Butterfly + 8 + 1, img::Wall + 1, img::MagicWall + 8 + 1,
      img::Wall + 1, img::Wall + 1, img::Wall + 1, img::Wall + 1, img::Amoeba + 1, img::Slime + 1, img::Acid + 1,
      img::DelvinStill, img::Clock, img::Bomb, img::SolidBomb, img::Firefly + 24, img::Butterfly + 8};
  const std::optional<int> markers[] = {std::nullopt, fnt::MarkHoriz, fnt::MarkVert, fnt::MarkAll, fnt::ArrowDown};
  const PaletteLayout& p = ThePalette;
  ev.selection = 5;
  ShowEditorFrame(s, g, ev, gr);
  for (int i = 0; i < PaletteSlots; ++i) {
    EXPECT_EQ(ImageAt(s, p.PictureX(i) + 1, p.PictureY() + 10), pictures[i]) << "tool " << i;
    // Slot i reads entry i - 10, so slot 12 expects MarkVert. The alternative creatures expect
    // None here because their sign sits lower down, outside the square that is read.
    const std::optional<int> marker = i >= 11 && i <= 14 ? markers[i - 10] : std::nullopt;
    EXPECT_EQ(MarkIn(s, p.PictureX(i) + 10, p.PictureY(), 10), MarkOf(marker)) << "tool " << i;
    // The pixel left of each picture must be bare, so neighbouring slots do not run together.
    EXPECT_FALSE(ImageAt(s, p.PictureX(i) - 1, p.PictureY() + 10));
  }
  // The InBox's door carries Delvin in its corner; the Dummy is Delvin alone.
  EXPECT_EQ(ImageAt(s, 26 * 5 + 25, 463), img::DelvinTapBlink + 1);
  EXPECT_EQ(ImageAt(s, 26 * 18 + 25, 463), img::DelvinStill);
  // Slots are 26 pixels apart: 26 * 5 + 4 = 134 meets the frame of slot 5 near its top and its
  // bottom, and 26 * 4 + 4 = 108, the same place in slot 4, must stay free.
  EXPECT_EQ(FontAt(s, 26 * 5 + 4, 442), fnt::PaletteFrame);
  EXPECT_EQ(FontAt(s, 26 * 5 + 4, 461), fnt::PaletteFrame);
  EXPECT_FALSE(FontAt(s, 26 * 4 + 4, 442));

  ev.selection = -1;
  ShowEditorFrame(s, g, ev, gr);
  EXPECT_FALSE(FontAt(s, p.FrameX(5), p.top));
  // The slots run from 0 to 23. A frame drawn for slot 24 would appear near x 24 * 26 = 624, so
  // the whole row is searched.
  ev.selection = 24;  // no such slot
  ShowEditorFrame(s, g, ev, gr);
  for (int x = 0; x < 800; ++x) ASSERT_FALSE(FontAt(s, x, p.top)) << x;
}

// Both ends belong to the rectangle: (2, 3) to (5, 6) is 4 by 4 cells. The scan goes two cells
// past it on each side, so a rectangle one cell too large fails.
TEST_F(EditorFixture, RectangleBeingDraggedShowsTheSelectedTool) {
  ev.selection = 3;  // boulder
  ev.startX = 2;
  ev.startY = 3;
  ev.cornerX = 5;
  ev.cornerY = 6;
  ShowEditorFrame(s, g, ev, gr);
  for (int y = 1; y < 9; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool in = x >= 2 && x <= 5 && y >= 3 && y <= 6;
      ASSERT_EQ(PictureAt(x, y), in ? std::optional<int>(img::Boulder) : std::nullopt) << x << "," << y;
    }
  // The empty-space tool marks each cell's corner with the fill marker.
  ev.selection = 2;
  ShowEditorFrame(s, g, ev, gr);
  // These are the top-left pixels of cells (2, 3) and (5, 6), the two ends of the rectangle; (20,
  // 60) below belongs to cell (1, 3), just outside it.
  EXPECT_EQ(FontAt(s, 40, 60), fnt::MarkEmptyFill);
  EXPECT_EQ(FontAt(s, 100, 120), fnt::MarkEmptyFill);
  EXPECT_FALSE(FontAt(s, 20, 60));

  // A rectangle one column wide, dragged up or left, or without a tool shows nothing.
  struct Case { int sel, sx, sy, cx, cy; };
  // The fields are tool, start and corner. {3, 2, 6, 5, 3} grows across from 2 to 5 but goes up
  // from 6 to 3, and the last case is the rectangle shown above with only the tool missing.
  for (const Case c : {Case{3, 2, 3, 2, 6}, Case{3, 5, 6, 2, 3}, Case{3, 2, 6, 5, 3}, Case{-1, 2, 3, 5, 6}}) {
    ev.selection = c.sel;
    ev.startX = c.sx;
    ev.startY = c.sy;
    ev.cornerX = c.cx;
    ev.cornerY = c.cy;
    ShowEditorFrame(s, g, ev, gr);
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 40; ++x) ASSERT_FALSE(PictureAt(x, y)) << x << "," << y;
  }
  // A corner beyond the cave stays inside it.
  ev = EditorState{};
  ev.selection = 0;
  ev.cornerX = 500;
  ev.cornerY = 500;
  ShowEditorFrame(s, g, ev, gr);
  // Column 500 and row 500 lie far past 39 and 21, yet the last cell shows tool 0, steel: the
  // rectangle is cut at the cave's edge and not dropped.
  EXPECT_EQ(PictureAt(39, 21), img::Steel);
}

}  // namespace
}  // namespace gravlin

namespace gravlin {
namespace {

// The bounding box of the mark's bright pixels inside the square (x, y, size).
test::Box MarkBox(const Surface& s, int x, int y, int size, uint32_t color) {
  // Starts inside out, with left and top just past the square and right and bottom at -1. The
  // first matching pixel sets all four; without one the box stays as it is, which the caller tests
  // with Empty().
  test::Box b{x + size, y + size, -1, -1};
  for (int py = y; py < y + size; ++py)
    for (int px = x; px < x + size; ++px)
      if (s.At(px, py) == color) {
        b.left = std::min(b.left, px);
        b.right = std::max(b.right, px);
        b.top = std::min(b.top, py);
        b.bottom = std::max(b.bottom, py);
      }
  return b;
}

// The points lie in pairs on either side of the cell's borders: x 159 shows the wall and 160 does
// not, y 199 does and 200 does not. A cell one pixel too large or too small therefore fails.
TEST_F(EditorFixture, AtZoomTwoEveryCellIsFortyPixelsAndThePaletteFollows) {
  ev.zoom = 2;
  Cell(3, 4) = Wall;
  Cell(39, 21) = SteelWall;
  ev.selection = 5;
  ShowEditorFrame(s, g, ev, gr);
  EXPECT_EQ(s.width, 1600);
  EXPECT_EQ(s.height, 944);
  // Cell (3, 4) covers 120..159 across and 160..199 down, and no more.
  for (const auto& [x, y] : {std::pair{120, 160}, {159, 160}, {120, 199}, {139, 180}})
    EXPECT_EQ(ImageAt(s, x, y), img::Wall) << x << "," << y;
  for (const auto& [x, y] : {std::pair{119, 170}, {160, 190}, {130, 159}, {125, 200}})
    EXPECT_FALSE(ImageAt(s, x, y)) << x << "," << y;
  EXPECT_EQ(ImageAt(s, 40 * 39 + 5, 40 * 21 + 20), img::Steel);
  const PaletteLayout& p = ThePalette;
  EXPECT_EQ(ImageAt(s, 2 * p.PictureX(9) + 2, 2 * p.PictureY() + 20), img::Wall) << "the wall slot";
  EXPECT_EQ(FontAt(s, 2 * p.FrameX(5), 2 * p.top), fnt::PaletteFrame);
  // Doubling turns the frame's corner pixel into a block of 2 by 2, which covers both this point
  // and the one before.
  EXPECT_EQ(FontAt(s, 2 * p.FrameX(5) + 1, 2 * p.top + 1), fnt::PaletteFrame) << "the frame is drawn twice its size";
  // Back at zoom 1 the frame is the small one again.
  ev.zoom = 1;
  // The surface is used again, so it has to shrink from 1600 to 800 and the cell has to return to
  // its old place.
  ShowEditorFrame(s, g, ev, gr);
  EXPECT_EQ(s.width, 800);
  EXPECT_EQ(ImageAt(s, 20 * 3 + 2, 20 * 4 + 10), img::Wall);
}

TEST_F(EditorFixture, MarksTakeAtLeastAThirdOfTheCellAtBothZooms) {
  // MarkBox matches exactly this colour. If the marks were drawn in another one, the box would
  // stay empty and the Empty() check would fail.
  constexpr uint32_t Bright = 0xFFE040;
  struct Case {
    uint8_t code;
    EditorMark mark;
  };
  const Case cases[] = {{BoulderFalling, EditorMark::Down}, {DiamondGlued, EditorMark::Glued},
                        {FireflyLeft, EditorMark::Left},    {ButterflyUp, EditorMark::Up},
                        {FireflyRight, EditorMark::Right},  {WallFallingFalling, EditorMark::FallingWall}};
  for (const Case& k : cases)
    AtBothZooms(k.code, [&](int c) {
      // The top-right quarter at either zoom: (70, 80) and 10 wide in cells of 20, (140, 160) and
      // 20 wide in cells of 40.
      EXPECT_EQ(MarkIn(s, c * 3 + c / 2, c * 4, c / 2), k.mark) << int(k.code) << " in cells of " << c;
      const test::Box b = MarkBox(s, c * 3, c * 4, c, Bright);
      ASSERT_FALSE(b.Empty()) << int(k.code);
      // In whole pixels the mark must span 7 of 20 (3 * 7 = 21) or 14 of 40 (42), as 13 gives only
      // 39. The longer side counts, so a narrow mark can pass.
      EXPECT_GE(3 * std::max(b.Width(), b.Height()), c) << int(k.code) << " in cells of " << c;
    });
}

TEST_F(EditorFixture, AlternativeCreaturesCarryTheirOwnSignAndTheRegularOnesNone) {
  struct Case {
    uint8_t code;
    bool sign;
  };
  const Case cases[] = {{AltFireflyLeft, true},   {AltFireflyDown, true},  {AltButterflyDown, true},
                        {AltButterflyRight, true}, {FireflyLeft, false},    {ButterflyDown, false},
                        {BoulderStationary, false}};
  for (const Case& k : cases)
    AtBothZooms(k.code, [&](int c) {
      // The sign's square in the lower left of the cell: (60, 92) and 7 wide in cells of 20, (120,
      // 185) and 15 wide in cells of 40. The division rounds 7.5 down to 7.
      const EditorMark corner = MarkIn(s, c * 3, c * 4 + c / 2 + c / 8, c * 3 / 8);
      EXPECT_EQ(corner, k.sign ? EditorMark::Alternative : EditorMark::None) << int(k.code) << " in cells of " << c;
    });
  // The palette's alternative slots carry it too.
  ev.zoom = 1;
  ShowEditorFrame(s, g, ev, gr);
  const PaletteLayout& p = ThePalette;
  for (int slot = 0; slot < PaletteSlots; ++slot) {
    // The two ranges rely on the directions of each alternative creature having neighbouring
    // codes, fireflies from Left to Down and butterflies from Down to Right.
    const uint8_t code = PaletteElement(slot);
    const bool alternative = (code >= AltFireflyLeft && code <= AltFireflyDown) ||
                             (code >= AltButterflyDown && code <= AltButterflyRight);
    // The same square as in a cell of 20 pixels: 20 / 2 + 20 / 8 = 12 down and 20 * 3 / 8 = 7
    // wide.
    EXPECT_EQ(MarkIn(s, p.PictureX(slot), p.PictureY() + 12, 7), alternative ? EditorMark::Alternative : EditorMark::None)
        << "slot " << slot;
  }
}

}  // namespace
}  // namespace gravlin
