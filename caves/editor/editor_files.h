// The editor's file commands on the cave set: New, Load, Save and Save as,
// with the question about unsaved changes.
#pragma once

#include <string>

#include "caves/editor/cave_set_document.h"
#include "caves/editor/editor_port.h"
#include "caves/editor/editor_state.h"

namespace gravlin {


// The window caption in the editor: "Gravlin - " + title + ".gvc", or
// "Gravlin" when the set has no title.
std::string EditorCaption(const CaveSetDocument& doc);

// When the set is modified, asks whether to save it. Yes saves (as Save
// does); No lets the command go on, which drops the changes only when it
// replaces the set. Returns false when the command should stop: Cancel, or
// a save that did not succeed (so that unsaved work is never thrown away).
bool SettleUnsavedChanges(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port);

// Save: stores the fields and writes the set to its file, or does Save as
// when it has none. A failed write is reported and leaves the set modified.
// True when the set was written.
bool SaveCaves(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port);

// Save as: clears the selection, stores the fields, asks for a name and
// writes there; the name and title change only when the write succeeds.
bool SaveCavesAs(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port);

// New: after the question, a fresh set without a file at cave A level 1,
// unchanged and without history. False when the user cancelled.
bool NewCaves(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port);

// The set's file changed on disk since it was last read or written: with
// unsaved changes the designer is asked which to keep (kept, the file's
// state counts as seen and the next Save writes them over it); without,
// the file's caves are taken. A file gone or no longer a set changes
// nothing. True when the file's caves were taken.
bool SettleFileChange(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port);

enum class LoadOutcome { Cancelled, NotChosen, Rejected, Loaded };

// Load in the editor: stores the fields, asks about unsaved changes, lets
// the user choose a file, clears the selection and loads the file when it
// passes the size check: cave A level 1, fields and caption shown, history
// cleared. Until a file is loaded the set, its edits and its modified
// state stay as they were. On Loaded the caller also ends any demo, sets the score to 0
// and enables the demo commands. A read error after a passed size check
// throws std::runtime_error, for the program's error event.
LoadOutcome LoadCaves(EditorState& ed, CaveSetDocument& doc, ShownSlot at, EditorPort& port);

}  // namespace gravlin
