/*
 * Holds the cave set in memory and decides what counts as an undo step, as unsaved work and as a
 * record the game still owes the file. Edits run between BeginStep and EndStep, which compare the
 * set with a snapshot and hand the old bytes to the history under a revision number. Modified
 * mainly compares the current revision with the saved one. Game writes outside a step leave the
 * revision alone and are noted in stored_, which WriteGameRecords later merges into the file as it
 * stands on disk. Replace starts over with a clean history, and OpenCaveSet builds on it.
 */
#include "caves/editor/cave_set_document.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "caves/cave_set_file.h"

namespace gravlin {

void CaveSetDocument::NameFile(const std::string& path) {
  fileName_ = path;
  title_ = CaveSetTitleOf(path);
}

void CaveSetDocument::ForgetFile() {
  fileName_.clear();
  tail_.clear();
  fileImage_.clear();
  stored_ = {};
  fileLeft_ = false;
}

// Splits the image at CaveSetSize, and FileImage joins the two parts again. The std::min gives a
// shorter image an empty tail instead of an iterator past its end. Clearing stored_ says that no
// game record is waiting to be written.
void CaveSetDocument::KnowFile(const std::vector<uint8_t>& image) {
  fileImage_ = image;
  tail_.assign(image.begin() + static_cast<std::ptrdiff_t>(std::min(image.size(), CaveSetSize)), image.end());
  stored_ = {};
  fileLeft_ = false;
}

std::vector<uint8_t> CaveSetDocument::FileImage() const {
  std::vector<uint8_t> image(bytes_->begin(), bytes_->end());
  image.insert(image.end(), tail_.begin(), tail_.end());
  return image;
}

bool CaveSetDocument::WriteFile(std::string* error) {
  if (fileName_.empty()) return false;
  return WriteFileTo(fileName_, error);
}

bool CaveSetDocument::WriteFileTo(const std::string& path, std::string* error) {
  FileProblem problem;
  if (WriteFileTo(path, problem)) return true;
  if (error) *error = FileFailure(problem);
  return false;
}

RecordsWrite CaveSetDocument::WriteGameRecords(std::string* error) {
  FileProblem problem;
  const RecordsWrite written = WriteGameRecords(problem);
  // A document without a file fails before problem is filled, so its path is empty and the
  // caller's error text stays untouched.
  if (written != RecordsWrite::Written && error && !problem.path.empty()) *error = FileFailure(problem);
  return written;
}

bool CaveSetDocument::WriteFile(FileProblem& problem) {
  if (fileName_.empty()) return false;
  return WriteFileTo(fileName_, problem);
}

bool CaveSetDocument::WriteFileTo(const std::string& path, FileProblem& problem) {
  const std::vector<uint8_t> image = FileImage();
  // KnowFile runs for whatever path was written, so a Save as must follow with NameFile; otherwise
  // later comparisons would set the new file's image against the old name.
  if (!WriteCaveSetFile(path, image, problem)) return false;
  // A whole write holds the game's records too.
  KnowFile(image);
  return true;
}

RecordsWrite CaveSetDocument::WriteGameRecords(FileProblem& problem) {
  if (fileName_.empty()) return RecordsWrite::Failed;
  std::vector<uint8_t> disk;
  switch (ReadCaveSetImage(fileName_, disk)) {
    case LoadResult::Loaded: break;
    case LoadResult::Rejected:
      problem = LoadFailure(fileName_);
      fileLeft_ = true;
      return RecordsWrite::LeftAlone;
    // A read error says nothing about whether the file is still a cave set, so fileLeft_ keeps its
    // value here.
    case LoadResult::ReadError:
      problem = LoadFailure(fileName_);
      return RecordsWrite::Failed;
  }
  fileLeft_ = false;
  const bool changed = disk != fileImage_;
  CaveSet merged = CaveSetOfImage(disk);
  // The last known image is the base of the merge. Without one, the file just read stands in for
  // it.
  const CaveSet known = fileImage_.empty() ? merged : CaveSetOfImage(fileImage_);
  MergeGameRecords(*bytes_, known, stored_, merged);
  std::vector<uint8_t> image(merged.begin(), merged.end());
  image.insert(image.end(), disk.begin() + static_cast<std::ptrdiff_t>(CaveSetSize), disk.end());
  if (!WriteCaveSetFile(fileName_, image, problem)) return RecordsWrite::Failed;
  // Records stored outside a step change no revision, so they alone don't keep the file's caves
  // from being taken over.
  if (changed && !Modified()) {
    // The file's caves are played from the next set-up on.
    Replace([&](CaveSet& set) { set = merged; });
    // Has to follow Replace: it also takes over the new tail and clears stored_, whose records are
    // now in both the set and the file.
    KnowFile(image);
  } else {
    // Unsaved work stays as it is; its records are in the file now.
    fileImage_ = image;
    stored_ = {};
  }
  return RecordsWrite::Written;
}

bool CaveSetDocument::FileChangedOnDisk() const {
  // Without a known image there is nothing to compare with, so no change is reported.
  if (fileName_.empty() || fileImage_.empty()) return false;
  std::vector<uint8_t> disk;
  // A file gone or no longer a set has changed too.
  if (ReadCaveSetImage(fileName_, disk) != LoadResult::Loaded) return true;
  return disk != fileImage_;
}

bool CaveSetDocument::WriteCopy(const std::string& path) {
  if (!WriteCaveSetFile(path, FileImage())) return false;
  // Remembers the write count, not the bytes; the next counted write makes CopyCurrent false.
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
    // CellIndex takes x, cave, level, y in that order, with y last.
    uint8_t& b = (*bytes_)[CellIndex(w.x, cave, level, w.y)];
    if (b == w.code) continue;
    b = w.code;
    changed = true;
  }
  if (changed) NoteWrite();
  // EndStep is false for an inner pair, so a write inside a painting stroke reports its own
  // change: depth_ goes from 2 to 1, and changed decides.
  return EndStep() || (changed && depth_ > 0);
}

