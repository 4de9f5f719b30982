// The cave set, with its file name, high-score table, modified state and
// undo history. It lives as long as the program and is the one door to the
// set: the editor changes it through Change, Store and WriteCells (Change
// and Store make one undo step, BeginStep..EndStep joins everything
// between into one), the game writes its continue point, best score, high
// scores and recorded demos through the CaveSetStore calls, and the file
// and the recovery copy are written through it. Everyone else gets a read
// view.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/file_failure.h"
#include "caves/editor/shown_slot.h"
#include "caves/editor/undo_history.h"
#include "engine/cave_set.h"
#include "engine/cave_set_store.h"
#include "engine/game_records.h"
#include "engine/high_scores.h"

namespace gravlin {

// How a write of the game's records went.
enum class RecordsWrite {
  Written,    // the records are in the file
  Failed,     // the file could not take them (or the set has none)
  LeftAlone,  // the file is gone or no longer a cave set: nothing written
};

// One cell of the shown cave and level to be given a code.
struct CellWrite {
  int x = 0, y = 0;
  uint8_t code = 0;
  bool operator==(const CellWrite&) const = default;
};

class CaveSetDocument final : public CaveSetStore {
 public:
  // A zeroed set without a file, not present.
  CaveSetDocument() = default;
  CaveSetDocument(const CaveSetDocument&) = delete;
  CaveSetDocument& operator=(const CaveSetDocument&) = delete;

  // The bytes and the high-score table loaded from them.
  const CaveSet& Set() const override { return *bytes_; }
  const HighScoreTable& HighScores() const override { return highScores_; }

  // CaveSetPresent: a set was loaded or made.
  bool Present() const override { return present_; }
  void SetPresent(bool present) { present_ = present; }
  // CaveSetTitle: the file name without its last four characters.
  const std::string& Title() const override { return title_; }
  void ClearTitle() { title_.clear(); }
  std::string levelsFolder;  // where the file dialogs open

  // CaveSetFileName: empty while never saved or loaded.
  const std::string& FileName() const { return fileName_; }
  bool HasFile() const { return !fileName_.empty(); }
  // The set is now path's file (a load, Save as): its name and title.
  void NameFile(const std::string& path);
  // The set has no file any more (nor the bytes its file held past the
  // set); the title stays.
  void ForgetFile();
  // The file was just read and held image (the bytes past the set included,
  // which are written back with it).
  void KnowFile(const std::vector<uint8_t>& image);
  // The bytes of a file of the set: the set and the bytes past it.
  std::vector<uint8_t> FileImage() const;

  // Writes the set to its file; false when it has none or the write failed
  // (error, when given, says why).
  bool WriteFile(std::string* error = nullptr);
  // Writes the set to path (Save as before the name is taken).
  bool WriteFileTo(const std::string& path, std::string* error = nullptr);
  // The game's own write: only the records the game stored go into the file
  // as it is now. A file changed since it was last read or written is read
  // again and its bytes kept; unless the set holds unsaved changes it
  // becomes the set, so that the next set-up plays its caves. A file that
  // is gone or no longer a cave set is left alone. error says why on any
  // outcome but Written.
  RecordsWrite WriteGameRecords(std::string* error = nullptr);
  // The same writes with the reason as a kind and its figures, for a window.
  bool WriteFile(FileProblem& problem);
  bool WriteFileTo(const std::string& path, FileProblem& problem);
  RecordsWrite WriteGameRecords(FileProblem& problem);
  // The last game write found the file gone or not a cave set.
  bool FileLeftAlone() const { return fileLeft_; }
  // The file no longer holds what it held when last read or written.
  bool FileChangedOnDisk() const;
  // The recovery copy: written to path, and whether the last copy written
  // still holds the set as it stands.
  bool WriteCopy(const std::string& path);
  bool CopyCurrent() const { return copyEdits_ && *copyEdits_ == edits_; }
  // Grows with every write that may have changed the set; equal counts mean equal bytes.
  uint64_t Edits() const { return edits_; }
  bool CopyWritten() const { return copyEdits_.has_value(); }
  void ForgetCopy() { copyEdits_.reset(); }

