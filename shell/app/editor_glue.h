// The cave editor in the running program: entering and leaving it, its
// commands (one table behind the buttons, menu items and keys), the mouse,
// the test play and the close. The editor's own operations live in
// caves/editor and change the set only through the Session's document;
// these add what the shell does around them (mode, layout, packs, music,
// menus) and tell the window what to show anew.
#pragma once

#include <string>

#include "caves/editor/cave_set_document.h"
#include "caves/editor/dialog_context.h"
#include "caves/editor/editor_popup.h"
#include "caves/editor/editor_state.h"
#include "shell/app/session.h"

namespace gravlin {

// The cave set and its bookkeeping as the editor sees them.
CaveSetDocument& EditorDocument(Session& s);
// The shown cave and level: the game's current ones.
inline ShownSlot ShownOf(Session& s) { return {s.game.currentCave, s.game.currentLevel}; }
// The window's editor port, or one that asks nothing when there is none.
EditorPort& EditorPortOf(Session& s);

// Caves Editor (menu) and E on the title screen: enter the editor.
void OpenEditor(Session& s);
// The editor screen after entering and after every test play: the 40 x 40
// pack, the editor layout, menus and caption. What the test play wrote
// into the set (a recorded demo) becomes one undo step of its own. Throws
// PackError when neither the configured 40 x 40 pack nor its fixed fallback
// loads (from the title screen before anything changes).
void ShowEditorScreen(Session& s);
// A test play (or a demo) from the editor is about to be set up: the pack of
// the zoom replaces the editor's, the fields are stored and a step opens for
// what the play writes. The shell calls it before it asks the engine for the
// set-up. Throws PackError, with nothing changed, when the pack fails.
void PrepareEditorTestPlay(Session& s);
// Before an engine command that sets a cave up: during TestMode the test
// play is prepared first.
void PrepareCaveSetUp(Session& s);
// Exit Editor, also during a test play (which ends first): leave the editor
// for the title screen after the question about unsaved changes; Cancel
// stays in the editor.
void LeaveEditor(Session& s);
// Closing the program: with the editor open, the fields are stored and
// unsaved changes settled. False when the program should stay open.
bool SettleEditorOnClose(Session& s);

// The window is back: in the editor, a set's file changed on disk meanwhile
// is settled (the designer asked when unsaved changes are at stake).
void SettleEditorFile(Session& s);

// The editor's commands, for buttons, menu items and keys alike.
enum class EditorCommand {
  New, Load, Save, SaveAs,
  Copy, Paste, Clear, Undo, Redo,
  PreviousCave, NextCave, PreviousLevel, NextLevel, PreviousTool, NextTool,
  Random, GraphicsSet,
};
// Runs command when the editor screen is shown, then shows the editor's
// controls and menus anew; elsewhere (a test play, the game) it does nothing.
void RunEditorCommand(Session& s, EditorCommand command);
// The same as a plain command for the menu and key tables.
template <EditorCommand C>
void EditorCommandOf(Session& s) {
  RunEditorCommand(s, C);
}

// The Test Cave button.
void TestCaveClick(Session& s);
// A parameter field's text was typed, its up-down arrow clicked, or the
// field left (its text brought into range).
void EditorFieldTyped(Session& s, EditorField field, const std::string& text);
void EditorFieldStep(Session& s, EditorField field, int delta);
void EditorFieldLeft(Session& s, EditorField field);
// An item of the middle-click popup was chosen.
void EditorPopupChosen(Session& s, PopupItem item);
// What the generator and advanced options dialogs work on: the fields are
// stored first; the dialogs change the set through the document.
EditorDialogContext EditorDialogContextFor(Session& s);

}  // namespace gravlin
