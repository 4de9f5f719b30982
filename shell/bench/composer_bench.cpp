// One play frame of a busy cave at Zoom 2, against a plain copy of a buffer
// of the same size: the frame should cost at most a few copies. Beside it
// the editor's frame of a tick and the one clearing of its surface that
// each frame makes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/elements.h"
#include "engine/game.h"
#include "shell/editor_frame.h"
#include "shell/play_frame.h"

namespace gravlin {
namespace {

// Pictures shaped like sprites: solid tiles for the ground and walls, round
// see-through shapes for everything that moves.
ImageList SpritePack(int tile, int count, bool fonts) {
  // The index of a picture decides its size, colour and shape, so lists must be built in order.
  // With fonts set, tile is ignored.
  ImageList list;
  for (int i = 0; i < count; ++i) {
    Picture p;
    // In a font list, entries 71 and 72 are strips 640 and 800 wide and 24 high; the others are 16
    // by 20.
    p.width = fonts && (i == 71 || i == 72) ? (i == 71 ? 640 : 800) : (fonts ? 16 : tile);
    p.height = fonts ? (i >= 71 && i <= 72 ? 24 : 20) : tile;
    // Adding the index gives each picture its own fill colour: entry 0 gets 0x203040, entry 16
    // gets 0x203050.
    p.pixels.assign(static_cast<size_t>(p.width * p.height), 0x203040u + static_cast<uint32_t>(i));
    const bool solid = !fonts && ((i >= 97 && i <= 184) || i == 322);
    if (!solid) {
      // The circle's radius is half the shorter side. For a 40 by 40 tile it is 20: corner (0, 0)
      // gives 400 + 400 > 400 and becomes see-through, while the centre stays filled. A 640 by 24
      // strip keeps only a disc of radius 12 in its middle.
      const int r = std::min(p.width, p.height) / 2;
      for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
          const int dx = x - p.width / 2, dy = y - p.height / 2;
          if (dx * dx + dy * dy > r * r) p.pixels[static_cast<size_t>(y * p.width + x)] = p.transparentColor;
        }
    }
    list.push_back(std::move(p));
  }
  return list;
}

std::unique_ptr<Game> BusyCave() {
  auto g = std::make_unique<Game>();
  auto set = std::make_unique<PlainCaveSet>();
  g->store = set.get();
  g->gridWidth = 40;
  g->gridHeight = 22;
  g->caveState = StatePlay;
  g->delvinBorn = true;
  g->magicState = MagicRunning;
  g->delvinPose = DelvinPose::WalkingRight;
  g->cave.diamondsNeeded = 50;
  g->timeLeft = 100;
  g->score = 123456;
  g->subFrame = 3;
  // Every kind of cell, most of them moving, with something under or above.
  struct Mix { uint8_t code, hint; };
  const Mix mix[] = {{BoulderFalling, 1}, {DiamondFalling, 9}, {Dirt, 0}, {FireflyLeft, 3}, {Amoeba, 6},
                     {BoulderStationary, 2}, {Delvin, 6}, {MagicWall, 1}, {SteelWall, 0}, {ButterflyDown, 1},
                     {DiamondFalling, 13}, {Explosion2, 0}, {Wall, 0}, {Space, 2}, {BoulderFalling, 9},
                     {Acid, 4}, {DiamondStationary, 0}, {BombFalling, 17}, {Slime, 0}, {Cover, 0}};
  for (int p = 0; p < GridCells; ++p) {
    // Since 7 shares no factor with the 20 entries, any 20 neighbouring cells within a row of 40
    // meet every entry once. As 40 * 7 is a multiple of 20, rows would repeat without p / 40,
    // which shifts each by one: cell 0 takes entry 0, cell 1 entry 7, cell 40 entry 1.
    const Mix& m = mix[static_cast<size_t>(p * 7 + p / 40) % std::size(mix)];
    g->grid[static_cast<size_t>(p)] = m.code;
    g->moveHint[static_cast<size_t>(p)] = m.hint;
    g->variant[static_cast<size_t>(p)] = static_cast<uint8_t>(p & 3);
  }
  return g;
}

void BM_DrawPlayFrameBusyZoom2(benchmark::State& state) {
  Graphics gr;
  gr.images.Assign(SpritePack(40, 325, false));
  gr.fonts.Assign(SpritePack(40, 116, true));
  auto g = BusyCave();
  ScreenState st;
  SetZoom(st, Zoom::Large);
  // Non-zero origin and offsets time a scrolled view instead of one resting at the cave's corner.
  st.view.originX = 10;
  st.view.originY = 5;
  st.view.offsetX = -12;
  st.view.offsetY = -8;
  Surface s;
  int frame = 0;
  for (auto _ : state) {
    // Cycles through 0 to 7, so the average covers all eight values instead of one.
    g->subFrame = static_cast<uint8_t>(frame++ & 7);
    DrawPlayFrame(s, *g, st, gr);
    // Together these two calls make the compiler treat the pixels as read, so it cannot drop the
    // drawing as unused work.
    benchmark::DoNotOptimize(s.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawPlayFrameBusyZoom2);

void BM_EditorFrameTick(benchmark::State& state) {
  Graphics gr;
  gr.images.Assign(SpritePack(40, 325, false));
  gr.fonts.Assign(SpritePack(40, 116, true));
  auto g = std::make_unique<Game>();
  auto set = std::make_unique<PlainCaveSet>();
  g->store = set.get();
  // Dirt fills every third diagonal, such as (0, 0), (1, 2) and (2, 1), with boulders in between.
  for (int y = 0; y < FullCaveHeight; ++y)
    for (int x = 0; x < FullCaveWidth; ++x) set->bytes[CellIndex(x, 0, 0, y)] = (x + y) % 3 == 0 ? Dirt : BoulderStationary;
  EditorState ev;
  Surface s;
  for (auto _ : state) {
    ShowEditorFrame(s, *g, ev, gr);
    benchmark::DoNotOptimize(s.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_EditorFrameTick);

void BM_ClearEditorSurface(benchmark::State& state) {
  Surface s;
  for (auto _ : state) {
    // Stays inside the loop, so its cost is timed along with the fill.
    EnsureSize(s, EditorWidth, EditorHeight);
    s.Fill(Black);
    benchmark::DoNotOptimize(s.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClearEditorSurface);

void BM_CopyFrameBufferZoom2(benchmark::State& state) {
  const size_t pixels = static_cast<size_t>(PlayWidth(Zoom::Large) * PlayHeight(Zoom::Large));
  // Constructing both vectors writes every element, so the first touch of their memory falls
  // outside the timed loop.
  std::vector<uint32_t> from(pixels, 0x123456), to(pixels);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size() * sizeof(uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyFrameBufferZoom2);

}  // namespace
}  // namespace gravlin
