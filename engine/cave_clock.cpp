// The cave clock: one step of cave time, the magic wall's and the amoeba's.
#include "engine/engine.h"
#include "engine/sounds.h"

namespace gravlin {

// Time stands still outside StatePlay and until delvinBorn is set. The cave, magic and amoeba
// countdowns are separate, so one tick can lower all three.
void ClockTick(Game& g, Host& host) {
  if (!host.InPlayingMode() || g.caveState != StatePlay || !g.delvinBorn) return;

  if (g.demo.playing && g.timeLeft == 1) EndDemoPlayback(g, host, PlayEnd::Time);

  if (g.timeLeft > 0) {
    --g.timeLeft;
    if (g.timeLeft < 11) host.PlaySound(SoundClockSecond);
  }

  if (g.cave.magicTime > 0 && g.magicState == MagicRunning) {
    if (--g.cave.magicTime == 0) {
      if (g.demo.playing) {
        // During playback a nonzero magicExpiry from the recording keeps this countdown from
        // expiring the wall.
        if (g.demo.slot.magicExpiry == 0) g.magicState = MagicExpired;
      } else {
        if (g.demo.recording) {
          g.demo.slot.magicExpiry = static_cast<uint16_t>(g.demo.scanCount);
          g.store->StoreDemo(g.currentCave, g.demo.slot);
        }
        g.magicState = MagicExpired;
      }
    }
  }

  // The tick that brings amoebaTime to 0 takes this branch, so the change to amoebaFast waits for
  // the next one. A starting value of 0 skips the countdown, even while amoebaActive is false.
  if (g.cave.amoebaTime > 0 && g.amoebaActive) {
    --g.cave.amoebaTime;
  } else if (g.cave.amoebaTime == 0 && !g.amoebaFastDone) {
    if (g.demo.recording) {
      g.amoebaProbability = g.cave.amoebaFast;
      g.demo.slot.amoebaSwitch = static_cast<uint16_t>(g.demo.scanCount);
      g.store->StoreDemo(g.currentCave, g.demo.slot);
      g.amoebaFastDone = true;
    } else if (!g.demo.playing) {
      g.amoebaProbability = g.cave.amoebaFast;
    }
  }
}

}  // namespace gravlin
