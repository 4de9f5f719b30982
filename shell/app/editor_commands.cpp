#include "shell/app/editor_commands.h"

namespace gravlin {

// The cave editor supplies these bodies.
void OpenEditor(Session&) {}
void LeaveEditor(Session&) {}
void NewCavesClick(Session&) {}
void SaveCavesClick(Session&) {}
void SaveCavesAsClick(Session&) {}
void CopyCaveClick(Session&) {}
void PasteCaveClick(Session&) {}
void ClearCaveClick(Session&) {}
void EditorCaveStep(Session&, int) {}
void EditorLevelStep(Session&, int) {}
void EditorToolStep(Session&, int) {}

}  // namespace gravlin
