// Start-up: the settings' edge cases, the pack fallbacks, the cave set from
// the command line or the "Open" key, the music length, closing, and the
// work that waits for the first frame.
#include <gtest/gtest.h>

#include "packs/image_pack.h"
#include "shell/app/after_first_frame.h"
#include "shell/app/held_keys.h"
#include "shell/app/commands.h"
#include "shell/app/menu_table.h"
#include "shell/app/tests/app_fixture.h"

namespace gravlin {
namespace {

using test::AppFixture;

// A stored value outside its range is replaced by the default, not clamped to the nearest limit:
// 150 and -3 both end as 14. Zero is in range and kept. The last two rows leave out Zoom and
// SoundOFF, so they also pin the defaults: small zoom, sound on.
TEST(StartupTest, StoredSpeedZoomAndSoundAreCheckedAndWrittenBack) {
  struct Case {
    const char* ini;
    int interval;
    Zoom zoom;
    bool muted;
    int written;
  } const cases[] = {
      {"Speed=150\nZoom=3\nSoundOFF=2", 14, Zoom::Small, false, 14},
      {"Speed=-3\nZoom=2\nSoundOFF=1", 14, Zoom::Large, true, 14},
      {"Speed=0", 0, Zoom::Small, false, 0},
      {"Speed=50", 50, Zoom::Small, false, 50},
  };
  for (const auto& c : cases) {
    AppFixture f;
    f.dir.WriteIni(std::string("[Config]\n") + c.ini + "\n");
    ASSERT_TRUE(f.Start()) << c.ini;
    EXPECT_EQ(f.window.interval, c.interval) << c.ini;
    EXPECT_EQ(f.s.screen.zoom, c.zoom) << c.ini;
    const bool large = c.zoom == Zoom::Large;
    // Both sizes come to 20 tiles across: 20 x 40 = 800 when large, 20 x 32 = 640 when small.
    EXPECT_EQ(f.s.screen.tileSize, large ? 40 : 32);
    EXPECT_EQ(f.s.surface.width, large ? 800 : 640);
    EXPECT_EQ(f.s.muted, c.muted) << c.ini;
    EXPECT_EQ(ItemState(f.s, MenuId::Mute).checked, c.muted);
    EXPECT_EQ(ItemState(f.s, MenuId::Zoom).checked, large);
    ASSERT_TRUE(TheEnd(f.s));
    // Reading back through ReadConfig checks what the next start would see, not the raw text of
    // the file.
    const Config back = ReadConfig(ProfileFile::Load(f.dir / "Gravlin.ini"), f.dir.folder());
    EXPECT_EQ(back.speed, c.written) << c.ini;
    EXPECT_EQ(back.zoom, c.zoom);
    EXPECT_EQ(back.soundOff, c.muted ? 1 : 0);
  }
}

TEST(StartupTest, ChosenKeysAreReadAtStartAndWrittenBackAtTheEnd) {
  AppFixture f;
  // Right is chosen; Left is not readable and keeps its default.
  f.dir.WriteIni("[Keys]\nRight=X, Ctrl+Right\nLeft=Nowhere\n");
  ASSERT_TRUE(f.Start());
  // The chosen list holds plain key codes, so "Ctrl+Right" appears here as vk::Right without its
  // modifier. The written text below must still keep the "Ctrl+".
  EXPECT_EQ(f.s.keys.Chosen().right, (std::vector<int>{'X', vk::Right}));
  EXPECT_EQ(f.s.keys.Chosen().left, PlayKeys{}.left);
  ASSERT_TRUE(TheEnd(f.s));
  const ProfileFile back = ProfileFile::Load(f.dir / "Gravlin.ini");
  EXPECT_EQ(back.Find("Keys", "Right"), "X, Ctrl+Right");
  // The unreadable "Nowhere" is not carried over: closing replaces it with the names of the
  // default keys.
  EXPECT_EQ(back.Find("Keys", "Left"), "Left, H");
  // RecordDemo was not in the file at all, so this shows that closing also writes keys the player
  // never chose.
  EXPECT_EQ(back.Find("Keys", "RecordDemo"), "Shift+D");
}

TEST(StartupTest, FreshStartShowsTheIntroInTitleModeWithStartAndDemosDisabled) {
  AppFixture f;
  ASSERT_TRUE(f.Start());
  EXPECT_EQ(f.s.mode, ShellMode::Title);
  EXPECT_TRUE(f.s.screen.introRunning);
  EXPECT_FALSE(f.s.document.Present());
  for (MenuId id : {MenuId::Start, MenuId::Stop, MenuId::PlayDemo, MenuId::RecordDemo})
    EXPECT_FALSE(ItemState(f.s, id).enabled);
  // Without a cave set these items are hidden, whereas the four above stay visible or not as they
  // like and are only checked for being disabled.
  for (MenuId id : {MenuId::New, MenuId::LoadCaves, MenuId::SaveCaves, MenuId::SaveCavesAs, MenuId::EditMenu})
    EXPECT_FALSE(ItemState(f.s, id).visible);
  EXPECT_EQ(ItemState(f.s, MenuId::GameMenu).caption, "Game");
  EXPECT_EQ(ItemState(f.s, MenuId::Exit).caption, "Exit");
  // The Variant plane got its 880 draws after the seed of 10.
  Random r;
  r.Seed(10);
  // Each draw moves the generator on, so the values match only if the plane is filled in index
  // order with no other draw in between. The loop stops at the first mismatch because one slip
  // would shift all later values.
  for (size_t i = 0; i < 880; ++i) ASSERT_EQ(f.s.game.variant[i], r.Draw(4)) << i;
  // Closing writes every key; the defaults lie in the program folder, so
  // they are written relative to it and survive a move of the folder.
  ASSERT_TRUE(TheEnd(f.s));
  const ProfileFile ini = ProfileFile::Load(f.dir / "Gravlin.ini");
  // The "?" is returned only for a key that is not there, so an empty result proves that Open was
  // written with an empty value.
  EXPECT_EQ(ini.GetString("Config", "Open", "?"), "");
  EXPECT_EQ(ini.GetString("Data", "Fonts", ""), "data/Gravlin/Fonts.gvg");
}

TEST(StartupTest, ConfiguredFilesFromAnOldPlaceFallBackToTheShippedOnesWithANote) {
  AppFixture f;
  // The changed caption marks the shipped language file: finding "Spiel" after the start proves
  // that this file was read, not just that its path was put into the settings.
  test::WriteText(f.dir / "languages/English.ini", "[Menu]\nGame=Spiel\n");
  f.dir.WriteIni(
      "[Config]\nLanguage=/old/prefix/languages/English.ini\n"
      "[Data]\nMusic=/old/prefix/data/Gravlin/Gravlin.mid\nFonts=/old/prefix/data/Gravlin/Fonts.gvg\n");
  // The capture has to begin before Start, which prints the notes while it resolves the configured
  // paths.
  testing::internal::CaptureStderr();
  ASSERT_TRUE(f.Start());
  const std::string notes = testing::internal::GetCapturedStderr();
  EXPECT_EQ(f.s.config.language, DefaultLanguagePath(f.dir.folder()));
  EXPECT_EQ(f.s.language.Text("Menu", "Game"), "Spiel");
  EXPECT_EQ(f.s.config.music, DefaultMusicPath(f.dir.folder()));
  EXPECT_EQ(f.s.config.fonts, DefaultFontsPath(f.dir.folder()));
  for (const char* old : {"/old/prefix/languages/English.ini", "/old/prefix/data/Gravlin/Gravlin.mid",
                          "/old/prefix/data/Gravlin/Fonts.gvg"}) {
    const size_t at = notes.find(old);
    ASSERT_NE(at, std::string::npos) << old << " in " << notes;
    // The last note opening at or before the path must sit right after the last line break before
    // it, so each path has a note that begins its own line. On the first line rfind finds no break
    // and returns npos; adding 1 wraps that to 0, the start of the text.
    EXPECT_EQ(notes.rfind("gravlin: cannot use the configured ", at), notes.rfind('\n', at) + 1) << notes;
  }
  // Written back as the shipped files, relative to the program folder.
  ASSERT_TRUE(TheEnd(f.s));
  const ProfileFile ini = ProfileFile::Load(f.dir / "Gravlin.ini");
  EXPECT_EQ(ini.GetString("Data", "Music", ""), "data/Gravlin/Gravlin.mid");
  EXPECT_EQ(ini.GetString("Config", "Language", ""), "languages/English.ini");
}

TEST(StartupTest, CaveSetOnTheCommandLineSkipsTheIntroAndOpenKeyShowsItFirst) {
  {
    AppFixture f;
    const std::string path = f.dir.WriteCaveSet("Mine.gvc", test::PlayableSet());
    ASSERT_TRUE(f.Start({path}));
    EXPECT_TRUE(f.s.document.Present());
    EXPECT_FALSE(f.s.screen.introRunning);
    EXPECT_EQ(f.s.document.Title(), "Mine");
    EXPECT_EQ(f.s.document.FileName(), path);
    EXPECT_TRUE(ItemState(f.s, MenuId::Start).enabled);
    EXPECT_TRUE(ItemState(f.s, MenuId::RecordDemo).enabled);
  }
  {
    AppFixture f;
    const std::string path = f.dir.WriteCaveSet("Mine.gvc", test::PlayableSet());
    // The same set as above, but named in the settings: it is loaded at the start all the same,
    // and only the intro differs.
    f.dir.WriteIni("[Config]\nOpen=" + path + "\n");
    ASSERT_TRUE(f.Start());
    EXPECT_TRUE(f.s.document.Present());
    EXPECT_TRUE(f.s.screen.introRunning);
    EXPECT_EQ(f.s.document.Title(), "Mine");
  }
  {
    // A relative "Open" path and a Windows-style one are found under the program folder.
    AppFixture f;
    f.dir.WriteCaveSet("Gravlin.gvc", test::PlayableSet());
    f.dir.WriteIni("[Config]\nOpen=levels\\gravlin.gvc\n");
    ASSERT_TRUE(f.Start());
    EXPECT_TRUE(f.s.document.Present());
    // The stored name has the spelling found on disk, "Levels/Gravlin.gvc", not the
    // "levels\gravlin.gvc" of the settings, so both the backslash and the letter case were
    // resolved.
    EXPECT_EQ(f.s.document.FileName(), f.dir / "Levels/Gravlin.gvc");
  }
}

// The rows sit on the edges of the accepted size: a plain set is 96000 bytes, up to 127 extra
// bytes are tolerated, and 128 extra or one byte too few is refused. A refused set does not fail
// the start; the program comes up with the intro and no document.
TEST(StartupTest, UnusableCaveSetsAreIgnoredSilently) {
  struct Case {
    const char* what;
    size_t extra;
    bool shorten;
    int argCount;
    bool loads;
  } const cases[] = {
      {"96127 bytes", 127, false, 1, true},
      {"96128 bytes", 128, false, 1, false},
      {"95999 bytes", 0, true, 1, false},
      {"two arguments", 0, false, 2, false},
  };
  for (const auto& c : cases) {
    AppFixture f;
    std::string path = f.dir.WriteCaveSet("S.gvc", test::PlayableSet(), c.extra);
    if (c.shorten) std::filesystem::resize_file(path, 95999);
    // Repeats the same path argCount times. In the two-argument row each path would load on its
    // own, so the number of arguments alone is what refuses it.
    std::vector<std::string> args(static_cast<size_t>(c.argCount), path);
    ASSERT_TRUE(f.Start(args)) << c.what;
    EXPECT_EQ(f.s.document.Present(), c.loads) << c.what;
    EXPECT_EQ(f.s.screen.introRunning, !c.loads) << c.what;
    EXPECT_EQ(ItemState(f.s, MenuId::Start).enabled, c.loads) << c.what;
  }
  AppFixture missing;
  missing.dir.WriteIni("[Config]\nOpen=/no/such/set.gvc\n");
  // Both sources name a file that does not exist, so neither the argument nor the Open key can
  // supply a set, and Start must still succeed.
  ASSERT_TRUE(missing.Start({"/no/such/either.gvc"}));
  EXPECT_FALSE(missing.s.document.Present());
}

TEST(StartupTest, PacksFallBackToTheFixedPathsAndEndTheProgramWhenThoseFailToo) {
  AppFixture f;
  f.dir.WriteIni("[Data]\nFonts=/no/fonts.gvg\nSounds=/no/sounds.gvw\nGraph32=/no/32.gvg\n");
  ASSERT_TRUE(f.Start());
  EXPECT_EQ(f.s.config.fonts, f.dir / "data/Gravlin/Fonts.gvg");
  EXPECT_EQ(f.s.config.sounds, f.dir / "data/Gravlin/Sounds.gvw");
  EXPECT_EQ(f.s.config.graph32, f.dir / "data/Gravlin/32x32.gvg");
  // The counts come from the contents of the fallback packs, so they show that the packs were
  // really loaded and not only that the paths were corrected.
  EXPECT_EQ(f.audio.effects.size(), 29u);
  EXPECT_EQ(f.s.graphics.fonts.size(), 3);
  EXPECT_EQ(f.s.graphics.images.size(), 4);

  for (const char* gone : {"data/Gravlin/Fonts.gvg", "data/Gravlin/Sounds.gvw", "data/Gravlin/32x32.gvg"}) {
    AppFixture g;
    // The settings name no other pack here, so the configured path and the fixed one are the same
    // file and the message names it once. Each round takes a new fixture so that just one pack is
    // gone at a time.
    std::filesystem::remove(g.dir / gone);
    EXPECT_FALSE(g.Start()) << gone;
    EXPECT_EQ(g.s.packFailure, "The pack " + (g.dir / gone) + " cannot be loaded: missing, unreadable or not a pack.");
  }
  // A configured pack that fails before the shipped one: both are named.
  AppFixture both;
  std::filesystem::remove(both.dir / "data/Gravlin/32x32.gvg");
  both.dir.WriteIni("[Data]\nGraph32=/no/32.gvg\n");
  EXPECT_FALSE(both.Start());
  EXPECT_EQ(both.s.packFailure, "The pack /no/32.gvg and the pack " + (both.dir / "data/Gravlin/32x32.gvg") +
                                    " cannot be loaded: missing, unreadable or not a pack.");
  // A broken pack at the configured path counts as missing.
  AppFixture broken;
  test::WriteText(broken.dir / "junk.gvg", std::string(5000, '\x7f'));
  // Zoom=2 selects the 40-pixel tiles, which brings Graph40 into use; the cases above run at the
  // default zoom and go through Graph32.
  broken.dir.WriteIni("[Data]\nGraph40=" + (broken.dir / "junk.gvg") + "\n[Config]\nZoom=2\n");
  ASSERT_TRUE(broken.Start());
  EXPECT_EQ(broken.s.config.graph40, broken.dir / "data/Gravlin/40x40.gvg");
}

// The length is held between 10 and 120: 5000 ms gives the lower limit, 240000 and 600000 ms both
// give the upper one, and 30000 ms falls between them at 24. The last row has the same readable
// 30000 ms file, but the audio port refuses it, so the length drops to 10.
TEST(StartupTest, MusicLengthGivesTheTitleCountdown) {
  struct Case {
    uint64_t ms;
    bool opens;
    int length;
    bool available;
  } const cases[] = {
      {5000, true, 10, true}, {240000, true, 120, true}, {30000, true, 24, true},
      {600000, true, 120, true}, {30000, false, 10, false},
  };
  for (const auto& c : cases) {
    AppFixture f;
    test::WriteBytes(f.dir / "data/Gravlin/Gravlin.mid", test::MidiBytes(c.ms));
    f.audio.musicOpens = c.opens;
    ASSERT_TRUE(f.Start());
    EXPECT_EQ(f.s.musicLength, c.length) << c.ms;
    EXPECT_EQ(f.s.musicAvailable, c.available) << c.ms;
    // Gaining the focus in title mode asks for the title music, which also sets the countdown
    // checked next.
    Activation(f.s);
    // With music the countdown is one more than the length, so 24 gives 25; without music it is
    // plain 10.
    EXPECT_EQ(f.s.titleCountdown, c.available ? c.length + 1 : 10) << c.ms;
    EXPECT_EQ(f.audio.musicStarts, c.available ? 1 : 0);
  }
  AppFixture junk;  // not a MIDI file at all
  // The text starts with the MIDI header's tag, so a check of the first four bytes alone would let
  // it through.
  test::WriteText(junk.dir / "data/Gravlin/Gravlin.mid", "MThd but not really");
  ASSERT_TRUE(junk.Start());
  EXPECT_FALSE(junk.s.musicAvailable);
  EXPECT_EQ(junk.s.musicLength, 10);
}

TEST(StartupTest, LanguageFileSuppliesMenuTextsWithDefaultsForTheRest) {
  AppFixture f;
  test::WriteText(f.dir / "languages/English.ini", "[Menu]\nGame=Spiel\n[Editor]\nRandom=Zufall\n");
  ASSERT_TRUE(f.Start());
  EXPECT_EQ(ItemState(f.s, MenuId::GameMenu).caption, "Spiel");
  EXPECT_EQ(f.s.language.Text("Editor", "Random"), "Zufall");
  // Stop is missing from the file's Menu section, so its default is used, including the 20 spaces
  // that set the key off from the caption.
  EXPECT_EQ(f.s.language.Text("Menu", "Stop"), "Stop" + std::string(20, ' ') + "Q");

  AppFixture junk;
  std::string bytes(70000, '\0');
  // Repeatable junk: 131 is odd, so the bytes run 0, 131, 6 and so on through all 256 values
  // before repeating, with zeros, line breaks and brackets among them.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 % 256);
  test::WriteText(junk.dir / "languages/English.ini", bytes);
  ASSERT_TRUE(junk.Start());
  EXPECT_EQ(junk.s.language.Text("Advanced", "AmoebaMax"), "Max amoeba size");
}

TEST(StartupTest, WritingTheSettingsAtCloseFailsLoudly) {
  AppFixture f;
  ASSERT_TRUE(f.Start());
  // A folder with something in it now stands where the settings file belongs, so the file can be
  // neither opened for writing nor replaced. It can be created only because Start has not written
  // the file yet.
  std::filesystem::create_directories(f.dir / "Gravlin.ini/blocked");
  EXPECT_THROW(TheEnd(f.s), std::runtime_error);
}

// Nothing runs with the first frame; then one job a tick in their order, a
// job queued by a job after the others; RunAll empties the queue at once.
TEST(StartupTest, WorkAfterTheFirstFrameRunsOneJobATick) {
  AfterFirstFrame later;
  std::string ran;
  later.Add([&] { ran += "a"; });
  later.Add([&] {
    ran += "b";
    // This job is added while the queue is being worked off; it must land behind "c", which was
    // already waiting.
    later.Add([&] { ran += "e"; });
  });
  later.Add([&] { ran += "c"; });
  later.Tick();
  EXPECT_EQ(ran, "");
  // The last entry repeats "abce" because a tick with an empty queue must do nothing.
  for (const char* after : {"a", "ab", "abc", "abce", "abce"}) {
    later.Tick();
    EXPECT_EQ(ran, after);
  }
  EXPECT_FALSE(later.Pending());
  later.Add([&] { ran += "f"; });
  later.Add([&] { ran += "g"; });
  EXPECT_TRUE(later.Pending());
  later.RunAll();
  EXPECT_EQ(ran, "abcefg");
  EXPECT_FALSE(later.Pending());
}

}  // namespace
}  // namespace gravlin
