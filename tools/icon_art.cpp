#include "tools/icon_art.h"

#include <filesystem>

#include "tools/art.h"
#include "tools/contact_sheet.h"
#include "tools/tile_art.h"

namespace gravlin::art {

namespace {

// A rounded square of rock with a gem set into it; the gem is the diamond
// of the tiles, so the icon looks like the game.
Sampler IconSampler(Rgb rockDark, Rgb rockLight, int gemDesign) {
  const Sampler gem = DiamondSampler(gemDesign, 1);
  return [=](double u, double v) -> std::optional<Rgb> {
    const double edge = Box(u, v, 0.5, 0.5, 0.47, 0.47, 0.16);
    if (edge > 0) return std::nullopt;
    const double gu = (u - 0.5) / 0.8 + 0.5, gv = (v - 0.53) / 0.8 + 0.5;
    if (gu >= 0 && gu <= 1 && gv >= 0 && gv <= 1) {
      if (const auto c = gem(gu, gv)) return c;
    }
    // Rock lit from the upper left, with a bevelled rim.
    const double grain = Fbm(u * 6, v * 6, 5, 3);
    Rgb c = Mix(rockDark, rockLight, Clamp01(0.25 + 0.5 * grain + 0.35 * (1 - u - v) * 0.5));
    if (edge > -0.035) c = c * (u + v < 1 ? 1.35 : 0.6);
    return c;
  };
}

}  // namespace

Picture GameIcon(int size) { return Render(size, IconSampler(Hex(0x2A1E14), Hex(0x7A5A3A), 0)); }

Picture ConverterIcon(int size) { return Render(size, IconSampler(Hex(0x1C1C6C), Hex(0x6A6AE0), 1)); }

bool WriteIcons(const std::string& dir, std::string* error) {
  namespace fs = std::filesystem;
  for (const int size : kIconSizes) {
    const fs::path apps = fs::path(dir) / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code ec;
    fs::create_directories(apps, ec);
    for (const auto& [name, picture] : {std::pair{"gravlin.png", GameIcon(size)}, {"gravconv.png", ConverterIcon(size)}}) {
      if (!WritePngWithAlpha((apps / name).string(), picture)) {
        if (error) *error = "cannot write " + (apps / name).string();
        return false;
      }
    }
  }
  return true;
}

}  // namespace gravlin::art
