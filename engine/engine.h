// The engine's operations: the scan, the per-frame handler, the cave clock,
// cave set-up and the commands of a game.
#pragma once

#include <string>

#include "engine/game.h"
#include "engine/host.h"
#include "engine/input.h"

namespace gravlin {

// --- scan and frame
// Reads the keyboard into the sticky input flags (not while a demo plays).
void PollInput(Game& g, InputDevice& device);
// One pass of the rules over every cell: moves, creatures, explosions, then
// the per-scan checks and the demo's input.
void Scan(Game& g, Host& host, InputDevice& device);
// What a display frame did, for the screen to follow before it draws the
// frame: whether a frame ran, and what the rules did since the last one.
struct FrameReport {
  bool ran = false;
  ScreenEvents events;
};
// The rules of one display frame of a shown cave by its state: a scan on
// SubFrame 0 in play, else the curtains, pause, bonus count or waits. The
// shell draws the frame after it, then EndGameFrame closes the frame.
FrameReport GameFrame(Game& g, Host& host, InputDevice& device);
// Closes a frame after it was drawn: the rest of the frame's key polls, the
// time-out, SubFrame moving on and the frame sounds.
void EndGameFrame(Game& g, Host& host, InputDevice& device);
// GameFrame and EndGameFrame with nothing drawn between, for drivers that
// show nothing.
FrameReport WholeGameFrame(Game& g, Host& host, InputDevice& device);
// One tick of the game timer without a screen: the whole frame, while the
// shell is in playing mode (else nothing ran).
FrameReport GameTimerTick(Game& g, Host& host, InputDevice& device);
// One step of the 1250 ms cave clock: cave time, magic-wall and amoeba times.
void ClockTick(Game& g, Host& host);

// --- cave flow
// Copies the current cave and level out of the set into the grid and starts
// its opening curtain.
void SetUpCave(Game& g, Host& host);
// Escape: gives up the try (a life), leaves a demo or a test play.
void RestartRequest(Game& g, Host& host);
// Starts a game at the current cave and level, with the continue point's
// lives and score when it is that cave.
void StartGame(Game& g, Host& host);
// Makes the continue point the current cave, level, lives and score.
void PrepareNewGame(Game& g);
// P: pauses a cave in play, or resumes it.
void PauseToggle(Game& g, Host& host);
// N: goes to the next cave (a new game there), or the next demo.
void SkipCave(Game& g, Host& host);
// Starts the editor's test play of the cave again.
void RetestCave(Game& g, Host& host);
// Back to the title screen with its music.
void EnterTitleScreen(Host& host);
// Stops the amoeba and magic-wall loops and the curtain sound.
void StopLoopingSounds(Game& g, Host& host);

// --- scoring
// Delvin (or a dummy) takes a diamond: count, score, bonus life, exit flash.
void TakeDiamond(Game& g, Host& host);

// --- high scores: the player confirmed a name for the score of the game
// that has just ended; the table and its image take it in.
void EnterHighScoreName(Game& g, int32_t score, const std::string& name);

// --- demos
// Sets the current cave up with its demo slot emptied to record into.
void StartDemoRecording(Game& g, Host& host);
// Sets up the current cave's demo (or the next cave with one) to play back.
void StartDemoPlayback(Game& g, Host& host);
// Sets `cave` up to play back `slot` as if it were the cave's stored demo.
void StartDemoPlayback(Game& g, Host& host, int cave, const DemoRecord& slot);
// Closes the recording: marks the slot, saves the set, starts the curtain.
void EndDemoRecording(Game& g, Host& host);
// A recording that ends without EndDemoRecording (Escape, a new game, back
// to the editor) puts the cave's old demo back; nothing else changes.
void GiveUpDemoRecording(Game& g);
// Closes a recording that the cave ended (exit, no Delvin, time) so that it
// plays back to that end; Length closes it as it stands.
void EndDemoRecording(Game& g, Host& host, PlayEnd why);
// Ends the playback for the reason given and starts the demo-end curtain.
void EndDemoPlayback(Game& g, Host& host, PlayEnd why);
// Feeds the next recorded input to the flags before a scan.
void PlaybackScan(Game& g, Host& host);
// Stores the scan's input in the slot after a scan.
void RecordScan(Game& g, Host& host);
// The Play Demo command: outside the editor it starts the demo run.
void PlayDemoCommand(Game& g, Host& host);
// N during playback: the next cave's demo.
void NextDemo(Game& g, Host& host);

// Input state (0..8) <-> demo bytes: the byte before a state's first run,
// and the longest run one byte holds.
int DemoStateBase(int state);
int DemoRunLimit(int state);

}  // namespace gravlin
