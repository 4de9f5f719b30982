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
  if (*before == bytes_) return false;
  history_.Record(*before, revision_);
  revision_ = nextRevision_++;
  LoadHighScores(bytes_, highScores);
  return true;
}

bool CaveSetDocument::Undo() {
  if (!history_.Undo(bytes_, revision_)) return false;
  marked_ = false;
  LoadHighScores(bytes_, highScores);
  return true;
}

bool CaveSetDocument::Redo() {
  if (!history_.Redo(bytes_, revision_)) return false;
  marked_ = false;
  LoadHighScores(bytes_, highScores);
  return true;
}

void CaveSetDocument::MarkSaved() {
  savedRevision_ = revision_;
  marked_ = false;
}

}  // namespace gravlin
