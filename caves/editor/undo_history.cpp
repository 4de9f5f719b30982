#include "caves/editor/undo_history.h"

namespace gravlin {

void UndoHistory::Record(const CaveSet& before) {
  undo_.push_back(before);
  if (undo_.size() > Capacity) undo_.pop_front();
  redo_.clear();
}

bool UndoHistory::Undo(CaveSet& set) {
  if (undo_.empty()) return false;
  redo_.push_back(set);
  set = undo_.back();
  undo_.pop_back();
  return true;
}

bool UndoHistory::Redo(CaveSet& set) {
  if (redo_.empty()) return false;
  undo_.push_back(set);
  set = redo_.back();
  redo_.pop_back();
  return true;
}

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

}  // namespace gravlin
