// The cave editor's commands as the menus, the keys and the mouse reach
// them. They are the places the editor hooks into; until it does, they
// change nothing.
#pragma once

#include "shell/app/session.h"

namespace gravlin {

// Caves Editor (menu) and E on the title screen: enter the editor.
void OpenEditor(Session& s);
// Exit Editor: leave the editor for the title screen.
void LeaveEditor(Session& s);
// New, Save and Save as.. of the editor's Game menu.
void NewCavesClick(Session& s);
void SaveCavesClick(Session& s);
void SaveCavesAsClick(Session& s);
// Copy, Paste and Clear cave of the Edit menu.
void CopyCaveClick(Session& s);
void PasteCaveClick(Session& s);
void ClearCaveClick(Session& s);
// Cave - / Cave + (delta -1 / +1) and Level - / Level +.
void EditorCaveStep(Session& s, int delta);
void EditorLevelStep(Session& s, int delta);
// The previous (-1) or next (+1) palette tool.
void EditorToolStep(Session& s, int delta);

}  // namespace gravlin
