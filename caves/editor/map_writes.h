// The one way the editor's tools, popups and selection commands change the
// map: on the shown level, or, while All levels is on, on the five levels
// of the shown cave together. Either way one undo step.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "caves/editor/cave_set_document.h"
#include "caves/editor/editor_state.h"

namespace gravlin {

// The levels a map change is made on: the shown one, or all five.
std::vector<int> LevelsChanged(const EditorState& ed, ShownSlot at);
// Writes the cells on the levels changed, as one undo step; cells outside
// the cave's area are refused. True when a cell changed.
bool WriteMap(const EditorState& ed, CaveSetDocument& doc, ShownSlot at, std::span<const CellWrite> writes);
// As WriteMap, with each level's writes made from that level (a move
// carries each level's own cells).
bool WriteMapPerLevel(const EditorState& ed, CaveSetDocument& doc, ShownSlot at,
                      const std::function<std::vector<CellWrite>(int level)>& writesOf);

}  // namespace gravlin
