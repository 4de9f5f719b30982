// The cave set the editor works on, with its file name, modified state and
// undo history. It lives as long as the program, and while the editor is
// open every change of the set goes through it: Change (or Store) makes one
// undo step, BeginStep..EndStep joins everything between into one step
// (also what the game writes into the set during a test play, such as a
// recorded demo). The bytes stay where the game plays them; the document
// holds them and hands out only a read view.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "caves/editor/undo_history.h"
#include "engine/cave_set.h"
#include "engine/high_scores.h"

namespace gravlin {

class CaveSetDocument {
 public:
  // Binds the document to the game's set and its companions, which must
  // outlive it.
  CaveSetDocument(CaveSet& bytes, HighScoreTable& scores, bool& isPresent, int& shownCave, int& shownLevel,
                  std::string& setTitle);
  CaveSetDocument(const CaveSetDocument&) = delete;
  CaveSetDocument& operator=(const CaveSetDocument&) = delete;

  const CaveSet& set;          // read view of the bytes
  HighScoreTable& highScores;  // reloaded from the set whenever it is replaced
  bool& present;               // CaveSetPresent
  int& cave;                   // the shown cave 0..19 (CurrentCave)
  int& level;                  // the shown level 0..4 (CurrentLevel)
  std::string& title;          // CaveSetTitle
  std::string fileName;        // CaveSetFileName: empty while never saved or loaded
  std::string levelsFolder;    // where the file dialogs open

  // Runs change(CaveSet&) on the set; when the set differs afterwards, that
  // is one undo step and the set counts as modified. True when it changed.
  template <class F>
  bool Change(F&& change) {
    BeginStep();
    change(bytes_);
    return EndStep();
  }
  // Stores bytes as the whole set: one undo step when they differ.
  bool Store(const CaveSet& bytes);
  // Everything changed between BeginStep and EndStep (a painting stroke, a
  // test play that records a demo) becomes one step; nested pairs join the
  // outer one. EndStep is true when the outermost pair changed the set.
  void BeginStep();
  bool EndStep();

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
  // Replaces the whole set (New, Load, dropping the changes): fill(CaveSet&)
  // writes it, the history is cleared and the set counts as saved.
  template <class F>
  void Replace(F&& fill) {
    fill(bytes_);
    LoadHighScores(bytes_, highScores);
    history_.Clear();
    before_.reset();
    depth_ = 0;
    MarkSaved();
  }

 private:
  // Makes the change from before to the set one step; false when none.
  bool Record(const CaveSet& before);
  // What the open step changed so far becomes a step; the step goes on
  // from the set as it stands.
  void SplitOpenStep();
  // Undo or Redo, as move.
  bool Travel(bool (UndoHistory::*move)(CaveSet&, uint64_t&));

  CaveSet& bytes_;
  UndoHistory history_;
  std::unique_ptr<CaveSet> before_;  // the set when the open step began
  int depth_ = 0;
  uint64_t revision_ = 0, savedRevision_ = 0, nextRevision_ = 1;
  bool marked_ = false;
};

}  // namespace gravlin
