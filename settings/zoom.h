// The two sizes the game is shown at, and every size that follows from the
// choice. The settings file and the command line name a zoom by its number.
#pragma once

namespace gravlin {

enum class Zoom {
  Small = 1,  // 32-pixel tiles, a 640 x 408 surface
  Large = 2,  // 40-pixel tiles, an 800 x 504 surface
};

// The zoom of a stored or typed number: 2 is Large, anything else Small.
constexpr Zoom ZoomFromNumber(int number) { return number == 2 ? Zoom::Large : Zoom::Small; }
// The number that stands for a zoom in the settings file: 1 or 2.
constexpr int ZoomNumber(Zoom z) { return z == Zoom::Large ? 2 : 1; }
// The zoom the Zoom command switches to.
constexpr Zoom OtherZoom(Zoom z) { return z == Zoom::Large ? Zoom::Small : Zoom::Large; }

// The edge of a cell in pixels: 32 or 40.
constexpr int TileSize(Zoom z) { return z == Zoom::Large ? 40 : 32; }
// The play and title surface: 640 x 408 or 800 x 504.
constexpr int PlayWidth(Zoom z) { return z == Zoom::Large ? 800 : 640; }
constexpr int PlayHeight(Zoom z) { return z == Zoom::Large ? 504 : 408; }
// Pixels a sliding picture moves per frame: 4 or 5.
constexpr int SlideStep(Zoom z) { return z == Zoom::Large ? 5 : 4; }
// The left edge of the 476-pixel status layout: 82 or 162.
constexpr int StatusX(Zoom z) { return z == Zoom::Large ? 162 : 82; }

}  // namespace gravlin
