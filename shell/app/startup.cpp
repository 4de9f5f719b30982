// Start-up and closing of the main window.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "caves/cave_set_file.h"
#include "base/pack_reason.h"
#include "base/program_options.h"
#include "engine/engine.h"
#include "packs/image_pack.h"
#include "packs/midi_length.h"
#include "shell/app/command_helpers.h"
#include "shell/app/commands.h"
#include "shell/app/editor_glue.h"
#include "shell/app/key_chord.h"
#include "shell/app/recovery.h"
#include "base/ignore_case.h"
#include "caves/cave_set_file.h"
#include "shell/app/window_layout.h"
#include "settings/failure_words.h"
#include "shell/play_frame.h"

namespace gravlin {

namespace {

// One line on standard error for a configured file that cannot be used.
void NoteFallback(const char* what, const std::string& path) {
  ReportFailure(std::cerr, "gravlin", std::string("cannot use the configured ") + what + " " + path,
                "the shipped one is used instead");
}

// Loads a list from the configured path, else from the fixed one (which then
// becomes the configured path).
// On failure packFailure names both files.
template <typename List, typename Loader>
bool LoadWithFallback(Session& s, std::string& path, const std::string& fixed, List& out, Loader load) {
  const std::string configured = path.empty() ? std::string() : Resolve(s, path);
  if (!configured.empty() && load(configured, out)) return true;
  out = List{};
  const std::string shipped = LocateFile(fixed);
  const bool other = !configured.empty() && configured != shipped;
  if (!load(shipped, out)) {
    s.packFailure = other ? FillIn(s.language.Text("Messages", "PacksUnusable"), {configured, shipped})
                          : FillIn(s.language.Text("Messages", "PackUnusable"), {shipped});
    return false;
  }
  if (other) NoteFallback("pack", configured);
  path = fixed;
  return true;
}

// A configured file that is missing gives way to the shipped one.
void FallBackWhenMissing(const Session& s, std::string& path, const std::string& fixed, const char* what) {
  if (path.empty()) return;
  const std::string resolved = Resolve(s, path);
  std::error_code ec;
  if (std::filesystem::is_regular_file(resolved, ec)) return;
  NoteFallback(what, resolved);
  path = fixed;
}

// A cave set from the command line or the "Open" key. Read errors count as
// a failed check here.
bool LoadStartupCaveSet(Session& s, const std::string& file) {
  if (OpenCaveSet(s.document, file) != OpenOutcome::Opened) return false;
  PrepareNewGame(s.game);
  return true;
}

}  // namespace

void OpenMusic(Session& s, std::string* error) {
  const std::string path = Resolve(s, s.config.music);
  const auto ms = MidiFileLengthMs(path, error);
  s.musicAvailable = ms.has_value() && s.audio->OpenMusic(path);
  if (ms && !s.musicAvailable && error) *error = PackReasonText(PackReasonKind::kMusicNotPlayable);
  if (!s.musicAvailable) {
    s.musicLength = QuietTitleSteps;
    return;
  }
  s.musicLength = static_cast<int>(std::clamp<uint64_t>(*ms / ClockStepMs, 10, 120));
}

bool LoadTilePack(Session& s, Zoom zoom) {
  std::string& path = TilePackPath(s.config, zoom);
  const std::string fixed = DefaultTilePackPath(s.folders.data, zoom);
  ImageList images;
  const auto load = [](const std::string& p, ImageList& out) { return LoadImageList(p, out); };
  if (!LoadWithFallback(s, path, fixed, images, load)) return false;
  s.graphics.images.Assign(std::move(images));
  return true;
}

bool LoadFontPack(Session& s) {
  ImageList fonts;
  const auto load = [](const std::string& p, ImageList& out) { return LoadImageList(p, out); };
  if (!LoadWithFallback(s, s.config.fonts, DefaultFontsPath(s.folders.data), fonts, load)) return false;
  s.graphics.fonts.Assign(std::move(fonts));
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
  ApplyTileLayout(s);
  return true;
}

void ApplyTileLayout(Session& s) {
  SetZoom(s.screen, s.screen.zoom);
  const WindowLayout layout = CurrentLayout(s);
  EnsureSize(s.surface, layout.surfaceWidth, layout.surfaceHeight);
  s.window->LayoutChanged();
  s.window->MenusChanged();
}

bool Creation(Session& s, const std::vector<std::string>& args) {
  Game& g = s.game;
  g.rng.Seed(10);
  SetZoom(s.screen, Zoom::Small);
  s.screen.introRunning = true;
  s.musicAvailable = true;
  s.titleCountdown = s.titleDemoDelay = 0;

  const ProfileFile settings = ProfileFile::Load(s.folders.ConfigFile());
  s.config = ReadConfig(settings, s.folders.data);
  const auto warn = [](const std::string& why) { std::cerr << "gravlin: " << why << '\n'; };
  s.config.keys = ReadKeyBindings(settings, warn);
  s.config.pads = ReadPadBindings(settings, warn);
  s.keys.Choose(PlayKeysOf(s.config.keys));
  s.keys.ChoosePads(s.config.pads);
  // Settings that name no language leave the choice to the locale.
  const auto exists = [](const std::string& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(LocateFile(p), ec);
  };
  if (std::string byLocale = LocaleLanguageChoice(settings, s.folders.data, exists); !byLocale.empty())
    s.config.language = s.config.localeLanguage = std::move(byLocale);
  FallBackWhenMissing(s, s.config.language, DefaultLanguagePath(s.folders.data), "language file");
  FallBackWhenMissing(s, s.config.music, DefaultMusicPath(s.folders.data), "music");
  s.language.LoadLanguage(Resolve(s, s.config.language));
  s.screen.texts = ScreenTextsOf(s.language);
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
  if (!s.document.Present() && !s.config.open.empty()) LoadStartupCaveSet(s, Resolve(s, s.config.open));

  OpenMusic(s);
  for (uint8_t& v : g.variant) v = static_cast<uint8_t>(g.rng.Draw(4));
  if (!LoadTileGraphics(s)) return false;
  s.mode = ShellMode::Title;
  s.window->MenusChanged();
  return true;
}

Config CurrentConfig(const Session& s) {
  Config c = s.config;
  c.open = s.document.FileName();
  if (c.language == c.localeLanguage) c.language.clear();
  for (std::string* path : {&c.open, &c.language, &c.graph32, &c.graph40, &c.fonts, &c.sounds, &c.music})
    *path = StoredPath(s.folders, *path);
  c.soundOff = s.muted ? 1 : 0;
  c.zoom = s.screen.zoom;
  return c;
}

bool TheEnd(Session& s) {
  if (!SettleEditorOnClose(s)) return false;
  // The question above settled the work a copy of this run holds. A copy
  // that never reached the editor (unreadable, or restored while the editor
  // could not open) stays for the next start. Dropped before the settings
  // are written, whose failure ends this step.
  if (s.editor.testMode || s.document.CopyWritten()) DropRecovery(s);
  WriteSettings(s);
  return true;
}

void WriteSettings(const Session& s) {
  const std::string path = s.folders.ConfigFile();
  FileProblem why;
  if (!SaveConfig(path, CurrentConfig(s), &why))
    throw std::runtime_error(FillIn(s.language.Text("Messages", "CannotWriteSettings"), {path}) + "\n" +
                             FailureIn(s.language, why));
}

}  // namespace gravlin
