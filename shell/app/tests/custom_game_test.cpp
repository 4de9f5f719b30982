// The custom game dialog's rules: packs, music and language chosen and in use
// at once with their fallbacks, and the pack tool's Unpack and Pack under the
// program folder.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "base/file_io.h"
#include "packs/image_pack.h"
#include "packs/pack_error.h"
#include "packs/pack_tool.h"
#include "packs/sound_pack.h"
#include "shell/app/custom_game.h"
#include "shell/app/tests/app_fixture.h"

namespace gravlin {
namespace {

namespace fs = std::filesystem;
using test::AppFixture;

// Answers the dialogs from queues (an empty queue cancels) and records what
// the rules asked and showed.
class FakeCustomPort final : public CustomGamePort {
 public:
  // Answers are used up from the front, one for each dialog opened, so a test must queue them in
  // the order the code asks. A queued nullopt cancels just as an empty queue does.
  std::deque<std::optional<std::string>> openAnswers, saveAnswers;
  // The answer given to every yes or no question until a test changes it.
  bool yes = true;
  // The folders and filters are those the dialogs were opened with. Questions and messages are
  // kept as "caption: text", the form the tests compare against.
  std::vector<std::string> openFolders, openFilters, saveFolders, questions, infos, errors;
  // Holds only the last request, so it shows the state after a show or close and not how many
  // calls were made.
  bool timersRunning = true;
  int languageChanges = 0;

  std::optional<std::string> ChooseOpenFile(const std::string& folder, const std::string& filter,
                                            const std::string&) override {
    openFolders.push_back(folder);
    openFilters.push_back(filter);
    return Next(openAnswers);
  }
  std::optional<std::string> ChooseSaveFile(const std::string& folder, const std::string&,
                                            const std::string&) override {
    saveFolders.push_back(folder);
    return Next(saveAnswers);
  }
  bool AskYesNo(const std::string& caption, const std::string& text) override {
    questions.push_back(caption + ": " + text);
    return yes;
  }
  void Inform(const std::string& caption, const std::string& text) override { infos.push_back(caption + ": " + text); }
  void ShowError(const std::string& caption, const std::string& text) override {
    errors.push_back(caption + ": " + text);
  }
  void StopTimers() override { timersRunning = false; }
  void StartTimers() override { timersRunning = true; }
  void LanguageChanged() override { ++languageChanges; }

 private:
  // The answer is copied before the pop, since front() only refers to the element that pop_front()
  // destroys.
  static std::optional<std::string> Next(std::deque<std::optional<std::string>>& q) {
    if (q.empty()) return std::nullopt;
    auto answer = q.front();
    q.pop_front();
    return answer;
  }
};

// A started shell with a playable title tune and a port whose dialogs cancel until answers are
// queued.
struct CustomFixture : AppFixture {
  FakeCustomPort port;
  CustomFixture() {
    // The tune must be on disk before Start(), which is when the shell first looks for its music.
    // The start is checked with EXPECT because the fatal ASSERT macros return from the function
    // and cannot be used in a constructor.
    test::WriteBytes(dir / "data/Gravlin/Gravlin.mid", test::MidiBytes(30000));
    EXPECT_TRUE(Start());
  }
};

// A failed read is reported with its path but does not end the test; the caller goes on with
// whatever bytes were read.
std::vector<uint8_t> Read(const std::string& path) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes, nullptr)) << path;
  return bytes;
}

// A square picture in a single colour. Giving each file its own colour lets a test tell which file
// ended up at which place in a pack.
std::vector<uint8_t> Bmp(int size, uint32_t colour) {
  Picture p;
  p.width = p.height = size;
  p.pixels.assign(static_cast<size_t>(size) * static_cast<size_t>(size), colour);
  return EncodeBmp(p);
}

// Length and level both come from the frame count, so sounds made with different counts differ in
// their bytes. The level is ten times the count and has to fit 16 bits, which holds up to 3276
// frames.
std::vector<uint8_t> Tone(int frames) {
  PcmSound s;
  s.channels = 1;
  s.sampleRate = 22050;
  s.samples.assign(static_cast<size_t>(frames), static_cast<int16_t>(frames * 10));
  return EncodeWave(s);
}

