// The small pictures of a cave's five levels that the editor's panel shows
// side by side: one colour per element, a few pixels a cell, so that where
// the levels differ shows at a glance.
#pragma once

#include <cstdint>

#include "engine/cave_set.h"
#include "shell/surface.h"

namespace gravlin {

inline constexpr int LevelPicturePixels = 2;  // per cell, across and down
inline constexpr int LevelPictureWidth = FullCaveWidth * LevelPicturePixels;
inline constexpr int LevelPictureHeight = FullCaveHeight * LevelPicturePixels;

// The colour an element code takes in a level picture.
uint32_t LevelPictureColor(uint8_t code);

// Draws level `level` of cave `cave` of the set on a surface of
// LevelPictureWidth x LevelPictureHeight; outside an intermission's
// 20 x 12 the picture is dark.
void DrawLevelPicture(Surface& s, const CaveSet& set, int cave, int level);

}  // namespace gravlin
