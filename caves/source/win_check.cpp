/*
 * Works out from a level's starting cells and parameters whether it can be ruled out as unwinnable
 * without playing it. CheckWinnable collects the elements present in a Reach, Grow adds what the
 * transforms and explosions can make until nothing new appears, and the verdict is read from the
 * result. The estimate is generous: it asks whether a rule could ever fire, not whether it will,
 * so a verdict of None does not prove that the level can be won.
 */
#include "caves/source/win_check.h"

#include <array>

#include "engine/elements.h"

namespace gravlin {

namespace {

// Wider than Reach::Diamonds, which leaves out the birth stages and glued diamonds. Those count as
// diamonds here but do not set off the falling or magic wall rules.
bool IsDiamond(uint8_t c) {
  return (c >= DiamondStationary && c <= DiamondFallingScanned) || (c >= DiamondBirthNew && c <= DiamondBirth4) ||
         c == DiamondGlued;
}
bool IsExit(uint8_t c) { return c == ExitClosed || c == ExitOpen; }

// The elements present or makeable; grown until no rule adds anything.
struct Reach {
  std::array<bool, 256> has{};
  bool Any(uint8_t from, uint8_t to) const {
    // Both ends are included. The counter is an int because a uint8_t could never pass an upper
    // end of 255, and the loop would not finish.
    for (int c = from; c <= to; ++c)
      if (has[static_cast<size_t>(c)]) return true;
    return false;
  }
  bool Boulders() const { return Any(BoulderStationary, BoulderFallingScanned); }
  bool Diamonds() const { return Any(DiamondStationary, DiamondFallingScanned); }
};

}  // namespace

namespace {

// Grows `r` by every rule that can fire. Rules that turn one thing into one
// diamond are sources only for things not made from diamonds in the first
// place, so the rules that change diamonds are left out unless asked for;
// explosions and the amoeba multiply and count either way.
uint8_t Grow(Reach& r, const CaveSet& set, int cave, int level, bool diamondRules) {
  auto transform = [&](Transform t) {
    return ElementChoice(Param(set, cave, level, static_cast<int>(PTransforms) + static_cast<int>(t), 23));
  };
  uint8_t sources = 0;
  bool grew = true;
  // Something made in one pass can set off another rule in the next. Every pass but the last adds
  // at least one of 256 possible elements, so the loop must end.
  while (grew) {
    grew = false;
    auto add = [&](bool fires, uint8_t made, uint8_t source) {
      if (!fires) return;
      // Has to come before the check for new elements: a cave that already holds diamonds must
      // still record that a rule makes more of them.
      if (source != 0 && IsDiamond(made)) sources |= source;
      if (!r.has[made]) {
        r.has[made] = true;
        grew = true;
      }
    };
    // Multiplying a source bit by 0 turns it into "no source". With diamondRules set, boulders
    // that become diamonds still extend the reach but no longer count as a supply.
    const uint8_t oneToOne = diamondRules ? 0 : 1;  // 0: no source
    const bool amoeba = r.Any(Amoeba, AmoebaScanned);
    const bool fireflies = r.Any(FireflyRightScanned, FireflyDown) || r.Any(AltButterflyDownScanned, AltButterflyRight);
    const bool butterflies = r.Any(ButterflyDownScanned, ButterflyRight) || r.Any(AltFireflyRightScanned, AltFireflyDown);
    const bool bombs = r.Any(Bomb, BombExpl3);
    const bool solidBombs = r.Any(BombSolid, SolidBombExpl4) || r.has[BombGlued];
    const bool magic = r.has[MagicWall];
    // Acid burns away behind itself as a regular explosion; a Dummy hit
    // explodes too.
    const bool regular = fireflies || r.Any(Acid, AcidScanned) || r.has[Dummy] || r.Any(ExplosionStart, Explosion4);
    add(amoeba, transform(EnclosedAmoeba), SourceAmoeba);
    add(amoeba, transform(TooBigAmoeba), SourceAmoeba);
    add(butterflies || r.Any(ButterflyExplStart, DiamondBirth4), transform(ButterflyExplosion), SourceButterflies);
    add(regular, transform(RegularExplosion), SourceExplosions);
    add(bombs, transform(BombExplosion), SourceExplosions);
    add(solidBombs, transform(SolidBombExplosion), SourceExplosions);
    add(r.Boulders(), transform(FallingBoulder), oneToOne * SourceFallingBoulders);
    add(magic && r.Boulders(), DiamondFalling, oneToOne * SourceMagicWall);
    if (diamondRules) {
      // These rules use up a diamond for whatever they make, so they pass no source bit.
      add(r.Diamonds(), transform(FallingDiamonds), 0);
      add(magic && r.Diamonds(), transform(DiamondInMagic), 0);
    }
  }
  return sources;
}

}  // namespace

WinCheck CheckWinnable(const CaveSet& set, int cave, int level) {
  WinCheck w;
  w.diamondsNeeded = Param(set, cave, level, PDiamonds);
  Reach r;
  bool inBox = false;
  for (int x = 0; x < CaveWidth(cave); ++x)
    for (int y = 0; y < CaveHeight(cave); ++y) {
      const uint8_t c = set[CellIndex(x, cave, level, y)];
      r.has[c] = true;
      inBox |= c == InBox;
      if (IsDiamond(c)) ++w.diamondsPresent;
    }
  // The copy must be taken before either Grow runs. Suppose diamonds turn into boulders and
  // boulders into diamonds: the full run reaches both but must not call that a supply, while the
  // run without diamond rules finds no boulders and so no source. The full run is still needed for
  // what diamonds can turn into, such as an exit.
  Reach withoutDiamonds = r;
  w.sources = static_cast<uint8_t>(Grow(withoutDiamonds, set, cave, level, false) | Grow(r, set, cave, level, true));

  bool exit = false;
  for (int c = 0; c < 256; ++c) exit |= r.has[static_cast<size_t>(c)] && IsExit(static_cast<uint8_t>(c));
  // The first obstacle found decides the verdict. With 12 diamonds needed and 10 present, the
  // level fails only if sources is 0; a single source bit is enough to leave the verdict at None,
  // as no amounts are estimated.
  if (!inBox) w.verdict = NoWin::NoInBox;
  else if (!exit) w.verdict = NoWin::NoExit;
  else if (w.sources == 0 && w.diamondsPresent < w.diamondsNeeded) w.verdict = NoWin::TooFewDiamonds;
  return w;
}

std::string NoWinText(const WinCheck& w) {
  switch (w.verdict) {
    case NoWin::NoInBox: return "the cave has no InBox";
    case NoWin::NoExit: return "the cave has no exit and nothing makes one";
    case NoWin::TooFewDiamonds:
      return "the cave needs " + std::to_string(w.diamondsNeeded) + " diamonds and holds " +
             std::to_string(w.diamondsPresent) + ", with nothing that makes more";
    case NoWin::None: break;
  }
  return "";
}

// Names follow the order of the table, not of the bits: 5 is 1 + 4 and gives "butterflies, magic
// wall".
std::string DiamondSourceText(uint8_t sources) {
  static const std::pair<uint8_t, const char*> kNames[] = {
      {SourceButterflies, "butterflies"},   {SourceAmoeba, "amoeba"},
      {SourceMagicWall, "magic wall"},      {SourceExplosions, "explosions"},
      {SourceFallingBoulders, "falling boulders"},
  };
  std::string out;
  for (const auto& [bit, name] : kNames)
    if (sources & bit) out += (out.empty() ? "" : ", ") + std::string(name);
  return out.empty() ? "none" : out;
}

}  // namespace gravlin
