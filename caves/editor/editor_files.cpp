/*
 * Moves the cave set between the document and its file, with the designer's consent where work
 * could be lost. Saving goes from fields to document to file, and the set counts as saved only
 * after the write succeeded. NewCaves and LoadCaves first pass SettleUnsavedChanges, which may
 * itself save, then replace the set, go to the first slot and show its fields.
 */
#include "caves/editor/editor_files.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "caves/cave_set_file.h"
#include "caves/editor/editor_fields.h"

namespace gravlin {

namespace {

// Writes the set to path; a failure is reported with its reason.
bool Write(CaveSetDocument& doc, EditorPort& port, const std::string& path) {
  // Leaves marking the set as saved to the callers.
  FileProblem why;
  if (doc.WriteFileTo(path, why)) return true;
  port.ShowMessage("SaveFailed", why);
  return false;
}

}  // namespace

std::string EditorCaption(const CaveSetDocument& doc) {
  return doc.Title().empty() ? std::string("Gravlin") : "Gravlin - " + doc.Title() + ".gvc";
}

bool SettleUnsavedChanges(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port) {
  // Typed values not yet stored count here too, because SetFieldText and UpDownStep mark the
  // document themselves.
  if (!doc.Modified()) return true;
  switch (port.AskSaveChanges()) {
    case SaveAnswer::Yes: return SaveCaves(ed, doc, at, port);
    case SaveAnswer::No: return true;
    case SaveAnswer::Cancel: break;
  }
  return false;
}

bool SettleFileChange(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port) {
  if (!doc.FileChangedOnDisk()) return false;
  const std::string file = doc.FileName();
  std::vector<uint8_t> image;
  // Read before anything is touched, so an unreadable file leaves fields and set alone.
  if (ReadCaveSetImage(file, image) != LoadResult::Loaded) return false;
  // Stored before the test below, so typed values take part in the choice.
  StoreEditorFields(ed, doc, at);
  if (doc.Modified()) {
    if (port.AskKeepMine(file)) {
      // The new state of the file counts as seen, and returning false lets SaveCaves go on to
      // write over it.
      doc.KnowFile(image);
      return false;
    }
    // The file's caves come in as one undo step, saved as they are on disk,
    // so one Undo still brings the designer's unsaved caves back.
    doc.Store(*std::make_unique<CaveSet>(CaveSetOfImage(image)));
    doc.MarkSaved();
    doc.KnowFile(image);
  } else if (OpenCaveSet(doc, file) != OpenOutcome::Opened) {
    return false;
  }
  ShowEditorFields(ed, doc, at);
  return true;
}

bool SaveCaves(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port) {
  StoreEditorFields(ed, doc, at);
  if (!doc.HasFile()) return SaveCavesAs(ed, doc, at, port);
  // Changed on disk meanwhile: the file's caves are not written over unasked.
  if (SettleFileChange(ed, doc, at, port)) return true;
  // Reached when the file is unchanged or cannot be read, or when the designer kept their own
  // caves.
  if (!Write(doc, port, doc.FileName())) return false;
  doc.MarkSaved();
  return true;
}

bool SaveCavesAs(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port) {
  ed.selection = -1;
  StoreEditorFields(ed, doc, at);
  const auto path = port.ChooseSaveFile(doc.levelsFolder);
  // Backing out here keeps the stored fields and the cleared selection.
  if (!path || path->empty()) return false;
  if (!Write(doc, port, *path)) return false;
  doc.MarkSaved();
  // Named only after the write, so a failure keeps the old file; the caption follows because it is
  // built from the title.
  doc.NameFile(*path);
  if (!doc.Title().empty()) port.CaptionChanged(EditorCaption(doc));
  return true;
}

bool NewCaves(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port) {
  if (!SettleUnsavedChanges(ed, doc, at, port)) return false;
  // Must follow the question, since a Yes saves into the current file.
  doc.ForgetFile();
  doc.ClearTitle();
  port.CaptionChanged("Gravlin");
  doc.Replace([](CaveSet& set) { NewCaveSet(set); });
  doc.SetPresent(true);
  at.cave = at.level = 0;
  port.FocusTestCave();
  // Shown without storing first, which would put the old texts into the fresh set.
  ShowEditorFields(ed, doc, at);
  return true;
}

LoadOutcome LoadCaves(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port) {
  port.StopLoopingSounds();
  StoreEditorFields(ed, doc, at);
  if (!SettleUnsavedChanges(ed, doc, at, port)) return LoadOutcome::Cancelled;
  const auto path = port.ChooseOpenFile(doc.levelsFolder);
  ed.selection = -1;
  if (!path || path->empty()) return LoadOutcome::NotChosen;
  // The first three failures end in a message with slot and fields unchanged; a failed read leaves
  // by exception instead.
  switch (OpenCaveSet(doc, *path)) {
    case OpenOutcome::Opened: break;
    case OpenOutcome::Missing:
    case OpenOutcome::Unreadable:
    case OpenOutcome::WrongSize: port.ShowMessage("LoadFailed", OpenFailure(*path)); return LoadOutcome::Rejected;
    case OpenOutcome::ReadFailed: throw std::runtime_error("Cannot read the cave set " + *path + ".");
  }
  // Reset before showing, so the texts come from A/1 of the loaded set.
  at.cave = at.level = 0;
  ShowEditorFields(ed, doc, at);
  port.CaptionChanged(EditorCaption(doc));
  return LoadOutcome::Loaded;
}

}  // namespace gravlin
