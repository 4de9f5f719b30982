// Shell-side drawing state: the zoom and what follows from it and the title
// screen's own counters. Plain data, passed explicitly. (The editor's state
// is the editor core's EditorState.)
#pragma once

#include <cstdint>
#include <string>

#include "engine/cave_set.h"

namespace gravlin {

struct ScreenState {
  int zoom = 1;
  int tileSize = 32;  // TileSize
  int statusX = 82;   // StatusX: left origin of the 476-pixel status layout
  std::string caveSetTitle;  // CaveSetTitle
  bool introRunning = false;  // IntroRunning
  int titleScroll = 0;        // TitleScroll: pixel offset of the intro's steel field
  uint8_t titleToggle = 0;    // TitleToggle: 0 title picture, 1 high-score table
};

inline constexpr int StatusBarHeight = 24;
inline constexpr int ViewColumns = 20, ViewRows = 12;
inline constexpr int EditorWidth = 800, EditorHeight = 472;

// Sets zoom (1 or 2; anything else counts as 1), TileSize and StatusX.
void SetZoom(ScreenState& s, int zoom);

// The play and title surface: 640 x 408 at Zoom 1, 800 x 504 at Zoom 2.
int PlayWidth(int zoom);
int PlayHeight(int zoom);
// Pixels a sliding picture moves per frame: 4 or 5.
int SlideStep(int zoom);

}  // namespace gravlin
