// The editor's drawing tools in the running program: the Tools menu with
// All levels, Copy, Paste, Cut and Fill region, Delete and Escape for the
// selection, the popup's "Use as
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
// Edit > Cut region: the selected cells go to the region and become Space.
void CutRegionClick(Session& s);
// Edit > Fill region: the selected cells take the brush.
void FillRegionClick(Session& s);
// Delete or Backspace in the editor: the selected cells become Space.
void DeleteSelectionKey(Session& s);
// Tools > All levels: map changes are made on the five levels or the shown one.
void AllLevelsClick(Session& s);
// View > Grid: the editor view draws lines between the cells or not.
void GridClick(Session& s);
// A picture of the level strip clicked: that level of the shown cave is shown.
void LevelPictureClick(Session& s, int level);
// Options > Zoom in the editor: the view's cells between 20 and 40 pixels;
// the window follows.
void EditorZoomClick(Session& s);
// Escape in the editor: a move is cancelled, else a waiting paste dropped,
// else the selection cleared.
void EscapeInEditor(Session& s);
// The popup's "Use as brush": the clicked cell's element becomes the brush.
void UseAsBrushClick(Session& s);
// Whether a test play of the shown cave should first note that it lacks an
// InBox or an exit (it could not be played from the title screen).
bool TestPlayNeedsNote(const Session& s);
// The note's text key (NoInBox, NoExit, NoInBoxNoExit), or none when the
// cave has both.
const char* TestPlayNoteKey(const Session& s);
// Before a test play from the editor: true to go on, after the window's
// note was answered with Test anyway when the cave needs it.
bool ConfirmTestPlay(Session& s);

}  // namespace gravlin
