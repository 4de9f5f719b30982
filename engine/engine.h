// The engine's operations: the scan, the per-frame handler, the cave clock,
// cave set-up and the commands of a game.
#pragma once

#include <string>

#include "engine/game.h"
#include "engine/host.h"
#include "engine/input.h"

namespace gravlin {

// --- scan and frame
void PollInput(Game& g, InputDevice& device);
void Scan(Game& g, Host& host, InputDevice& device);
void GameFrame(Game& g, Host& host, InputDevice& device);
// One tick of the game timer while a cave is shown: the bonus-life banner
// count, then the frame.
void GameTimerTick(Game& g, Host& host, InputDevice& device);
void ClockTick(Game& g, Host& host);

// --- cave flow
void SetUpCave(Game& g, Host& host);
void RestartRequest(Game& g, Host& host);
void StartGame(Game& g, Host& host);
void PrepareNewGame(Game& g);
void PauseToggle(Game& g, Host& host);
void SkipCave(Game& g, Host& host);
void RetestCave(Game& g, Host& host);
void EnterTitleScreen(Game& g, Host& host);
void StopLoopingSounds(Game& g, Host& host);

// --- scoring
void TakeDiamond(Game& g, Host& host);

// --- high scores: the player confirmed a name for the score of the game
// that has just ended; the table and its image take it in.
void EnterHighScoreName(Game& g, int32_t score, const std::string& name);

// --- demos
void StartDemoRecording(Game& g, Host& host);
void StartDemoPlayback(Game& g, Host& host);
void EndDemoRecording(Game& g, Host& host);
void EndDemoPlayback(Game& g, Host& host, DemoEnd why);
void PlaybackScan(Game& g, Host& host);
void RecordScan(Game& g, Host& host);
// The Play Demo command: outside the editor it starts the demo run.
void PlayDemoCommand(Game& g, Host& host);
// N during playback: the next cave's demo.
void NextDemo(Game& g, Host& host);

// Input state (0..8) <-> demo bytes.
int DemoStateBase(int state);
int DemoRunLimit(int state);

}  // namespace gravlin
