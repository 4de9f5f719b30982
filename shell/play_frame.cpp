/*
 * Composes a play frame by walking the visible part of the grid and letting one CellPainter draw
 * each cell from its code, move hint and variant. A cell is built in layers: what lies beneath,
 * its own picture, then what goes on top. Rows are drawn from top to bottom, and some cells rely
 * on this, because they paint over the cell above them after it has been drawn. The status line is
 * drawn after the cells.
 */
#include "shell/play_frame.h"

#include "engine/move_hint.h"
#include "shell/delvin_picture.h"
#include "shell/element_pictures.h"
#include "shell/status_line.h"
#include "shell/tile_pictures.h"

namespace gravlin {

Slide SlideOffset(int h, int subFrame, Zoom zoom) {
  Slide s;
  // The distance left to travel shrinks to nothing over eight frames. With a step of 4 it is 28 at
  // frame 0, 12 at frame 4 and 0 at frame 7, where the picture rests in its own cell.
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
  // Everything that is the same for all cells of a frame is worked out here once. Draw sets the
  // rest for each cell.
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
  // The play picture of a look, with the ones the game's state decides.
  int Picture(Look look, uint8_t variant) const;
  // What the cell shows under and over its picture `pic`.
  void Beneath(PlayExtra extra, int h, uint8_t variant, int pic);
  void OnTop(PlayExtra extra, int h, uint8_t variant, int pic);
  void Fixed(int pic) { Blit(s_, images_, pic, left_, top_); }
  void Slid(int pic) { Blit(s_, images_, pic, left_ + slide_.x, top_ + slide_.y); }
  // The same shift as Entering but one cell higher, so at the last frame the picture fills the
  // cell above this one.
  void AboveSlidingDown(int pic) { Blit(s_, images_, pic, left_, top_ - tile_ + down_); }
  void Entering(int pic) { Blit(s_, images_, pic, left_, top_ + down_); }
  void AtCellAbove(int pic) { Blit(s_, images_, pic, left_, top_ - tile_); }
  // The picture loses 2 * f_ pixels on each side. On a 40-pixel tile at frame 3 the inset is 6 and
  // the picture is 28 pixels square, still centred in the cell.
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

int CellPainter::Picture(Look look, uint8_t variant) const {
  switch (look) {
    case Look::Delvin:
      return g_.delvinPose == DelvinPose::Standing ? img::DelvinStill : DelvinRow(g_.delvinPose) + tp_.anim;
    case Look::MagicWallByState:
      // A dormant magic wall is given the ordinary wall's picture, so the player cannot tell them
      // apart. In states other than dormant and running it shows one fixed picture of its design,
      // the designs being 8 pictures apart.
      if (g_.magicState == MagicDormant) return tp_.Wall();
      if (g_.magicState == MagicRunning) return tp_.MagicAnim();
      return img::MagicWall + 8 * tp_.d.magicWall;
    default: return PictureOf(look, tp_, variant);
  }
}

void CellPainter::Beneath(PlayExtra extra, int h, uint8_t variant, int pic) {
  switch (extra) {
    case PlayExtra::IntoMagic:
      if (h == HintBoulderIntoMagic) Entering(tp_.Boulder(variant));
      else if (h == HintDiamondIntoMagic) Entering(tp_.Diamond());
      break;
    case PlayExtra::IntoDummy:
      if (h == HintDiamondIntoDummy) Entering(tp_.Diamond());
      break;
    case PlayExtra::Walker:
      // What he is stepping onto stays put under him.
      switch (HintGroup(h)) {
        case GroupDirt: Fixed(tp_.Dirt(variant)); break;
        case GroupDiamond: Fixed(tp_.Diamond()); break;
        case GroupExit: Fixed(tp_.Exit()); break;
        case GroupBomb: Fixed(img::Bomb); break;
        default: break;
      }
      break;
    case PlayExtra::Boulder:
      // The cell holds a boulder now, but a diamond went into the wall, so it is the diamond that
      // is drawn in the cell above. The Diamond case below is the mirror image. Through slime
      // nothing changes, and the cell's own picture is used.
      if (h == HintMagicChanged) AboveSlidingDown(tp_.Diamond());
      else if (h == HintThroughSlime) AboveSlidingDown(pic);
      break;
    case PlayExtra::Diamond:
      if (h == HintMagicChanged) AboveSlidingDown(tp_.Boulder(variant));
      else if (h == HintThroughSlime || h == HintMagicDiamond) AboveSlidingDown(pic);
      break;
    case PlayExtra::BombThrough:
      if (h == HintBombThroughSlime) AboveSlidingDown(pic);
      break;
    case PlayExtra::OverDirt:
      if (HintGroup(h) == GroupDirt) Fixed(tp_.Dirt(variant));
      break;
    default: break;
  }
}

void CellPainter::OnTop(PlayExtra extra, int h, uint8_t variant, int pic) {
  switch (extra) {
    case PlayExtra::Taken:
      if (h == HintDiamondTaken) Shrinking(img::Diamond + 8 * tp_.d.diamond);
      else if (h == HintDirtTaken) Shrinking(tp_.Dirt(variant));
      else if (h == HintBombTaken) Shrinking(img::Bomb);
      break;
    case PlayExtra::ClockUnder:
      if (h == HintClockTaken) Shrinking(img::Clock);
      break;
    // Unlike ClockUnder, this one shrinks the clock whatever the hint says.
    case PlayExtra::ClockTaken:
      Shrinking(img::Clock);
      break;
    case PlayExtra::Boulder:
      // Over the eight frames f_ / 2 runs 0, 0, 1, 1, 2, 2, 3, 3, so rolling right steps forward
      // through four pictures. Rolling left takes the same four backwards, from pic + 3 down to
      // pic.
      if (h == FromLeft) Slid(pic + f_ / 2);            // rolling right
      else if (h == FromRight) Slid(pic + 3 - f_ / 2);  // rolling left
      // The wall drawn over the row above makes it seem to pass through.
      if (h == HintMagicChanged) AtCellAbove(tp_.MagicAnim());
      else if (h == HintThroughSlime) AtCellAbove(tp_.SlimeAnim());
      break;
    case PlayExtra::Diamond:
      if (h == HintMagicChanged || h == HintMagicDiamond) AtCellAbove(tp_.MagicAnim());
      else if (h == HintThroughSlime) AtCellAbove(tp_.SlimeAnim());
      break;
    case PlayExtra::BombThrough:
      if (h == HintBombThroughSlime) AtCellAbove(tp_.SlimeAnim());
      break;
    // Once the curtain is closing he is no longer drawn, and just the cell's own picture remains.
    case PlayExtra::InExit:
      // He entered moving, so this is always a walking row.
      if (g_.caveState != StateClosingCurtain) Slid(DelvinRow(g_.delvinPose) + tp_.anim);
      break;
    default: break;
  }
}

void CellPainter::Draw(int code, int h, uint8_t variant, int left, int top) {
  // The position and slide have to be set before any layer is drawn, since the blit helpers read
  // them from the members.
  left_ = left;
  top_ = top;
  slide_ = SlideOffset(h, f_, zoom_);
  const ElementPictures& e = PicturesOf(static_cast<uint8_t>(code));
  const int pic = Picture(e.play, variant);
  Beneath(e.extra, h, variant, pic);
  // A negative picture number means that the cell has none of its own. The layers beneath and on
  // top are still drawn.
  if (pic >= 0) {
    if (e.slides) Slid(pic);
    else Fixed(pic);
  }
  OnTop(e.extra, h, variant, pic);
}

}  // namespace

void DrawPlayFrame(Surface& s, const Game& g, const ScreenState& st, const Graphics& gr) {
  EnsureSize(s, PlayWidth(st.zoom), PlayHeight(st.zoom));
  s.FillLater(st.whiteFlash ? White : Black);

  CellPainter painter(s, g, st, gr);
  const int w = g.gridWidth, h = g.gridHeight;
  // The product check keeps y * w + x inside the fixed arrays. With unusable dimensions no cell is
  // drawn, but the background and status line still are.
  const bool gridSane = w > 0 && h > 0 && w * h <= GridCells;
  // One row and one column more than the view holds are drawn, because the view may start partway
  // into a cell. With offsetX at -10 the last full column ends 10 pixels short of the right edge,
  // and the extra one fills that gap.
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

  // Coming after the cells, it lies over whatever the top row's pictures push up into the bar.
  DrawStatusLine(s, g, st, gr);
  // Completes the fill begun with FillLater, so it has to follow the last drawing call.
  s.FinishFill();
}

void ShowPlayFrame(Surface& s, const Game& g, ScreenState& st, const Graphics& gr) {
  DrawPlayFrame(s, g, st, gr);
  if (st.whiteFlash && g.subFrame == 4) st.whiteFlash = false;
}

}  // namespace gravlin
