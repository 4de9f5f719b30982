/*
 * Draws the title screen a frame at a time: steel tiles under the intro picture while the store
 * has nothing present or the intro runs, otherwise part of the chosen cave under the title picture
 * or the high scores. ShowTitleFrame is the step for a tick and moves the animation state on;
 * DrawTitleFrame only reads that state, so a repaint does not advance it. Later pictures cover
 * earlier ones, so the order of the draw calls matters.
 */
#include "shell/title_frame.h"

#include "base/text_encoding.h"
#include "shell/element_pictures.h"
#include "shell/play_frame.h"
#include "shell/screen_words.h"
#include "shell/status_line.h"
#include "shell/text.h"
#include "shell/tile_pictures.h"

namespace gravlin {

void AdvanceAnimation(Game& g) {
  g.subFrame = static_cast<uint8_t>((g.subFrame + 1) & 7);
  // The flip comes once in eight calls, so AnimStep needs sixteen to run through its eight
  // pictures: subFrame 7 with halfToggle 0 gives 3, and the next call gives subFrame 0 with
  // halfToggle 1, which is 4.
  if (g.subFrame == 0) g.halfToggle ^= 1;
}

namespace {

bool ShowsIntro(const Game& g, const ScreenState& st) { return !g.store->Present() || st.introRunning; }

void DrawIntro(Surface& s, const ScreenState& st, const Graphics& gr) {
  const int t = st.tileSize;
  // The row past the last one fills the strip that opens at the bottom when titleScroll shifts the
  // field up.
  for (int i = -1; i <= ViewRows; ++i)
    for (int j = 0; j < ViewColumns; ++j) Blit(s, gr.images, img::Steel, j * t, i * t + StatusBarHeight - st.titleScroll);
  Blit(s, gr.images, img::Intro, 0, 0);
  DrawPictureWords(s, gr, st, img::Intro);
}

// The intro's steel field creeps up a pixel a frame, a tile at most.
void StepIntroScroll(ScreenState& st) {
  ++st.titleScroll;
  // With 32-pixel tiles the shift runs from 0 to 31; a shift of 32 would look the same as 0, so
  // the jump back does not show.
  if (st.titleScroll >= st.tileSize || st.titleScroll > 50) st.titleScroll = 0;
}

void DrawPreview(Surface& s, const Game& g, const ScreenState& st, const Graphics& gr) {
  const int cave = g.currentCave, level = g.currentLevel;
  const bool known = cave >= 0 && cave < CaveCount && level >= 0 && level < LevelCount;
  const TilePictures tp(MakeDesigns(StoredDesignChoices(g.Set(), cave, level)), g.subFrame, g.halfToggle);
  const int t = st.tileSize;
  // The middle of a large cave: columns 10..29, rows 5..16.
  for (int i = 0; known && i < ViewRows; ++i)
    for (int j = 0; j < ViewColumns; ++j) {
      const uint8_t code = g.Set()[CellIndex(10 + j, cave, level, 5 + i)];
      const int pic = PictureOf(PicturesOf(code).title, tp, g.variant[static_cast<size_t>(i * FullCaveWidth + j)]);
      // A negative picture number leaves the cell black from the fill.
      if (pic >= 0) Blit(s, gr.images, pic, j * t, i * t + StatusBarHeight);
    }

  Blit(s, gr.fonts, fnt::StatusBar(st.zoom), 0, 0);
  DrawText(s, gr.fonts, st.statusX + 4, 0, g.store->Title());
  DrawText(s, gr.fonts, st.statusX + 424, 0, CaveLetter(cave));
  DrawText(s, gr.fonts, st.statusX + 444, 0, LevelText(level));

  if (st.titleToggle == 0) {
    Blit(s, gr.images, img::Title, 0, 0);
    DrawPictureWords(s, gr, st, img::Title);
    return;
  }
  Blit(s, gr.images, img::HighScoreTable, 0, 0);
  DrawPictureWords(s, gr, st, img::HighScoreTable);
  const bool big = st.zoom == Zoom::Large;
  const int nameX = big ? 148 : 67, leaderEnd = big ? 518 : 436, scoreX = big ? 528 : 447;
  const int top = big ? 134 : 91;
  for (int k = 0; k < HighScoreEntries; ++k) {
    const HighScoreEntry& e = g.HighScores()[static_cast<size_t>(k)];
    const int y = top + 25 * k;
    // Names are stored one byte per character, in Windows-1252.
    DrawText(s, gr.fonts, nameX, y, Windows1252ToUtf8(e.name), leaderEnd);
    // A score of 1234 becomes 001234, drawn in digit style 1 with no leader.
    DrawText(s, gr.fonts, scoreX, y, ZeroPad(e.score, 6), 0, 1);
  }
}

}  // namespace

void DrawTitleFrame(Surface& s, const Game& g, const ScreenState& st, const Graphics& gr) {
  EnsureSize(s, PlayWidth(st.zoom), PlayHeight(st.zoom));
  s.Fill(Black);
  if (ShowsIntro(g, st)) DrawIntro(s, st, gr);
  else DrawPreview(s, g, st, gr);
}

void ShowTitleFrame(Surface& s, Game& g, ScreenState& st, const Graphics& gr) {
  const bool intro = ShowsIntro(g, st);
  if (!intro) AdvanceAnimation(g);
  DrawTitleFrame(s, g, st, gr);
  if (intro) StepIntroScroll(st);
}

}  // namespace gravlin
