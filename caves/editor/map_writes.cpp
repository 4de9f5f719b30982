/*
 * Applies cell writes to the shown cave, on its shown level or on all levels, as one undo step;
 * WriteMap repeats one list, WriteMapPerLevel asks for a list per level.
 */
#include "caves/editor/map_writes.h"

namespace gravlin {

std::vector<int> LevelsChanged(const EditorState& ed, ShownSlot at) {
  if (!ed.allLevels) return {at.level};
  std::vector<int> levels;
  for (int l = 0; l < LevelCount; ++l) levels.push_back(l);
  return levels;
}

bool WriteMap(const EditorState& ed, CaveSetDocument& doc, ShownSlot at, std::span<const CellWrite> writes) {
  return WriteMapPerLevel(ed, doc, at, [&](int) { return std::vector<CellWrite>(writes.begin(), writes.end()); });
}

bool WriteMapPerLevel(const EditorState& ed, CaveSetDocument& doc, ShownSlot at,
                      const std::function<std::vector<CellWrite>(int level)>& writesOf) {
  doc.BeginStep();
  bool changed = false;
  for (const int level : LevelsChanged(ed, at)) {
    const std::vector<CellWrite> writes = writesOf(level);
    if (doc.WriteCells(at.cave, level, writes)) changed = true;
  }
  // EndStep must stay left of ||: after a true changed it would be skipped and the step left open.
  return doc.EndStep() || changed;
}

}  // namespace gravlin
