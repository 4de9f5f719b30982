#include "shell/app/editor_glue.h"

#include <stdexcept>

#include "base/ignore_case.h"
#include "caves/cave_set_file.h"
#include "caves/editor/cave_clipboard.h"
#include "caves/editor/editor_commands.h"
#include "caves/editor/editor_entry.h"
#include "caves/editor/editor_fields.h"
#include "caves/editor/editor_files.h"
#include "engine/engine.h"
#include "shell/app/commands.h"
#include "shell/app/editor_tools.h"
#include "packs/pack_error.h"
#include "shell/app/recovery.h"
#include "shell/app/session_host.h"

namespace gravlin {

namespace {

// The editor's controls and menus show the state anew.
void Refresh(Session& s) {
  s.window->EditorChanged();
  s.window->MenusChanged();
}

void Load(Session& s, CaveSetDocument& doc, EditorPort& port) {
  if (LoadCaves(s.editor, doc, ShownOf(s), port) != LoadOutcome::Loaded) return;
  Game& g = s.game;
  g.demo.recording = g.demo.playing = false;
  g.score = 0;
  s.screen.introRunning = false;
}

struct EditorCommandRow {
  EditorCommand command;
  void (*run)(Session&, CaveSetDocument&, EditorPort&);
};

constexpr EditorCommandRow Commands[] = {
    {EditorCommand::New,
     [](Session& s, CaveSetDocument& doc, EditorPort& port) {
       StoreEditorFields(s.editor, doc, ShownOf(s));
       NewCaves(s.editor, doc, ShownOf(s), port);
     }},
    {EditorCommand::Load, Load},
    {EditorCommand::Save, [](Session& s, CaveSetDocument& doc, EditorPort& port) { SaveCaves(s.editor, doc, ShownOf(s), port); }},
    {EditorCommand::SaveAs,
     [](Session& s, CaveSetDocument& doc, EditorPort& port) { SaveCavesAs(s.editor, doc, ShownOf(s), port); }},
    {EditorCommand::Copy, [](Session& s, CaveSetDocument& doc, EditorPort& port) { CopyCave(s.editor, doc, ShownOf(s), port); }},
    {EditorCommand::Paste, [](Session& s, CaveSetDocument& doc, EditorPort& port) { PasteCave(s.editor, doc, ShownOf(s), port); }},
    {EditorCommand::Clear, [](Session& s, CaveSetDocument& doc, EditorPort& port) { ClearCave(s.editor, doc, ShownOf(s), port); }},
    {EditorCommand::Undo, [](Session& s, CaveSetDocument& doc, EditorPort&) { UndoEdit(s.editor, doc, ShownOf(s)); }},
    {EditorCommand::Redo, [](Session& s, CaveSetDocument& doc, EditorPort&) { RedoEdit(s.editor, doc, ShownOf(s)); }},
    {EditorCommand::PreviousCave, [](Session& s, CaveSetDocument& doc, EditorPort&) { DecCave(s.editor, doc, ShownOf(s)); }},
    {EditorCommand::NextCave, [](Session& s, CaveSetDocument& doc, EditorPort&) { IncCave(s.editor, doc, ShownOf(s)); }},
    {EditorCommand::PreviousLevel, [](Session& s, CaveSetDocument& doc, EditorPort&) { DecLevel(s.editor, doc, ShownOf(s)); }},
    {EditorCommand::NextLevel, [](Session& s, CaveSetDocument& doc, EditorPort&) { IncLevel(s.editor, doc, ShownOf(s)); }},
    {EditorCommand::PreviousTool, [](Session& s, CaveSetDocument&, EditorPort&) { PreviousPaletteSlot(s.editor); }},
    {EditorCommand::NextTool, [](Session& s, CaveSetDocument&, EditorPort&) { NextPaletteSlot(s.editor); }},
    {EditorCommand::Random,
     [](Session& s, CaveSetDocument& doc, EditorPort&) { RandomFill(s.editor, doc, ShownOf(s), s.game.rng); }},
    {EditorCommand::GraphicsSet,
     [](Session& s, CaveSetDocument& doc, EditorPort& port) { StepGraphicsSet(s.editor, doc, ShownOf(s), port); }},
};

}  // namespace

CaveSetDocument& EditorDocument(Session& s) { return s.document; }

EditorPort& EditorPortOf(Session& s) {
  static EditorPort none;  // asks nothing, shows nothing: for a session without a window
  return s.editorPort ? *s.editorPort : none;
}

void RunEditorCommand(Session& s, EditorCommand command) {
  if (!InEditor(s)) return;
  for (const EditorCommandRow& row : Commands)
    if (row.command == command) row.run(s, s.document, EditorPortOf(s));
  // A save drops the recovery copy at once.
  KeepRecovery(s, RecoveryClockMs());
  Refresh(s);
}

void SettleEditorFile(Session& s) {
  if (!InEditor(s) || !s.editor.testMode) return;
  if (!SettleFileChange(s.editor, s.document, ShownOf(s), EditorPortOf(s))) return;
  KeepRecovery(s, RecoveryClockMs());
  Refresh(s);
}

void OpenEditor(Session& s) {
  if (s.mode != ShellMode::Title || s.fullScreen) return;
  s.document.levelsFolder = LocateFile(s.folders.Levels());
  ShowEditorScreen(s);
}

void ShowEditorScreen(Session& s) {
  Game& g = s.game;
  SessionHost host(s);
  StopLoopingSounds(g, host);
  host.StopMusic();
  // What a test play wrote (a recorded demo) is one step of its own; a
  // recording given up wrote nothing.
  GiveUpDemoRecording(g);
  s.document.EndStep();
  // The editor always draws from the 40 x 40 pack. From the title screen a
  // pack that fails keeps the program there; after a test play the editor
  // comes back with the pack in use.
  const bool packLoaded = LoadTilePack(s, EditorPackZoom);
  if (!packLoaded && s.mode == ShellMode::Title) throw PackError(s.packFailure);
  EnterEditor(s.editor, s.document, ShownOf(s), EditorPortOf(s), g.rng, g.variant);
  g.demo.recording = g.demo.playing = false;
  s.mode = ShellMode::Editor;
  s.window->LayoutChanged();
  Refresh(s);
  if (!packLoaded) throw PackError(s.packFailure);
}

void PrepareEditorTestPlay(Session& s) {
  // The pack of the zoom first: when it fails nothing has changed yet, and
  // the editor stays with its own.
  if (!LoadTilePack(s, s.screen.zoom)) throw PackError(s.packFailure);
  StoreEditorFields(s.editor, s.document, ShownOf(s));
  s.document.BeginStep();
  // The play layout goes with the pack of the zoom.
  s.mode = ShellMode::Playing;
  s.window->ShowEditorHover("");
  s.window->MenusChanged();
  ApplyTileLayout(s);
}

void PrepareCaveSetUp(Session& s) {
  if (s.editor.testMode) PrepareEditorTestPlay(s);
}

void LeaveEditor(Session& s) {
  Game& g = s.game;
  if (!s.editor.testMode) return;
  // During a test play the test ends first, back on the editor screen.
  if (!InEditor(s)) ShowEditorScreen(s);
  GiveUpDemoRecording(g);
  g.demo.recording = g.demo.playing = false;
  if (!gravlin::LeaveEditor(s.editor, s.document, ShownOf(s), EditorPortOf(s))) {
    Refresh(s);
    return;
  }
  DropRecovery(s);
  s.window->ShowEditorHover("");
  PrepareNewGame(g);
  s.mode = ShellMode::Title;
  if (!LoadTileGraphics(s)) throw PackError(s.packFailure);
  s.window->MenusChanged();
  SessionHost(s).StartTitleMusic();
}

bool SettleEditorOnClose(Session& s) {
  if (!s.editor.testMode) return true;
  // During a test play the fields were stored as it began.
  if (InEditor(s)) StoreEditorFields(s.editor, s.document, ShownOf(s));
  return SettleUnsavedChanges(s.editor, s.document, ShownOf(s), EditorPortOf(s));
}

void TestCaveClick(Session& s) {
  if (!InEditor(s)) return;
  // The intro may still be marked from the start-up; Test Cave always
  // starts the shown cave rather than only ending it.
  s.screen.introRunning = false;
  if (ConfirmTestPlay(s)) StartCommand(s);
}

void EditorFieldTyped(Session& s, EditorField field, const std::string& text) {
  if (!InEditor(s)) return;
  SetFieldText(s.editor, s.document, ShownOf(s), field, text);
}

void EditorFieldStep(Session& s, EditorField field, int delta) {
  if (!InEditor(s)) return;
  UpDownStep(s.editor, s.document, field, delta);
  Refresh(s);
}

void EditorFieldLeft(Session& s, EditorField field) {
  if (!InEditor(s)) return;
  ClampEditorField(s.editor, field);
  Refresh(s);
}

void EditorPopupChosen(Session& s, PopupItem item) {
  if (!InEditor(s)) return;
  ChoosePopupItem(s.editor, s.document, ShownOf(s), item);
  Refresh(s);
}

EditorDialogContext EditorDialogContextFor(Session& s) {
  StoreEditorFields(s.editor, s.document, ShownOf(s));
  EditorDialogContext ctx;
  ctx.document = &s.document;
  ctx.cave = s.game.currentCave;
  ctx.level = s.game.currentLevel;
  return ctx;
}

}  // namespace gravlin