TEST(CustomGameTest, PartFiltersBecomeQtNameFilters) {
  // The part's filter is a row of label and pattern pairs split by bars. Each pair becomes "label
  // (patterns)", with the semicolons between patterns turned into spaces, and the pairs are joined
  // by two semicolons. The label keeps its own semicolons.
  struct Case {
    const char* part;
    const char* qt;
  } const cases[] = {
      {"*.gvg|*.gvg", "*.gvg (*.gvg)"},
      {"*.bmp; *.wav|*.bmp; *.wav", "*.bmp; *.wav (*.bmp *.wav)"},
      {"*.gvg;*.gvw;*.dxg;*.dxw|*.gvg;*.gvw;*.dxg;*.dxw", "*.gvg;*.gvw;*.dxg;*.dxw (*.gvg *.gvw *.dxg *.dxw)"},
      {"Packs|*.gvg|Sounds|*.gvw", "Packs (*.gvg);;Sounds (*.gvw)"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileDialogFilter(c.part), c.qt) << c.part;
}

TEST(CustomGameTest, ShowStopsMusicAndTimersCloseStartsThemAndCloseButtonRestartsTitleMusic) {
  CustomFixture f;
  // Starting the shell has already written to the log, so it is emptied to count only what showing
  // the dialog does.
  f.audio.log.clear();
  CustomShow(f.s, f.port);
  EXPECT_FALSE(f.port.timersRunning);
  EXPECT_EQ(f.audio.Count("stop music"), 1);
  CustomClose(f.s, f.port);
  EXPECT_TRUE(f.port.timersRunning);

  // The count is taken after CustomClose so that only the start caused by the Close button is
  // measured.
  const int before = f.audio.musicStarts;
  BCustomCloseClick(f.s);
  EXPECT_EQ(f.audio.musicStarts, before + 1);
  // Away from the title screen the Close button leaves the music off.
  f.s.mode = ShellMode::Playing;
  BCustomCloseClick(f.s);
  EXPECT_EQ(f.audio.musicStarts, before + 1);
}

TEST(CustomGameTest, TilePackIsInUseAtOnceOnlyWhereItsSizeIsShown) {
  // The chosen pack holds 7 pictures, while the fixed packs in the fixture hold 4 at 32 x 32 and 5
  // at 40 x 40. The size of the tile list therefore tells which pack is loaded. Outside the editor
  // the zoom decides which size is shown; the editor works with the 40 x 40 tiles at zoom 1 as
  // well.
  struct Case {
    const char* what;
    int zoom;
    ShellMode mode;
    PackSlot slot;
    int pictures;  // in the tile list afterwards
  } const cases[] = {
      {"32 at zoom 1", 1, ShellMode::Title, PackSlot::Graph32, 7},
      {"32 at zoom 2: path only", 2, ShellMode::Title, PackSlot::Graph32, 5},
      {"40 at zoom 2", 2, ShellMode::Title, PackSlot::Graph40, 7},
      {"40 at zoom 1: path only", 1, ShellMode::Playing, PackSlot::Graph40, 4},
      {"40 in the editor at zoom 1", 1, ShellMode::Editor, PackSlot::Graph40, 7},
      {"32 in the editor at zoom 1", 1, ShellMode::Editor, PackSlot::Graph32, 4},
  };
  for (const auto& c : cases) {
    AppFixture f;
    // The zoom has to be in the settings before Start(), because the start loads the tile list
    // that belongs to it.
    f.dir.WriteIni("[Config]\nZoom=" + std::to_string(c.zoom) + "\n");
    ASSERT_TRUE(f.Start());
    // Only the mode is changed, without entering the editor properly. The list still holds the
    // tiles loaded at the start, which is why the last row expects the 4 pictures of the 32 x 32
    // pack.
    f.s.mode = c.mode;
    const std::string mine = f.dir / "data/Mine.gvg";
    test::WriteBytes(mine, test::ImagePackBytes(7, c.slot == PackSlot::Graph40 ? 40 : 32));
    FakeCustomPort port;
    port.openAnswers.push_back(mine);
    ChoosePack(f.s, port, c.slot);
    EXPECT_EQ(port.openFolders.at(0), f.dir / "data/") << c.what;
    EXPECT_EQ(port.openFilters.at(0), "*.gvg|*.gvg");
    // The path is stored in every row, even where the tiles are not shown and the list stays as it
    // was.
    EXPECT_EQ(c.slot == PackSlot::Graph40 ? f.s.config.graph40 : f.s.config.graph32, mine) << c.what;
    EXPECT_EQ(f.s.graphics.images.size(), c.pictures) << c.what;
    // Choosing a pack of the other size must not switch the zoom.
    EXPECT_EQ(ZoomNumber(f.s.screen.zoom), c.zoom) << c.what;
  }
}

TEST(CustomGameTest, BrokenTilePackFallsBackToTheFixedPackOfItsSize) {
  CustomFixture f;
  test::WriteText(f.dir / "data/Broken.gvg", "not a pack");
  UsePack(f.s, PackSlot::Graph32, f.dir / "data/Broken.gvg");
  EXPECT_EQ(f.s.config.graph32, DefaultGraph32Path(f.s.folders.data));
  // Four pictures are the fixed 32 x 32 pack, so the list was loaded again and not left empty by
  // the failed attempt.
  EXPECT_EQ(f.s.graphics.images.size(), 4);

  // In the editor the 40 x 40 pack goes straight into the tile list; with
  // its fixed pack gone as well nothing can be shown and the error says so.
  f.s.mode = ShellMode::Editor;
  fs::remove(f.dir / "data/Gravlin/40x40.gvg");
  EXPECT_THROW(UsePack(f.s, PackSlot::Graph40, f.dir / "data/Broken.gvg"), std::runtime_error);
}

TEST(CustomGameTest, FontAndSoundPacksFallBackToThePreviousThenTheFixedPack) {
  CustomFixture f;
  // The counts tell the packs apart: 9 glyphs and 6 sounds here, against 3 glyphs and 29 sounds in
  // the fixed packs.
  const std::string fonts = f.dir / "data/Fonts2.gvg", sounds = f.dir / "data/Sounds2.gvw";
  test::WriteBytes(fonts, test::ImagePackBytes(9, 8));
  test::WriteBytes(sounds, test::SoundPackBytes(6));
  test::WriteText(f.dir / "data/Broken.gvg", "junk");
  // A sound pack is the wrong kind for the font list, and the reverse.
  test::WriteBytes(f.dir / "data/Wrong.gvg", test::SoundPackBytes(3));
  test::WriteBytes(f.dir / "data/Wrong.gvw", test::ImagePackBytes(3, 8));

  UsePack(f.s, PackSlot::Fonts, fonts);
  UsePack(f.s, PackSlot::Sounds, sounds);
  EXPECT_EQ(f.s.graphics.fonts.size(), 9);
  EXPECT_EQ(f.audio.effects.size(), 6u);

  // Junk, a pack of the wrong kind and a missing file are handled alike. After each one the
  // settings name the earlier pack again, so the next round starts from the same state.
  for (const char* bad : {"data/Broken.gvg", "data/Wrong.gvg", "data/Missing.gvg"}) {
    UsePack(f.s, PackSlot::Fonts, f.dir / bad);
    EXPECT_EQ(f.s.config.fonts, fonts) << bad;
    EXPECT_EQ(f.s.graphics.fonts.size(), 9) << bad;
  }
  UsePack(f.s, PackSlot::Sounds, f.dir / "data/Wrong.gvw");
  EXPECT_EQ(f.s.config.sounds, sounds);
  EXPECT_EQ(f.audio.effects.size(), 6u);

  // The previous pack has gone too: the fixed pack takes over.
  fs::remove(fonts);
  fs::remove(sounds);
  // The settings still name the deleted files, so the chosen pack and the previous one both fail
  // before the fixed one is tried. The settings then name the fixed pack, not a file that is gone.
  UsePack(f.s, PackSlot::Fonts, f.dir / "data/Broken.gvg");
  UsePack(f.s, PackSlot::Sounds, f.dir / "data/Wrong.gvw");
  EXPECT_EQ(f.s.config.fonts, DefaultFontsPath(f.s.folders.data));
  EXPECT_EQ(f.s.graphics.fonts.size(), 3);
  EXPECT_EQ(f.s.config.sounds, DefaultSoundsPath(f.s.folders.data));
  EXPECT_EQ(f.audio.effects.size(), 29u);

  // And with that gone as well the error reaches the user.
  fs::remove(f.dir / "data/Gravlin/Fonts.gvg");
  EXPECT_THROW(UsePack(f.s, PackSlot::Fonts, f.dir / "data/Broken.gvg"), std::runtime_error);
}

// A chosen file that cannot be used: one message naming it with the
// reader's reason, and the fallback in use.
TEST(CustomGameTest, RejectedChoiceSaysWhyOnceAndTheFallbackIsInUse) {
  enum Kind { Tiles32, Tiles40, Fonts, Sounds, Music, Language };
  // Each row chooses one unusable file through the same dialog calls the user would cause. The
  // reason is only a part of the message, taken from what the reader of that kind of file reports.
  struct Case {
    const char* what;
    Kind kind;
    int zoom;
    const char* file;
    bool garbage;  // else a pack of the other kind
    const char* reason;
  } const cases[] = {
      {"garbage 32 x 32 pack, shown", Tiles32, 1, "data/Junk.gvg", true, "Invalid stream format"},
      {"sound pack as 40 x 40 tiles, not shown", Tiles40, 1, "data/Noise.gvg", false, "TWaveCollectionComponent"},
      {"garbage fonts", Fonts, 1, "data/Junk.gvg", true, "Invalid stream format"},
      {"graphics pack as sounds", Sounds, 1, "data/Pictures.gvw", false, "TPictureCollectionComponent"},
      {"garbage music", Music, 1, "data/garbage.mid", true, "Not a MIDI file"},
      {"garbage language", Language, 1, "languages/Nope.ini", true, "none of the language texts"},
      {"missing language", Language, 1, "languages/Gone.ini", false, "No such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AppFixture f;
    f.dir.WriteIni("[Config]\nZoom=" + std::to_string(c.zoom) + "\n");
    test::WriteBytes(f.dir / "data/Gravlin/Gravlin.mid", test::MidiBytes(30000));
    ASSERT_TRUE(f.Start());
    // The path is built for every row, but the missing language matches none of the branches
    // below, so no file is written for it and the reader meets a path that does not exist.
    const std::string path = f.dir / c.file;
    if (c.garbage) {
      test::WriteBytes(path, {0x12, 0x00, 0xFE, 'n', 'o', 'p', 'e', '\n', 0x80});
    } else if (c.kind == Tiles40) {
      test::WriteBytes(path, test::SoundPackBytes(3));
    } else if (c.kind == Sounds) {
      test::WriteBytes(path, test::ImagePackBytes(3, 8));
    }
    // A copy, because choosing a pack writes to the live settings and the fallback is judged
    // against what was there before.
    const Config before = f.s.config;
    const int pictures = f.s.graphics.images.size(), glyphs = f.s.graphics.fonts.size();
    const size_t effects = f.audio.effects.size();
    FakeCustomPort port;
    port.openAnswers.push_back(path);
    switch (c.kind) {
      case Tiles32: ChoosePack(f.s, port, PackSlot::Graph32); break;
      case Tiles40: ChoosePack(f.s, port, PackSlot::Graph40); break;
      case Fonts: ChoosePack(f.s, port, PackSlot::Fonts); break;
      case Sounds: ChoosePack(f.s, port, PackSlot::Sounds); break;
      case Music: ChooseMusic(f.s, port); break;
      case Language: ChooseLanguage(f.s, port); break;
    }
    ASSERT_EQ(port.errors.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // message begins with these words.
    EXPECT_EQ(port.errors[0].rfind("Settings: This file cannot be used:\n", 0), 0u) << port.errors[0];
    EXPECT_NE(port.errors[0].find(path), std::string::npos) << port.errors[0];
    // Named once, not again by the reader's reason.
    EXPECT_EQ(port.errors[0].find(path), port.errors[0].rfind(path)) << port.errors[0];
    EXPECT_NE(port.errors[0].find(c.reason), std::string::npos) << port.errors[0];
    // What counts as the fallback depends on the kind. Tiles go to the fixed pack, fonts and
    // sounds to the one used before, music to silence, and the language to the texts built into
    // the program.
    switch (c.kind) {
      case Tiles32:
        EXPECT_EQ(f.s.config.graph32, DefaultGraph32Path(f.s.folders.data));
        EXPECT_EQ(f.s.graphics.images.size(), pictures);
        break;
      case Tiles40:
        // At zoom 1 these tiles are not shown, so there is no list to compare. The file is checked
        // all the same, as the error above proves.
        EXPECT_EQ(f.s.config.graph40, DefaultGraph40Path(f.s.folders.data));
        break;
      // The two kinds share their checks, so each row also shows that the other kind of pack was
      // not disturbed.
      case Fonts:
      case Sounds:
        EXPECT_EQ(f.s.config.fonts, before.fonts);
        EXPECT_EQ(f.s.config.sounds, before.sounds);
        EXPECT_EQ(f.s.graphics.fonts.size(), glyphs);
        EXPECT_EQ(f.audio.effects.size(), effects);
        break;
      case Music:
        // Unplayable music has no earlier tune to return to: it is marked as unavailable and no
        // file counts as in use.
        EXPECT_FALSE(f.s.musicAvailable);
        EXPECT_EQ(MusicInUse(f.s), "");
        break;
      case Language:
        // The port is told of the change although the file failed, because the texts on screen may
        // still come from the language used before.
        EXPECT_EQ(port.languageChanges, 1);
        EXPECT_EQ(f.s.language.Source(), "");
        // Without a language file the key itself is the text, so the labels stay readable.
        EXPECT_EQ(f.s.language.Text("Menu", "Settings"), "Settings");
        break;
    }
  }
}

TEST(CustomGameTest, MusicLengthIsClampedAndUnplayableMusicIsSilent) {
  // The length counts steps of 1250 ms and is held between 10 and 120. One minute gives 60000 /
  // 1250 = 48, three minutes give 144 and are cut to 120, and ten seconds give 8 and are raised to
  // 10. A file that cannot be played gets the lower limit.
  struct Case {
    const char* name;
    uint64_t ms;  // 0: not a MIDI file
    int length;
    bool available;
  } const cases[] = {
      {"long.mid", 180000, 120, true},  // 144 steps
      {"short.mid", 10000, 10, true},   // 8 steps
      {"minute.mid", 60000, 48, true},
      {"text.mid", 0, 10, false},
  };
  for (const auto& c : cases) {
    CustomFixture f;
    const std::string path = f.dir / (std::string("data/") + c.name);
    if (c.ms) {
      test::WriteBytes(path, test::MidiBytes(c.ms));
    } else {
      test::WriteText(path, "not music");
    }
    // The fixture's start has already played the title tune, so the log is emptied before the
    // choice.
    f.audio.log.clear();
    f.port.openAnswers.push_back(path);
    ChooseMusic(f.s, f.port);
    // The path is kept even for the file that is no music; only musicAvailable says whether it can
    // be played.
    EXPECT_EQ(f.s.config.music, path) << c.name;
    EXPECT_EQ(f.s.musicLength, c.length) << c.name;
    EXPECT_EQ(f.s.musicAvailable, c.available) << c.name;
    EXPECT_EQ(f.port.openFilters.at(0), "*.mid|*.mid");
    // On the title screen the chosen music starts at once.
    EXPECT_EQ(f.audio.Count("music"), c.available ? 1 : 0) << c.name;
    // A started tune sets the countdown to one more than its length, so 48 gives 49. With no tune
    // it is 10.
    EXPECT_EQ(f.s.titleCountdown, c.available ? c.length + 1 : 10) << c.name;
  }
}

TEST(CustomGameTest, CancelledMusicChoiceStillRestartsTheTitleMusicUnlessMuted) {
  // No answer is queued, so the dialog cancels. The path must stay as it was, yet the tune starts
  // again unless the sound is muted, since the player is still on the title screen.
  for (const bool muted : {false, true}) {
    CustomFixture f;
    f.s.muted = muted;
    const std::string before = f.s.config.music;
    f.audio.log.clear();
    ChooseMusic(f.s, f.port);
    EXPECT_EQ(f.s.config.music, before);
    EXPECT_EQ(f.audio.Count("music"), muted ? 0 : 1);
  }
}

TEST(CustomGameTest, ChosenLanguageAndPathsAreInUseAndWrittenAtClose) {
  CustomFixture f;
  const std::string lang = f.dir / "languages/Deutsch.ini";
  test::WriteText(lang, "[Settings]\nGraphics=Grafik\n[Menu]\nSettings=Einstellungen\n");
  const std::string tiles = f.dir / "data/Mine.gvg";
  test::WriteBytes(tiles, test::ImagePackBytes(6, 32));
  // One queue serves both dialogs, so the language has to come first, as in the calls below.
  f.port.openAnswers = {lang, tiles};
  ChooseLanguage(f.s, f.port);
  ChoosePack(f.s, f.port, PackSlot::Graph32);
  EXPECT_EQ(f.port.openFolders.at(0), f.dir / "languages");
  EXPECT_EQ(f.port.openFilters.at(0), "*.ini|*.ini");
  EXPECT_EQ(f.port.languageChanges, 1);
  EXPECT_EQ(f.s.language.Text("Settings", "Graphics"), "Grafik");
  // The file has no text for this key, so the key is shown; a partial translation is still usable.
  EXPECT_EQ(f.s.language.Text("Settings", "Fonts"), "Fonts");

  ASSERT_TRUE(TheEnd(f.s));
  // Read back from disk, so this proves what TheEnd wrote and not what is in memory. The paths are
  // stored relative, and Resolve has to lead back to the chosen files.
  const Config back = ReadConfig(ProfileFile::Load(f.dir / "Gravlin.ini"), f.dir.folder());
  EXPECT_EQ(f.s.folders.Resolve(back.language), lang);
  EXPECT_EQ(f.s.folders.Resolve(back.graph32), tiles);
  EXPECT_EQ(back.language.front(), 'l') << "written relative to the program folder";
}

TEST(CustomGameTest, UnpackAndPackRoundTripThreeHundredTwentyFivePictures) {
  CustomFixture f;
  const std::string tiles = f.dir / "data/Tiles.gvg";
  // The limit is 325, so the numbered names run from 000 to 324, which the checks on both ends
  // below rely on.
  test::WriteBytes(tiles, test::ImagePackBytes(kMaxPackedPictures, 4));
  f.port.openAnswers.push_back(tiles);
  UnpackButtonClick(f.s, f.port);
  ASSERT_EQ(f.port.questions.size(), 1u);
  // The folder takes its name from the pack without the ending. The runs of spaces are part of the
  // question's text and are compared too.
  EXPECT_EQ(f.port.questions[0], "Gravlin: Unpack file into directory:   " + f.dir / "Unpack/Tiles/     ");
  EXPECT_TRUE(f.port.errors.empty());
  EXPECT_TRUE(fs::exists(f.dir / "Unpack/Tiles/000.bmp"));
  EXPECT_TRUE(fs::exists(f.dir / "Unpack/Tiles/324.bmp"));
  EXPECT_FALSE(fs::exists(f.dir / "Unpack/Tiles/325.bmp"));

  // Any numbered file can be picked, since it only names the folder and the kind. Number 123 is
  // chosen here, and the whole set is still packed from 000 on.
  f.port.openAnswers.push_back(f.dir / "Unpack/Tiles/123.bmp");
  f.port.saveAnswers.push_back(f.dir / "data/Again.gvg");
  PackButtonClick(f.s, f.port);
  EXPECT_EQ(f.port.infos.at(0), "Gravlin: Open the one of files to pack..        ");
  EXPECT_EQ(f.port.openFolders.back(), f.dir / "Unpack/");
  EXPECT_EQ(f.port.saveFolders.at(0), f.dir / "data/");
  EXPECT_TRUE(f.port.errors.empty());
  ImagePack original, again;
  ASSERT_TRUE(LoadImagePack(tiles, original));
  ASSERT_TRUE(LoadImagePack(f.dir / "data/Again.gvg", again));
  // Comparing the items of both packs shows that unpacking and packing keep the content and the
  // order of the pictures.
  EXPECT_EQ(again.items, original.items);
}

TEST(CustomGameTest, UnpackTakesOnlyTheExactLowerCaseEndingsAndAYes) {
  // Each file holds a valid graphics pack, so the name alone decides whether the question is
  // asked. An ending in other case is ignored without a message.
  struct Case {
    const char* name;
    bool asked;
  } const cases[] = {{"Tiles.GVG", false}, {"Tiles.Gvw", false}, {"Tiles.png", false}, {"Tiles.dxg", true}};
  for (const auto& c : cases) {
    CustomFixture f;
    const std::string path = f.dir / (std::string("data/") + c.name);
    test::WriteBytes(path, test::ImagePackBytes(2, 4));
    // With No as the answer, even the accepted name must leave no Unpack folder behind.
    f.port.yes = false;
    f.port.openAnswers.push_back(path);
    UnpackButtonClick(f.s, f.port);
    EXPECT_EQ(f.port.questions.size(), c.asked ? 1u : 0u) << c.name;
    EXPECT_FALSE(fs::exists(f.dir / "Unpack")) << c.name;
    EXPECT_TRUE(f.port.errors.empty()) << c.name;
  }
}

TEST(CustomGameTest, FailedUnpackSaysWhyOnce) {
  // The ending says which kind of pack is expected. One row has damaged content and two hold a
  // sound pack under a graphics ending and the reverse, where the message names both kinds.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  } const cases[] = {
      {"Damaged.gvg", {0xFF, 0x0A, 0x00, 'X', 0, 0x30, 0x10, 0, 0, 0, 0, 'T', 'P', 'F', '9'}, "Invalid stream format"},
      {"Sounds.gvg", test::SoundPackBytes(2), "is a sound pack, not a graphics pack"},
      {"Tiles.gvw", test::ImagePackBytes(2, 4), "is a graphics pack, not a sound pack"},
  };
  for (const auto& c : cases) {
    CustomFixture f;
    const std::string path = f.dir / (std::string("data/") + c.name);
    test::WriteBytes(path, c.bytes);
    f.port.openAnswers.push_back(path);
    const size_t effects = f.audio.effects.size();
    UnpackButtonClick(f.s, f.port);
    ASSERT_EQ(f.port.errors.size(), 1u) << c.name;
    EXPECT_NE(f.port.errors[0].find(c.reason), std::string::npos) << f.port.errors[0];
    EXPECT_NE(f.port.errors[0].find("Unpack game files"), std::string::npos);
    // A pack that cannot be read must not leave an empty folder behind.
    EXPECT_FALSE(fs::exists(f.dir / "Unpack")) << c.name;
    // The packs in use are there as before.
    EXPECT_EQ(f.s.graphics.images.size(), 4);
    EXPECT_EQ(f.audio.effects.size(), effects);
  }
}

TEST(CustomGameTest, AFailedUnpackGivesTheReadersReasonInTheLanguage) {
  CustomFixture f;
  // The reader's failure is looked up by a key in [Failures], so the reason appears translated
  // while the path in front of it stays as it is.
  test::WriteText(f.dir / "Deutsch.ini", "[Failures]\nInvalidStreamFormat=Ungültiges Datenstromformat\n");
  ASSERT_TRUE(f.s.language.LoadLanguage(f.dir / "Deutsch.ini"));
  const std::string path = f.dir / "data/Damaged.gvg";
  test::WriteText(path, "this is no pack");
  f.port.openAnswers.push_back(path);
  UnpackButtonClick(f.s, f.port);
  ASSERT_EQ(f.port.errors.size(), 1u);
  EXPECT_NE(f.port.errors[0].find(path + ": Ungültiges Datenstromformat"), std::string::npos) << f.port.errors[0];
}

TEST(CustomGameTest, PacksOfAThousandItemsUnpackWithFourDigitNames) {
  CustomFixture f;
  const std::string big = f.dir / "data/Big.gvg";
  // Items are numbered from 0, so 1001 of them are needed to reach 1000. Names have at least three
  // digits and grow when the number needs more. Unpacking is not held to the 325 pictures of the
  // earlier test.
  test::WriteBytes(big, test::ImagePackBytes(1001, 1));
  f.port.openAnswers.push_back(big);
  UnpackButtonClick(f.s, f.port);
  EXPECT_TRUE(f.port.errors.empty());
  EXPECT_TRUE(fs::exists(f.dir / "Unpack/Big/999.bmp"));
  EXPECT_TRUE(fs::exists(f.dir / "Unpack/Big/1000.bmp"));
}

TEST(CustomGameTest, PackingClosesGapsAndThePackInUseIsReadAgain) {
  CustomFixture f;
  // The numbers 2 to 4 are left out. Each picture has its own colour, so the check below can tell
  // that 005.bmp became the third item.
  for (int n : {0, 1, 5}) test::WriteBytes(f.dir / ("Unpack/Mine/" + NumberedName(n, ".bmp")), Bmp(32, 0x10u * static_cast<unsigned>(n)));
  // Written over the 32 x 32 pack in use, the new pictures show at once.
  f.port.openAnswers.push_back(f.dir / "Unpack/Mine/001.bmp");
  // The file saved to is the one the settings name. The list then has to go from the fixture's 4
  // pictures to 3, which shows that the pack was loaded again after being written.
  f.port.saveAnswers.push_back(f.s.config.graph32);
  PackButtonClick(f.s, f.port);
  EXPECT_TRUE(f.port.errors.empty());
  ImagePack pack;
  ASSERT_TRUE(LoadImagePack(f.s.config.graph32, pack));
  ASSERT_EQ(pack.items.size(), 3u);
  EXPECT_EQ(pack.items[2].bmp, Read(f.dir / "Unpack/Mine/005.bmp"));
  EXPECT_EQ(f.s.graphics.images.size(), 3);
}

TEST(CustomGameTest, PackingStopsWithoutAPackOnCancelWrongEndingOrMissingSound) {
  CustomFixture f;
  // One sound of the set is left out on purpose. Pictures may have gaps, but sounds may not:
  // dropping a missing one would move each later sound to another number.
  for (int n = 0; n < kPackedSounds; ++n) {
    if (n != 17) test::WriteBytes(f.dir / ("Unpack/Fx/" + NumberedName(n, ".wav")), Tone(100 + n));
  }
  test::WriteText(f.dir / "Unpack/Fx/notes.BMP", "x");
  // Taken before any packing, to show later that the failed attempt left the loaded sounds alone.
  const size_t effects = f.audio.effects.size();

  // An ending other than the two: nothing more is asked.
  f.port.openAnswers.push_back(f.dir / "Unpack/Fx/notes.BMP");
  PackButtonClick(f.s, f.port);
  // The save dialog was not reached, so the upper case ending stopped the packing right after the
  // first choice.
  EXPECT_TRUE(f.port.saveFolders.empty());
  // Cancelling the save dialog: nothing written, nothing said.
  f.port.openAnswers.push_back(f.dir / "Unpack/Fx/000.wav");
  PackButtonClick(f.s, f.port);
  // Asked once and cancelled, because no save answer is queued. This count also shows that the
  // lower case .wav ending was accepted.
  EXPECT_EQ(f.port.saveFolders.size(), 1u);
  EXPECT_TRUE(f.port.errors.empty());
  // 017.wav is missing: no pack, the sounds in use stay, the user is told.
  f.port.openAnswers.push_back(f.dir / "Unpack/Fx/000.wav");
  f.port.saveAnswers.push_back(f.dir / "data/Fx.gvw");
  PackButtonClick(f.s, f.port);
  ASSERT_EQ(f.port.errors.size(), 1u);
  EXPECT_NE(f.port.errors[0].find("017.wav"), std::string::npos);
  // No half-finished pack may remain under the chosen name.
  EXPECT_FALSE(fs::exists(f.dir / "data/Fx.gvw"));
  EXPECT_EQ(f.audio.effects.size(), effects);
  EXPECT_EQ(f.s.config.sounds, DefaultSoundsPath(f.s.folders.data));

  // With it back the pack is made from all 29.
  test::WriteBytes(f.dir / "Unpack/Fx/017.wav", Tone(117));
  f.port.openAnswers.push_back(f.dir / "Unpack/Fx/017.wav");
  f.port.saveAnswers.push_back(f.dir / "data/Fx.gvw");
  PackButtonClick(f.s, f.port);
  // Still the one error from the attempt before, so this time nothing was reported.
  EXPECT_EQ(f.port.errors.size(), 1u);
  SoundPack made;
  ASSERT_TRUE(LoadSoundPack(f.dir / "data/Fx.gvw", made));
  EXPECT_EQ(made.items.size(), 29u);
}

// When neither the chosen pack, nor the one before, nor the game's own can be
// loaded, the dialog's error names both files in the player's words.
TEST(CustomGameTest, NoPackAtAllIsToldInTheLanguage) {
  CustomFixture f;
  // The texts have two places: %1 is the pack just chosen and %2 the one the settings named before
  // it.
  test::WriteText(f.dir / "Deutsch.ini",
                  "[Failures]\nNoFontPack=Weder %1 noch %2 noch das Schriftpaket des Spiels\n"
                  "NoSoundPack=Weder %1 noch %2 noch das Klangpaket des Spiels\n");
  ASSERT_TRUE(f.s.language.LoadLanguage(f.dir / "Deutsch.ini"));
  fs::remove(f.dir / "data/Gravlin/Fonts.gvg");
  fs::remove(f.dir / "data/Gravlin/Sounds.gvw");
  // The pointer lets the loop set the earlier path in the settings field that belongs to the slot.
  // Neither Old.gvg nor New.gvg is written, and the fixed packs were removed above, so each step
  // of the fallback fails.
  const struct {
    PackSlot slot;
    std::string* configured;
    const char* words;
  } cases[] = {{PackSlot::Fonts, &f.s.config.fonts, "Schriftpaket"},
               {PackSlot::Sounds, &f.s.config.sounds, "Klangpaket"}};
  for (const auto& c : cases) {
    *c.configured = f.dir / "data/Old.gvg";
    const std::string chosen = f.dir / "data/New.gvg";
    // Caught by hand because the text matters as well as the type. The message has to carry the
    // chosen file first, then the earlier one, then the words for this kind of pack.
    try {
      UsePack(f.s, c.slot, chosen);
      // Reached only if UsePack returns normally, which would otherwise let the test pass without
      // checking anything.
      ADD_FAILURE() << c.words << ": no error";
    } catch (const PackError& e) {
      EXPECT_EQ(std::string(e.what()), "Weder " + chosen + " noch " + f.dir / "data/Old.gvg" + " noch das " + c.words +
                                           " des Spiels");
    }
  }
}

}  // namespace
}  // namespace gravlin
