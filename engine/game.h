// The whole state of the game engine: the cave being played with its
// planes, the counters, flags and demo variables. Plain data passed
// explicitly, so that tests can build fresh instances. The cave set itself
// is its store's: the game plays from it and writes into it only through
// it. What only the screen shows (the view, the flash, the banner) and the
// shell's mode are the shell's: the engine reports what happened to them
// (ScreenEvents) and asks its Host about the mode.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/cave_set.h"
#include "engine/cave_set_store.h"
#include "engine/high_scores.h"
#include "engine/input.h"
#include "engine/random.h"

namespace gravlin {

enum CaveStateValue : uint8_t {
  StatePlay = 0,
  StateClosingCurtain = 1,
  StateOpeningCurtain = 2,
  StatePaused = 3,
  StateOutOfTime = 4,
  StateBonusCount = 5,
  StateNextCaveWait = 6,
  StateGameOverCurtain = 7,
  StateDemoEndCurtain = 8,
};

// The magic wall's life in a cave: dormant until something falls onto it,
// running while its time lasts, then expired until the cave ends.
enum MagicWallState : uint8_t {
  MagicDormant = 0,
  MagicRunning = 1,
  MagicExpired = 2,
};

// Points between two bonus lives; the first comes at this score.
inline constexpr int32_t BonusLifeStep = 500;

// Parameters of the cave and level being played, loaded at set-up.
struct CaveVars {
  uint8_t caveTime = 0;
  uint8_t diamondsNeeded = 0;
  uint8_t value = 0, bonus = 0;
  uint8_t magicTime = 0, amoebaTime = 0;
  uint8_t amoebaMax = 0, amoebaSlow = 0, amoebaFast = 0;
  uint8_t slimePermeability = 0;
  uint8_t inBoxDelay = 0;
  uint8_t pushing = 0;
  uint8_t acidSpeed = 0;
  int extraTime = 0;
  uint8_t magicStopsAmoeba = 0;
  uint8_t bigIntermission = 0;
  uint8_t slimePenetrated = 0;
  std::array<uint8_t, TransformCount> transform{};  // ElementChoices indices
  std::array<uint8_t, GraphicsSetCount> graphics{};
};

// Sound flags raised during one display frame.
struct FrameSounds {
  uint8_t fall = 0, move = 0, explosion = 0, grow = 0, delvinDied = 0;
  uint8_t crack = 0, exit = 0, lowTimeExit = 0, wall = 0, acidWall = 0;
  void Clear() { *this = FrameSounds{}; }
};

// What Delvin is doing, for the screen to picture: standing, tapping his
// foot, blinking (or both at once), or walking facing left or right.
enum class DelvinPose : uint8_t { Standing, Tapping, Blinking, TappingAndBlinking, WalkingLeft, WalkingRight };

// What the rules did since the screen last looked: the shell takes these
// after every frame (GameFrame's report) and shows them.
struct ScreenEvents {
  bool caveSetUp = false;      // a cave was set up: a running scroll stops, a white flash ends
  bool flashStarted = false;   // the needed diamonds are reached: the screen flashes white
  bool bannerStarted = false;  // a bonus life won by diamonds: "BONUS LIFE"
};

struct DemoVars {
  bool recording = false;
  bool playing = false;
  int16_t pos = 0;
  int16_t scanCount = 0;
  int16_t state = 0;
  int16_t prevState = 0;
  uint8_t run = 0;
  bool firstScan = false;
  bool noExpiry = false;
  bool cycle = false;
  DemoRecord slot;  // the cave's demo slot as recorded or played back
};

struct Game {
  // --- the set played from; its owner outlives the game
  CaveSetStore* store = nullptr;

  Random rng;

  // --- the cave being played
  int gridWidth = 40, gridHeight = 22;
  std::array<uint8_t, GridCells> grid{};       // CaveGrid
  std::array<uint8_t, GridCells> moveHint{};   // MoveHint
  std::array<uint8_t, GridCells> variant{};    // Variant: drawn at set-up, carried along by the rules
  std::array<uint8_t, GridCells> startGrid{};  // StartGrid
  CaveVars cave;

  // --- counters
  int32_t score = 0;
  int32_t highScore = 0;
  uint8_t lives = 0;
  int32_t nextBonusLife = BonusLifeStep;
  uint16_t diamondsCollected = 0;
  uint8_t timeLeft = 0;
  int currentCave = 0;
  int currentLevel = 0;

  InputFlags input;

  // --- per-scan flags
  bool delvinSeen = false, inBoxTicked = false, delvinHasBomb = false, amoebaRoom = false;
  uint32_t amoebaCount = 0, amoebaCountPrev = 0;

  // --- player
  uint8_t delvinX = 0, delvinY = 0;
  bool faceRight = false, blinkFlag = false, tapFlag = false, moved = false;
  DelvinPose delvinPose = DelvinPose::Standing;
  bool pushFallFlag = false;
  bool dummyHit = false;

  // --- active elements
  bool amoebaActive = false, amoebaEnclosed = false, amoebaFastDone = false;
  uint8_t amoebaProbability = 0;
  uint8_t amoebaDirection = 0;
  uint8_t magicState = MagicDormant;  // MagicWallState
  bool amoebaSoundOn = false, magicSoundOn = false;

  FrameSounds sounds;

  // --- cave flow
  uint8_t caveState = StatePlay;
  uint8_t subFrame = 0, halfToggle = 0;
  uint8_t savedSubFrame = 0, savedHalfToggle = 0;
  uint8_t curtainCount = 0;  // times the curtain states, whose draws cover the grid
  uint8_t nextCaveWait = 0;
  bool gameRunning = false;
  bool delvinBorn = false;

  DemoVars demo;

  ScreenEvents events;  // since the last frame's report

  // The set's bytes and high-score table, read-only.
  const CaveSet& Set() const { return store->Set(); }
  const HighScoreTable& HighScores() const { return store->HighScores(); }
  int cellCount() const { return gridWidth * gridHeight; }
  bool InIntermission() const { return IsIntermissionCave(currentCave) || cave.bigIntermission == 255; }
  bool InDemo() const { return demo.recording || demo.playing; }
};

}  // namespace gravlin
