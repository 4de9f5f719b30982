#include "caves/editor/editor_popup.h"

#include <array>

#include "caves/editor/map_writes.h"
#include "engine/elements.h"

namespace gravlin {

namespace {

// Each group lists its codes in item order: the four facings (left, up,
// right, down) or the three states (stationary, falling, glued; 0 where a
// group has no glued form).
struct Group {
  PopupKind kind;
  std::array<uint8_t, 4> codes;
};

// The position in a row is the item's offset in PopupItem, from FacingLeft for Flies and from
// Stationary for StoneDiamond, so reordering either one alone changes what an item writes.
constexpr Group kGroups[] = {
    {PopupKind::Flies, {FireflyLeft, FireflyUp, FireflyRight, FireflyDown}},
    {PopupKind::Flies, {ButterflyLeft, ButterflyUp, ButterflyRight, ButterflyDown}},
    {PopupKind::Flies, {AltFireflyLeft, AltFireflyUp, AltFireflyRight, AltFireflyDown}},
    {PopupKind::Flies, {AltButterflyLeft, AltButterflyUp, AltButterflyRight, AltButterflyDown}},
    {PopupKind::StoneDiamond, {BoulderStationary, BoulderFalling, BoulderGlued, 0}},
    {PopupKind::StoneDiamond, {DiamondStationary, DiamondFalling, DiamondGlued, 0}},
    {PopupKind::StoneDiamond, {WallFalling, WallFallingFalling, 0, 0}},
    {PopupKind::StoneDiamond, {BombSolid, BombFalling, BombGlued, 0}},
};

struct Place {
  const Group* group = nullptr;
  int index = 0;
};

Place Find(uint8_t code) {
  // Code 0 is ruled out because 0 fills the empty places and would match the first of them.
  for (const Group& g : kGroups)
    for (int i = 0; i < 4; ++i)
      if (g.codes[static_cast<size_t>(i)] == code && code != 0) return {&g, i};
  return {};
}

// The item's position within its popup's groups, or -1 for an item the popup lacks.
int ItemIndex(PopupKind kind, PopupItem item) {
  const int n = static_cast<int>(item);
  if (kind == PopupKind::Flies) return n <= static_cast<int>(PopupItem::FacingDown) ? n : -1;
  return n >= static_cast<int>(PopupItem::Stationary) ? n - static_cast<int>(PopupItem::Stationary) : -1;
}

}  // namespace

PopupRequest PopupFor(uint8_t code) {
  PopupRequest r;
  const Place p = Find(code);
  if (!p.group) return r;
  r.kind = p.group->kind;
  const int first = r.kind == PopupKind::Flies ? 0 : static_cast<int>(PopupItem::Stationary);
  // BoulderFalling sits at index 1, so 4 + 1 = 5 ticks Falling.
  r.ticked = static_cast<PopupItem>(first + p.index);
  r.gluedVisible = r.kind == PopupKind::Flies || p.group->codes[2] != 0;
  return r;
}

std::optional<uint8_t> PopupResult(uint8_t code, PopupItem item) {
  const Place p = Find(code);
  if (!p.group) return std::nullopt;
  const int i = ItemIndex(p.group->kind, item);
  // Glued on WallFalling finds index 2 with code 0, so there is no result and the cell keeps its
  // code.
  if (i < 0 || p.group->codes[static_cast<size_t>(i)] == 0) return std::nullopt;
  return p.group->codes[static_cast<size_t>(i)];
}

void ChoosePopupItem(EditorState& ed, CaveSetDocument& doc, ShownSlot at, PopupItem item) {
  // A choice made after the editor moved to another cave or level has no
  // cell on screen any more: the remembered one is another cave's byte.
  if (ed.popupCave != at.cave || ed.popupLevel != at.level) return;
  doc.MarkModified();
  const auto code = PopupResult(ed.popupCode, item);
  if (!code) return;
  const CellWrite w{ed.popupX, ed.popupY, *code};
  WriteMap(ed, doc, at, {&w, 1});
}

}  // namespace gravlin
