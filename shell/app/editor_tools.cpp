#include "shell/app/editor_tools.h"

#include "caves/editor/draw_tools.h"
#include "shell/app/editor_glue.h"

namespace gravlin {

void ChooseEditorTool(Session& s, DrawTool tool) {
  if (!InEditor(s)) return;
  ChooseTool(s.editor, tool);
  s.window->MenusChanged();
}

bool EditorToolIs(const Session& s, DrawTool tool) { return s.editor.tools.tool == tool; }

void CopyRegionClick(Session& s) {
  if (!InEditor(s)) return;
  CopyRegion(s.editor, EditorDocument(s), ShownOf(s));
}

void PasteRegionClick(Session& s) {
  if (InEditor(s)) StartRegionPaste(s.editor);
}

void CancelRegionPasteKey(Session& s) {
  if (InEditor(s)) CancelRegionPaste(s.editor);
}

void UseAsBrushClick(Session& s) {
  if (InEditor(s)) TakeBrush(s.editor, s.editor.popupCode);
}

bool TestPlayNeedsNote(const Session& s) {
  return !CaveIsPlayable(s.game.Set(), s.game.currentCave, s.game.currentLevel);
}

bool ConfirmTestPlay(Session& s) { return !TestPlayNeedsNote(s) || s.window->AskTestAnyway(); }

}  // namespace gravlin
