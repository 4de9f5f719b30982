/*
 * Carries out the editor's menu, button and field actions on the running Session. A typical
 * handler returns at once unless the editor screen is shown, then goes through WithPort, which
 * builds a document and picks a port for one editor operation, and ends with Refresh. The shell
 * mode ties the rest together: ShowEditorScreen sets Editor, PrepareEditorTestPlay sets Playing
 * and LeaveEditor goes back to Title. The editor's testMode is copied to the Game after entering
 * and after leaving. A Session may have no window, so calls to it are guarded.
 */
#include "shell/app/editor_commands.h"

#include <stdexcept>

#include "caves/editor/cave_clipboard.h"
#include "caves/editor/editor_commands.h"
#include "caves/editor/editor_entry.h"
#include "caves/editor/editor_fields.h"
#include "caves/editor/editor_files.h"
#include "engine/engine.h"
#include "shell/app/commands.h"
#include "base/ignore_case.h"
#include "caves/cave_set_file.h"
#include "shell/app/session_host.h"

namespace gravlin {

namespace {

// The window's editor port, or one that asks nothing when there is no window.
template <typename F>
auto WithPort(Session& s, F&& f) {
  // none and doc are locals of this call, so f must not keep references to them; its result is
  // passed on by value.
  EditorPort none;
  EditorPort& port = s.editorPort ? *s.editorPort : none;
  CaveSetDocument doc = EditorDocument(s);
  return f(doc, port);
}

// The editor's controls show the state anew.
void Refresh(Session& s) {
  if (s.window) s.window->EditorChanged();
}

// False during a test play, whose mode is Playing, so the handlers guarded by this do nothing
// then.
bool InEditor(const Session& s) { return s.game.mode == ShellMode::Editor; }

}  // namespace

// Built afresh for each WithPort call, which also looks up the levels folder again. The values are
// positional and must keep the order CaveSetDocument expects.
CaveSetDocument EditorDocument(Session& s) {
  Game& g = s.game;
  return CaveSetDocument{g.caveSet,           g.highScores,    s.caveSetFileName, s.screen.caveSetTitle,
                         g.caveSetPresent,    s.cavesModified, g.currentCave,     g.currentLevel,
                         LocateFile(s.folders.Levels())};
}

void OpenEditor(Session& s) {
  if (s.game.mode != ShellMode::Title || s.fullScreen) return;
  ShowEditorScreen(s);
}

// Makes no check of the current mode, because it is also the way back from a test play; the check
// for the title screen is in OpenEditor.
void ShowEditorScreen(Session& s) {
  Game& g = s.game;
  SessionHost host(s);
  StopLoopingSounds(g, host);
  host.StopMusic();
  WithPort(s, [&](CaveSetDocument& doc, EditorPort& port) {
    EnterEditor(s.editor, doc, port, g.rng, g.variant);
  });
  // The engine's flag is the one the program reads; the editor's follows it.
  g.testMode = s.editor.testMode;
  // Any demo being recorded or played ends here, before the mode changes.
  g.demo.recording = g.demo.playing = false;
  g.mode = ShellMode::Editor;
  // The editor always draws from the 40 x 40 pack.
  if (!LoadTilePack(s, 2)) throw std::runtime_error("The 40 x 40 graphics pack cannot be loaded.");
  if (s.window) {
    s.window->LayoutChanged();
    s.window->MenusChanged();
  }
  Refresh(s);
}

// The fields are stored while the editor is still the current mode. SettleEditorOnClose relies on
// this: during a test play it does not store them again.
void PrepareEditorTestPlay(Session& s) {
  WithPort(s, [&](CaveSetDocument& doc, EditorPort&) { StoreEditorFields(s.editor, doc); });
  // The play layout goes with the pack of the zoom.
  s.game.mode = ShellMode::Playing;
  if (s.window) s.window->ShowEditorHover("");
  if (!LoadTileGraphics(s)) throw std::runtime_error("No tile pack can be loaded for this zoom.");
}

void LeaveEditor(Session& s) {
  Game& g = s.game;
  if (!InEditor(s)) return;
  g.demo.recording = g.demo.playing = false;
  // The three arguments select the editor's own LeaveEditor, not this function. It runs before the
  // mode, pack or music change, so a refusal needs nothing of these undone.
  const bool left =
      WithPort(s, [&](CaveSetDocument& doc, EditorPort& port) { return gravlin::LeaveEditor(s.editor, doc, port); });
  if (!left) {
    Refresh(s);
    return;
  }
  // Copied only once the editor has agreed to leave; after a refusal the Game's testMode stays as
  // it was, and closing the program still settles the changes.
  g.testMode = s.editor.testMode;
  if (s.window) s.window->ShowEditorHover("");
  PrepareNewGame(g);
  g.mode = ShellMode::Title;
  if (!LoadTileGraphics(s)) throw std::runtime_error("No tile pack can be loaded for this zoom.");
  if (s.window) s.window->MenusChanged();
  SessionHost(s).StartTitleMusic();
}

// Asks testMode rather than the mode, so unsaved changes are also settled when the program closes
// during a test play. Without test mode there is nothing to settle and closing may go on.
bool SettleEditorOnClose(Session& s) {
  if (!s.game.testMode) return true;
  return WithPort(s, [&](CaveSetDocument& doc, EditorPort& port) {
    // During a test play the fields were stored as it began.
    if (InEditor(s)) StoreEditorFields(s.editor, doc);
    return SettleUnsavedChanges(s.editor, doc, port);
  });
}

void NewCavesClick(Session& s) {
  if (!InEditor(s)) return;
  WithPort(s, [&](CaveSetDocument& doc, EditorPort& port) {
    // Stored first, so that NewCaves works on a set that already holds what the fields show.
    StoreEditorFields(s.editor, doc);
    NewCaves(s.editor, doc, port);
  });
  if (s.window) s.window->MenusChanged();
  Refresh(s);
}

void LoadCavesClick(Session& s) {
  if (!InEditor(s)) return;
  const LoadOutcome outcome =
      WithPort(s, [&](CaveSetDocument& doc, EditorPort& port) { return LoadCaves(s.editor, doc, port); });
  // With any other outcome the score, demo flags and intro stay as they were; the controls are
  // refreshed either way.
  if (outcome == LoadOutcome::Loaded) {
    Game& g = s.game;
    g.demo.recording = g.demo.playing = false;
    g.score = 0;
    s.screen.introRunning = false;
    if (s.window) s.window->MenusChanged();
  }
  Refresh(s);
}

void SaveCavesClick(Session& s) {
  if (!InEditor(s)) return;
  WithPort(s, [&](CaveSetDocument& doc, EditorPort& port) { return SaveCaves(s.editor, doc, port); });
  Refresh(s);
}

void SaveCavesAsClick(Session& s) {
  if (!InEditor(s)) return;
  WithPort(s, [&](CaveSetDocument& doc, EditorPort& port) { return SaveCavesAs(s.editor, doc, port); });
  Refresh(s);
}

void CopyCaveClick(Session& s) {
  if (!InEditor(s)) return;
  WithPort(s, [&](CaveSetDocument& doc, EditorPort& port) { CopyCave(s.editor, doc, port); });
  Refresh(s);
}

void PasteCaveClick(Session& s) {
  if (!InEditor(s)) return;
  WithPort(s, [&](CaveSetDocument& doc, EditorPort& port) { return PasteCave(s.editor, doc, port); });
  Refresh(s);
}

void ClearCaveClick(Session& s) {
  if (!InEditor(s)) return;
  WithPort(s, [&](CaveSetDocument& doc, EditorPort& port) { return ClearCave(s.editor, doc, port); });
  Refresh(s);
}

void UndoClick(Session& s) {
  if (!InEditor(s)) return;
  WithPort(s, [&](CaveSetDocument& doc, EditorPort&) { return UndoEdit(s.editor, doc); });
  Refresh(s);
}

void RedoClick(Session& s) {
  if (!InEditor(s)) return;
  WithPort(s, [&](CaveSetDocument& doc, EditorPort&) { return RedoEdit(s.editor, doc); });
  Refresh(s);
}

void EditorCaveStep(Session& s, int delta) {
  if (!InEditor(s)) return;
  WithPort(s, [&](CaveSetDocument& doc, EditorPort&) {
    // Only the sign of delta counts: -3 calls DecCave once, and 0 goes to IncCave.
    if (delta < 0) DecCave(s.editor, doc);
    else IncCave(s.editor, doc);
  });
  Refresh(s);
}

void EditorLevelStep(Session& s, int delta) {
  if (!InEditor(s)) return;
  WithPort(s, [&](CaveSetDocument& doc, EditorPort&) {
    if (delta < 0) DecLevel(s.editor, doc);
    else IncLevel(s.editor, doc);
  });
  Refresh(s);
}

void EditorToolStep(Session& s, int delta) {
  if (!InEditor(s)) return;
  // Palette slots belong to the editor state alone, so no document is needed. As with caves and
  // levels, a delta of 0 steps forward.
  if (delta < 0) PreviousPaletteSlot(s.editor);
  else NextPaletteSlot(s.editor);
}

void TestCaveClick(Session& s) {
  if (!InEditor(s)) return;
  // The intro may still be marked from the start-up; Test Cave always
  // starts the shown cave rather than only ending it.
  s.screen.introRunning = false;
  StartCommand(s);
}

void RandomClick(Session& s) {
  if (!InEditor(s)) return;
  WithPort(s, [&](CaveSetDocument& doc, EditorPort&) { RandomFill(s.editor, doc, s.game.rng); });
}

void GraphicsSetClick(Session& s) {
  if (!InEditor(s)) return;
  WithPort(s, [&](CaveSetDocument& doc, EditorPort& port) { StepGraphicsSet(s.editor, doc, port); });
}

void EditorFieldTyped(Session& s, EditorField field, const std::string& text) {
  if (!InEditor(s)) return;
  WithPort(s, [&](CaveSetDocument& doc, EditorPort&) { SetFieldText(s.editor, doc, field, text); });
}

void EditorFieldStep(Session& s, EditorField field, int delta) {
  if (!InEditor(s)) return;
  // Here delta is handed on whole, unlike in the cave, level and tool steps, which use only its
  // sign.
  WithPort(s, [&](CaveSetDocument& doc, EditorPort&) { UpDownStep(s.editor, doc, field, delta); });
  Refresh(s);
}

void EditorPopupChosen(Session& s, PopupItem item) {
  if (!InEditor(s)) return;
  WithPort(s, [&](CaveSetDocument& doc, EditorPort&) { ChoosePopupItem(s.editor, doc, item); });
}

// Does not check the mode, and stores the fields each time it is called. The context points into
// the Session and its callbacks capture it by reference, so it must not outlive the Session. Cave
// and level are taken now and do not follow a later change of the current cave.
EditorDialogContext EditorDialogContextFor(Session& s) {
  WithPort(s, [&](CaveSetDocument& doc, EditorPort&) { StoreEditorFields(s.editor, doc); });
  Game& g = s.game;
  EditorDialogContext ctx;
  ctx.set = &g.caveSet;
  ctx.cave = g.currentCave;
  ctx.level = g.currentLevel;
  ctx.markModified = [&s] { s.cavesModified = true; };
  // Records the set as it stands when the callback runs, not as it was when the context was made.
  ctx.recordUndo = [&s] { s.editor.history.Record(s.game.caveSet); };
  return ctx;
}

}  // namespace gravlin
