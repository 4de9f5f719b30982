// A program folder built by the test itself (packs, settings, cave sets,
// music) and fakes for the sound device and the window, so that the shell's
// commands run headless.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "caves/cave_set_file.h"
#include "engine/elements.h"
#include "packs/bmp.h"
#include "packs/image_pack.h"
#include "packs/sound_pack.h"
#include "packs/wave.h"
#include "shell/app/commands.h"
#include "shell/app/ports.h"
#include "shell/app/session.h"
#include "shell/app/virtual_keys.h"

namespace gravlin::test {

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::string& path, const std::string& text) {
  WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

inline std::vector<uint8_t> ImagePackBytes(int count, int size) {
  ImagePack pack;
  for (int i = 0; i < count; ++i) {
    Picture p;
    p.width = p.height = size;
    p.pixels.assign(static_cast<size_t>(size) * static_cast<size_t>(size), 0x102030u + static_cast<uint32_t>(i) * 0x010101u);
    pack.items.push_back(PackerImageItem(EncodeBmp(p)));
  }
  return WriteImagePack(pack);
}

inline std::vector<uint8_t> SoundPackBytes(int count) {
  SoundPack pack;
  for (int i = 0; i < count; ++i) {
    PcmSound s;
    s.channels = 1;
    s.sampleRate = 22050;
    s.samples.assign(2205, static_cast<int16_t>(i * 100));
    SoundItem item;
    item.name = "fx" + std::to_string(i);
    item.wave = EncodeWave(s);
    item.maxPlayingCount = 4;
    pack.items.push_back(item);
  }
  return WriteSoundPack(pack);
}

// A format-0 MIDI file whose last event lies ms milliseconds after the start
// (480 ticks per quarter at the default 120 beats per minute: 0.96 ticks/ms).
inline std::vector<uint8_t> MidiBytes(uint64_t ms) {
  const uint64_t ticks = ms * 480 / 500;
  std::vector<uint8_t> vlq;
  uint64_t v = ticks;
  vlq.push_back(static_cast<uint8_t>(v & 0x7F));
  while ((v >>= 7) != 0) vlq.insert(vlq.begin(), static_cast<uint8_t>(0x80 | (v & 0x7F)));
  std::vector<uint8_t> track = {0x00, 0x90, 60, 100};
  track.insert(track.end(), vlq.begin(), vlq.end());
  track.insert(track.end(), {0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00});
  std::vector<uint8_t> f = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
  const auto n = static_cast<uint32_t>(track.size());
  // Pushed one by one: g++ 12 at -O3 warns falsely about an inserted list here.
  for (int shift = 24; shift >= 0; shift -= 8) f.push_back(static_cast<uint8_t>(n >> shift));
  f.insert(f.end(), track.begin(), track.end());
  return f;
}

// Every ordinary cave at every level: Delvin's InBox at (2,2), two diamonds
// to his right, the exit at (6,2); one diamond needed; a short birth.
inline CaveSet PlayableSet() {
  CaveSet set{};
  NewCaveSet(set);
  for (int cave = 0; cave < 16; ++cave)
    for (int level = 0; level < 5; ++level) {
      set[CellIndex(2, cave, level, 2)] = InBox;
      set[CellIndex(3, cave, level, 2)] = DiamondStationary;
      set[CellIndex(4, cave, level, 2)] = DiamondStationary;
      set[CellIndex(6, cave, level, 2)] = ExitClosed;
      Param(set, cave, level, PDiamonds) = 1;  // diamonds needed
      Param(set, cave, level, PInBox) = 2;     // InBox delay
    }
  return set;
}

class ProgramFolder {
 public:
  ProgramFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "gravlin-app-XXXXXX").string();
    folder_ = std::string(mkdtemp(tmpl.data())) + "/";
  }
  ~ProgramFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  const std::string& folder() const { return folder_; }
  std::string operator/(const std::string& name) const { return folder_ + name; }

  // The default packs where the fixed paths point.
  void WriteDefaultPacks() {
    WriteBytes(*this / "data/Gravlin/Fonts.gvg", ImagePackBytes(3, 8));
    WriteBytes(*this / "data/Gravlin/32x32.gvg", ImagePackBytes(4, 32));
    WriteBytes(*this / "data/Gravlin/40x40.gvg", ImagePackBytes(5, 40));
    WriteBytes(*this / "data/Gravlin/Sounds.gvw", SoundPackBytes(29));
  }
  void WriteIni(const std::string& text) { WriteText(*this / "Gravlin.ini", text); }
  std::string WriteCaveSet(const std::string& name, const CaveSet& set, size_t extra = 0) {
    std::vector<uint8_t> bytes(set.begin(), set.end());
    bytes.resize(bytes.size() + extra, 0);
    const std::string path = *this / ("Levels/" + name);
    WriteBytes(path, bytes);
    return path;
  }

 private:
  std::string folder_;
};