void CaveSetDocument::BeginStep() {
  if (depth_++ == 0) {
    // Only the outermost pair takes the snapshot, so nested steps share one starting point.
    before_ = std::make_unique<CaveSet>(*bytes_);
    openChanged_ = false;
  }
}

bool CaveSetDocument::EndStep() {
  // Replaced sets depth_ to 0 even while a step is open. The EndStep still to come then ends here
  // and records nothing.
  if (depth_ == 0 || --depth_ > 0) return false;
  const std::unique_ptr<CaveSet> before = std::move(before_);
  const bool written = openChanged_;
  openChanged_ = false;
  // A step nothing wrote into needs no comparison.
  return written && Record(*before);
}

void CaveSetDocument::NoteWrite() {
  // Counts writes that may have left the bytes equal, since Change calls this without comparing.
  // Equal counts mean equal bytes, but different counts don't prove a difference.
  ++edits_;
  if (depth_ > 0) openChanged_ = true;
}

void CaveSetDocument::NoteGameWrite(bool changed, bool GameRecords::*record) {
  // Inside a step (a test play) the write is an edit, saved with the set.
  if (depth_ == 0) stored_.*record = true;
  if (changed) NoteWrite();
}

void CaveSetDocument::StoreContinuePoint(const ContinuePoint& p) {
  NoteGameWrite(WriteContinuePoint(*bytes_, p), &GameRecords::continuePoint);
}

void CaveSetDocument::StoreBestScore(int32_t score) {
  NoteGameWrite(WriteBestScore(*bytes_, score), &GameRecords::bestScore);
}

void CaveSetDocument::StoreHighScores(const HighScoreTable& table) {
  const CaveSet before = *bytes_;
  // Qualified because the member of the same name would otherwise hide the free function.
  gravlin::StoreHighScores(table, *bytes_);
  highScores_ = table;
  NoteGameWrite(before != *bytes_, &GameRecords::highScores);
}

