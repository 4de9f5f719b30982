/*
 * Renders one screen of a cave to a PNG without a window. The arguments are parsed into Options,
 * the cave set is opened and attached to a fresh game, and the tile and font packs are loaded. The
 * chosen screen is then run for the requested number of frames on a single surface, so the file
 * shows the last frame. Each stage returns at its first failure, which leaves the output untouched
 * until there is a picture to write.
 */
#include "shell/render_command.h"


#include <cctype>
#include <utility>
#include <memory>
#include <ostream>

#include "caves/editor/cave_set_document.h"
#include "base/program_options.h"
#include "engine/engine.h"
#include "engine/frame_clock.h"
#include "engine/high_scores.h"
#include "packs/image_pack.h"
#include "base/ignore_case.h"
#include "settings/config.h"
#include "shell/cave_screen.h"
#include "shell/editor_frame.h"
#include "shell/png_file.h"
#include "shell/tile_pictures.h"
#include "shell/title_frame.h"

namespace gravlin {

namespace {

constexpr int MaxFrames = 1000000;

enum class Screen { Play, Title, Intro, Editor };

// The -1 values and empty strings mark what was not given, and Parse refuses to finish while they
// remain. The others are true defaults.
struct Options {
  std::string set, output;
  int cave = -1, level = -1, frames = 200;
  Zoom zoom = Zoom::Small;
  Screen screen = Screen::Play;
};

bool ParseInt(const std::string& text, int lo, int hi, int& out) {
  // Nine digits at most keep the sum within 999999999, which fits a 32-bit int. Signs and spaces
  // are refused as non-digits, leading zeros are accepted, and `out` is left alone on failure.
  if (text.empty() || text.size() > 9) return false;
  int v = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    v = v * 10 + (c - '0');
  }
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

// What each option of --render takes; nullptr for a word that is none.
const char* ValueOf(const std::string& option) {
  // The table serves twice: it decides which words are options at all, and it supplies the wording
  // when an option's value is missing.
  static const std::pair<const char*, const char*> kValues[] = {
      {"--render", "a cave-set file"}, {"--cave", "a letter A..T"},  {"--level", "a level 1..5"},
      {"--zoom", "1 or 2"},             {"--frames", "a frame count"}, {"--screen", "play, title, intro or editor"},
      {"-o", "a PNG file to write"}};
  for (const auto& [name, value] : kValues)
    if (option == name) return value;
  return nullptr;
}

// Returns an error message, empty when the arguments are good.
std::string Parse(const std::vector<std::string>& args, Options& o) {
  bool sawRender = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const char* wants = ValueOf(a);
    if (!wants) return "unexpected argument " + a;
    if (i + 1 >= args.size()) return a + " needs " + wants;
    // Every option takes exactly one value, so the next word is consumed whatever it looks like.
    // "--cave --level" is reported as a bad cave letter.
    const std::string& v = args[++i];
    if (a == "--render" && !sawRender) {
      sawRender = true;
      o.set = v;
    } else if (a == "--cave") {
      // Either case is accepted: "c" and "C" both give 2. A value that is not one character long
      // becomes -1 and fails the range check.
      const int c = v.size() == 1 ? std::toupper(static_cast<unsigned char>(v[0])) - 'A' : -1;
      if (c < 0 || c >= CaveCount) return "--cave takes a letter A..T, not \"" + v + "\"";
      o.cave = c;
    } else if (a == "--level") {
      if (!ParseInt(v, 1, LevelCount, o.level)) return "--level takes 1..5, not \"" + v + "\"";
      // The user counts levels from 1 and the game from 0, so "5" is stored as 4.
      --o.level;
    } else if (a == "--zoom") {
      int number = 0;
      if (!ParseInt(v, 1, 2, number)) return "--zoom takes 1 or 2, not \"" + v + "\"";
      o.zoom = ZoomFromNumber(number);
    } else if (a == "--frames") {
      if (!ParseInt(v, 1, MaxFrames, o.frames)) return "--frames takes 1.." + std::to_string(MaxFrames) + ", not \"" + v + "\"";
    } else if (a == "--screen") {
      if (v == "play") o.screen = Screen::Play;
      else if (v == "title") o.screen = Screen::Title;
      else if (v == "intro") o.screen = Screen::Intro;
      else if (v == "editor") o.screen = Screen::Editor;
      else return "--screen takes play, title, intro or editor, not \"" + v + "\"";
    } else if (a == "-o") {
      o.output = v;
    } else {
      // Just a second --render gets here, as ValueOf has already turned away unknown words. The
      // other options may be repeated, and the last value wins.
      return a + " is given twice";
    }
  }
  if (!sawRender) return "--render needs a cave-set file";
  if (o.cave < 0) return "--cave is missing";
  if (o.level < 0) return "--level is missing";
  if (o.output.empty()) return "-o is missing";
  return {};
}

bool LoadPack(const std::string& file, PictureList& list, std::ostream& err) {
  const std::string path = LocateFile(file);
  ImageList images;
  std::string why;
  if (!LoadImageList(path, images, &why)) {
    // The failure is reported here, so the caller has only to return a status.
    ReportFailure(err, "gravlin", "cannot load the pack " + path, why.empty() ? "it could not be read" : why);
    return false;
  }
  list.Assign(images);
  return true;
}

// The cave set up as the Start command would, then played with no key held
// at the default speed, the cave clock stepping every 1250 ms.
void RenderPlay(Game& g, ScreenState& st, const Graphics& gr, Surface& s, int cave, int level, int frames) {
  HeadlessHost host;
  NoInput keys;
  // The continue point's lives and score count only for its own cave.
  PrepareNewGame(g);
  // The cave and level are set after PrepareNewGame, so that nothing it does to them survives, and
  // before StartGame, which then starts the requested cave.
  g.currentCave = cave;
  g.currentLevel = level;
  StartGame(g, host);
  FrameClock clock;
  // Each pass stands for one game-timer tick, with any cave clock steps due run ahead of it. All
  // ticks draw on the same surface, which ends up holding the last.
  for (int frame = 0; frame < frames; ++frame) {
    CountDownLifeBanner(st);
    RunDueClockSteps(clock, g, host);
    PlayTick(g, host, keys, st, s, gr);
  }
}

// The title screen with the cave clock's picture-and-table turns of a
// countdown without music (10 steps, restarted at 0); the demo run that the
// game would start at 0 is left out, so the title stays on screen.
void RenderTitle(Game& g, ScreenState& st, const Graphics& gr, Surface& s, int frames) {
  uint8_t countdown = QuietTitleSteps;
  FrameClock clock;
  for (int frame = 0; frame < frames; ++frame) {
    // A frame may bring no clock step, one or several, and each of them counts.
    for (int steps = clock.Advance(); steps > 0; --steps)
      if (TitleCountdownStep(countdown, st.titleToggle)) countdown = QuietTitleSteps;
    ShowTitleFrame(s, g, st, gr);
  }
}

// Expects the current cave and level to be set already, because the design choices are looked up
// by them.
void RenderEditor(Game& g, const Graphics& gr, Surface& s, int frames, Zoom zoom) {
  EditorState ev;
  ev.testMode = true;
  ev.zoom = ZoomNumber(zoom);  // the editor's own zoom: 40-pixel cells at 2
  ev.graphics = StoredDesignChoices(g.Set(), g.currentCave, g.currentLevel);
  // A fresh look for every cell, as on entering the editor.
  for (auto& v : g.variant) v = static_cast<uint8_t>(g.rng.Draw(4));
  for (int frame = 0; frame < frames; ++frame) ShowEditorFrame(s, g, ev, gr);
}

}  // namespace

int RunRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const std::string& programFolder) {
  Options o;
  if (const std::string why = Parse(args, o); !why.empty()) {
    return ReportBadCommandLine(err, "gravlin", why);
  }

  auto game = std::make_unique<Game>();
  Game& g = *game;
  ScreenState st;
  auto doc = std::make_unique<CaveSetDocument>();
  if (const OpenOutcome opened = OpenCaveSet(*doc, o.set); opened != OpenOutcome::Opened)
    return ReportFailure(err, "gravlin", OpenFailureText(o.set, opened));
  // The game gets a bare pointer while doc keeps ownership, so doc has to live as long as the game
  // is being used.
  g.store = doc.get();

  SetZoom(st, o.zoom);
  // Title and intro share one rendering path below, and this flag is what sets them apart.
  st.introRunning = o.screen == Screen::Intro;

  // The editor loads its pack at one fixed zoom. There --zoom affects the size of the cells
  // through EditorState, not the choice of pack.
  const Zoom packZoom = o.screen == Screen::Editor ? EditorPackZoom : o.zoom;
  Graphics gr;
  if (!LoadPack(DefaultTilePackPath(programFolder, packZoom), gr.images, err)) return WorkFailedStatus;
  if (!LoadPack(DefaultFontsPath(programFolder), gr.fonts, err)) return WorkFailedStatus;

  Surface s;
  switch (o.screen) {
    case Screen::Play:
      RenderPlay(g, st, gr, s, o.cave, o.level, o.frames);
      break;
    case Screen::Title:
    case Screen::Intro:
      // RenderPlay sets the cave and level itself, but the title and editor paths do not, so they
      // are set here before the call.
      g.currentCave = o.cave;
      g.currentLevel = o.level;
      RenderTitle(g, st, gr, s, o.frames);
      break;
    case Screen::Editor:
      g.currentCave = o.cave;
      g.currentLevel = o.level;
      RenderEditor(g, gr, s, o.frames, o.zoom);
      break;
  }

  if (std::string why; !WritePng(o.output, s, &why)) return ReportFailure(err, "gravlin", why);
  // The size is printed once the file has been written, so this line on the output means success.
  out << o.output << ": " << s.width << " x " << s.height << "\n";
  return 0;
}

}  // namespace gravlin
