// The cave editor in the running program: entering and leaving it, its
// buttons, menu items, keys and mouse, the test play and the close. The
// editor's own operations live in caves/editor; these add what the shell
// does around them (mode, layout, packs, music, menus) and tell the window
// what to show anew.
#pragma once

#include <string>

#include "caves/editor/cave_set_document.h"
#include "caves/editor/dialog_context.h"
#include "caves/editor/editor_popup.h"
#include "caves/editor/editor_state.h"
#include "shell/app/session.h"

namespace gravlin {

// The cave set and its bookkeeping as the editor sees them: all of it lives
// in the Session and the Game.
CaveSetDocument EditorDocument(Session& s);

// Caves Editor (menu) and E on the title screen: enter the editor.
void OpenEditor(Session& s);
// The editor screen after entering and after every test play: the 40 x 40
// pack, the editor layout, menus and caption. Throws when neither the
// configured 40 x 40 pack nor its fixed fallback loads.
void ShowEditorScreen(Session& s);
// A test play (or a demo) from the editor is set up: the fields are stored
// and the pack of the zoom replaces the editor's.
void PrepareEditorTestPlay(Session& s);
// Exit Editor: leave the editor for the title screen (after the question
// about unsaved changes; Cancel stays).
void LeaveEditor(Session& s);
// Closing the program: with the editor open, the fields are stored and
// unsaved changes settled. False when the program should stay open.
bool SettleEditorOnClose(Session& s);

// New, Load, Save and Save as.. of the editor's Game menu.
void NewCavesClick(Session& s);
void LoadCavesClick(Session& s);
void SaveCavesClick(Session& s);
void SaveCavesAsClick(Session& s);
// Copy, Paste, Clear cave, Undo and Redo of the Edit menu.
void CopyCaveClick(Session& s);
void PasteCaveClick(Session& s);
void ClearCaveClick(Session& s);
void UndoClick(Session& s);
void RedoClick(Session& s);
// Cave - / Cave + (delta -1 / +1) and Level - / Level +.
void EditorCaveStep(Session& s, int delta);
void EditorLevelStep(Session& s, int delta);
// The previous (-1) or next (+1) palette tool.
void EditorToolStep(Session& s, int delta);
// The Test Cave, Random and Graphics set buttons.
void TestCaveClick(Session& s);
void RandomClick(Session& s);
void GraphicsSetClick(Session& s);
// A parameter field's text was typed, or its up-down arrow clicked.
void EditorFieldTyped(Session& s, EditorField field, const std::string& text);
void EditorFieldStep(Session& s, EditorField field, int delta);
// An item of the middle-click popup was chosen.
void EditorPopupChosen(Session& s, PopupItem item);
// What the generator and advanced options dialogs work on: the fields are
// stored first, and their changes become undo steps and mark the set modified.
EditorDialogContext EditorDialogContextFor(Session& s);

}  // namespace gravlin
