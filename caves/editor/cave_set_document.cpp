#include "caves/editor/cave_set_document.h"

namespace gravlin {

CaveSetDocument::CaveSetDocument(CaveSet& bytes, HighScoreTable& scores, bool& isPresent, int& shownCave,
                                 int& shownLevel, std::string& setTitle)
    : set(bytes), highScores(scores), present(isPresent), cave(shownCave), level(shownLevel), title(setTitle),
      bytes_(bytes) {}

bool CaveSetDocument::Store(const CaveSet& bytes) {
  return Change([&](CaveSet& s) { s = bytes; });
}

void CaveSetDocument::BeginStep() {
  if (depth_++ == 0) before_ = std::make_unique<CaveSet>(bytes_);
}

bool CaveSetDocument::EndStep() {
  if (depth_ == 0 || --depth_ > 0) return false;
  const std::unique_ptr<CaveSet> before = std::move(before_);
  return Record(*before);
}

bool CaveSetDocument::Record(const CaveSet& before) {
  if (before == bytes_) return false;
  history_.Record(before, revision_);
  revision_ = nextRevision_++;
  LoadHighScores(bytes_, highScores);
  return true;
}

bool CaveSetDocument::Travel(bool (UndoHistory::*move)(CaveSet&, uint64_t&)) {
  // Undo or Redo inside an open step (a key pressed while the button paints)
  // moves between whole steps; the open step goes on from where the history
  // leaves the set.
  SplitOpenStep();
  if (!(history_.*move)(bytes_, revision_)) return false;
  if (depth_ > 0) *before_ = bytes_;
  marked_ = false;
  LoadHighScores(bytes_, highScores);
  return true;
}

bool CaveSetDocument::Undo() { return Travel(&UndoHistory::Undo); }

bool CaveSetDocument::Redo() { return Travel(&UndoHistory::Redo); }

void CaveSetDocument::SplitOpenStep() {
  if (depth_ > 0 && Record(*before_)) *before_ = bytes_;
}

bool CaveSetDocument::Modified() const {
  return marked_ || revision_ != savedRevision_ || (depth_ > 0 && *before_ != bytes_);
}

void CaveSetDocument::MarkSaved() {
  // A save inside an open step is a point the history can come back to.
  SplitOpenStep();
  savedRevision_ = revision_;
  marked_ = false;
}

}  // namespace gravlin
