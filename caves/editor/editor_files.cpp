/*
 * Carries out the file commands on the document and puts its questions to the user through the
 * EditorPort. New and Load pass through SettleUnsavedChanges first, which may run Save, and Save
 * becomes Save as while the document has no file name. A successful write ends in MarkSaved; New
 * and Load swap the contents with Replace, go to slot 0, 0 and then refill the field texts from
 * it.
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
bool Write(const CaveSetDocument& doc, EditorPort& port, const std::string& path) {
  std::string why;
  if (WriteCaveSetFile(path, doc.set, &why)) return true;
  port.ShowMessage("SaveFailed", why);
  return false;
}

}  // namespace

std::string EditorCaption(const CaveSetDocument& doc) {
  return doc.title.empty() ? std::string("Gravlin") : "Gravlin - " + doc.title + ".gvc";
}

bool SettleUnsavedChanges(EditorState& ed, CaveSetDocument& doc, EditorPort& port) {
  if (!doc.Modified()) return true;
  switch (port.AskSaveChanges()) {
    case SaveAnswer::Yes: return SaveCaves(ed, doc, port);
    case SaveAnswer::No: return true;
    case SaveAnswer::Cancel: break;
  }
  return false;
}

bool SaveCaves(EditorState& ed, CaveSetDocument& doc, EditorPort& port) {
  StoreEditorFields(ed, doc);
  if (doc.fileName.empty()) return SaveCavesAs(ed, doc, port);
  if (!Write(doc, port, doc.fileName)) return false;
  doc.MarkSaved();
  return true;
}

bool SaveCavesAs(EditorState& ed, CaveSetDocument& doc, EditorPort& port) {
  // Cleared before the dialog, so the selection is gone even when the user cancels or the write
  // fails.
  ed.selection = -1;
  StoreEditorFields(ed, doc);
  const auto path = port.ChooseSaveFile(doc.levelsFolder);
  if (!path || path->empty()) return false;
  if (!Write(doc, port, *path)) return false;
  doc.MarkSaved();
  doc.fileName = *path;
  doc.title = CaveSetTitleOf(*path);
  if (!doc.title.empty()) port.CaptionChanged(EditorCaption(doc));
  return true;
}

bool NewCaves(EditorState& ed, CaveSetDocument& doc, EditorPort& port) {
  if (!SettleUnsavedChanges(ed, doc, port)) return false;
  doc.fileName.clear();
  doc.title.clear();
  port.CaptionChanged("Gravlin");
  doc.Replace([](CaveSet& set) { NewCaveSet(set); });
  doc.present = true;
  doc.cave = doc.level = 0;
  port.FocusTestCave();
  // Comes after the slot is reset, since the texts are read from the shown slot; stale texts would
  // be written into the new set by the next StoreEditorFields.
  ShowEditorFields(ed, doc);
  return true;
}

LoadOutcome LoadCaves(EditorState& ed, CaveSetDocument& doc, EditorPort& port) {
  port.StopLoopingSounds();
  // Puts the shown field values into the set before the question, so that Modified() and a save
  // chosen there take them into account.
  StoreEditorFields(ed, doc);
  if (!SettleUnsavedChanges(ed, doc, port)) return LoadOutcome::Cancelled;
  const auto path = port.ChooseOpenFile(doc.levelsFolder);
  ed.selection = -1;
  if (!path || path->empty()) return LoadOutcome::NotChosen;
  if (!CaveSetSizeCheck(*path)) return LoadOutcome::Rejected;
  // Read aside first, so that a file that fails leaves the set and its edits alone.
  auto image = std::make_unique<CaveSet>();
  switch (LoadCaveSet(*path, *image)) {
    case LoadResult::Loaded: break;
    case LoadResult::Rejected: return LoadOutcome::Rejected;
    // Thrown before Replace, so the document still holds its old set and file name.
    case LoadResult::ReadError: throw std::runtime_error("Cannot read the cave set " + *path + ".");
  }
  doc.Replace([&](CaveSet& set) { set = *image; });
  doc.fileName = *path;
  doc.present = true;
  doc.cave = doc.level = 0;
  doc.title = CaveSetTitleOf(*path);
  ShowEditorFields(ed, doc);
  port.CaptionChanged(EditorCaption(doc));
  return LoadOutcome::Loaded;
}

}  // namespace gravlin
