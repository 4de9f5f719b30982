#include "shell/app/custom_game.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "packs/image_pack.h"
#include "packs/pack_error.h"
#include "packs/pack_tool.h"
#include "packs/sound_pack.h"
#include "shell/app/command_helpers.h"
#include "shell/app/commands.h"
#include "base/ignore_case.h"
#include "caves/cave_set_file.h"
#include "shell/app/session_host.h"
#include "settings/failure_words.h"

namespace gravlin {

namespace fs = std::filesystem;

namespace {


// Strips spaces only, not tabs, and gives an empty text when there is nothing else. For " *.wav"
// the first kept index is 1 and the last is 5, so 5 - 1 + 1 = 5 characters remain.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Gives one part more than there are separators, so there is at least one part even for an empty
// text. Empty parts are kept: "a;;b" gives "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

// Reads the pack of this kind that is in use into its list again, so that a
// pack just written over it is shown at once. A failure keeps the list as it
// was.
void ReloadInUse(Session& s, PackKind kind) {
  if (kind == PackKind::kImages) {
    // The path follows the tiles the list holds, which in the editor may differ from the screen's
    // zoom.
    const std::string& path = TilePackPath(s.config, ShownTiles(s));
    ImageList images;
    if (LoadImageList(Resolve(s, path), images)) s.graphics.images.Assign(images);
  } else if (kind == PackKind::kSounds) {
    std::vector<SoundEffect> effects;
    if (LoadSoundEffects(Resolve(s, s.config.sounds), effects)) s.audio->SetEffects(std::move(effects));
  }
}

// Tries the chosen file; on failure the previous path comes back and its
// pack (or else the fixed one) is loaded again. Returns whether the chosen
// file is in use; error then says why not.
template <typename List, typename Loader, typename Use, typename Reload>
bool UseWithFallback(std::string& configured, const std::string& resolved, const std::string& chosen, Loader load,
                     Use use, Reload reload, const Language& language, PackReasonKind none, std::string* error) {
  const std::string previous = configured;
  configured = chosen;
  List list;
  if (load(resolved, list, error)) {
    use(std::move(list));
    return true;
  }
  configured = previous;
  if (!reload()) throw PackError(PackReasonIn(language, {none, chosen, previous}));
  return false;
}

// The one message for a chosen file that cannot be used: the file and the
// reader's reason, under the dialog's caption. The fallback is in use by then.
void SayRejected(Session& s, CustomGamePort& port, const std::string& path, const std::string& english) {
  const std::string why = ReaderReasonIn(s.language, english);
  // A reason from the file layer names the file already.
  const std::string named = why.find(path) == std::string::npos ? path + "\n\n" + why : why;
  port.ShowError(s.language.Text("Menu", "Settings"), s.language.Text("Messages", "CannotUse") + "\n" + named);
}

}  // namespace

std::string FileDialogFilter(const std::string& filter) {
  const std::vector<std::string> parts = Split(filter, '|');
  std::string out;
  // Takes the parts two at a time; a last text without patterns is dropped. "*.bmp; *.wav|*.bmp;
  // *.wav" splits into two equal parts and becomes "*.bmp; *.wav (*.bmp *.wav)".
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string patterns;
    for (const std::string& p : Split(parts[i + 1], ';')) {
      const std::string one = Trimmed(p);
      if (one.empty()) continue;
      if (!patterns.empty()) patterns += ' ';
      patterns += one;
    }
    if (!out.empty()) out += ";;";
    out += parts[i] + " (" + patterns + ")";
  }
  return out;
}

std::string FileNameOf(const std::string& path) { return fs::path(path).filename().string(); }

std::string DataFolder(const Session& s) { return s.folders.Packs(); }
std::string UnpackFolder(const Session& s) { return s.folders.Unpack(); }
// New packs go beside the shipped ones, unless those are read-only (installed).
std::string PackSaveFolder(const Session& s) { return s.folders.installed ? s.folders.user : DataFolder(s); }
std::string LanguagesFolder(const Session& s) { return LocateFile(s.folders.data + "languages"); }

void CustomWindowClick(Session& s) { s.window->ShowCustomGame(); }

void CustomShow(Session& s, CustomGamePort& port) {
  SessionHost(s).StopMusic();
  port.StopTimers();
}

void CustomClose(Session&, CustomGamePort& port) { port.StartTimers(); }

void BCustomCloseClick(Session& s) {
  if (s.mode == ShellMode::Title) SessionHost(s).StartTitleMusic();
}

Zoom ShownTiles(const Session& s) { return s.mode == ShellMode::Editor ? EditorPackZoom : s.screen.zoom; }

