// Undo and redo of changes to the cave set: one snapshot of the whole set
// per step, at most Capacity steps back.
#pragma once

#include <cstddef>
#include <deque>

#include "engine/cave_set.h"

namespace gravlin {

class UndoHistory {
 public:
  static constexpr size_t Capacity = 100;

  // The set as it stands just before a change: one step to undo. Forgets
  // what could be redone, and the oldest step beyond Capacity.
  void Record(const CaveSet& before);
  // Puts the set back to the last recorded step; false when there is none.
  bool Undo(CaveSet& set);
  // Takes back the last Undo; false when there is nothing to redo.
  bool Redo(CaveSet& set);
  void Clear();
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }

 private:
  std::deque<CaveSet> undo_;
  std::deque<CaveSet> redo_;
};

}  // namespace gravlin

#include <memory>

namespace gravlin {

// Runs change on set; when it altered the set, the set as it was before
// becomes one step of history.
template <class Change>
bool ChangeWithUndo(UndoHistory& history, CaveSet& set, Change&& change) {
  const auto before = std::make_unique<CaveSet>(set);
  change();
  if (*before == set) return false;
  history.Record(*before);
  return true;
}

}  // namespace gravlin
