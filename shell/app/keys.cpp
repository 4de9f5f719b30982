// The key table, one table per shell mode and one for the rows that act in
// every mode. A press runs its mode's table and then the common one, each
// row by row, and every row whose key and condition match acts.
#include "engine/engine.h"
#include "shell/app/command_helpers.h"
#include "shell/app/commands.h"
#include "shell/app/editor_glue.h"
#include "shell/app/editor_tools.h"
#include "shell/app/key_chord.h"
#include "shell/app/session_host.h"
#include "shell/app/virtual_keys.h"

namespace gravlin {

namespace {

// Rows with an action leave key at 0, since RowMatches then looks only at the chosen keys. The
// functions are plain pointers, so captureless lambdas fit and the tables can be constexpr.
struct KeyRow {
  int key;
  int alsoKey;  // a second key with the same row, 0 for none
  // Also asked by KeyTableMatches just to route a press, so it must have no side effects.
  bool (*when)(const Session&, const KeyPress&);
  void (*act)(Session&, const KeyPress&);
  // The action whose chosen keys the row answers to instead of key and alsoKey.
  std::optional<KeyAction> action = std::nullopt;
};

using A = KeyAction;

KeyChord ChordOfPress(const KeyPress& k) { return {k.vk, k.shift, k.ctrl, k.alt}; }

bool Always(const Session&, const KeyPress&) { return true; }
bool CaveSetPresent(const Session& s, const KeyPress&) { return s.document.Present(); }

// A cursor key on the title screen: the first press only ends the intro.
void TitleMove(Session& s, int dCave, int dLevel) {
  Game& g = s.game;
  if (s.screen.introRunning) {
    s.screen.introRunning = false;
    return;
  }
  // The new position is checked in full before anything changes, and a refused move makes no
  // click. From level 0, Up asks for level -1 and returns here; CaveIsPlayable comes last, so it
  // never gets a negative cave or level.
  const int cave = g.currentCave + dCave, level = g.currentLevel + dLevel;
  if (cave < 0 || IsIntermissionCave(cave) || level < 0 || level >= LevelCount) return;
  if (!CaveIsPlayable(g.Set(), cave, level)) return;
  Click(s);
  g.currentCave = cave;
  g.currentLevel = level;
  s.titleDemoDelay = TitleDemoDelaySteps;
}

// Only where RetestAllowed holds, so the test play is set up again.
void Retest(Session& s, const KeyPress&) {
  PrepareCaveSetUp(s);
  SessionHost host(s);
  RetestCave(s.game, host);
}
bool RetestAllowed(const Session& s, const KeyPress&) { return s.editor.testMode && !s.game.InDemo(); }

// Fixed rows compare the key code alone, whatever modifiers are down; vk::Control is here as a key
// of its own.
constexpr KeyRow TitleKeys[] = {
    {vk::Right, 0, CaveSetPresent, [](Session& s, const KeyPress&) { TitleMove(s, +1, 0); }},
    {vk::Left, 0, CaveSetPresent, [](Session& s, const KeyPress&) { TitleMove(s, -1, 0); }},
    {vk::Down, 0, CaveSetPresent, [](Session& s, const KeyPress&) { TitleMove(s, 0, +1); }},
    {vk::Up, 0, CaveSetPresent, [](Session& s, const KeyPress&) { TitleMove(s, 0, -1); }},
    {vk::Space, vk::Control, CaveSetPresent, [](Session& s, const KeyPress&) { StartCommand(s); }},
    {'E', 0, [](const Session& s, const KeyPress&) { return !s.fullScreen; },
     [](Session& s, const KeyPress&) { OpenEditor(s); }},
};

// A test play uses this table too, as its shell mode is Playing: Test restarts it without asking,
// and NextCave is shut off there.
constexpr KeyRow PlayingKeys[] = {
    {0, 0,
     [](const Session& s, const KeyPress&) {
       const Game& g = s.game;
       return g.caveState == StatePlay && !s.editor.testMode && !g.demo.recording;
     },
     [](Session& s, const KeyPress&) {
       SessionHost host(s);
       if (s.game.demo.playing) {
         NextDemo(s.game, host);
       } else {
         SkipCave(s.game, host);
       }
     },
     A::NextCave},
    {0, 0, Always,
     [](Session& s, const KeyPress&) {
       SessionHost host(s);
       PauseToggle(s.game, host);
     },
     A::Pause},
    {0, 0, RetestAllowed, Retest, A::Test},
};

constexpr KeyRow EditorKeys[] = {
    {0, 0, Always, [](Session& s, const KeyPress&) { RunEditorCommand(s, EditorCommand::PreviousCave); }, A::PreviousCave},
    {0, 0, Always, [](Session& s, const KeyPress&) { RunEditorCommand(s, EditorCommand::NextCave); }, A::NextCaveInEditor},
    {0, 0, Always, [](Session& s, const KeyPress&) { RunEditorCommand(s, EditorCommand::PreviousLevel); }, A::PreviousLevel},
    {0, 0, Always, [](Session& s, const KeyPress&) { RunEditorCommand(s, EditorCommand::NextLevel); }, A::NextLevel},
    {0, 0, Always, [](Session& s, const KeyPress&) { RunEditorCommand(s, EditorCommand::NextTool); }, A::NextTool},
    {0, 0, Always, [](Session& s, const KeyPress&) { RunEditorCommand(s, EditorCommand::PreviousTool); }, A::PreviousTool},
    {0, 0, RetestAllowed,
     [](Session& s, const KeyPress& k) {
       // During play the same key retests at once; in the editor Retest runs only after a yes.
       if (ConfirmTestPlay(s)) Retest(s, k);
     },
     A::Test},
    {vk::Escape, 0, Always, [](Session& s, const KeyPress&) { EscapeInEditor(s); }},
    {vk::Delete, vk::Back, Always, [](Session& s, const KeyPress&) { DeleteSelectionKey(s); }},
};

// Runs after the mode's own table, so its conditions see what that table has just done. On the
// title screen Space first runs StartCommand, and only then does the Space row here test
// gameRunning; tested earlier, one press could both start a game and call Esc.
constexpr KeyRow CommonKeys[] = {
    {0, 0, [](const Session& s, const KeyPress&) { return !s.editor.testMode; },
     [](Session& s, const KeyPress&) {
       Click(s);
       LoadGameClick(s);
     },
     A::Load},
    // A press that is the record key never also plays (Shift+D is not D).
    {0, 0,
     [](const Session& s, const KeyPress& k) {
       // With D for PlayDemo and Shift+D for RecordDemo, a Shift+D press matches the keys of both
       // rows. Every matching row acts, so this test is what keeps the press from doing both.
       return !s.game.demo.playing && s.document.Present() &&
              !ChosenKeyMatches(s.config.keys, A::RecordDemo, ChordOfPress(k));
     },
     [](Session& s, const KeyPress&) {
       const Game& g = s.game;
       // Tested here and not in the row's condition, so a press during a recording or without a
       // stored demo still counts as matched and passes in silence.
       if (!g.demo.recording && DemoStored(g.Set(), g.currentCave)) {
         Click(s);
         PlayCaveDemo(s);
       }
     },
     A::PlayDemo},
    {0, 0, [](const Session& s, const KeyPress&) { return !s.game.demo.playing && s.document.Present(); },
     [](Session& s, const KeyPress&) {
       Click(s);
       RecordDemoClick(s);
     },
     A::RecordDemo},
    {0, 0, Always,
     [](Session& s, const KeyPress&) {
       s.audio->Play(SoundClick);  // the click sounds even while muted
       MuteCommand(s);
     },
     A::Mute},
    {0, 0, Always,
     [](Session& s, const KeyPress&) {
       Click(s);
       SpeedCommand(s);
     },
     A::Speed},
    {0, 0, Always, [](Session& s, const KeyPress&) { StopCommand(s); }, A::Stop},
    {0, 0, Always, [](Session& s, const KeyPress&) { Esc(s); }, A::GiveUp},
    {vk::Space, vk::Control, [](const Session& s, const KeyPress&) { return !s.game.gameRunning; },
     [](Session& s, const KeyPress&) { Esc(s); }},
    {0, 0, Always, [](Session& s, const KeyPress&) { FullScreenCommand(s); }, A::FullScreen},
};

bool RowMatches(const Session& s, const KeyRow& row, const KeyPress& key) {
  // An action with no chosen keys never matches. For fixed rows, testing alsoKey against 0 keeps
  // an unset second key from matching a press with code 0.
  if (row.action) return ChosenKeyMatches(s.config.keys, *row.action, ChordOfPress(key));
  return key.vk == row.key || (row.alsoKey != 0 && key.vk == row.alsoKey);
}

template <size_t N>
void RunTable(Session& s, const KeyPress& key, const KeyRow (&table)[N]) {
  // There is no stop at the first match, and each condition is read when its row's turn comes,
  // after earlier rows have acted.
  for (const KeyRow& row : table)
    if (RowMatches(s, row, key) && row.when(s, key)) row.act(s, key);
}

template <size_t N>
bool TableMatches(const Session& s, const KeyPress& key, const KeyRow (&table)[N]) {
  for (const KeyRow& row : table)
    if (RowMatches(s, row, key) && row.when(s, key)) return true;
  return false;
}

}  // namespace

// Tells RouteKey whether a row would act on the press. It must pick the same tables as
// FormKeyDown, or the router would hold back presses that have a row.
bool KeyTableMatches(const Session& s, const KeyPress& key) {
  switch (s.mode) {
    case ShellMode::Title:
      if (TableMatches(s, key, TitleKeys)) return true;
      break;
    case ShellMode::Playing:
      if (TableMatches(s, key, PlayingKeys)) return true;
      break;
    case ShellMode::Editor:
      if (TableMatches(s, key, EditorKeys)) return true;
      break;
  }
  return TableMatches(s, key, CommonKeys);
}

void FormKeyDown(Session& s, const KeyPress& key) {
  // The mode is read once, before its table runs. When E opens the editor from the title,
  // EditorKeys is not run for that press, but CommonKeys still is, in whatever state the row has
  // left.
  switch (s.mode) {
    case ShellMode::Title:
      RunTable(s, key, TitleKeys);
      break;
    case ShellMode::Playing:
      RunTable(s, key, PlayingKeys);
      break;
    case ShellMode::Editor:
      RunTable(s, key, EditorKeys);
      break;
  }
  RunTable(s, key, CommonKeys);
}

}  // namespace gravlin