bool UsePack(Session& s, PackSlot slot, const std::string& path, std::string* error) {
  switch (slot) {
    case PackSlot::Graph32:
    case PackSlot::Graph40: {
      const Zoom zoom = slot == PackSlot::Graph40 ? Zoom::Large : Zoom::Small;
      // Read at once, also for the size not shown, so that a pack that cannot
      // be used is told now; the default pack of its size takes its place.
      ImageList probe;
      const bool usable = LoadImageList(Resolve(s, path), probe, error);
      TilePackPath(s.config, zoom) = usable ? path : DefaultTilePackPath(s.folders.data, zoom);
      if (ShownTiles(s) != zoom) return usable;
      // The editor draws from the 40 x 40 pack whatever the zoom; the window
      // keeps its editor layout.
      const bool loaded = s.mode == ShellMode::Editor ? LoadTilePack(s, EditorPackZoom) : LoadTileGraphics(s);
      if (!loaded) throw PackError(s.packFailure);
      return usable;
    }
    case PackSlot::Fonts:
      return UseWithFallback<ImageList>(
          s.config.fonts, Resolve(s, path), path,
          [](const std::string& p, ImageList& out, std::string* why) { return LoadImageList(p, out, why); },
          [&](ImageList fonts) { s.graphics.fonts.Assign(fonts); }, [&] { return LoadFontPack(s); }, s.language,
          PackReasonKind::kNoFontPack, error);
    case PackSlot::Sounds:
      return UseWithFallback<std::vector<SoundEffect>>(
          s.config.sounds, Resolve(s, path), path,
          [](const std::string& p, std::vector<SoundEffect>& out, std::string* why) {
            return LoadSoundEffects(p, out, why);
          },
          [&](std::vector<SoundEffect> effects) { s.audio->SetEffects(std::move(effects)); },
          [&] { return LoadSoundEffectPack(s); }, s.language, PackReasonKind::kNoSoundPack, error);
  }
  return false;
}

void ChoosePack(Session& s, CustomGamePort& port, PackSlot slot) {
  const bool sounds = slot == PackSlot::Sounds;
  const auto chosen =
      port.ChooseOpenFile(DataFolder(s), sounds ? "*.gvw|*.gvw" : "*.gvg|*.gvg", sounds ? "gvw" : "gvg");
  if (!chosen || chosen->empty()) return;
  std::string why;
  // A PackError from UsePack passes through here to the caller, so the message is shown only when
  // a fallback is in use.
  if (!UsePack(s, slot, *chosen, &why)) SayRejected(s, port, *chosen, why);
}

bool UseMusic(Session& s, const std::string& path, std::string* error) {
  SessionHost(s).StopMusic();
  // Set before OpenMusic, which marks the music unavailable when it cannot be opened, so an
  // earlier failure does not stick to the new file.
  s.musicAvailable = true;
  s.config.music = path;
  OpenMusic(s, error);
  return s.musicAvailable;
}

void ChooseMusic(Session& s, CustomGamePort& port) {
  const auto chosen = port.ChooseOpenFile(DataFolder(s), "*.mid|*.mid", "mid");
  std::string why;
  if (chosen && !chosen->empty() && !UseMusic(s, *chosen, &why)) SayRejected(s, port, *chosen, why);
  if (!s.muted && s.mode == ShellMode::Title) SessionHost(s).StartTitleMusic();
}

void ChooseLanguage(Session& s, CustomGamePort& port) {
  const auto chosen = port.ChooseOpenFile(LanguagesFolder(s), "*.ini|*.ini", "ini");
  if (!chosen || chosen->empty()) return;
  s.config.language = *chosen;
  std::string why;
  const bool usable = s.language.LoadLanguage(*chosen, &why);
  s.screen.texts = ScreenTextsOf(s.language);
  port.LanguageChanged();
  if (!usable) SayRejected(s, port, *chosen, why);
}

std::string MusicInUse(const Session& s) { return s.musicAvailable ? s.config.music : std::string(); }

void UnpackButtonClick(Session& s, CustomGamePort& port) {
  const auto chosen =
      port.ChooseOpenFile(DataFolder(s), "*.gvg;*.gvw;*.dxg;*.dxw|*.gvg;*.gvw;*.dxg;*.dxw", std::string());
  if (!chosen) return;
  const PackKind kind = PackKindOfExactName(*chosen);
  if (kind == PackKind::kUnknown) return;
  const std::string name = FileNameOf(*chosen);
  const std::string target = UnpackFolder(s) + name.substr(0, name.size() - 4);
  const std::string question = s.language.Text("Settings", "UnpackMessage") + target + "/     ";
  if (!port.AskYesNo(PackToolCaption, question)) return;
  std::ostringstream log;  // notes about empty items; the files tell the rest
  std::string error;
  const bool ok = UnpackPack(*chosen, target, log, &error, kind);
  ReloadInUse(s, kind);
  if (!ok) port.ShowError(PackToolCaption, s.language.Text("Settings", "Unpack") + "\n\n" +
                                              ReaderReasonIn(s.language, error));
}

void PackButtonClick(Session& s, CustomGamePort& port) {
  port.Inform(PackToolCaption, s.language.Text("Settings", "PackMessage") + "   ");
  std::error_code ec;
  const std::string unpacked = UnpackFolder(s);
  const std::string start = fs::is_directory(unpacked, ec) ? unpacked : s.folders.user;
  const auto chosen = port.ChooseOpenFile(start, "*.bmp; *.wav|*.bmp; *.wav", std::string());
  if (!chosen) return;
  const PackKind kind = PackKindOfSource(*chosen);
  if (kind == PackKind::kUnknown) return;
  const bool images = kind == PackKind::kImages;
  const auto target =
      port.ChooseSaveFile(PackSaveFolder(s), images ? "*.gvg|*.gvg" : "*.gvw|*.gvw", images ? "gvg" : "gvw");
  bool ok = true;
  std::string error;
  if (target && !target->empty()) {
    std::ostringstream log;
    ok = PackFolder(fs::path(*chosen).parent_path().string(), *target, kind, log, &error);
  }
  if (images || target) ReloadInUse(s, kind);
  if (!ok) port.ShowError(PackToolCaption, s.language.Text("Settings", "Pack") + "\n\n" +
                                              ReaderReasonIn(s.language, error));
}

}  // namespace gravlin
