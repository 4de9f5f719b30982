// Draws the play, title and editor frames from arbitrary game state: cave
// codes, move hints, variants, graphics-set choices, counters and view
// positions out of every range, over packs with pictures of odd sizes.
// Nothing may be read or written outside the lists and the buffer.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/game.h"
#include "shell/editor_frame.h"
#include "shell/play_frame.h"
#include "shell/scroll_view.h"
#include "shell/title_frame.h"

namespace {

// Reads the input as a ring: past the last byte it starts over, so a short input still fills a
// whole game state. Two bytes AB CD give AB, CD, AB and so on; an empty input gives zeros.
struct Bytes {
  const uint8_t* data;
  size_t size;
  size_t pos = 0;
  uint8_t Next() { return size == 0 ? 0 : data[pos++ % size]; }
  // Takes one byte whatever the range, so the result is 0 to range - 1 but not over 255:
  // Small(600) gives 0 to 255, and a byte of 200 with range 60 gives 20.
  int Small(int range) { return static_cast<int>(Next()) % range; }
};

gravlin::ImageList Pack(int count, Bytes& in) {
  gravlin::ImageList list;
  for (int i = 0; i < count; ++i) {
    gravlin::Picture p;
    // A first byte divisible by 5 makes the width 0, and then the second byte is not read. The
    // seeds' bytes 1, 31, 31 give 32 x 32.
    p.width = in.Small(5) == 0 ? 0 : 1 + in.Small(60);
    p.height = 1 + in.Small(50);
    p.pixels.assign(static_cast<size_t>(p.width * p.height), 0x102030u + static_cast<uint32_t>(i));
    if (!p.pixels.empty() && in.Small(2)) p.pixels[0] = p.transparentColor;
    // Halves the pixel list but keeps width and height, so the picture claims more pixels than it
    // holds.
    if (in.Small(9) == 0) p.pixels.resize(p.pixels.size() / 2);  // damaged
    list.push_back(std::move(p));
  }
  return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace gravlin;
  Bytes in{data, size};
  // Allocated once for all runs; the reset below keeps one input's state from reaching the next.
  static auto game = std::make_unique<Game>();
  static auto set = std::make_unique<PlainCaveSet>();
  Game& g = *game;
  *game = Game{};
  *set = PlainCaveSet{};
  g.store = set.get();

  Graphics gr;
  gr.images.Assign(Pack(in.Small(340), in));
  gr.fonts.Assign(Pack(in.Small(130), in));

  ScreenState st;
  SetZoom(st, ZoomFromNumber(in.Small(3)));
  set->title = "T\xFF~a9";
  st.introRunning = in.Small(2);
  st.titleScroll = in.Small(80);
  st.titleToggle = in.Next();

  g.gridWidth = in.Small(2) ? 40 : 20;
  g.gridHeight = g.gridWidth == 40 ? 22 : 12;
  // Fills the whole array whatever the grid size, three bytes a cell in the order composer_seeds
  // writes them; a read added or moved here shifts every later byte of the seeds.
  for (size_t p = 0; p < g.grid.size(); ++p) {
    g.grid[p] = in.Next();
    g.moveHint[p] = in.Next();
    g.variant[p] = in.Next();
  }
  for (auto& c : g.cave.graphics) c = in.Next();
  g.cave.diamondsNeeded = in.Next();
  g.cave.inBoxDelay = in.Next();
  g.cave.bigIntermission = in.Next();
  g.cave.caveTime = in.Next();
  g.diamondsCollected = in.Next();
  g.timeLeft = in.Next();
  // Shifted as unsigned; a top byte of 128 or more makes the score negative.
  g.score = static_cast<int32_t>(static_cast<uint32_t>(in.Next()) << 24 | static_cast<uint32_t>(in.Next()) << 8);
  g.highScore = -static_cast<int32_t>(in.Next());
  g.lives = in.Next();
  g.currentCave = in.Small(20);
  g.currentLevel = in.Small(5);
  g.delvinPose = static_cast<DelvinPose>(in.Next());  // also values outside the poses
  g.delvinBorn = in.Small(2);
  g.delvinHasBomb = in.Small(2);
  g.magicState = in.Next();
  g.caveState = in.Next();
  g.subFrame = in.Next();
  g.halfToggle = in.Next();
  st.whiteFlash = in.Small(2);
  st.lifeBanner = in.Next();
  g.demo.recording = in.Small(2);
  g.demo.playing = in.Small(2);
  g.demo.pos = static_cast<int16_t>(in.Next() << 8 | in.Next());
  set->present = in.Small(2);
  st.view.originX = in.Small(60) - 20;
  st.view.originY = in.Small(40) - 15;
  st.view.offsetX = in.Small(200) - 100;
  st.view.offsetY = in.Small(200) - 100;
  st.view.counterX = in.Next();
  st.view.counterY = in.Next();
  // Offsets reach 255 * 300 + 39 = 76539, so the array must be longer than that.
  for (int i = 0; i < 40; ++i) set->bytes[static_cast<size_t>(in.Next()) * 300 + static_cast<size_t>(i)] = in.Next();
  for (auto& e : set->scores) e.name = std::string(static_cast<size_t>(in.Small(25)), static_cast<char>(in.Next()));

  Surface s;
  for (int frame = 0; frame < 3; ++frame) {
    // The same view goes through all three frames, with two fresh bytes for each.
    ScrollView(st.view, st.zoom, in.Next(), in.Next());
    DrawPlayFrame(s, g, st, gr);
  }
  DrawTitleFrame(s, g, st, gr);
  EditorState ev;
  for (auto& c : ev.graphics) c = in.Next();
  ev.selection = in.Small(30) - 2;
  ev.startX = in.Small(60) - 10;
  ev.startY = in.Small(60) - 10;
  ev.cornerX = in.Small(600);
  ev.cornerY = in.Small(600);
  DrawEditorFrame(s, g, ev, gr);
  return 0;
}
