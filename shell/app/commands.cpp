#include "shell/app/commands.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "caves/cave_set_file.h"
#include "engine/engine.h"
#include "packs/image_pack.h"
#include "packs/midi_length.h"
#include "shell/app/paths.h"
#include "shell/app/session_host.h"
#include "shell/app/virtual_keys.h"
#include "shell/play_frame.h"
#include "shell/title_frame.h"

namespace gravlin {

namespace {

constexpr int ClickSound = 21;

void Click(Session& s) { SessionHost(s).PlaySound(ClickSound); }


// Loads a list from the configured path, else from the fixed one (which then
// becomes the configured path).
template <typename List, typename Loader>
bool LoadWithFallback(const Session& s, std::string& path, const std::string& fixed, List& out, Loader load) {
  if (!path.empty() && load(ResolvePath(s, path), out)) return true;
  out = List{};
  if (!load(LocateFile(fixed), out)) return false;
  path = fixed;
  return true;
}

// A cave set from the command line or the "Open" key. Read errors count as
// a failed check here.
bool LoadStartupCaveSet(Session& s, const std::string& file) {
  if (!CaveSetSizeCheck(file)) return false;
  Game& g = s.game;
  CaveSet loaded = g.caveSet;
  if (LoadCaveSet(file, loaded) != LoadResult::Loaded) return false;
  g.caveSet = loaded;
  LoadHighScores(g.caveSet, g.highScores);
  g.caveSetFileName = file;
  PrepareNewGame(g);
  s.screen.caveSetTitle = CaveSetTitleOf(file);
  g.caveSetPresent = true;
  return true;
}

void TitleMove(Session& s, int dCave, int dLevel) {
  Game& g = s.game;
  if (s.screen.introRunning) {
    s.screen.introRunning = false;
    return;
  }
  const int cave = g.currentCave + dCave, level = g.currentLevel + dLevel;
  if (cave < 0 || cave > 15 || level < 0 || level > 4) return;
  if (!CaveIsPlayable(g.caveSet, cave, level)) return;
  Click(s);
  g.currentCave = cave;
  g.currentLevel = level;
  s.titleDemoDelay = TitleDemoDelaySteps;
}

}  // namespace

std::string ResolvePath(const Session& s, const std::string& path) { return LocateFile(s.folders.Resolve(path)); }

// --- start-up and closing

void OpenMusic(Session& s) {
  const std::string path = ResolvePath(s, s.config.music);
  const auto ms = MidiFileLengthMs(path);
  s.musicAvailable = ms.has_value() && s.audio->OpenMusic(path);
  if (!s.musicAvailable) {
    s.musicLength = SilentTitleSteps;
    return;
  }
  s.musicLength = static_cast<int>(std::clamp<uint64_t>(*ms / ClockIntervalMs, 10, 120));
}

bool LoadTilePack(Session& s, int zoom) {
  const bool big = zoom == 2;
  std::string& path = big ? s.config.graph40 : s.config.graph32;
  const std::string fixed = big ? DefaultGraph40Path(s.folders.data) : DefaultGraph32Path(s.folders.data);
  ImageList images;
  const auto load = [](const std::string& p, ImageList& out) { return LoadImageList(p, out); };
  if (!LoadWithFallback(s, path, fixed, images, load)) return false;
  s.graphics.images.Assign(images);
  return true;
}

bool LoadFontPack(Session& s) {
  ImageList fonts;
  const auto load = [](const std::string& p, ImageList& out) { return LoadImageList(p, out); };
  if (!LoadWithFallback(s, s.config.fonts, DefaultFontsPath(s.folders.data), fonts, load)) return false;
  s.graphics.fonts.Assign(fonts);
  return true;
}

bool LoadSoundEffectPack(Session& s) {
  std::vector<SoundEffect> effects;
  const auto load = [](const std::string& p, std::vector<SoundEffect>& out) { return LoadSoundEffects(p, out); };
  if (!LoadWithFallback(s, s.config.sounds, DefaultSoundsPath(s.folders.data), effects, load)) return false;
  s.audio->SetEffects(std::move(effects));
  return true;
}

bool LoadTileGraphics(Session& s) {
  if (!LoadTilePack(s, s.screen.zoom)) return false;
  SetZoom(s.screen, s.screen.zoom);
  EnsureSize(s.surface, PlayWidth(s.screen.zoom), PlayHeight(s.screen.zoom));
  if (s.window) {
    s.window->TileGraphicsChanged();
    s.window->MenusChanged();
  }
  return true;
}

bool Creation(Session& s, const std::vector<std::string>& args) {
  Game& g = s.game;
  g.rng.Seed(10);
  SetZoom(s.screen, 1);
  s.screen.introRunning = true;
  s.musicAvailable = true;
  s.titleCountdown = s.titleDemoDelay = 0;

  s.config = ReadConfig(ProfileFile::Load(s.folders.ConfigFile()), s.folders.data);
  s.language.LoadLanguage(ResolvePath(s, s.config.language));
  s.window->SetGameTimerInterval(s.config.speed);
  s.muted = s.config.soundOff == 1;
  SetZoom(s.screen, s.config.zoom);

  if (!LoadFontPack(s) || !LoadSoundEffectPack(s)) return false;

  // A name on the command line is relative to the working folder; one in the
  // settings file to the data folders.
  std::error_code ec;
  if (args.size() == 1 && !args[0].empty()) {
    const std::string file = std::filesystem::absolute(args[0], ec).lexically_normal().string();
    if (!ec && LoadStartupCaveSet(s, file)) s.screen.introRunning = false;
  }
  if (!g.caveSetPresent && !s.config.open.empty()) LoadStartupCaveSet(s, ResolvePath(s, s.config.open));

  OpenMusic(s);
  for (uint8_t& v : g.variant) v = static_cast<uint8_t>(g.rng.Draw(4));
  if (!LoadTileGraphics(s)) return false;
  g.mode = ShellMode::Title;
  s.window->MenusChanged();
  return true;
}

Config CurrentConfig(const Session& s) {
  Config c = s.config;
  c.open = s.game.caveSetFileName;
  c.soundOff = s.muted ? 1 : 0;
  c.zoom = s.screen.zoom;
  return c;
}

bool TheEnd(Session& s) {
  const std::string path = s.folders.ConfigFile();
  if (!SaveConfig(path, CurrentConfig(s))) throw std::runtime_error("Cannot write the settings file " + path + ".");
  return true;
}

// --- timers

void GameTimer(Session& s) {
  Game& g = s.game;
  SessionHost host(s);
  switch (g.mode) {
    case ShellMode::Playing:
      GameTimerTick(g, host, s.keys);
      break;
    case ShellMode::Title:
    case ShellMode::Editor:  // the editor's screen is not part of this window yet
      if (g.lifeBanner > 0) --g.lifeBanner;
      EnsureSize(s.surface, PlayWidth(s.screen.zoom), PlayHeight(s.screen.zoom));
      s.surface.Fill(Black);
      DrawTitleFrame(s.surface, g, s.screen, s.graphics);
      break;
  }
}

void GameClock(Session& s) {
  Game& g = s.game;
  SessionHost host(s);
  if (s.titleCountdown % 5 == 0) s.screen.titleToggle ^= 1;
  if (s.titleCountdown > 0) --s.titleCountdown;
  if (s.titleDemoDelay > 0) --s.titleDemoDelay;
  if (g.mode == ShellMode::Title && s.titleCountdown == 0) {
    if (s.titleDemoDelay > 0) {
      host.StartTitleMusic();
    } else {
      g.demo.cycle = AnyDemoStored(g.caveSet);
      StartDemoPlayback(g, host);
    }
  }
  ClockTick(g, host);
}

// --- focus and menus

void Deactivation(Session& s) {
  SessionHost host(s);
  StopLoopingSounds(s.game, host);
  host.StopMusic();
  s.window->StopClock();
  s.keys.Clear();
}

void Activation(Session& s) {
  s.window->StartClock();
  if (s.game.mode == ShellMode::Title) SessionHost(s).StartTitleMusic();
}

void GamePauseWhenMenu(Session& s) {
  SessionHost host(s);
  StopLoopingSounds(s.game, host);
  s.window->StopClock();
}

// --- commands

void StartCommand(Session& s) {
  if (s.screen.introRunning) {
    s.screen.introRunning = false;
    return;
  }
  SessionHost host(s);
  StartGame(s.game, host);
}

void Esc(Session& s) {
  s.screen.introRunning = false;
  SessionHost host(s);
  RestartRequest(s.game, host);
}

void StopCommand(Session& s) {
  Game& g = s.game;
  s.screen.introRunning = false;
  if (g.lives == 1) {
    Esc(s);
    return;
  }
  if (g.mode != ShellMode::Playing || g.testMode) return;
  PrepareNewGame(g);
  if (g.lives > 0) --g.lives;
  Click(s);
  SessionHost(s).StartTitleMusic();
  g.mode = ShellMode::Title;
  s.window->MenusChanged();
}

void ZoomCommand(Session& s) {
  s.screen.zoom = s.screen.zoom == 2 ? 1 : 2;
  s.game.view.counterX = s.game.view.counterY = 0;
  if (!LoadTileGraphics(s)) throw std::runtime_error("No tile pack can be loaded for this zoom.");
}

void MuteCommand(Session& s) {
  SessionHost host(s);
  if (!s.muted) {
    s.muted = true;
    StopLoopingSounds(s.game, host);
    host.StopMusic();
    s.titleCountdown = SilentTitleSteps;
  } else {
    s.muted = false;
    s.game.amoebaSoundOn = s.game.magicSoundOn = false;
    if (s.game.mode == ShellMode::Title) host.StartTitleMusic();
  }
  s.window->MenusChanged();
}

void SpeedCommand(Session& s) { s.window->ShowSpeedDialog(); }

void SetGameSpeed(Session& s, int speed) {
  s.config.speed = speed;
  s.window->SetGameTimerInterval(speed);
}

void PlayDemoClick(Session& s) {
  SessionHost host(s);
  PlayDemoCommand(s.game, host);
}

void RecordDemoClick(Session& s) {
  SessionHost host(s);
  StartDemoRecording(s.game, host);
}

bool LoadGameFile(Session& s, const std::string& path) {
  if (!CaveSetSizeCheck(path)) return false;
  Game& g = s.game;
  if (LoadCaveSet(path, g.caveSet) != LoadResult::Loaded)
    throw std::runtime_error("Cannot read the cave set " + path + ".");
  g.caveSetFileName = path;
  LoadHighScores(g.caveSet, g.highScores);
  g.caveSetPresent = true;
  g.demo.recording = g.demo.playing = false;
  g.currentCave = g.currentLevel = 0;
  g.score = 0;
  s.screen.caveSetTitle = CaveSetTitleOf(path);
  s.screen.introRunning = false;
  PrepareNewGame(g);
  SessionHost host(s);
  EnterTitleScreen(g, host);
  s.window->MenusChanged();
  return true;
}

void LoadGameClick(Session& s) {
  SessionHost host(s);
  StopLoopingSounds(s.game, host);
  const auto chosen = s.window->ChooseCaveSetFile(LocateFile(s.folders.Levels()));
  if (!chosen || chosen->empty()) return;
  LoadGameFile(s, *chosen);
}

void HighScoreNameEntered(Session& s, const std::string& name) { EnterHighScoreName(s.game, name); }

// --- keys

void FormKeyDown(Session& s, const KeyPress& key) {
  Game& g = s.game;
  const int k = key.vk;
  const bool titleKeys = g.mode == ShellMode::Title && g.caveSetPresent;
  const bool spaceOrCtrl = k == vk::Space || k == vk::Control;

  if (titleKeys) {
    if (k == vk::Right) TitleMove(s, +1, 0);
    if (k == vk::Left) TitleMove(s, -1, 0);
    if (k == vk::Down) TitleMove(s, 0, +1);
    if (k == vk::Up) TitleMove(s, 0, -1);
    if (spaceOrCtrl) StartCommand(s);
  }
  if (k == 'L' && !g.testMode) {
    Click(s);
    LoadGameClick(s);
  }
  if (k == 'D' && !g.demo.playing && g.caveSetPresent) {
    if (key.shift) {
      Click(s);
      RecordDemoClick(s);
    } else if (!g.demo.recording && DemoStored(g.caveSet, g.currentCave)) {
      Click(s);
      PlayDemoClick(s);
    }
  }
  if (k == 'E' && g.mode == ShellMode::Title && !s.fullScreen) s.window->OpenEditor();
  if (k == 'M') {
    s.audio->Play(ClickSound);  // the click sounds even while muted
    MuteCommand(s);
  }
  if (k == 'N' && g.mode == ShellMode::Playing && g.caveState == StatePlay && !g.testMode && !g.demo.recording) {
    SessionHost host(s);
    if (g.demo.playing) {
      NextDemo(g, host);
    } else {
      SkipCave(g, host);
    }
  }
  if (k == 'P' && g.mode == ShellMode::Playing) {
    SessionHost host(s);
    PauseToggle(g, host);
  }
  if (k == 'S') {
    Click(s);
    SpeedCommand(s);
  }
  if (k == 'T' && g.testMode && !g.InDemo()) {
    SessionHost host(s);
    RetestCave(g, host);
  }
  if (k == 'Q') StopCommand(s);
  if (k == vk::Escape) Esc(s);
  if (spaceOrCtrl && !g.gameRunning) Esc(s);
  if (k == vk::Return && key.alt) s.window->ToggleFullScreen();
  // The editor's keys (- = [ ] . ,) belong to the cave editor.
}

}  // namespace gravlin
