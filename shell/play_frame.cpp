#include "shell/play_frame.h"

#include "engine/elements.h"
#include "engine/move_hint.h"
#include "shell/delvin_picture.h"
#include "shell/status_line.h"
#include "shell/tile_pictures.h"

namespace gravlin {

Slide SlideOffset(int h, int subFrame, Zoom zoom) {
  Slide s;
  const int d = (7 - (subFrame & 7)) * SlideStep(zoom);
  switch (HintFrom(h)) {
    case FromAbove: s.y = -d; break;
    case FromLeft: s.x = -d; break;
    case FromRight: s.x = d; break;
    case FromBelow: s.y = d; break;
    default: break;  // no move
  }
  return s;
}

void EnsureSize(Surface& s, int w, int h) {
  if (s.width != w || s.height != h) s.Resize(w, h);
}

namespace {

// Draws one cell of the play view at (left, top).
class CellPainter {
 public:
  CellPainter(Surface& s, const Game& g, const ScreenState& st, const Graphics& gr)
      : s_(s),
        g_(g),
        images_(gr.images),
        tp_(MakeDesigns(g.cave.graphics), g.subFrame, g.halfToggle),
        tile_(st.tileSize),
        zoom_(st.zoom),
        f_(g.subFrame & 7),
        down_(SlideOffset(1, g.subFrame, st.zoom).y) {}

  void Draw(int code, int h, uint8_t variant, int left, int top);

 private:
  void Fixed(int pic) { Blit(s_, images_, pic, left_, top_); }
  void Slid(int pic) { Blit(s_, images_, pic, left_ + slide_.x, top_ + slide_.y); }
  void AboveSlidingDown(int pic) { Blit(s_, images_, pic, left_, top_ - tile_ + down_); }
  void Entering(int pic) { Blit(s_, images_, pic, left_, top_ + down_); }
  void AtCellAbove(int pic) { Blit(s_, images_, pic, left_, top_ - tile_); }
  void Shrinking(int pic) {
    const int inset = 2 * f_;
    StretchBlit(s_, images_, pic, left_ + inset, top_ + inset, tile_ - 2 * inset, tile_ - 2 * inset);
  }

