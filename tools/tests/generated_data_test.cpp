// The generated data: complete, in the layouts the game reads, and the same
// bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "settings/language_file.h"
#include "settings/language_table.h"
#include "packs/bmp.h"
#include "base/file_io.h"
#include "packs/font_letters.h"
#include "packs/screen_words.h"
#include "packs/image_pack.h"
#include "packs/midi_length.h"
#include "packs/sound_pack.h"
#include "packs/wave.h"
#include "base/tests/temp_dir.h"
#include "tools/generate.h"
#include "tools/language_ini.h"
#include "tools/sound_effects.h"

namespace gravlin {
namespace {

namespace fs = std::filesystem;

// The data is generated once per test run, before the first of these tests
// (CTest's generated_data_setup); run by hand without it, the program makes
// its own copy first.
class GeneratedData : public ::testing::Test {
 protected:
  // Runs once for the whole suite and leaves data_ pointing at a complete set of files: the shared
  // folder if it has each name in kGeneratedFiles, otherwise a fresh set generated under temp_.
  // The tests share that folder and must not write to it.
  static void SetUpTestSuite() {
    // Created in both cases, so the teardown can delete both pointers without asking which way was
    // taken.
    temp_ = new test::TempDir;
    const fs::path shared(GRAVLIN_TEST_DATA_DIR);
    std::error_code ec;
    // One absent file is enough to reject the shared folder. The error_code form of exists returns
    // false on trouble instead of throwing.
    if (std::all_of(std::begin(kGeneratedFiles), std::end(kGeneratedFiles),
                    [&](const char* f) { return fs::exists(shared / f, ec); })) {
      data_ = new fs::path(shared);
      return;
    }
    data_ = new fs::path(temp_->path() / "a");
    std::string error;
    ASSERT_TRUE(GenerateGameData(data_->string(), "", &error)) << error;
  }
  // Deleting data_ frees the path object, not the folder it names, so the shared data stays for
  // other runs.
  static void TearDownTestSuite() {
    delete data_;
    delete temp_;
  }
  static std::string Path(const std::string& relative) { return (*data_ / relative).string(); }
  static test::TempDir* temp_;  // for a copy of its own
  static fs::path* data_;
};

test::TempDir* GeneratedData::temp_ = nullptr;
fs::path* GeneratedData::data_ = nullptr;

// Keys are paths relative to dir, so a name found under one root can be joined to another. An
// unreadable file fails the test but still gets an entry.
std::map<std::string, std::vector<uint8_t>> AllFiles(const fs::path& dir) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadFileBytes(e.path().string(), bytes, nullptr));
    files[fs::relative(e.path(), dir).string()] = bytes;
  }
  return files;
}

// The other run is the build's own, which made the program folder.
TEST_F(GeneratedData, IsByteIdenticalOnEveryRun) {
  const auto a = AllFiles(*data_);
  // The six are the two tile packs, the font pack, the sounds, the tune and English.ini. Each
  // translation adds one file and the converter tiles add 24. An exact count also catches a stray
  // file.
  EXPECT_EQ(a.size(), 6u + Translations().size() + 24u);
  for (const char* f : kGeneratedFiles) EXPECT_TRUE(a.count(f)) << f;
  for (const auto& [name, bytes] : a) {
    // The walk goes from the generated set to the program folder, which may hold further files
    // without failing the test.
    std::vector<uint8_t> b;
    ASSERT_TRUE(ReadFileBytes((fs::path(GRAVLIN_PROGRAM_DIR) / name).string(), b, nullptr)) << name;
    // Compared inside EXPECT_TRUE so that a failure prints the file's name instead of two long
    // byte lists.
    EXPECT_TRUE(bytes == b) << name << " differs between runs";
  }
}

