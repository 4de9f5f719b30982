#include "caves/editor/editor_entry.h"

#include "caves/editor/editor_fields.h"
#include "caves/editor/editor_files.h"

namespace gravlin {

void EnterEditor(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port, Random& rng,
                 std::array<uint8_t, GridCells>& variant) {
  ed.clipboard = CaveClipboard{};
  if (doc.Present()) {
    port.CaptionChanged(EditorCaption(doc));
  } else {
    doc.SetPresent(true);
    doc.Replace([](CaveSet& set) { NewCaveSet(set); });
    port.CaptionChanged("Gravlin");
  }
  port.StopLoopingSounds();
  ed.testMode = true;
  ShowEditorFields(ed, doc, at);
  for (auto& v : variant) v = static_cast<uint8_t>(rng.Draw(4));
  ed.startX = ed.startY = ed.cornerX = ed.cornerY = 0;
  port.FocusTestCave();
}

bool LeaveEditor(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port) {
  StoreEditorFields(ed, doc, at);
  if (doc.Modified()) {
    switch (port.AskSaveChanges()) {
      case SaveAnswer::Yes:
        if (!SaveCaves(ed, doc, at, port)) return false;
        break;
      case SaveAnswer::No:
        if (doc.HasFile()) {
          // Dropping the changes: a file that cannot be read back is no longer
          // the set's, so that the dropped edits are never written into it.
          const std::string file = doc.FileName();
          if (OpenCaveSet(doc, file) != OpenOutcome::Opened) doc.ForgetFile();
        }
        break;
      case SaveAnswer::Cancel: return false;
    }
  }
  if (!doc.HasFile()) doc.SetPresent(false);
  port.StopLoopingSounds();
  ed.testMode = false;
  // What was not saved is dropped here; the history ends with the editor.
  doc.Replace([](CaveSet&) {});
  port.CaptionChanged("Gravlin");
  return true;
}

}  // namespace gravlin
