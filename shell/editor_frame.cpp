#include "shell/editor_frame.h"

#include <algorithm>

#include "engine/elements.h"
#include "shell/play_frame.h"
#include "shell/tile_pictures.h"
#include "shell/title_frame.h"

namespace gravlin {

namespace {

struct CellLook {
  int picture = -1;  // tile pack, -1 for none
  int marker = -1;   // font pack, -1 for none
};

CellLook EditorCellLook(const TilePictures& tp, uint8_t code, uint8_t variant) {
  // The alternative creatures show the other kind's design, standing still.
  const int stillFirefly = img::Firefly + 8 * tp.d.firefly;
  const int stillButterfly = img::Butterfly + 8 * tp.d.butterfly;
  switch (code) {
    case Dirt: return {tp.Dirt(variant)};
    case Wall: return {tp.Wall()};
    case HorizExpWall: return {tp.Wall(), fnt::MarkHoriz};
    case VertExpWall: return {tp.Wall(), fnt::MarkVert};
    case BothDirExpWall: return {tp.Wall(), fnt::MarkAll};
    case WallFalling: return {tp.Wall(), fnt::ArrowDown};
    case WallFallingFalling: return {tp.Wall(), fnt::MarkFallingWall};
    case MagicWall: return {tp.MagicAnim()};
    case ExitClosed: return {tp.Exit()};
    case SteelWall: return {tp.Steel()};
    case FireflyLeft: return {tp.Firefly(), fnt::ArrowLeft};
    case FireflyUp: return {tp.Firefly(), fnt::ArrowUp};
    case FireflyRight: return {tp.Firefly(), fnt::ArrowRight};
    case FireflyDown: return {tp.Firefly(), fnt::ArrowDown};
    case ButterflyDown: return {tp.Butterfly(), fnt::ArrowDown};
    case ButterflyLeft: return {tp.Butterfly(), fnt::ArrowLeft};
    case ButterflyUp: return {tp.Butterfly(), fnt::ArrowUp};
    case ButterflyRight: return {tp.Butterfly(), fnt::ArrowRight};
    case AltFireflyLeft: return {stillButterfly, fnt::ArrowLeft};
    case AltFireflyUp: return {stillButterfly, fnt::ArrowUp};
    case AltFireflyRight: return {stillButterfly, fnt::ArrowRight};
    case AltFireflyDown: return {stillButterfly, fnt::ArrowDown};
    case AltButterflyDown: return {stillFirefly, fnt::ArrowDown};
    case AltButterflyLeft: return {stillFirefly, fnt::ArrowLeft};
    case AltButterflyUp: return {stillFirefly, fnt::ArrowUp};
    case AltButterflyRight: return {stillFirefly, fnt::ArrowRight};
    case BoulderStationary: return {tp.Boulder(variant)};
    case BoulderFalling: return {tp.Boulder(variant), fnt::ArrowDown};
    case BoulderGlued: return {tp.Boulder(variant), fnt::MarkGlued};
    case DiamondStationary: return {tp.Diamond()};
    case DiamondFalling: return {tp.Diamond(), fnt::ArrowDown};
    case DiamondGlued: return {tp.Diamond(), fnt::MarkGlued};
    case BombSolid: return {img::SolidBomb};
    case BombFalling: return {img::SolidBomb, fnt::ArrowDown};
    case BombGlued: return {img::SolidBomb, fnt::MarkGlued};
    case Amoeba: return {img::Amoeba + tp.anim};
    case Slime: return {img::Slime + tp.anim};
    case Acid: return {img::Acid + tp.anim};
    case Clock: return {img::Clock};
    case Bomb: return {img::Bomb};
    case Dummy: return {img::DelvinStill};
    case InBox: return {img::DelvinTapBlink + tp.anim};
    default: return {};
  }
}

// Palette slot i: its picture and the marker drawn over it.
// A palette slot looks like a cell of its element, with the variant 0.
CellLook ToolLook(const TilePictures& tp, int i) {
  const PaletteEntry& entry = PaletteTable[static_cast<size_t>(i)];
  CellLook look = EditorCellLook(tp, entry.element, 0);
  if (!entry.showsFacing) look.marker = -1;
  return look;
}

}  // namespace

void DrawEditorFrame(Surface& s, Game& g, const EditorState& ev, const Graphics& gr) {
  AdvanceAnimation(g);
  EnsureSize(s, EditorWidth, EditorHeight);
  s.Fill(Black);

  const int cave = g.currentCave, level = g.currentLevel;
  if (cave < 0 || cave >= CaveCount || level < 0 || level >= LevelCount) return;
  const TilePictures tp(MakeDesigns(ev.graphics), g.subFrame, g.halfToggle);
  const int c = EditorCell;

  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 40; ++x) {
      CellLook look;
      // Outside an intermission's 20 x 12 the bytes hold demos and high scores.
      if (!CellInCave(cave, x, y)) look = {tp.Steel()};
      else look = EditorCellLook(tp, g.caveSet[CellIndex(x, cave, level, y)], g.variant[static_cast<size_t>(x + 40 * y)]);
      if (look.picture >= 0) StretchBlit(s, gr.images, look.picture, c * x, c * y, c, c);
      if (look.marker >= 0) StretchBlit(s, gr.fonts, look.marker, c * x, c * y, c, c);
    }

  const int sel = ev.selection >= 0 && ev.selection < PaletteSlots ? ev.selection : -1;
  if (sel >= 0) Blit(s, gr.fonts, fnt::PaletteFrame, ThePalette.FrameX(sel), ThePalette.top);

  for (int i = 0; i < PaletteSlots; ++i) {
    const CellLook look = ToolLook(tp, i);
    const int x = ThePalette.PictureX(i), y = ThePalette.PictureY();
    if (look.picture >= 0) StretchBlit(s, gr.images, look.picture, x, y, c, c);
    if (look.marker >= 0) StretchBlit(s, gr.fonts, look.marker, x, y, c, c);
  }

  // The rectangle being dragged out, filled with the selected tool.
  if (sel >= 0 && ev.startX < ev.cornerX && ev.startY < ev.cornerY) {
    const int tool = ToolLook(tp, sel).picture;
    const int x1 = std::max(ev.startX, 0), y1 = std::max(ev.startY, 0);
    const int x2 = std::min(ev.cornerX, 39), y2 = std::min(ev.cornerY, 21);
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        if (tool >= 0) StretchBlit(s, gr.images, tool, c * x, c * y, c, c);
        else Blit(s, gr.fonts, fnt::MarkEmptyFill, c * x, c * y);
      }
  }
}

}  // namespace gravlin
