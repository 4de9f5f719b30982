#include "caves/editor/cave_set_document.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "caves/cave_set_file.h"

namespace gravlin {

void CaveSetDocument::NameFile(const std::string& path) {
  fileName_ = path;
  title_ = CaveSetTitleOf(path);
}

bool CaveSetDocument::WriteFile(std::string* error) const {
  if (fileName_.empty()) return false;
  return WriteFileTo(fileName_, error);
}

bool CaveSetDocument::WriteFileTo(const std::string& path, std::string* error) const {
  return WriteCaveSetFile(path, *bytes_, error);
}

bool CaveSetDocument::WriteFile(FileProblem& problem) const {
  if (fileName_.empty()) return false;
  return WriteFileTo(fileName_, problem);
}

bool CaveSetDocument::WriteFileTo(const std::string& path, FileProblem& problem) const {
  return WriteCaveSetFile(path, *bytes_, problem);
}

bool CaveSetDocument::WriteCopy(const std::string& path) {
  if (!WriteCaveSetFile(path, *bytes_)) return false;
  copyEdits_ = edits_;
  return true;
}

bool CaveSetDocument::Store(const CaveSet& bytes) {
  return Change([&](CaveSet& s) { s = bytes; });
}

bool CaveSetDocument::WriteCells(int cave, int level, std::span<const CellWrite> writes) {
  BeginStep();
  bool changed = false;
  for (const CellWrite& w : writes) {
    // The one check for every tool, popup and paste: the bytes beside an
    // intermission's cells hold demos and high scores.
    if (!CellInCave(cave, w.x, w.y)) continue;
    uint8_t& b = (*bytes_)[CellIndex(w.x, cave, level, w.y)];
    if (b == w.code) continue;
    b = w.code;
    changed = true;
  }
  if (changed) NoteWrite();
  return EndStep() || (changed && depth_ > 0);
}

void CaveSetDocument::BeginStep() {
  if (depth_++ == 0) {
    before_ = std::make_unique<CaveSet>(*bytes_);
    openChanged_ = false;
  }
}

bool CaveSetDocument::EndStep() {
  if (depth_ == 0 || --depth_ > 0) return false;
  const std::unique_ptr<CaveSet> before = std::move(before_);
  const bool written = openChanged_;
  openChanged_ = false;
  // A step nothing wrote into needs no comparison.
  return written && Record(*before);
}

void CaveSetDocument::NoteWrite() {
  ++edits_;
  if (depth_ > 0) openChanged_ = true;
}

void CaveSetDocument::NoteGameWrite(bool changed) {
  if (!changed) return;
  NoteWrite();
}

void CaveSetDocument::StoreContinuePoint(const ContinuePoint& p) { NoteGameWrite(WriteContinuePoint(*bytes_, p)); }

void CaveSetDocument::StoreBestScore(int32_t score) { NoteGameWrite(WriteBestScore(*bytes_, score)); }

void CaveSetDocument::StoreHighScores(const HighScoreTable& table) {
  const CaveSet before = *bytes_;
  gravlin::StoreHighScores(table, *bytes_);
  highScores_ = table;
  NoteGameWrite(before != *bytes_);
}

void CaveSetDocument::StoreDemo(int demoCave, const DemoRecord& demo) {
  NoteGameWrite(WriteDemo(*bytes_, demoCave, demo));
}

void CaveSetDocument::Replaced() {
  ++edits_;
  LoadHighScores(*bytes_, highScores_);
  history_.Clear();
  before_.reset();
  depth_ = 0;
  openChanged_ = false;
  MarkSaved();
}

bool CaveSetDocument::Record(const CaveSet& before) {
  if (before == *bytes_) return false;
  history_.Record(before, revision_);
  revision_ = nextRevision_++;
  LoadHighScores(*bytes_, highScores_);
  return true;
}

bool CaveSetDocument::Travel(bool (UndoHistory::*move)(CaveSet&, uint64_t&)) {
  // Undo or Redo inside an open step (a key pressed while the button paints)
  // moves between whole steps; the open step goes on from where the history
  // leaves the set.
  SplitOpenStep();
  if (!(history_.*move)(*bytes_, revision_)) return false;
  ++edits_;
  if (depth_ > 0) {
    *before_ = *bytes_;
    openChanged_ = false;
  }
  marked_ = false;
  LoadHighScores(*bytes_, highScores_);
  return true;
}

bool CaveSetDocument::Undo() { return Travel(&UndoHistory::Undo); }

bool CaveSetDocument::Redo() { return Travel(&UndoHistory::Redo); }

void CaveSetDocument::SplitOpenStep() {
  if (depth_ == 0 || !openChanged_) return;
  if (Record(*before_)) *before_ = *bytes_;
  openChanged_ = false;
}

bool CaveSetDocument::Modified() const {
  return marked_ || savedRevision_ != revision_ || (depth_ > 0 && openChanged_ && *before_ != *bytes_);
}

void CaveSetDocument::MarkUnsaved() {
  SplitOpenStep();
  savedRevision_.reset();
}

void CaveSetDocument::MarkSaved() {
  // A save inside an open step is a point the history can come back to.
  SplitOpenStep();
  savedRevision_ = revision_;
  marked_ = false;
}

std::string OpenFailureText(const std::string& path, OpenOutcome why) {
  return LoadFailureText(path, why == OpenOutcome::ReadFailed ? LoadResult::ReadError : LoadResult::Rejected);
}

FileProblem OpenFailure(const std::string& path) { return LoadFailure(path); }

OpenOutcome OpenCaveSet(CaveSetDocument& doc, const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(path, ec)) return OpenOutcome::Missing;
  if (!fs::is_regular_file(path, ec) || !std::ifstream(path, std::ios::binary)) return OpenOutcome::Unreadable;
  if (!CaveSetSizeCheck(path)) return OpenOutcome::WrongSize;
  // Read aside first, so that a file that fails leaves the set and its edits alone.
  auto image = std::make_unique<CaveSet>();
  switch (LoadCaveSet(path, *image)) {
    case LoadResult::Loaded: break;
    case LoadResult::Rejected: return OpenOutcome::WrongSize;
    case LoadResult::ReadError: return OpenOutcome::ReadFailed;
  }
  doc.Replace([&](CaveSet& set) { set = *image; });
  doc.NameFile(path);
  doc.SetPresent(true);
  return OpenOutcome::Opened;
}

}  // namespace gravlin