  Surface& s_;
  const Game& g_;
  const PictureList& images_;
  const TilePictures tp_;
  const int tile_;
  const Zoom zoom_;
  const int f_, down_;
  int left_ = 0, top_ = 0;
  Slide slide_;
};

void CellPainter::Draw(int code, int h, uint8_t variant, int left, int top) {
  left_ = left;
  top_ = top;
  slide_ = SlideOffset(h, f_, zoom_);
  const int stage = tp_.stage;
  switch (code) {
    case Space:
      if (h == HintDiamondTaken) Shrinking(img::Diamond + 8 * tp_.d.diamond);
      else if (h == HintDirtTaken) Shrinking(tp_.Dirt(variant));
      else if (h == HintBombTaken) Shrinking(img::Bomb);
      break;
    case Dirt:
      Fixed(tp_.Dirt(variant));
      if (h == HintClockTaken) Shrinking(img::Clock);
      break;
    case Wall:
    case HorizExpWall:
    case VertExpWall:
    case BothDirExpWall:
    case WallFalling:
    case WallFallingFalling:
      Slid(tp_.Wall());
      break;
    case MagicWall:
      if (h == HintBoulderIntoMagic) Entering(tp_.Boulder(variant));
      else if (h == HintDiamondIntoMagic) Entering(tp_.Diamond());
      if (g_.magicState == 0) Fixed(tp_.Wall());
      else if (g_.magicState == 1) Fixed(tp_.MagicAnim());
      else Fixed(img::MagicWall + 8 * tp_.d.magicWall);
      break;
    case ExitClosed:
    case SteelWall:
      Fixed(tp_.Steel());
      break;
    case ExitOpen:
    case InBox:
      Fixed(tp_.Exit());
      break;
    case FireflyLeft: case FireflyUp: case FireflyRight: case FireflyDown:
    case AltButterflyDown: case AltButterflyLeft: case AltButterflyUp: case AltButterflyRight:
      Slid(tp_.Firefly());
      break;
    case ButterflyDown: case ButterflyLeft: case ButterflyUp: case ButterflyRight:
    case AltFireflyLeft: case AltFireflyUp: case AltFireflyRight: case AltFireflyDown:
      Slid(tp_.Butterfly());
      break;
    case Delvin:
    case DelvinWithBomb:
      // What he is stepping onto stays put under him.
      switch (HintGroup(h)) {
        case GroupDirt: Fixed(tp_.Dirt(variant)); break;
        case GroupDiamond: Fixed(tp_.Diamond()); break;
        case GroupExit: Fixed(tp_.Exit()); break;
        case GroupBomb: Fixed(img::Bomb); break;
        default: break;
      }
      Slid(g_.delvinPose == DelvinPose::Standing ? img::DelvinStill : DelvinRow(g_.delvinPose) + tp_.anim);
      break;
    case BoulderStationary:
    case BoulderFalling:
    case BoulderGlued: {
      const int b = tp_.Boulder(variant);
      if (h == HintMagicChanged) AboveSlidingDown(tp_.Diamond());
      else if (h == HintThroughSlime) AboveSlidingDown(b);
      Slid(b);
      if (h == FromLeft) Slid(b + f_ / 2);            // rolling right
      else if (h == FromRight) Slid(b + 3 - f_ / 2);  // rolling left
      // The wall drawn over the row above makes it seem to pass through.
      if (h == HintMagicChanged) AtCellAbove(tp_.MagicAnim());
      else if (h == HintThroughSlime) AtCellAbove(tp_.SlimeAnim());
      break;
    }
    case DiamondStationary:
    case DiamondFalling:
    case DiamondGlued:
      if (h == HintMagicChanged) AboveSlidingDown(tp_.Boulder(variant));
      else if (h == HintThroughSlime || h == HintMagicDiamond) AboveSlidingDown(tp_.Diamond());
      Slid(tp_.Diamond());
      if (h == HintMagicChanged || h == HintMagicDiamond) AtCellAbove(tp_.MagicAnim());
      else if (h == HintThroughSlime) AtCellAbove(tp_.SlimeAnim());
      break;
    case Explosion: case SolidBombExplStart: case SolidBombExpl: case BombExpl:
      Fixed(img::Explosion + stage);
      break;
    case Explosion2: case SolidBombExpl2: case BombExpl2:
      Fixed(img::Explosion + 2 + stage);
      break;
    case Explosion3: case SolidBombExpl3: case BombExpl3:
      Fixed(img::Explosion + 4 + stage);
      break;
    case Explosion4: case SolidBombExpl4:
      Fixed(img::Explosion + 6 + stage);
      break;
    case DiamondBirth: case DiamondBirth2: case DiamondBirth3: case DiamondBirth4:
      Fixed(img::DiamondBirth + 8 * tp_.d.diamond + 2 * (code - DiamondBirth) + stage);
      break;
    case Amoeba:
      if (HintGroup(h) == GroupDirt) Fixed(tp_.Dirt(variant));
      Slid(img::Amoeba + tp_.anim);
      break;
    case Slime:
      Fixed(tp_.SlimeAnim());
      break;
    case Clock:
      Fixed(img::Clock);
      break;
    case ClockTaken:
      Fixed(tp_.Dirt(variant));
      Shrinking(img::Clock);
      break;
    case DelvinBirth: case DelvinBirth2: case DelvinBirth3:
      Fixed(img::DelvinBirth + 2 * (code - DelvinBirth) + stage);
      break;
    case Cover:
      Fixed(tp_.Steel() + tp_.anim);
      break;
    case DelvinInExit:
      Fixed(tp_.Exit());
      // He entered moving, so this is always a walking row.
      if (g_.caveState != StateClosingCurtain) Slid(DelvinRow(g_.delvinPose) + tp_.anim);
      break;
    case Dummy:
      if (h == HintDiamondIntoDummy) Entering(tp_.Diamond());
      Fixed(img::DelvinStill);
      break;
    case Acid:
      Slid(img::Acid + tp_.anim);
      break;
    case BombSolid:
    case BombFalling:
    case BombGlued:
      if (h == HintBombThroughSlime) AboveSlidingDown(img::SolidBomb);
      Slid(img::SolidBomb);
      if (h == HintBombThroughSlime) AtCellAbove(tp_.SlimeAnim());
      break;
    default:
      // Bomb and its countdown (104..112) show the bomb; everything else nothing.
      if (code >= Bomb && code <= BombIgnited6) Fixed(img::Bomb);
      break;
  }
}

}  // namespace

void DrawPlayFrame(Surface& s, const Game& g, const ScreenState& st, const Graphics& gr) {
  EnsureSize(s, PlayWidth(st.zoom), PlayHeight(st.zoom));
  s.Fill(st.whiteFlash ? White : Black);

  CellPainter painter(s, g, st, gr);
  const int w = g.gridWidth, h = g.gridHeight;
  const bool gridSane = w > 0 && h > 0 && w * h <= GridCells;
  for (int i = 0; gridSane && i <= ViewRows; ++i) {
    const int y = st.view.originY + i;
    if (y < 0 || y >= h) continue;
    for (int j = 0; j <= ViewColumns; ++j) {
      const int x = st.view.originX + j;
      if (x < 0 || x >= w) continue;
      const auto p = static_cast<size_t>(y * w + x);
      painter.Draw(g.grid[p], g.moveHint[p], g.variant[p], j * st.tileSize + st.view.offsetX,
                   i * st.tileSize + st.view.offsetY + StatusBarHeight);
    }
  }

  DrawStatusLine(s, g, st, gr);
}

void ShowPlayFrame(Surface& s, const Game& g, ScreenState& st, const Graphics& gr) {
  DrawPlayFrame(s, g, st, gr);
  if (st.whiteFlash && g.subFrame == 4) st.whiteFlash = false;
}

}  // namespace gravlin
