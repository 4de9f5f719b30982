// The popups of a middle click on a cell: the facing of a creature, or the
// state (stationary, falling, glued) of a boulder, diamond, falling wall or
// solid bomb.
#pragma once

#include <cstdint>
#include <optional>

#include "caves/editor/cave_set_document.h"
#include "caves/editor/editor_state.h"

namespace gravlin {

enum class PopupKind { None, Flies, StoneDiamond };
enum class PopupItem { FacingLeft, FacingUp, FacingRight, FacingDown, Stationary, Falling, Glued };

// Which popup a code opens, which of its items is ticked and whether the
// Glued item is shown. x, y: the surface pixel where it opens.
struct PopupRequest {
  PopupKind kind = PopupKind::None;
  std::optional<PopupItem> ticked;
  bool gluedVisible = true;
  int x = 0, y = 0;
};

// The popup for an element code (kind None for codes without one).
PopupRequest PopupFor(uint8_t code);

// The code that choosing item makes of code, or nothing when code is in no
// group of the popups.
std::optional<uint8_t> PopupResult(uint8_t code, PopupItem item);

// The user chose item in the popup of the last middle click: the remembered
// cell of the shown slot takes the matching code of its group (unchanged
// when the remembered code has none) and the set counts as modified. A
// choice after the shown cave or level changed does nothing.
void ChoosePopupItem(EditorState& ed, CaveSetDocument& doc, ShownSlot at, PopupItem item);

}  // namespace gravlin
