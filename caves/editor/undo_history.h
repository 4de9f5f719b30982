// Undo and redo of changes to the cave set: one snapshot of the whole set
// per step, with the revision it had, at most Capacity steps back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/cave_set.h"

namespace gravlin {

class UndoHistory {
 public:
  static constexpr size_t Capacity = 100;

  // The set as it stood just before a change, and its revision: one step to
  // undo. Forgets what could be redone, and the oldest step beyond Capacity.
  void Record(const CaveSet& before, uint64_t revision);
  // Puts the set back to the last recorded step, swapping revision with the
  // step's; false when there is none.
  bool Undo(CaveSet& set, uint64_t& revision);
  // Takes back the last Undo; false when there is nothing to redo.
  bool Redo(CaveSet& set, uint64_t& revision);
  void Clear();
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }

 private:
  struct Step {
    CaveSet set;
    uint64_t revision;
  };
  std::deque<Step> undo_;
  std::deque<Step> redo_;
};

}  // namespace gravlin
