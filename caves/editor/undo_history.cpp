/*
 * Moves whole-set snapshots between two stacks, one for Undo and one for Redo, with the caller's
 * set as the state between them.
 */
#include "caves/editor/undo_history.h"

namespace gravlin {

void UndoHistory::Record(const CaveSet& before, uint64_t revision) {
  undo_.push_back({before, revision});
  if (undo_.size() > Capacity) undo_.pop_front();
  redo_.clear();
}

bool UndoHistory::Undo(CaveSet& set, uint64_t& revision) {
  if (undo_.empty()) return false;
  redo_.push_back({set, revision});
  set = undo_.back().set;
  revision = undo_.back().revision;
  undo_.pop_back();
  return true;
}

bool UndoHistory::Redo(CaveSet& set, uint64_t& revision) {
  if (redo_.empty()) return false;
  // Capacity needs no check here: redo_ holds only steps that Undo took off undo_, and Record
  // empties it.
  undo_.push_back({set, revision});
  set = redo_.back().set;
  revision = redo_.back().revision;
  redo_.pop_back();
  return true;
}

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

}  // namespace gravlin