class FakeAudio final : public AudioPort {
 public:
  std::vector<std::string> log;
  std::vector<SoundEffect> effects;
  bool musicOpens = true;
  int musicStarts = 0;

  void SetEffects(std::vector<SoundEffect> e) override { effects = std::move(e); }
  void Play(int i) override { log.push_back("play " + std::to_string(i)); }
  void PlayLooping(int i) override { log.push_back("loop " + std::to_string(i)); }
  void Stop(int i) override { log.push_back("stop " + std::to_string(i)); }
  std::string musicPath;  // the last music file opened
  bool OpenMusic(const std::string& path) override {
    musicPath = path;
    return musicOpens;
  }
  void PlayMusic() override {
    ++musicStarts;
    log.push_back("music");
  }
  void StopMusic() override { log.push_back("stop music"); }

  int Count(const std::string& entry) const {
    int n = 0;
    for (const auto& e : log) n += e == entry;
    return n;
  }
};

class FakeWindow final : public WindowPort {
 public:
  std::vector<std::string> log;
  std::optional<std::string> fileToChoose;
  std::function<void()> onAskName;
  int interval = -1;
  bool clockRunning = true;

  void AskHighScoreName() override {
    log.push_back("ask name");
    if (onAskName) onAskName();
  }
  void ShowSpeedDialog() override { log.push_back("speed dialog"); }
  void ShowProblem(const std::string& text) override { log.push_back("problem: " + text); }
  void ShowAbout() override { log.push_back("about"); }
  std::optional<std::string> ChooseCaveSetFile(const std::string&) override {
    log.push_back("open dialog");
    return fileToChoose;
  }
  void ToggleFullScreen() override { log.push_back("full screen"); }
  void SetGameTimerInterval(int ms) override { interval = ms; }
  void StopClock() override { clockRunning = false; }
  void StartClock() override { clockRunning = true; }
  void CloseWindow() override { log.push_back("close"); }
  void ShowEditorPopup(const PopupRequest& popup) override {
    log.push_back(popup.kind == PopupKind::Flies ? "flies popup" : "state popup");
  }
  void ShowEditorHover(const std::string& text) override { hover = text; }
  void ShowEditorCell(int x, int y, const std::string& element) override {
    cell = x < 0 ? std::string() : std::to_string(x) + "," + std::to_string(y) + " " + element;
  }
  void ShowCheckSet() override { log.push_back("check set"); }
  bool AskTestAnyway(std::string_view noteKey) override {
    log.push_back("test note");
    lastNote = noteKey;
    return testAnyway;
  }
  std::string lastNote;  // the key of the last note before a test play
  std::string hover;
  std::string cell;  // the panel's line: "x,y element", empty for none
  bool testAnyway = false;  // the answer to the note before a test play

  int Count(const std::string& entry) const {
    int n = 0;
    for (const auto& e : log) n += e == entry;
    return n;
  }
};

// A session wired to the fakes in a fresh program folder with default packs.
struct AppFixture {
  ProgramFolder dir;
  FakeAudio audio;
  FakeWindow window;
  Session s;

  AppFixture() {
    dir.WriteDefaultPacks();
    s.folders = PortableFolders(dir.folder());
    s.audio = &audio;
    s.window = &window;
  }
  bool Start(const std::vector<std::string>& args = {}) { return Creation(s, args); }
  // Starts with the playable set named on the command line.
  void StartWithSet() {
    const std::string path = dir.WriteCaveSet("Test.gvc", PlayableSet());
    Start({path});
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) GameTimer(s);
  }
  void Key(int vk, bool shift = false) { FormKeyDown(s, KeyPress{vk, shift, false, false}); }
  // Runs frames and clock ticks in the game's ratio (one tick per ~89 frames
  // at speed 14) until the condition holds or the frame limit is reached.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      GameTimer(s);
      if (i % 89 == 88) GameClock(s);
    }
    return done();
  }
};

}  // namespace gravlin::test