  // Runs change(CaveSet&) on the set; when the set differs afterwards, that
  // is one undo step and the set counts as modified. True when it changed.
  template <class F>
  bool Change(F&& change) {
    BeginStep();
    change(*bytes_);
    NoteWrite();
    return EndStep();
  }
  // Stores bytes as the whole set: one undo step when they differ.
  bool Store(const CaveSet& bytes);
  // Writes cells of cave and level (the shown ones) as one step; a cell
  // outside the cave's area (an intermission's 20 x 12) is refused. True
  // when the set changed.
  bool WriteCells(int cave, int level, std::span<const CellWrite> writes);
  // Everything changed between BeginStep and EndStep (a painting stroke, a
  // test play that records a demo) becomes one step; nested pairs join the
  // outer one. EndStep is true when the outermost pair changed the set.
  void BeginStep();
  bool EndStep();

  // The game's writes (CaveSetStore): inside an open step (a test play)
  // they join it; outside they change the set without a step.
  void StoreContinuePoint(const ContinuePoint& p) override;
  void StoreBestScore(int32_t score) override;
  void StoreHighScores(const HighScoreTable& table) override;
  void StoreDemo(int cave, const DemoRecord& demo) override;

  // Undo and Redo of one step; false when there is none. Back at the state
  // last saved or loaded, the set counts as unchanged.
  bool Undo();
  bool Redo();
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }

  // CavesModified: the set differs from its file (also by a step still
  // open), or a command counted as a change without changing a byte.
  bool Modified() const;
  // A command that counts as a change although the bytes stay the same.
  void MarkModified() { marked_ = true; }
  // The set now matches its file (written, or the changes dropped).
  void MarkSaved();
  // The set matches no file (restored work): no revision counts as saved,
  // so neither Undo nor Redo makes it unmodified, until the next MarkSaved.
  void MarkUnsaved();
  // Replaces the whole set (New, Load, dropping the changes): fill(CaveSet&)
  // writes it, the history is cleared and the set counts as saved.
  template <class F>
  void Replace(F&& fill) {
    fill(*bytes_);
    Replaced();
  }

 private:
  // The bytes may have changed: counted for the copy and the open step.
  void NoteWrite();
  // A game write that changed is one: outside a step it changes no revision,
  // and the record goes into the file at the game's next write.
  void NoteGameWrite(bool changed, bool GameRecords::*record);
  void Replaced();
  // Makes the change from before to the set one step; false when none.
  bool Record(const CaveSet& before);
  // What the open step changed so far becomes a step; the step goes on
  // from the set as it stands.
  void SplitOpenStep();
  // Undo or Redo, as move.
  bool Travel(bool (UndoHistory::*move)(CaveSet&, uint64_t&));

  std::unique_ptr<CaveSet> bytes_ = std::make_unique<CaveSet>();
  std::vector<uint8_t> tail_;       // the file's bytes past the set
  std::vector<uint8_t> fileImage_;  // the file as last read or written; empty: none
  GameRecords stored_;              // what the game stored since then
  bool fileLeft_ = false;
  HighScoreTable highScores_{};
  std::string fileName_;
  std::string title_;
  bool present_ = false;
  UndoHistory history_;
  std::unique_ptr<CaveSet> before_;  // the set when the open step began
  int depth_ = 0;
  bool openChanged_ = false;  // something was written since before_
  uint64_t revision_ = 0, nextRevision_ = 1;
  std::optional<uint64_t> savedRevision_ = 0;  // none while nothing is saved
  uint64_t edits_ = 0;                 // counts the writes that may have changed the set
  std::optional<uint64_t> copyEdits_;  // edits_ when the recovery copy was written
  bool marked_ = false;
};

// Why a cave set was not opened, or that it was.
enum class OpenOutcome {
  Opened,
  Missing,     // no such file
  Unreadable,  // it cannot be opened
  WrongSize,   // not 96000 to 96127 bytes
  ReadFailed,  // it passed the size check but could not be read
};

// Opens path as the document's set: read aside, upgraded, the high-score
// table loaded, the file name and title taken, the set present, saved and
// without history. Anything but Opened leaves the document as it was.
OpenOutcome OpenCaveSet(CaveSetDocument& doc, const std::string& path);
// What a command line tool says when path did not open, and why.
std::string OpenFailureText(const std::string& path, OpenOutcome why);
// Why path did not open, as a kind with its figures, for a window to say
// in its language.
FileProblem OpenFailure(const std::string& path);

}  // namespace gravlin