void CaveSetDocument::StoreDemo(int demoCave, const DemoRecord& demo) {
  // The range check keeps a cave number outside 0 to CaveCount - 1 from being used as an index
  // into the demos.
  if (depth_ == 0 && demoCave >= 0 && demoCave < CaveCount) stored_.demos.set(static_cast<size_t>(demoCave));
  if (WriteDemo(*bytes_, demoCave, demo)) NoteWrite();
}

void CaveSetDocument::Replaced() {
  ++edits_;
  LoadHighScores(*bytes_, highScores_);
  history_.Clear();
  // The step state must be cleared before MarkSaved, whose SplitOpenStep would otherwise use the
  // before_ just released.
  before_.reset();
  depth_ = 0;
  openChanged_ = false;
  MarkSaved();
}

bool CaveSetDocument::Record(const CaveSet& before) {
  if (before == *bytes_) return false;
  history_.Record(before, revision_);
  // Numbers are not reused, so a new branch can't pass for the saved state. Save at revision 1,
  // undo to 0, then edit: the set becomes 2, not 1, and counts as modified.
  revision_ = nextRevision_++;
  LoadHighScores(*bytes_, highScores_);
  return true;
}

bool CaveSetDocument::Travel(bool (UndoHistory::*move)(CaveSet&, uint64_t&)) {
  // Undo or Redo inside an open step (a key pressed while the button paints)
  // moves between whole steps; the open step goes on from where the history
  // leaves the set.
  SplitOpenStep();
  // A failed move returns before anything else changes, though SplitOpenStep may already have
  // turned the open work into a step.
  if (!(history_.*move)(*bytes_, revision_)) return false;
  ++edits_;
  if (depth_ > 0) {
    *before_ = *bytes_;
    openChanged_ = false;
  }
  // Drops a MarkModified, so that the revision alone decides whether the set has returned to its
  // saved state.
  marked_ = false;
  LoadHighScores(*bytes_, highScores_);
  return true;
}

bool CaveSetDocument::Undo() { return Travel(&UndoHistory::Undo); }

bool CaveSetDocument::Redo() { return Travel(&UndoHistory::Redo); }

void CaveSetDocument::SplitOpenStep() {
  if (depth_ == 0 || !openChanged_) return;
  // When Record finds no difference, before_ already equals the set and needs no copy.
  if (Record(*before_)) *before_ = *bytes_;
  openChanged_ = false;
}

bool CaveSetDocument::Modified() const {
  // An empty savedRevision_ differs from every revision, which is how MarkUnsaved works. The
  // comparison of whole sets comes last and runs only when an open step has been written into.
  return marked_ || savedRevision_ != revision_ || (depth_ > 0 && openChanged_ && *before_ != *bytes_);
}

void CaveSetDocument::MarkUnsaved() {
  // Closes off the open work first, so it gets a revision of its own in the history.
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
  // With ec given, a failed query returns false instead of throwing, so a path that can't be
  // examined counts as Missing.
  if (!fs::exists(path, ec)) return OpenOutcome::Missing;
  if (!fs::is_regular_file(path, ec) || !std::ifstream(path, std::ios::binary)) return OpenOutcome::Unreadable;
  if (!CaveSetSizeCheck(path)) return OpenOutcome::WrongSize;
  // Read aside first, so that a file that fails leaves the set and its edits alone.
  std::vector<uint8_t> image;
  switch (ReadCaveSetImage(path, image)) {
    case LoadResult::Loaded: break;
    case LoadResult::Rejected: return OpenOutcome::WrongSize;
    case LoadResult::ReadError: return OpenOutcome::ReadFailed;
  }
  const auto set = std::make_unique<CaveSet>(CaveSetOfImage(image));
  // Replace comes first because it clears the history and marks the set saved; KnowFile then drops
  // records still noted for the previous file, which would otherwise be merged into this one.
  doc.Replace([&](CaveSet& bytes) { bytes = *set; });
  doc.NameFile(path);
  doc.KnowFile(image);
  doc.SetPresent(true);
  return OpenOutcome::Opened;
}

}  // namespace gravlin
