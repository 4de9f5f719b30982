#include "shell/editor_frame.h"

#include <algorithm>

#include "caves/editor/draw_tools.h"
#include "engine/elements.h"
#include "shell/editor_marks.h"
#include "shell/element_pictures.h"
#include "shell/play_frame.h"
#include "shell/tile_pictures.h"
#include "shell/title_frame.h"

namespace gravlin {

namespace {

struct CellLook {
  int picture = -1;  // tile pack, -1 for none
  int marker = -1;   // font pack, -1 for none
  int corner = -1;   // tile pack, drawn small in the bottom-right corner; -1 for none
  bool alternative = false;  // an alternative creature: its sign in the bottom-left corner
};

bool IsAlternativeCreature(uint8_t code) {
  return (code >= AltFireflyLeft && code <= AltFireflyDown) || (code >= AltButterflyDown && code <= AltButterflyRight);
}

CellLook EditorCellLook(const TilePictures& tp, uint8_t code, uint8_t variant) {
  const ElementPictures& e = PicturesOf(code);
  CellLook look{PictureOf(e.editor, tp, variant), e.mark};
  // The InBox's Delvin would pass for the Dummy: its door sits in the corner.
  if (code == InBox) look.corner = tp.Exit();
  // Drawn as the other kind, still: the sign tells them from the real ones.
  look.alternative = IsAlternativeCreature(code);
  return look;
}

// A palette slot: its element's cell look with the variant 0, as the
// table's row says it is pictured.
CellLook SlotPicture(const TilePictures& tp, const PaletteEntry& slot) {
  CellLook look = EditorCellLook(tp, slot.element, 0);
  switch (slot.look) {
    case SlotLook::Cell: break;
    case SlotLook::WithoutFacing: look.marker = -1; break;
    case SlotLook::DoorWithDelvin: look = {tp.Exit(), -1, PictureOf(Look::DelvinTapping, tp, 0)}; break;
  }
  return look;
}

constexpr uint32_t AreaEdge = 0xFFD800;
constexpr uint32_t SelectionEdge = 0x00E0FF;
constexpr uint32_t GridLine = 0x383838;

// The marks of a picture at (left, top) of c x c pixels: the marker in the
// top-right quarter so the object under it stays recognisable, the
// alternative sign in the bottom-left one.
void DrawMarks(Surface& s, const CellLook& look, int left, int top, int c) {
  DrawEditorMark(s, MarkOfMarker(look.marker), left + c / 2, top, c / 2);
  if (look.alternative) DrawEditorMark(s, EditorMark::Alternative, left, top + c / 2 + c / 8, c * 3 / 8);
}

// A cell of the view at cells of c pixels: its picture, its marks, and a
// corner picture small in the bottom-right.
void DrawCell(Surface& s, const Graphics& gr, const CellLook& look, int x, int y, int c) {
  if (look.picture >= 0) StretchBlit(s, gr.images, look.picture, c * x, c * y, c, c);
  DrawMarks(s, look, c * x, c * y, c);
  // The corner stays clear of the cell's centre, which shows the element.
  const int corner = c / 2 - 1;
  if (look.corner >= 0) StretchBlit(s, gr.images, look.corner, c * x + c - corner, c * y + c - corner, corner, corner);
}

// A font-pack picture at `zoom` times its size.
void ZoomedBlit(Surface& s, const PictureList& list, int index, int x, int y, int zoom) {
  const PreparedPicture* p = list.Get(index);
  if (!p) return;
  if (zoom == 1) Blit(s, list, index, x, y);
  else StretchBlit(s, list, index, x, y, zoom * p->picture.width, zoom * p->picture.height);
}

void FillRect(Surface& s, int x, int y, int w, int h, uint32_t color) {
  // Clipped to the surface on all sides: x = -5 with w = 10 paints columns 0 to 4.
  for (int py = std::max(y, 0); py < std::min(y + h, s.height); ++py)
    for (int px = std::max(x, 0); px < std::min(x + w, s.width); ++px)
      s.pixels[static_cast<size_t>(py * s.width + px)] = color;
}

}  // namespace

void DrawEditorFrame(Surface& s, const Game& g, const EditorState& ev, const Graphics& gr) {
  const int zoom = EditorZoom(ev);
  EnsureSize(s, EditorWidth * zoom, EditorHeight * zoom);
  s.Fill(Black);

  const int cave = g.currentCave, level = g.currentLevel;
  if (cave < 0 || cave >= CaveCount || level < 0 || level >= LevelCount) return;
  const TilePictures tp(MakeDesigns(ev.graphics), g.subFrame, g.halfToggle);
  const int c = EditorCell * zoom;

  for (int y = 0; y < FullCaveHeight; ++y)
    for (int x = 0; x < FullCaveWidth; ++x) {
      CellLook look;
      // Outside an intermission's 20 x 12 the bytes hold demos and high scores.
      if (!CellInCave(cave, x, y)) look = {tp.Steel()};
      else look = EditorCellLook(tp, g.Set()[CellIndex(x, cave, level, y)], g.variant[static_cast<size_t>(x + FullCaveWidth * y)]);
      DrawCell(s, gr, look, x, y, c);
    }
  // The grid: a faint line left of and above every cell but the first.
  if (ev.grid) {
    for (int x = 1; x < FullCaveWidth; ++x) FillRect(s, c * x, 0, 1, c * FullCaveHeight, GridLine);
    for (int y = 1; y < FullCaveHeight; ++y) FillRect(s, 0, c * y, c * FullCaveWidth, 1, GridLine);
  }
  // An intermission's editable area ends at a bright line.
  if (IsIntermissionCave(cave)) {
    const int w = CaveWidth(cave) * c, h = CaveHeight(cave) * c;
    FillRect(s, w, 0, 2 * zoom, h + 2 * zoom, AreaEdge);
    FillRect(s, 0, h, w + 2 * zoom, 2 * zoom, AreaEdge);
  }

  const int sel = ev.selection >= 0 && ev.selection < PaletteSlots ? ev.selection : -1;
  if (sel >= 0) ZoomedBlit(s, gr.fonts, fnt::PaletteFrame, zoom * ThePalette.FrameX(sel), zoom * ThePalette.top, zoom);

  // Each slot's picture fills its cell-sized square, marks included.
  for (int i = 0; i < PaletteSlots; ++i) {
    const CellLook look = SlotPicture(tp, PaletteTable[static_cast<size_t>(i)]);
    const int x = zoom * ThePalette.PictureX(i), y = zoom * ThePalette.PictureY(), half = c / 2;
    if (look.picture >= 0) StretchBlit(s, gr.images, look.picture, x, y, c, c);
    DrawMarks(s, look, x, y, c);
    if (look.corner >= 0) StretchBlit(s, gr.images, look.corner, x + half, y + half, half, half);
  }

  // The rectangle being dragged out with the right button, filled with the brush.
  const auto brush = BrushCode(ev);
  if (brush && ev.startX < ev.cornerX && ev.startY < ev.cornerY) {
    const CellLook look = EditorCellLook(tp, *brush, 0);
    const int x1 = std::max(ev.startX, 0), y1 = std::max(ev.startY, 0);
    const int x2 = std::min(ev.cornerX, FullCaveWidth - 1), y2 = std::min(ev.cornerY, FullCaveHeight - 1);
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        if (look.picture >= 0) DrawCell(s, gr, look, x, y, c);
        else ZoomedBlit(s, gr.fonts, fnt::MarkEmptyFill, c * x, c * y, zoom);
      }
  }

