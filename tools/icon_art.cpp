#include "tools/icon_art.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/atomic_file.h"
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

// An SVG colour from one of ours.
std::string SvgColour(Rgb c) {
  char text[8];
  const auto byte = [](double x) { return static_cast<int>(Clamp01(x) * 255 + 0.5); };
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

// The same icon drawn with shapes: the rounded square of rock with its rim, the gem as a cut stone whose facets take the
// colours of the tile's diamond at their centres.
std::string IconSvg(Rgb rockDark, Rgb rockLight, int gemDesign) {
  const Sampler gem = DiamondSampler(gemDesign, 1);
  constexpr double kSize = 256;
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
  const double inset = kSize * 0.03, side = kSize * 0.94, round = kSize * 0.16;
  char rect[256];
  std::snprintf(rect, sizeof rect,
                "  <rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" rx=\"%.1f\" fill=\"%s\" "
                "stroke=\"%s\" stroke-width=\"%.1f\"/>\n",
                inset, inset, side, side, round, SvgColour(Mix(rockDark, rockLight, 0.5)).c_str(),
                SvgColour(rockLight * 1.2).c_str(), kSize * 0.02);
  svg += rect;
  // The cut: a table of three points, a girdle of five, and the culet.
  struct Point {
    double x, y;
  };
  const Point t[] = {{0.3, 0.18}, {0.5, 0.18}, {0.7, 0.18}};
  const Point g[] = {{0.1, 0.38}, {0.3, 0.38}, {0.5, 0.38}, {0.7, 0.38}, {0.9, 0.38}};
  const Point culet{0.5, 0.88};
  const std::vector<std::vector<Point>> facets = {
      {g[0], t[0], g[1]}, {t[0], g[2], g[1]}, {t[0], t[1], g[2]}, {t[1], t[2], g[2]}, {t[2], g[3], g[2]},
      {t[2], g[4], g[3]}, {g[0], g[1], culet}, {g[1], g[2], culet}, {g[2], g[3], culet}, {g[3], g[4], culet},
  };
  // Gem coordinates to the icon's, as the picture places the gem.
  const auto icon = [](Point p) { return Point{(0.5 + (p.x - 0.5) * 0.8) * kSize, (0.53 + (p.y - 0.5) * 0.8) * kSize}; };
  for (const auto& facet : facets) {
    Point centre{0, 0};
    const auto n = static_cast<double>(facet.size());
    for (const Point& p : facet) centre = {centre.x + p.x / n, centre.y + p.y / n};
    const Rgb light = Hex(0xE8F8FF);
    Rgb colour = gem(centre.x, centre.y).value_or(light);
    // Facets to the left catch the light, those to the right lie in shade.
    colour = colour * (centre.x < 0.45 ? 1.15 : centre.x > 0.55 ? 0.8 : 1.0);
    std::string points;
    for (const Point& p : facet) {
      char xy[32];
      std::snprintf(xy, sizeof xy, "%.1f,%.1f ", icon(p).x, icon(p).y);
      points += xy;
    }
    points.pop_back();
    svg += "  <polygon points=\"" + points + "\" fill=\"" + SvgColour(colour) + "\" stroke=\"" +
           SvgColour(colour * 0.6) + "\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n";
  }
  return svg + "</svg>\n";
}

}  // namespace

// The two programs' colours: rock dark and light, and the gem's design.
constexpr uint32_t kGameRock[] = {0x2A1E14, 0x7A5A3A};
constexpr uint32_t kConverterRock[] = {0x1C1C6C, 0x6A6AE0};

Picture GameIcon(int size) { return Render(size, IconSampler(Hex(kGameRock[0]), Hex(kGameRock[1]), 0)); }

Picture ConverterIcon(int size) {
  return Render(size, IconSampler(Hex(kConverterRock[0]), Hex(kConverterRock[1]), 1));
}

std::string GameIconSvg() { return IconSvg(Hex(kGameRock[0]), Hex(kGameRock[1]), 0); }

std::string ConverterIconSvg() { return IconSvg(Hex(kConverterRock[0]), Hex(kConverterRock[1]), 1); }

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
  const fs::path scalable = fs::path(dir) / "hicolor/scalable/apps";
  std::error_code ec;
  fs::create_directories(scalable, ec);
  for (const auto& [name, text] : {std::pair{"gravlin.svg", GameIconSvg()}, {"gravconv.svg", ConverterIconSvg()}}) {
    if (!WriteFileAtomically((scalable / name).string(), std::vector<uint8_t>(text.begin(), text.end()), error))
      return false;
  }
  return true;
}

}  // namespace gravlin::art