TEST_F(GeneratedData, TilePacksHoldEveryPictureAtItsSize) {
  for (int size : {32, 40}) {
    ImageList list;
    const std::string name = "data/Gravlin/" + std::to_string(size) + "x" + std::to_string(size) + ".gvg";
    ASSERT_TRUE(LoadImageList(Path(name), list)) << name;
    // 325 pictures of the original layout, then the plates of the screen words.
    ASSERT_EQ(list.size(), 328u);
    // Both sizes are 20 cells wide and 12 cells plus 24 pixels high: 20 * 32 = 640 and 12 * 32 +
    // 24 = 408, or 800 and 504 at 40 pixels.
    const int w = size == 32 ? 640 : 800, h = size == 32 ? 408 : 504;
    for (size_t i = 0; i < list.size(); ++i) {
      const Picture& p = list[i];
      EXPECT_TRUE(p.transparent);
      EXPECT_EQ(p.transparentColor, 0xFF00FFu);
      // Three ranges follow from the layout: 0 to 321 are single cells, 322 to 324 are full
      // screens, and 325 to 327 are word plates whose sizes come from PictureWordsFor.
      if (i < 322) {
        EXPECT_EQ(p.width, size) << i;
        EXPECT_EQ(p.height, size) << i;
      } else if (i >= 325) {
        const PictureWords words = PictureWordsFor(w, h)[i - 325];
        EXPECT_EQ(p.width, words.width) << i;
        EXPECT_EQ(p.height, words.height) << i;
      } else {
        EXPECT_EQ(p.width, w) << i;
        EXPECT_EQ(p.height, h) << i;
      }
    }
    // Ground tiles fill their cell; sprites let the cell beneath show.
    auto keyed = [](const Picture& p) { return std::count(p.pixels.begin(), p.pixels.end(), 0xFF00FFu); };
    // A count of 0 means no pixel has the key colour, so nothing beneath shows through.
    for (size_t i : {97u, 132u, 133u, 136u, 153u, 184u}) EXPECT_EQ(keyed(list[i]), 0) << i;
    for (size_t i : {0u, 8u, 81u, 185u, 217u, 281u, 321u}) EXPECT_GT(keyed(list[i]), 0) << i;
    // The title and high-score pictures leave the cave preview visible.
    EXPECT_GT(keyed(list[323]), static_cast<long>(w * h / 2));
    // Some keyed pixels are enough here, while picture 323 must have more than half its area
    // keyed.
    EXPECT_GT(keyed(list[324]), 0);
    // Animations move: the eight steps of an animated row all differ.
    for (size_t base : {49u, 57u, 65u, 137u, 185u, 217u, 281u}) {
      // Neighbours are compared, for base 49 from 50 against 49 up to 56 against 55. A motion that
      // goes out and back may therefore use a picture twice.
      for (size_t f = 1; f < 8; ++f) EXPECT_NE(list[base + f].pixels, list[base + f - 1].pixels) << base + f;
    }
  }
}

TEST_F(GeneratedData, FontPackFollowsTheGlyphLayout) {
  ImageList list;
  ASSERT_TRUE(LoadImageList(Path("data/Gravlin/Fonts.gvg"), list));
  // The original 116 pictures, then the extra letters.
  ASSERT_EQ(list.size(), static_cast<size_t>(FirstExtraLetter) + ExtraLetters.size());
  auto glyphSized = [&](size_t i) {
    EXPECT_EQ(list[i].width, 16) << i;  // the width DrawText advances by
    EXPECT_EQ(list[i].height, 24) << i;
  };
  for (size_t i = 0; i < 70; ++i) glyphSized(i);
  for (size_t i = FirstExtraLetter; i < list.size(); ++i) glyphSized(i);
  // Every extra letter is drawn, each differently from its base letter.
  for (size_t k = 0; k < ExtraLetters.size(); ++k) {
    const Picture& p = list[FirstExtraLetter + k];
    // A blank glyph would have all 16 * 24 = 384 pixels in the key colour.
    EXPECT_NE(std::count(p.pixels.begin(), p.pixels.end(), 0xFF00FFu), 16 * 24) << k;
    const char base = ExtraLetters[k].base;
    // Letters start at picture 1, so 'A' maps to 1 and 'Z' to 26. A base outside A to Z has no
    // place in that formula and is skipped.
    if (base >= 'A' && base <= 'Z') {
      EXPECT_NE(p.pixels, list[static_cast<size_t>(base - 'A' + 1)].pixels) << k;
    }
  }
  // Picture 0 is the blank one, with all 384 pixels keyed, which is why the letters begin at 1.
  EXPECT_EQ(std::count(list[0].pixels.begin(), list[0].pixels.end(), 0xFF00FFu), 16 * 24);
  EXPECT_NE(list[1].pixels, list[2].pixels);
  EXPECT_NE(list[40].pixels, list[50].pixels);  // digit styles differ
  EXPECT_EQ(list[71].width, 640);
  EXPECT_EQ(list[72].width, 800);
  EXPECT_EQ(list[71].height, 24);
  for (size_t i = 83; i <= 115; ++i) EXPECT_LE(list[i].height, 22) << i;
}

