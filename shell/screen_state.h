// Shell-side drawing state: the zoom and what follows from it, the title
// screen's own counters and what the play screen shows beside the cave (the
// view, the white flash, the bonus-life banner). Plain data, passed
// explicitly. (The editor's state is the editor core's EditorState.)
#pragma once

#include <cstdint>
#include <string>

#include "engine/cave_set.h"
#include "settings/zoom.h"
#include "shell/screen_texts.h"

namespace gravlin {

// The play view: the cave cell at its top-left and a running scroll.
struct Viewport {
  int originX = 0, originY = 0;      // ViewOriginX, ViewOriginY
  int offsetX = 0, offsetY = 0;      // ScrollOffsetX, ScrollOffsetY: pixels
  uint8_t counterX = 0, counterY = 0;  // ScrollCounterX, ScrollCounterY
};

struct ScreenState {
  Zoom zoom = Zoom::Small;
  int tileSize = TileSize(Zoom::Small);  // TileSize
  int statusX = StatusX(Zoom::Small);    // StatusX: left origin of the 476-pixel status layout
  ScreenTexts texts = ScreenTextsOf(Language());  // the words the screen draws
  bool introRunning = false;  // IntroRunning
  int titleScroll = 0;        // TitleScroll: pixel offset of the intro's steel field
  uint8_t titleToggle = 0;    // TitleToggle: 0 title picture, 1 high-score table

  Viewport view;
  bool whiteFlash = false;  // WhiteFlash: the play frame is cleared to white
  uint8_t lifeBanner = 0;   // LifeBanner: frames left to show "BONUS LIFE"
};

inline constexpr int StatusBarHeight = 24;
inline constexpr uint8_t LifeBannerFrames = 128;  // how long "BONUS LIFE" stands
inline constexpr int ViewColumns = 20, ViewRows = 12;
inline constexpr int EditorWidth = 800, EditorHeight = 472;
// The editor draws its 20-pixel cells from the 40 x 40 pack whatever the zoom.
inline constexpr Zoom EditorPackZoom = Zoom::Large;

// One game-timer tick of the bonus-life banner.
void CountDownLifeBanner(ScreenState& s);
// A cave is set up: a running scroll stops where the view stands (the
// origin carries over to the new cave) and the white flash ends.
void ResetPlayView(ScreenState& s);

// Sets the zoom and the TileSize and StatusX that go with it.
void SetZoom(ScreenState& s, Zoom zoom);

}  // namespace gravlin
