// One pass of the rules over the cave: order, dispatch by element code, and
// what is reset before and summed up after it.
#include <algorithm>

#include "engine/elements.h"
#include "engine/rules.h"
#include "engine/sounds.h"

namespace gravlin {

using namespace rules;

namespace {

// What the scan does with a cell. Nothing is the zero value, so a code without a table entry is
// skipped.
enum class Rule : uint8_t {
  Nothing,
  Unscan,
  MagicWall,
  ExitClosed,
  ExpandingWall,
  Creature,
  Delvin,
  FallingObject,
  ExplosionStart,
  ExplosionStage,
  Amoeba,
  ClockTaken,
  Birth,
  InExit,
  FallingWall,
  Acid,
  BombCountdown,
};

// Built at compile time, so a cell's rule is found with one lookup by its code. The next code is
// read for the Unscan, ExplosionStage and BombCountdown rules.
struct DispatchTable {
  Rule rule[256]{};
  uint8_t next[256]{};  // the plain code of a Scanned code, the next stage of a stage code
  constexpr DispatchTable() {
    const uint8_t scanned[][2] = {
        {HorizExpWallScanned, HorizExpWall},   {FireflyRightScanned, FireflyRight},
        {FireflyDownScanned, FireflyDown},     {ButterflyDownScanned, ButterflyDown},
        {ButterflyRightScanned, ButterflyRight}, {DelvinScanned, Delvin},
        {BoulderStationaryScanned, BoulderStationary}, {BoulderFallingScanned, BoulderFalling},
        {DiamondStationaryScanned, DiamondStationary}, {DiamondFallingScanned, DiamondFalling},
        {ExplosionNew, Explosion},             {DiamondBirthNew, DiamondBirth},
        {AmoebaScanned, Amoeba},               {DelvinInExitScanned, DelvinInExit},
        {VertExpWallScanned, VertExpWall},     {BothDirExpWallScanned, BothDirExpWall},
        {WallFallingFallingScanned, WallFallingFalling}, {AcidScanned, Acid},
        {BombSolidScanned, BombSolid},         {BombFallingScanned, BombFalling},
        {SolidBombExplDelay, SolidBombExplStart}, {SolidBombExplNew, SolidBombExpl},
        {AltFireflyRightScanned, AltFireflyRight}, {AltFireflyDownScanned, AltFireflyDown},
        {AltButterflyDownScanned, AltButterflyDown}, {AltButterflyRightScanned, AltButterflyRight},
        {DelvinWithBombScanned, DelvinWithBomb}, {BombIgnitedScanned, BombIgnited},
        {BombExplNew, BombExpl},
    };
    // A rule writes a Scanned code into a cell the pass has yet to reach. The pass then merely
    // turns it into the plain code, so an object does not act twice in one scan.
    for (const auto& s : scanned) {
      rule[s[0]] = Rule::Unscan;
      next[s[0]] = s[1];
    }
    rule[MagicWall] = Rule::MagicWall;
    rule[ExitClosed] = Rule::ExitClosed;
    rule[HorizExpWall] = rule[VertExpWall] = rule[BothDirExpWall] = Rule::ExpandingWall;
    // The ranges rely on the codes of each family being consecutive, from the first to the last
    // one named.
    for (int c = FireflyLeft; c <= FireflyDown; ++c) rule[c] = Rule::Creature;
    for (int c = ButterflyDown; c <= ButterflyRight; ++c) rule[c] = Rule::Creature;
    for (int c = AltFireflyLeft; c <= AltFireflyDown; ++c) rule[c] = Rule::Creature;
    for (int c = AltButterflyDown; c <= AltButterflyRight; ++c) rule[c] = Rule::Creature;
    rule[Delvin] = rule[DelvinWithBomb] = Rule::Delvin;
    for (uint8_t c : {BoulderStationary, BoulderFalling, DiamondStationary, DiamondFalling, BombSolid, BombFalling})
      rule[c] = Rule::FallingObject;
    for (uint8_t c : {ExplosionStart, ButterflyExplStart, SolidBombExplStart, BombIgnited6}) rule[c] = Rule::ExplosionStart;
    // Stage chains; 0 as next means "the kind's result".
    const uint8_t stages[][2] = {
        {Explosion, Explosion2}, {Explosion2, Explosion3}, {Explosion3, Explosion4}, {Explosion4, 0},
        {DiamondBirth, DiamondBirth2}, {DiamondBirth2, DiamondBirth3}, {DiamondBirth3, DiamondBirth4}, {DiamondBirth4, 0},
        {SolidBombExpl, SolidBombExpl2}, {SolidBombExpl2, SolidBombExpl3}, {SolidBombExpl3, SolidBombExpl4}, {SolidBombExpl4, 0},
        {BombExpl, BombExpl2}, {BombExpl2, BombExpl3}, {BombExpl3, 0},
    };
    for (const auto& s : stages) {
      rule[s[0]] = Rule::ExplosionStage;
      next[s[0]] = s[1];
    }
    rule[Amoeba] = Rule::Amoeba;
    rule[ClockTaken] = Rule::ClockTaken;
    for (int c = InBox; c <= DelvinBirth3; ++c) rule[c] = Rule::Birth;
    rule[DelvinInExit] = Rule::InExit;
    rule[WallFalling] = rule[WallFallingFalling] = Rule::FallingWall;
    rule[Acid] = Rule::Acid;
    const uint8_t countdown[][2] = {{BombIgnited, BombIgnited2}, {BombIgnited2, BombIgnited3},
                                    {BombIgnited3, BombIgnited4}, {BombIgnited4, BombIgnited5},
                                    {BombIgnited5, BombIgnited6}};
    // An ignited bomb changes code in five scans; in the sixth, BombIgnited6 is handled by the
    // ExplosionStart rule.
    for (const auto& s : countdown) {
      rule[s[0]] = Rule::BombCountdown;
      next[s[0]] = s[1];
    }
  }
};

constexpr DispatchTable kDispatch;

// Gives the element a finished explosion leaves, as set in the cave's transforms. The default case
// serves BombExpl3, the other stage whose next code is 0.
uint8_t StageResult(Ctx& c, uint8_t last) {
  switch (last) {
    case Explosion4: return c.Result(RegularExplosion);
    case DiamondBirth4: return c.Result(ButterflyExplosion);
    case SolidBombExpl4: return c.Result(SolidBombExplosion);
    default: return c.Result(BombExplosion);
  }
}

// Takes a birth cell one stage further per scan. It sets delvinSeen, since otherwise Scan would
// end the game before Delvin exists.
void BirthRule(Ctx& c, int p) {
  Game& g = c.g;
  g.delvinSeen = true;
  switch (c.Cell(p)) {
    case InBox:
      // One InBox counts down for all of them. With a delay of 1 and two boxes, the first scan
      // takes the count to 0 and the next turns both into DelvinBirth.
      if (g.inBoxTicked) return;
      if (g.cave.inBoxDelay > 0) {
        --g.cave.inBoxDelay;
        g.inBoxTicked = true;
      } else {
        c.Cell(p) = DelvinBirth;
      }
      return;
    case DelvinBirth:
      c.Cell(p) = DelvinBirth2;
      g.sounds.crack = 1;
      return;
    case DelvinBirth2:
      c.Cell(p) = DelvinBirth3;
      return;
    default:
      c.Cell(p) = Delvin;
      g.delvinBorn = true;
      return;
  }
}

// The exit does not set delvinSeen, so unless another cell does, Scan also clears gameRunning at
// the end of this pass.
void InExitRule(Ctx& c) {
  Game& g = c.g;
  // A demo that ended earlier in this scan has started its curtain: the
  // exit must not turn that into a won cave (and a game after the demo).
  if (g.caveState != StatePlay) return;
  if (g.demo.recording) {
    EndDemoRecording(g, c.host);
  } else if (g.demo.playing) {
    EndDemoPlayback(g, c.host, PlayEnd::Exit);
  } else {
    g.sounds.exit = 1;
    // From 51 seconds up, the bonus count passes 50 on its way down and plays this sound itself;
    // with 50 or fewer it has to be raised here.
    if (g.timeLeft < 51) g.sounds.lowTimeExit = 1;
    g.caveState = StateBonusCount;
  }
}

// The code is read when the pass arrives, so changes made by cells handled earlier in the same
// scan already count.
void ProcessCell(Ctx& c, int p) {
  const uint8_t code = c.Cell(p);
  switch (kDispatch.rule[code]) {
    case Rule::Nothing:
      return;
    case Rule::Unscan: {
      // Wrap keeps the look below inside the grid for the bottom row: in a 40 x 22 cave, cell 845
      // looks at 885 - 880 = 5.
      uint8_t plain = kDispatch.next[code];
      // A boulder or bomb pushed right falls at once when there is room below.
      if ((plain == BoulderStationary || plain == BombSolid) && c.g.pushFallFlag &&
          c.Cell(c.Wrap(p + c.g.gridWidth)) == Space) {
        plain = plain == BoulderStationary ? BoulderFalling : BombFalling;
        c.g.pushFallFlag = false;
      }
      c.Cell(p) = plain;
      return;
    }
    case Rule::MagicWall:
      MagicWallRule(c, p);
      return;
    case Rule::ExitClosed:
      // With 0 diamonds needed, the exit opens in the first scan that reaches it.
      if (c.g.diamondsCollected >= c.g.cave.diamondsNeeded) c.Cell(p) = ExitOpen;
      return;
    case Rule::ExpandingWall:
      ExpandingWallRule(c, p);
      return;
    case Rule::Creature:
      CreatureRule(c, p);
      return;
    case Rule::Delvin:
      DelvinRule(c, p);
      return;
    case Rule::FallingObject:
      FallingObjectRule(c, p);
      return;
    case Rule::ExplosionStart:
      Explode(c, p,
              code == ExplosionStart       ? ExplosionKind::Regular
              : code == ButterflyExplStart ? ExplosionKind::Butterfly
              : code == SolidBombExplStart ? ExplosionKind::SolidBomb
                                           : ExplosionKind::Bomb);
      return;
    case Rule::ExplosionStage: {
      const uint8_t next = kDispatch.next[code];
      c.Cell(p) = next != 0 ? next : StageResult(c, code);
      return;
    }
    case Rule::Amoeba:
      AmoebaRule(c, p);
      return;
    case Rule::ClockTaken:
      c.Cell(p) = Dirt;
      return;
    case Rule::Birth:
      BirthRule(c, p);
      return;
    case Rule::InExit:
      InExitRule(c);
      return;
    case Rule::FallingWall:
      FallingWallRule(c, p);
      return;
    case Rule::Acid:
      AcidRule(c, p);
      return;
    case Rule::BombCountdown:
      c.Cell(p) = kDispatch.next[code];
      return;
  }
}

}  // namespace

void PollInput(Game& g, InputDevice& device) {
  // During playback the device is not read, so live keys cannot change the demo's course.
  if (g.demo.playing) return;
  ApplyKeys(g.input, device.Read());
}

void Scan(Game& g, Host& host, InputDevice& device) {
  Ctx c{g, host};
  if (g.demo.playing) PlaybackScan(g, host);

  // These are gathered afresh in each scan by the rules and summed up after the last row.
  g.inBoxTicked = g.delvinSeen = g.delvinHasBomb = g.amoebaRoom = false;
  g.amoebaCount = 0;
  // Clears 22 rows even when the cave has 12, so no old hints stay below a small cave.
  std::fill_n(g.moveHint.begin(), 22 * g.gridWidth, uint8_t{0});

  const int w = g.gridWidth;
  for (int y = 0; y < g.gridHeight; ++y) {
    // Reading the keys at each row lets a key pressed during the scan still act in it.
    PollInput(g, device);
    for (int x = 0; x < w; ++x) ProcessCell(c, y * w + x);
  }

  // The total is complete only now, so a rule that needs the amoeba's size has to use that of the
  // scan before.
  g.amoebaCountPrev = g.amoebaCount;
  // An amoeba that never became active is not enclosed, however long it has been without room.
  if (!g.amoebaRoom && g.amoebaActive) g.amoebaEnclosed = true;

  if (g.amoebaCount == 0 && g.amoebaSoundOn) {
    host.StopSound(SoundAmoeba);
    g.amoebaSoundOn = false;
  }
  if ((g.magicState == MagicDormant || g.magicState == MagicExpired) && g.magicSoundOn) {
    host.StopSound(SoundMagicWall);
    g.magicSoundOn = false;
  }

  if (!g.delvinSeen) {
    g.gameRunning = false;
    if (g.demo.recording) EndDemoRecording(g, host);
    else if (g.demo.playing) EndDemoPlayback(g, host, PlayEnd::NoDelvin);
  }

  if (g.demo.recording) RecordScan(g, host);
  // Comes last so that the host sees the finished grid and sums.
  host.ScanDone();
}

}  // namespace gravlin
