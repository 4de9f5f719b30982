// The editor's drawing tools in the running program: the Tools menu, Copy
// region and Paste region, Escape for a waiting paste, the popup's "Use as
// brush" and the note before a test play of a cave without InBox or exit.
#pragma once

#include "caves/editor/draw_tool_state.h"
#include "shell/app/session.h"

namespace gravlin {

// A Tools menu item or its key: the left button uses this tool from now on.
void ChooseEditorTool(Session& s, DrawTool tool);
// Whether tool is the one in use (the Tools menu's check mark).
bool EditorToolIs(const Session& s, DrawTool tool);
// Edit > Copy region: the selected cells of the shown cave go to the region.
void CopyRegionClick(Session& s);
// Edit > Paste region: the copied region follows the mouse until a click.
void PasteRegionClick(Session& s);
// Escape in the editor: a waiting paste is dropped.
void CancelRegionPasteKey(Session& s);
// The popup's "Use as brush": the clicked cell's element becomes the brush.
void UseAsBrushClick(Session& s);
// Whether a test play of the shown cave should first note that it lacks an
// InBox or an exit (it could not be played from the title screen).
bool TestPlayNeedsNote(const Session& s);
// Before a test play from the editor: true to go on, after the window's
// note was answered with Test anyway when the cave needs it.
bool ConfirmTestPlay(Session& s);

}  // namespace gravlin
