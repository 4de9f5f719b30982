/*
 * Paints the status line in layers: the bar, the icons, then the texts for the cave's state, with
 * the bonus-life banner last. Later layers cover earlier ones, so the order of the calls matters.
 * The painter is built anew for each call and keeps nothing between frames. Texts and icons are
 * placed relative to statusX, while the bar starts at the surface's left edge.
 */
#include "shell/status_line.h"

#include "shell/text.h"
#include "shell/tile_pictures.h"

namespace gravlin {

// Both functions count from 0: cave 2 gives "C" and level 4 gives "/5".
std::string CaveLetter(int cave) { return std::string(1, static_cast<char>('A' + cave)); }
std::string LevelText(int level) { return std::string("/") + static_cast<char>('1' + level); }

namespace {

class StatusPainter {
 public:
  StatusPainter(Surface& s, const Game& g, const ScreenState& st, const Graphics& gr)
      : s_(s), g_(g), st_(st), fonts_(gr.fonts), x0_(st.statusX) {
    const Designs d = MakeDesigns(g.cave.graphics);
    // Designs lie eight pictures apart: design 2 at step 3 is StatusDiamond + 19.
    diamondIcon_ = fnt::StatusDiamond + 8 * d.diamond + AnimStep(g.subFrame, g.halfToggle);
  }

  void Draw();

 private:
  void Text(int x, const std::string& text, int style = 0) { DrawText(s_, fonts_, x0_ + x, 0, text, 0, style); }
  void Icon(int x, int pic) { Blit(s_, fonts_, pic, x0_ + x, 2); }
  void Background() { Blit(s_, fonts_, fnt::StatusBar(st_.zoom), 0, 0); }
  int TheIcon() const { return g_.delvinHasBomb ? fnt::StatusBomb : diamondIcon_; }
  // Also true from the start when a cave needs no diamonds.
  bool Collected() const { return g_.diamondsCollected >= g_.cave.diamondsNeeded; }

  void DemoOr(const std::string* otherwise);
  void CaveAndLevel() {
    Text(424, CaveLetter(g_.currentCave));
    Text(444, LevelText(g_.currentLevel));
  }
  void DiamondFields();
  void PlayLine(bool paused);

  Surface& s_;
  const Game& g_;
  const ScreenState& st_;
  const PictureList& fonts_;
  const int x0_;
  int diamondIcon_ = 0;
};

// "RECORDING DEMO" or "PLAYING DEMO" at 4 while a demo runs, else `otherwise` (if any).
void StatusPainter::DemoOr(const std::string* otherwise) {
  if (g_.demo.recording) Text(4, st_.texts.recordingDemo);
  else if (g_.demo.playing) Text(4, st_.texts.playingDemo);
  else if (otherwise) Text(4, *otherwise);
}

// Once enough are collected, the needed count at 4 is left out, which keeps that place free for
// the icons Draw puts at 22 and 48, and the bonus replaces the value.
void StatusPainter::DiamondFields() {
  if (!Collected()) {
    Text(4, ZeroPad(g_.cave.diamondsNeeded, 3));
    Text(100, ZeroPad(g_.cave.value, 2));
  } else {
    Text(100, ZeroPad(g_.cave.bonus, 2));
  }
  Text(170, ZeroPad(g_.diamondsCollected, 3), 1);
}

void StatusPainter::PlayLine(bool paused) {
  DiamondFields();
  if (paused) {
    Text(246, st_.texts.pause);
  } else {
    // Before the clock's first step the cave shows its stated time.
    const int shown = g_.timeLeft == g_.cave.caveTime + 1 ? g_.timeLeft - 1 : g_.timeLeft;
    // With a caveTime of 150, a timeLeft of 151 is shown as 150.
    Text(260, ZeroPad(shown, 3), 2);
  }
  if (g_.demo.recording) {
    Text(348, st_.texts.recording);
    // Counts down the input bytes still free for the recording.
    Text(414, ZeroPad(DemoInputBytes - g_.demo.pos, 3), 2);
  } else if (g_.demo.playing) {
    Text(364, st_.texts.demo);
  } else {
    Text(352, ZeroPad(g_.score, 6));
  }
}

void StatusPainter::Draw() {
  Background();
  if (g_.delvinBorn) Icon(74, TheIcon());
  if (Collected()) {
    Icon(48, TheIcon());
    Icon(22, TheIcon());
  }

  switch (g_.caveState) {
    case StatePlay:
    case StateClosingCurtain:
    case StateOpeningCurtain:
    case StateBonusCount:
    case StateNextCaveWait:
      // Before Delvin is born, inBoxDelay picks the text: from 13 up the title or the bonus-life
      // text, below that the lives and high score, or the demo's name.
      if (g_.delvinBorn) {
        PlayLine(false);
      } else if (g_.cave.inBoxDelay < 13) {
        if (g_.InDemo()) {
          DemoOr(nullptr);
          CaveAndLevel();
        } else {
          Text(4, ZeroPad(g_.lives, 1), 1);
          Text(34, g_.lives == 1 ? st_.texts.oneLife : st_.texts.lives);
          Text(352, ZeroPad(g_.highScore, 6));
        }
      } else if (IsIntermissionCave(g_.currentCave) || g_.cave.bigIntermission != 0) {
        Text(160, st_.texts.bonusLife);
      } else {
        // Kept in a local because DemoOr takes a pointer to it.
        const std::string title = g_.store->Title();
        DemoOr(&title);
        CaveAndLevel();
      }
      break;
    case StatePaused:
      PlayLine(true);
      // The icon at 74 was skipped above for an unborn Delvin; a pause shows it anyway, as the
      // diamond even where TheIcon would give the bomb.
      if (!g_.delvinBorn) Icon(74, diamondIcon_);
      break;
    case StateOutOfTime:
      DiamondFields();
      Text(260, st_.texts.outOfTime);
      break;
    case StateGameOverCurtain:
      // Wipes the icons drawn before the switch.
      Background();
      Text(160, st_.texts.gameOver);
      break;
    case StateDemoEndCurtain:
      Background();
      Text(116, "GRAVLIN");
      break;
    default:
      break;
  }

  // Clears the bar again, so the banner replaces the texts of whatever state the cave is in.
  if (st_.lifeBanner > 0) {
    Background();
    Text(160, st_.texts.bonusLife);
  }
}

}  // namespace

void DrawStatusLine(Surface& s, const Game& g, const ScreenState& st, const Graphics& gr) {
  StatusPainter(s, g, st, gr).Draw();
}

}  // namespace gravlin