  // The line or rectangle being dragged with the left button, or a waiting paste.
  for (const CellWrite& w : ToolPreview(ev, cave)) {
    const CellLook look = EditorCellLook(tp, w.code, 0);
    if (look.picture >= 0) DrawCell(s, gr, look, w.x, w.y, c);
    else FillRect(s, c * w.x, c * w.y, c, c, Black);
    ZoomedBlit(s, gr.fonts, fnt::MarkEmptyFill, c * w.x, c * w.y, zoom);
  }
  // The selection: a thin frame around its cells.
  if (const auto r = SelectionRect(ev, cave, level)) {
    const int left = c * r->from.x, top = c * r->from.y;
    const int w = c * (r->to.x - r->from.x + 1), h = c * (r->to.y - r->from.y + 1);
    FillRect(s, left, top, w, zoom, SelectionEdge);
    FillRect(s, left, top + h - zoom, w, zoom, SelectionEdge);
    FillRect(s, left, top, zoom, h, SelectionEdge);
    FillRect(s, left + w - zoom, top, zoom, h, SelectionEdge);
  }
}

void ShowEditorFrame(Surface& s, Game& g, const EditorState& ev, const Graphics& gr) {
  AdvanceAnimation(g);
  DrawEditorFrame(s, g, ev, gr);
}

}  // namespace gravlin
