/*
 * Runs the drawing-tool, region and view commands on the session and decides whether a test play
 * needs a note first. The commands do nothing unless InEditor holds. Those on cells or levels pass
 * the editor state, document and shown slot to the caves/editor operations, and several then tell
 * the window what to refresh.
 */
#include "shell/app/editor_tools.h"

#include "caves/editor/draw_tools.h"
#include "caves/editor/editor_commands.h"
#include "caves/editor/selection.h"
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

namespace {

// A change the selection made: Undo and Redo follow it.
void Changed(Session& s, bool changed) {
  // An operation that reports no change leaves the menus alone, and a session without a window
  // still gets its edit.
  if (changed && s.window) s.window->MenusChanged();
}

}  // namespace

void CutRegionClick(Session& s) {
  if (InEditor(s)) Changed(s, CutSelection(s.editor, EditorDocument(s), ShownOf(s)));
}

void FillRegionClick(Session& s) {
  if (InEditor(s)) Changed(s, FillSelectionWithBrush(s.editor, EditorDocument(s), ShownOf(s)));
}

void DeleteSelectionKey(Session& s) {
  if (InEditor(s)) Changed(s, DeleteSelection(s.editor, EditorDocument(s), ShownOf(s)));
}

void AllLevelsClick(Session& s) {
  if (!InEditor(s)) return;
  s.editor.allLevels = !s.editor.allLevels;
  if (s.window) s.window->MenusChanged();
}

void GridClick(Session& s) {
  if (!InEditor(s)) return;
  s.editor.grid = !s.editor.grid;
  if (s.window) s.window->MenusChanged();
}

void LevelPictureClick(Session& s, int level) {
  if (!InEditor(s)) return;
  ShowLevel(s.editor, EditorDocument(s), ShownOf(s), level);
  if (!s.window) return;
  s.window->EditorChanged();
  s.window->MenusChanged();
}

void EditorZoomClick(Session& s) {
  if (!InEditor(s)) return;
  // Toggles from the value EditorZoom returns, not the raw field: 2 becomes 1, anything else
  // becomes 2.
  s.editor.zoom = EditorZoom(s.editor) == 2 ? 1 : 2;
  if (!s.window) return;
  s.window->MenusChanged();
  s.window->LayoutChanged();
}

void EscapeInEditor(Session& s) {
  if (InEditor(s)) EditorEscape(s.editor);
}

void UseAsBrushClick(Session& s) {
  if (InEditor(s)) TakeBrush(s.editor, s.editor.popupCode);
}

const char* TestPlayNoteKey(const Session& s) {
  // Looks at the game's set, not the editor's document.
  const CaveEnds e = CaveEndsOf(s.game.Set(), s.game.currentCave, s.game.currentLevel);
  if (e.inBox && e.exit) return nullptr;
  // Both missing is tested first, so the single keys mean exactly one is absent: no InBox but an
  // exit gives NoInBox.
  return !e.inBox && !e.exit ? "NoInBoxNoExit" : !e.inBox ? "NoInBox" : "NoExit";
}

bool TestPlayNeedsNote(const Session& s) { return TestPlayNoteKey(s) != nullptr; }

bool ConfirmTestPlay(Session& s) {
  const char* note = TestPlayNoteKey(s);
  // A null key short-circuits to true, so the window is asked only when there is a note.
  return !note || s.window->AskTestAnyway(note);
}

}  // namespace gravlin
