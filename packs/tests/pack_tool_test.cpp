/*
 * Packs, unpacks and lists real files in a fresh temporary folder, then judges the outcome by
 * loading the written packs again or by comparing raw bytes. Two tests go through PackFolder
 * alone, one closes the circle by unpacking saved packs and packing the result, and the last
 * covers listing and refusals. Write and Read carry the bytes between memory and disk. Several
 * failure cases also check what is left on disk, not just the returned false.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/atomic_file.h"
#include "packs/bmp.h"
#include "base/file_io.h"
#include "packs/image_pack.h"
#include "packs/pack_tool.h"
#include "packs/sound_pack.h"
#include "packs/tests/test_helpers.h"

namespace gravlin {
namespace {

namespace fs = std::filesystem;

// ASSERT_TRUE leaves only this helper, so after a failed write the calling test is marked failed
// but still runs on.
void Write(const std::string& path, const std::vector<uint8_t>& bytes) { ASSERT_TRUE(WriteFileAtomically(path, bytes, nullptr)); }

// Uses EXPECT because gtest's ASSERT macros cannot stand in a function that returns a value.
std::vector<uint8_t> Read(const std::string& path) {
  std::vector<uint8_t> b;
  EXPECT_TRUE(ReadFileBytes(path, b, nullptr));
  return b;
}

TEST(PackTool, PicturesCloseUpAroundMissingNumbers) {
  test::TempDir dir;
  fs::create_directory(dir / "in");
  // The number seeds the picture, so the three files differ and a mix-up of items would show.
  // 005.bmp has to end up as item 2.
  for (int n : {0, 1, 5}) Write(dir / ("in/" + NumberedName(n, ".bmp")), EncodeBmp(test::Gradient(4, 4, static_cast<uint32_t>(n))));
  // A file that is no numbered picture must not add a fourth item.
  Write(dir / "in/notes.txt", {'x'});
  std::ostringstream log;
  std::string error;
  ASSERT_TRUE(PackFolder(dir / "in", dir / "t.gvg", PackKind::kImages, log, &error)) << error;
  ImagePack pack;
  ASSERT_TRUE(LoadImagePack(dir / "t.gvg", pack));
  ASSERT_EQ(pack.items.size(), 3u);
  EXPECT_EQ(pack.items[2].bmp, Read(dir / "in/005.bmp"));
  EXPECT_EQ(pack.items[2], PackerImageItem(Read(dir / "in/005.bmp")));
}

// An item without a picture or sound in the middle keeps its number both ways.
TEST(PackTool, UnpackThenPackGivesTheSameItemsEmptyOnesIncluded) {
  test::TempDir dir;
  constexpr int kEmpty = 5;
  ImagePack images;
  // Widths run from 3 to 14, so no two pictures are alike and a shifted item cannot pass for its
  // neighbour.
  for (int n = 0; n < 12; ++n)
    images.items.push_back(PackerImageItem(n == kEmpty ? std::vector<uint8_t>{} : EncodeBmp(test::Gradient(3 + n, 2, static_cast<uint32_t>(n)))));
  images.colorTable = BuildColorTable(images.items);
  ASSERT_TRUE(SaveImagePack(dir / "Tiles.gvg", images));
  std::ostringstream log;
  std::string error;
  ASSERT_TRUE(UnpackPack(dir / "Tiles.gvg", dir / "Unpack/Tiles", log, &error)) << error;
  EXPECT_TRUE(fs::exists(dir / "Unpack/Tiles/011.bmp"));
  // The zero-byte file holds the place of number 5. Without it packing would close the gap and
  // items 6 to 11 would each move down by one.
  EXPECT_EQ(fs::file_size(dir / "Unpack/Tiles/005.bmp"), 0u);
  ASSERT_TRUE(PackFolder(dir / "Unpack/Tiles", dir / "again.GVG", PackKindOfName("again.GVG"), log, &error)) << error;
  ImagePack again;
  ASSERT_TRUE(LoadImagePack(dir / "again.GVG", again));
  EXPECT_EQ(again.items, images.items);
  // Equal items are not enough here: the whole file has to come out byte for byte the same.
  EXPECT_EQ(Read(dir / "again.GVG"), Read(dir / "Tiles.gvg"));

  SoundPack sounds;
  for (int n = 0; n < kPackedSounds; ++n)
    sounds.items.push_back(SoundItem{"", false, 0, n == kEmpty ? std::vector<uint8_t>{} : test::Tone(10 + n)});
  ASSERT_TRUE(SaveSoundPack(dir / "Sounds.dxw", sounds));
  ASSERT_TRUE(UnpackPack(dir / "Sounds.dxw", dir / "snd", log, &error)) << error;
  EXPECT_EQ(fs::file_size(dir / "snd/005.wav"), 0u);
  ASSERT_TRUE(PackFolder(dir / "snd", dir / "again.gvw", PackKind::kSounds, log, &error)) << error;
  SoundPack soundsAgain;
  ASSERT_TRUE(LoadSoundPack(dir / "again.gvw", soundsAgain));
  EXPECT_EQ(soundsAgain.items, sounds.items);
  EXPECT_EQ(Read(dir / "again.gvw"), Read(dir / "Sounds.dxw"));
}

TEST(PackTool, SoundPackNeedsAllTwentyNineFilesAndWritesNothingOtherwise) {
  test::TempDir dir;
  fs::create_directory(dir / "snd");
  for (int n = 0; n < kPackedSounds; ++n) {
    // Number 17 is left out. Pictures close up around such a gap, but a sound pack has to refuse
    // it and name the file.
    if (n != 17) Write(dir / ("snd/" + NumberedName(n, ".wav")), test::Tone(5));
  }
  std::ostringstream log;
  std::string error;
  EXPECT_FALSE(PackFolder(dir / "snd", dir / "s.gvw", PackKind::kSounds, log, &error));
  EXPECT_NE(error.find("017.wav"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "s.gvw"));

  // An unreadable wave fails the same way and leaves an existing pack alone.
  Write(dir / "s.gvw", {1, 2, 3});
  // Four bytes are too short for the 12-byte RIFF WAVE header, so the file exists but cannot be
  // read as a wave.
  Write(dir / "snd/017.wav", {'R', 'I', 'F', 'F'});
  EXPECT_FALSE(PackFolder(dir / "snd", dir / "s.gvw", PackKind::kSounds, log, &error));
  EXPECT_EQ(Read(dir / "s.gvw"), (std::vector<uint8_t>{1, 2, 3}));
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    // rfind with position 0 matches only at the start of the name, so this finds names beginning
    // with ".s.gvw" and passes over "s.gvw" itself.
    EXPECT_EQ(entry.path().filename().string().rfind(".s.gvw", 0), std::string::npos) << "temp file left";
  }
}

TEST(PackTool, ListsItemsAndRefusesWhatIsNoPack) {
  test::TempDir dir;
  ImagePack images;
  images.items.push_back(PackerImageItem(EncodeBmp(test::Gradient(40, 40))));
  images.items.push_back(ImageItem());
  ASSERT_TRUE(SaveImagePack(dir / "t.gvg", images));
  std::ostringstream out;
  std::string error;
  ASSERT_TRUE(ListPack(dir / "t.gvg", out, &error)) << error;
  EXPECT_NE(out.str().find("graphics pack, 2 pictures"), std::string::npos);
  EXPECT_NE(out.str().find("000  40x40 24-bit"), std::string::npos);
  EXPECT_NE(out.str().find("TransparentColor=clFuchsia"), std::string::npos);
  EXPECT_NE(out.str().find("001  (no picture)"), std::string::npos);

  Write(dir / "junk.gvg", {0xFF, 0x0A, 0x00, 'X', 0, 0x30, 0x10, 0, 0, 0, 0, 'T', 'P', 'F', '1'});
  std::ostringstream log;
  EXPECT_FALSE(ListPack(dir / "junk.gvg", out, &error));
  EXPECT_NE(error.find("Invalid stream format"), std::string::npos);
  EXPECT_FALSE(UnpackPack(dir / "junk.gvg", dir / "u", log, &error));
  // The pack has to be refused before the target folder is created.
  EXPECT_FALSE(fs::exists(dir / "u"));
  EXPECT_FALSE(PackFolder(dir.path().string(), dir / "x.zip", PackKindOfName("x.zip"), log, &error));
  EXPECT_FALSE(PackFolder(dir / "none", dir / "x.gvg", PackKind::kImages, log, &error));
}

}  // namespace
}  // namespace gravlin