TEST_F(GeneratedData, SoundsArePcmAndTheLoopsJoinSmoothly) {
  SoundPack pack;
  ASSERT_TRUE(LoadSoundPack(Path("data/Gravlin/Sounds.gvw"), pack));
  ASSERT_EQ(pack.items.size(), 29u);
  for (size_t i = 0; i < pack.items.size(); ++i) {
    PcmSound s;
    ASSERT_TRUE(DecodeWave(pack.items[i].wave, s, nullptr)) << i;
    EXPECT_EQ(s.bitsPerSample, 16);
    // Longer than a hundredth of a second: at 22050 Hz the division gives 220, so 221 frames is
    // the least that passes.
    EXPECT_GT(s.Frames(), static_cast<size_t>(s.sampleRate / 100)) << i;
    // The flag is off for all sounds, including the two that the game loops.
    EXPECT_FALSE(pack.items[i].looped);
    if (static_cast<int>(i) == kAmoebaLoop || static_cast<int>(i) == kMagicWallLoop) {
      // The step from the last sample back to the first is no larger than
      // the steps inside the sound.
      int maxStep = 0;
      // Finds the largest jump between neighbouring samples, the yardstick for the jump from the
      // end back to the start. A larger one there would be heard as a click on each round.
      for (size_t k = 1; k < s.samples.size(); ++k) maxStep = std::max(maxStep, std::abs(s.samples[k] - s.samples[k - 1]));
      EXPECT_LE(std::abs(s.samples.front() - s.samples.back()), maxStep) << i;
      EXPECT_GT(s.Frames(), static_cast<size_t>(s.sampleRate / 2));
    }
  }
}

TEST_F(GeneratedData, MusicLastsBetweenOneAndThreeMinutes) {
  const auto ms = MidiFileLengthMs(Path("data/Gravlin/Gravlin.mid"));
  // Stops here when there is no length, since the next lines dereference it.
  ASSERT_TRUE(ms.has_value());
  EXPECT_GE(*ms, 60000u);
  EXPECT_LE(*ms, 180000u);
}

// Walks the file in step with LanguageTexts(), so sections, keys and texts must appear in the
// table's order, not merely be present.
TEST_F(GeneratedData, LanguageFileHoldsEveryTextWithItsSpacing) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadFileBytes(Path("languages/English.ini"), bytes, nullptr));
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::string line, section;
  size_t count = 0;
  while (std::getline(in, line)) {
    // The bytes are read unchanged and getline removes just the '\n', so a '\r' would otherwise
    // count as part of the value.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    // The first '=' divides key from value, so a text may itself contain one.
    const size_t eq = line.find('=');
    ASSERT_NE(eq, std::string::npos) << line;
    std::string value = line.substr(eq + 1);
    // One pair of quotes is removed and the spaces inside it stay, which is how a text keeps its
    // leading or trailing blanks. The length test stops a lone quote from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    const LanguageText& expected = LanguageTexts()[count];
    EXPECT_EQ(section, expected.section);
    EXPECT_EQ(line.substr(0, eq), expected.key);
    EXPECT_EQ(value, expected.defaultText);
    ++count;
  }
  // A file that ends early passes each comparison in the loop, and this catches it.
  EXPECT_EQ(count, kLanguageTextCount);
}

TEST_F(GeneratedData, EveryTranslationGivesEveryTextAndReadsBack) {
  for (const LanguageTranslation& language : Translations()) {
    const std::string name(language.name);
    std::vector<std::string> missing;
    // Called for the list of missing texts; the bytes it returns are not needed here.
    TranslatedLanguageFile(language, &missing);
    EXPECT_EQ(missing, std::vector<std::string>{}) << name;
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const Translation& t : language.texts) {
      EXPECT_NE(FindLanguageText(t.section, t.key), nullptr) << name << ": " << t.section << "/" << t.key;
      // insert reports false for a pair already in the set, which exposes a key translated twice
      // in one section.
      EXPECT_TRUE(seen.insert({t.section, t.key}).second) << name << ": twice " << t.section << "/" << t.key;
      EXPECT_FALSE(t.text.empty()) << name << ": " << t.key;
    }
    // The shipped file, read as the game reads it, gives each text exactly.
    Language read;
    read.LoadLanguage(Path("languages/" + name + ".ini"));
    for (const Translation& t : language.texts)
      EXPECT_EQ(read.Text(t.section, t.key), t.text) << name << ": " << t.section << "/" << t.key;
    // The menu word must differ from the English, so a file that fell back to the default text
    // fails here.
    EXPECT_NE(read.Text("Menu", "Game"), "Game") << name;
  }
}

TEST_F(GeneratedData, ConverterTilesAreSixteenPixelBitmaps) {
  for (int n = 1; n <= 24; ++n) {
    // Names are padded to two digits, from 01.bmp to 24.bmp.
    const std::string name = std::string("tiles/") + (n < 10 ? "0" : "") + std::to_string(n) + ".bmp";
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(Path(name), bytes, nullptr)) << name;
    Picture p;
    ASSERT_TRUE(DecodeBmp(bytes, p, nullptr)) << name;
    EXPECT_EQ(p.width, 16);
    EXPECT_EQ(p.height, 16);
  }
}

}  // namespace
}  // namespace gravlin
