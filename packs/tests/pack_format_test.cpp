/*
 * Pins down the byte format of graphics and sound packs from both sides. The writer tests compare
 * output with byte strings spelled out by hand through Expect, after StreamOf has checked and
 * removed the resource header. The reader tests load back saved packs, a pack assembled in other
 * accepted forms, and damaged ones, where the items before the fault must survive. The last test
 * follows pictures from a pack file to the drawable list.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "packs/bmp.h"
#include "packs/component_stream.h"
#include "packs/image_pack.h"
#include "packs/pack_frame.h"
#include "packs/sound_pack.h"
#include "packs/tests/test_helpers.h"

namespace gravlin {
namespace {

using Bytes = std::vector<uint8_t>;

// Expected bytes, spelled out the way the format describes them.
struct Expect {
  Bytes b;
  Expect& Raw(std::initializer_list<uint8_t> v) {
    b.insert(b.end(), v);
    return *this;
  }
  // The length takes one byte, so this form holds at most 255 characters.
  Expect& Short(const std::string& s) {
    b.push_back(static_cast<uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  // 0x0A marks a binary value; its length follows as 32 bits and does not count the marker or
  // itself.
  Expect& Block(const Bytes& data) {
    b.push_back(0x0A);
    test::Put32(b, static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return *this;
  }
};

// The component stream after the resource header, checking the header on the way.
Bytes StreamOf(const Bytes& file) {
  EXPECT_GE(file.size(), 10u);
  EXPECT_EQ(file[0], 0xFF);
  EXPECT_EQ(file[1], 0x0A);
  EXPECT_EQ(file[2], 0x00);
  // The name starts at byte 3 and i stops on its closing zero. With a 13-letter name i ends at 16,
  // the two marker bytes are 17 and 18, the length is 19 to 22 and the stream starts at 23.
  size_t i = 3;
  while (file[i] != 0) {
    EXPECT_TRUE(file[i] < 'a' || file[i] > 'z') << "resource name is upper case";
    ++i;
  }
  EXPECT_LE(i - 3, 63u);
  EXPECT_EQ(file[i + 1], 0x30);
  EXPECT_EQ(file[i + 2], 0x10);
  const size_t start = i + 7;
  const uint32_t length = file[i + 3] | uint32_t{file[i + 4]} << 8 | uint32_t{file[i + 5]} << 16 | uint32_t{file[i + 6]} << 24;
  // The stored length covers only the stream, not the resource header before it.
  EXPECT_EQ(length, file.size() - start);
  return Bytes(file.begin() + static_cast<long>(start), file.end());
}

TEST(PackWriter, SoundPackFollowsTheWorkedLayout) {
  SoundPack pack;
  // The empty name must produce no Name property at all, so the expected item begins with Looped.
  pack.items.push_back(SoundItem{"", false, 0, test::Tone(4)});
  Expect e;
  // The zero after the class name is an empty object name.
  e.Raw({'T', 'P', 'F', '0'}).Short("TWaveCollectionComponent").Raw({0x00});
  e.Short("List").Raw({0x0E, 0x01});
  e.Short("Looped").Raw({0x08});
  e.Short("MaxPlayingCount").Raw({0x02, 0x00});
  e.Short("Wave.WAVE").Block(test::Tone(4));
  // From the inside out, these zeros end the item, the collection, the object's properties and the
  // object itself.
  e.Raw({0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(StreamOf(WriteSoundPack(pack)), e.b);
}

TEST(PackWriter, PictureItemsFollowPropertyOrderAndDefaults) {
  const Bytes bmp = EncodeBmp(test::Gradient(2, 2));
  ImagePack pack;
  pack.items.push_back(PackerImageItem(bmp));
  ImageItem other;  // a fresh item: no picture, SystemMemory false, colour 0
  other.name = "x";
  other.patternWidth = 200;
  other.skipHeight = -1;
  pack.items.push_back(other);
  // The cast wraps at 256, so the table counts 0 to 255 four times and a shifted or shortened
  // block would show up in the comparison.
  for (size_t i = 0; i < 1024; ++i) pack.colorTable[i] = static_cast<uint8_t>(i);

  // The picture value is nested: class name, 32-bit length and BMP bytes, all inside a binary
  // block with a length of its own. The outer length is therefore bmp.size() + 12, from 8 bytes of
  // class name and 4 of inner length.
  Expect data;
  data.Short("TBitmap");
  test::Put32(data.b, static_cast<uint32_t>(bmp.size()));
  data.b.insert(data.b.end(), bmp.begin(), bmp.end());

  Expect e;
  e.Raw({'T', 'P', 'F', '0'}).Short("TPictureCollectionComponent").Raw({0x00});
  e.Short("List.ColorTable").Block(Bytes(pack.colorTable.begin(), pack.colorTable.end()));
  e.Short("List").Raw({0x0E});
  // Pattern sizes are written even when 0, while an empty name and zero skips are left out.
  e.Raw({0x01}).Short("PatternHeight").Raw({0x02, 0x00}).Short("PatternWidth").Raw({0x02, 0x00});
  e.Short("Picture.Data").Block(data.b);
  e.Short("SystemMemory").Raw({0x09}).Short("Transparent").Raw({0x09});
  e.Short("TransparentColor").Raw({0x07}).Short("clFuchsia").Raw({0x00});
  e.Raw({0x01}).Short("Name").Raw({0x06}).Short("x");
  // 200 exceeds the signed one-byte range, so it takes marker 0x03 and two bytes.
  e.Short("PatternHeight").Raw({0x02, 0x00}).Short("PatternWidth").Raw({0x03, 200, 0});
  // Only the non-zero skip appears; -1 still fits one signed byte, 0xFF. The item has no picture,
  // so Picture.Data is missing before it.
  e.Short("SkipHeight").Raw({0x02, 0xFF});
  e.Short("SystemMemory").Raw({0x08}).Short("Transparent").Raw({0x09});
  e.Short("TransparentColor").Raw({0x07}).Short("clBlack").Raw({0x00});
  e.Raw({0x00, 0x00, 0x00});
  EXPECT_EQ(StreamOf(WriteImagePack(pack)), e.b);
}

// The integer cases sit on both sides of each size limit. 127 fits one byte, but 128 needs two,
// because 0x80 alone would read back as -128.
TEST(PackWriter, ValuesTakeTheirSmallestForm) {
  struct Case {
    int32_t value;
    Bytes bytes;
  };
  const std::vector<Case> integers = {
      {0, {0x02, 0x00}},          {-128, {0x02, 0x80}},          {127, {0x02, 0x7F}},
      {128, {0x03, 0x80, 0x00}},  {-32768, {0x03, 0x00, 0x80}},  {32768, {0x04, 0x00, 0x80, 0x00, 0x00}},
      {-32769, {0x04, 0xFF, 0x7F, 0xFF, 0xFF}},
  };
  for (const Case& c : integers) {
    // A new writer for each case, since its bytes accumulate.
    StreamWriter w;
    w.Integer(c.value);
    EXPECT_EQ(w.bytes(), c.bytes) << c.value;
  }
  // Colours: named ones as identifiers, the rest as integers (low byte first).
  const std::vector<Case> colors = {
      {0x123456, {0x04, 0x56, 0x34, 0x12, 0x00}},
      {0x7F, {0x02, 0x7F}},
      {0x1234, {0x03, 0x34, 0x12}},
      {static_cast<int32_t>(0xFF00000F), {0x07, 9, 'c', 'l', 'B', 't', 'n', 'F', 'a', 'c', 'e'}},
  };
  for (const Case& c : colors) {
    StreamWriter w;
    w.Color(c.value);
    EXPECT_EQ(w.bytes(), c.bytes) << c.value;
  }
  // Three text forms: 0x06 with a one-byte length, 0x0C with a 32-bit length, and 0x14 for UTF-8,
  // also with a 32-bit length.
  StreamWriter shortText, longText, utf8;
  shortText.Text("abc");
  EXPECT_EQ(shortText.bytes(), (Bytes{0x06, 3, 'a', 'b', 'c'}));
  longText.Text(std::string(300, 'z'));
  // 300 is 0x012C, stored low byte first as 2C 01 00 00.
  EXPECT_EQ(Bytes(longText.bytes().begin(), longText.bytes().begin() + 5), (Bytes{0x0C, 0x2C, 0x01, 0, 0}));
  utf8.Text("\xC3\xA9");
  // The length counts bytes, not characters: one accented letter gives 2.
  EXPECT_EQ(utf8.bytes(), (Bytes{0x14, 2, 0, 0, 0, 0xC3, 0xA9}));
}

TEST(PackReader, SavedPacksLoadBackUnchanged) {
  test::TempDir dir;
  ImagePack images;
  images.items.push_back(PackerImageItem(EncodeBmp(test::Gradient(40, 40))));
  ImageItem odd;
  // Both too long for a one-byte length and not plain ASCII.
  odd.name = std::string(300, 'n') + "\xC3\xA9";
  // Beyond the two-byte range, so this goes through the four-byte integer form.
  odd.patternHeight = 70000;
  odd.patternWidth = -5;
  odd.bmp = EncodeBmp(test::Gradient(640, 408, 3));
  odd.skipHeight = 3;
  odd.skipWidth = 4;
  odd.transparent = false;
  odd.transparentColor = 0x00ABCDEF;
  images.items.push_back(odd);
  // An item with nothing set must come back too, or the places of later items would shift.
  images.items.push_back(ImageItem());
  images.colorTable = BuildColorTable(images.items);
  ASSERT_TRUE(SaveImagePack(dir / "t.gvg", images));
  ImagePack back;
  std::string error;
  ASSERT_TRUE(LoadImagePack(dir / "t.gvg", back, &error)) << error;
  EXPECT_EQ(back.items, images.items);
  EXPECT_EQ(back.colorTable, images.colorTable);

  SoundPack sounds;
  sounds.items.push_back(SoundItem{"", true, 3, test::Tone(50)});
  // A sound without wave data keeps its place and its name.
  sounds.items.push_back(SoundItem{"named", false, 0, {}});
  ASSERT_TRUE(SaveSoundPack(dir / "s.gvw", sounds));
  SoundPack soundsBack;
  ASSERT_TRUE(LoadSoundPack(dir / "s.gvw", soundsBack, &error)) << error;
  EXPECT_EQ(soundsBack.items, sounds.items);

  std::vector<SoundEffect> effects;
  ASSERT_TRUE(LoadSoundEffects(dir / "s.gvw", effects));
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_TRUE(effects[0].looped);
  EXPECT_EQ(effects[0].maxPlayingCount, 3);
  EXPECT_EQ(effects[0].wav, test::Tone(50));
}

// Each entry takes four bytes, so entry n starts at byte 4n: byte 32 is entry 8 and byte 1020 is
// entry 255.
TEST(PackReader, BuildColorTableStartsFromTheStandardColours) {
  Picture p = test::Gradient(2, 1);
  // One colour the standard entries lack and one they already have, so exactly one new entry is
  // expected.
  p.pixels = {0x123456, 0xFF00FF};  // fuchsia is already at entry 253
  const auto table = BuildColorTable({PackerImageItem(EncodeBmp(p)), PackerImageItem(EncodeBmp(test::Gradient(300, 2)))});
  EXPECT_EQ((Bytes{table[4], table[5], table[6]}), (Bytes{0x00, 0x00, 0x80}));  // maroon: blue, green, red
  EXPECT_EQ((Bytes{table[32], table[33], table[34]}), (Bytes{0x56, 0x34, 0x12}));  // first free entry
  // Entry 9 staying black also shows that fuchsia was not added a second time.
  EXPECT_EQ((Bytes{table[36], table[37], table[38]}), (Bytes{0, 0, 0}));  // 24-bit pictures add nothing
  EXPECT_EQ((Bytes{table[1020], table[1021], table[1022]}), (Bytes{0xFF, 0xFF, 0xFF}));
}

// A hand-made pack in the forms other writers use.
Bytes ForeignPack(const std::vector<std::vector<uint8_t>>& dibs) {
  // Written call by call instead of with StartPackFrame and WriteImagePack, because those produce
  // only this program's own forms.
  StreamWriter w;
  w.Byte(0xFF);
  w.U16(10);
  w.Append("SOMETHING");
  w.Byte(0);
  w.U16(0x1030);
  w.U32(0xDEADBEEF);  // wrong length: readers don't use it
  w.Append("TPF0");
  // The position number must be read past before the class name, or its bytes would be taken for
  // the name.
  w.Byte(0xF2);  // flags with a position number
  w.Integer(7);
  w.ShortText("TPictureCollectionComponent");
  w.ShortText("DXImageList1");
  w.ShortText("List");
  w.Byte(kValueCollection);
  for (size_t i = 0; i < dibs.size(); ++i) {
    w.Integer(static_cast<int32_t>(i));  // order number before the item
    w.Byte(kValueList);
    // The lower-case first letter checks that property names match without regard to case.
    w.ShortText("transparent");
    // A boolean given as an identifier instead of the one-byte 0x08 value.
    w.Ident("False");
    w.ShortText("TransparentColor");
    // The colour comes as a plain integer, where the program's own writer would put the identifier
    // clFuchsia.
    w.Byte(kValueInt32);
    w.U32(0x00FF00FF);
    StreamWriter data;
    data.ShortText("TDIB");
    // Unlike TBitmap, this class has no inner length before the picture bytes.
    data.Append(dibs[i].data(), dibs[i].size());
    w.ShortText("Picture.Data");
    w.Binary(data.bytes().data(), data.bytes().size());
    w.Byte(0);
  }
  // Ends the collection; the next two zeros end the object's properties and the object.
  w.Byte(0);
  w.Byte(0);
  w.Byte(0);
  return w.bytes();
}

TEST(PackReader, AcceptsTheOtherWritersForms) {
  const Picture p = test::Gradient(3, 2);
  const Bytes bmp = EncodeBmp(p);
  // Drops the 14-byte BMP file header, so the data starts at the info header and the reader has to
  // manage without the stored pixel offset.
  const Bytes dib(bmp.begin() + 14, bmp.end());
  ImagePack pack;
  std::string error;
  ASSERT_TRUE(ReadImagePack(ForeignPack({dib, dib}), pack, &error)) << error;
  ASSERT_EQ(pack.items.size(), 2u);
  EXPECT_FALSE(pack.items[1].transparent);
  EXPECT_EQ(pack.items[1].transparentColor, 0x00FF00FF);
  Picture decoded;
  ASSERT_TRUE(DecodeImageItem(pack.items[1], decoded, &error)) << error;
  EXPECT_EQ(decoded.pixels, p.pixels);
  EXPECT_FALSE(decoded.transparent);
  EXPECT_EQ(decoded.transparentColor, 0xFF00FFu);
}

struct BrokenCase {
  const char* what;
  Bytes bytes;
  const char* message;
  // Complete items before the faulty one; the faulty item itself must not be counted.
  size_t itemsKept;
};

// Builds a pack of goodItems plain items and one more whose properties come from last. The item's
// marker and closing zero are written here, so last adds only names and values; if it adds
// nothing, the pack is valid.
Bytes ImagePackWith(int goodItems, const std::function<void(StreamWriter&)>& last) {
  StreamWriter w;
  StartPackFrame(w, "T", kImageListClass);
  w.ShortText("List");
  w.Byte(kValueCollection);
  for (int i = 0; i < goodItems; ++i) {
    w.Byte(kValueList);
    w.ShortText("PatternWidth");
    w.Integer(0);
    w.Byte(0);
  }
  w.Byte(kValueList);
  last(w);
  w.Byte(0);
  w.Byte(0);
  FinishPackFrame(w);
  return w.bytes();
}

TEST(PackReader, ReportsEachFaultAndKeepsTheItemsBeforeIt) {
  const Bytes good = ImagePackWith(1, [](StreamWriter&) {});
  Bytes badHeader = good;
  badHeader[1] = 0x0B;
  Bytes noTpf0 = good;
  // Searches for the signature because its offset depends on the length of the resource name.
  for (size_t i = 0; i + 4 <= noTpf0.size(); ++i) {
    if (noTpf0[i] == 'T' && noTpf0[i + 1] == 'P' && noTpf0[i + 2] == 'F') noTpf0[i + 3] = '1';
  }
  // Returns a callback for ImagePackWith that writes Picture.Data under any class name, with a
  // correct inner length, so that only the class or the payload is at fault.
  auto picture = [](const std::string& cls, const Bytes& payload) {
    return [cls, payload](StreamWriter& w) {
      StreamWriter data;
      data.ShortText(cls);
      data.U32(static_cast<uint32_t>(payload.size()));
      data.Append(payload.data(), payload.size());
      w.ShortText("Picture.Data");
      w.Binary(data.bytes().data(), data.bytes().size());
    };
  };
  // The absurd length claims almost 4 GiB with only a few bytes behind it and must end as a read
  // error. The sound pack is turned away by its class before any item is read, hence 0 kept.
  const std::vector<BrokenCase> cases = {
      {"wrong header", badHeader, "Invalid stream format", 0},
      {"no TPF0", noTpf0, "Invalid stream format", 0},
      {"unknown property", ImagePackWith(2, [](StreamWriter& w) { w.ShortText("Colour"); w.Integer(1); }),
       "Property Colour does not exist", 2},
      {"unknown picture class", ImagePackWith(1, picture("TPNGObject", {1, 2})), "Unknown picture class \"TPNGObject\"", 1},
      {"bitmap without BM", ImagePackWith(3, picture("TBitmap", {'X', 'M', 0, 0})), "Bitmap image is not valid", 3},
      {"absurd length", ImagePackWith(1, [](StreamWriter& w) { w.ShortText("Picture.Data"); w.Byte(kValueBinary); w.U32(0xFFFFFFF0); }),
       "Stream read error", 1},
      {"wrong value type", ImagePackWith(1, [](StreamWriter& w) { w.ShortText("Transparent"); w.Integer(1); }),
       "Invalid property value", 1},
      {"sound pack", WriteSoundPack(SoundPack{{SoundItem{}}}), "Not a graphics pack (class TWaveCollectionComponent)", 0},
  };
  for (const BrokenCase& c : cases) {
    ImagePack pack;
    std::string error;
    EXPECT_FALSE(ReadImagePack(c.bytes, pack, &error)) << c.what;
    EXPECT_EQ(error, c.message) << c.what;
    EXPECT_EQ(pack.items.size(), c.itemsKept) << c.what;
  }

  // A sound whose data is no RIFF wave.
  SoundPack sounds{{SoundItem{"", false, -4, test::Tone(3)}, SoundItem{"", false, 0, Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0}}}};
  SoundPack back;
  std::string error;
  // WriteSoundPack checks neither the count nor the wave data, so it can produce this faulty pack;
  // the checks are made on reading.
  EXPECT_FALSE(ReadSoundPack(WriteSoundPack(sounds), back, &error));
  EXPECT_EQ(error, "Invalid wave format");
  ASSERT_EQ(back.items.size(), 1u);
  EXPECT_EQ(back.items[0].maxPlayingCount, 0);  // negative reads as no limit
}

TEST(PackReader, EveryTruncationFailsCleanlyWithAPrefixOfTheItems) {
  ImagePack images;
  for (uint32_t i = 0; i < 3; ++i) images.items.push_back(PackerImageItem(EncodeBmp(test::Gradient(3, 3, i))));
  const Bytes full = WriteImagePack(images);
  // The longest cut is full.size() - 3 bytes, which holds all three items but lacks the zero that
  // ends the collection.
  for (size_t n = 0; n + 2 < full.size(); ++n) {  // the last two zeros close the object only
    const Bytes cut(full.begin(), full.begin() + static_cast<long>(n));
    ImagePack pack;
    std::string error;
    ASSERT_FALSE(ReadImagePack(cut, pack, &error)) << n;
    EXPECT_FALSE(error.empty());
    // Equality is allowed, since a cut just after the last item leaves every item complete
    // although the read fails.
    ASSERT_LE(pack.items.size(), images.items.size());
    for (size_t i = 0; i < pack.items.size(); ++i) EXPECT_EQ(pack.items[i], images.items[i]);
  }
  SoundPack sounds{{SoundItem{"", false, 0, test::Tone(3)}, SoundItem{"", true, 2, test::Tone(5)}}};
  const Bytes soundBytes = WriteSoundPack(sounds);
  for (size_t n = 0; n + 2 < soundBytes.size(); ++n) {
    SoundPack pack;
    EXPECT_FALSE(ReadSoundPack(Bytes(soundBytes.begin(), soundBytes.begin() + static_cast<long>(n)), pack, nullptr)) << n;
  }
}

TEST(ImageList, DecodesPicturesWithTheirDrawingSettings) {
  test::TempDir dir;
  ImagePack pack;
  const Picture p = test::Gradient(5, 4);
  pack.items.push_back(PackerImageItem(EncodeBmp(p)));
  ImageItem opaque = PackerImageItem(EncodeBmp(p));
  opaque.transparent = false;
  opaque.transparentColor = 0;  // clBlack
  pack.items.push_back(opaque);
  // An item without a picture becomes an empty entry instead of being dropped, so list positions
  // match pack positions.
  pack.items.push_back(ImageItem());
  ImageItem system = PackerImageItem(EncodeBmp(p));
  system.transparentColor = static_cast<int32_t>(0xFF000005);  // clWindow: keys nothing
  pack.items.push_back(system);
  ASSERT_TRUE(SaveImagePack(dir / "l.gvg", pack));

  ImageList list;
  ASSERT_TRUE(LoadImageList(dir / "l.gvg", list));
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].pixels, p.pixels);
  EXPECT_EQ(list[0].width, 5);
  EXPECT_TRUE(list[0].transparent);
  EXPECT_EQ(list[0].transparentColor, 0xFF00FFu);
  EXPECT_FALSE(list[1].transparent);
  EXPECT_EQ(list[1].transparentColor, 0u);
  EXPECT_TRUE(list[2].Empty());
  // Pixels are 0x00RRGGBB, so a key with any of its top eight bits set can never equal one.
  EXPECT_NE(list[3].transparentColor & 0xFF000000u, 0u);

  // A fault after the second item leaves the two pictures before it.
  ImagePack two;
  two.items = {pack.items[0], pack.items[1]};
  Bytes cut = WriteImagePack(two);
  cut.resize(cut.size() - 3);  // drop the collection end and the object end
  // Opens a third item with an unknown property, Foo, inside the collection that is still open.
  // The length in the header no longer fits, but readers don't use it.
  cut.insert(cut.end(), {kValueList, 3, 'F', 'o', 'o'});
  {
    // Written with plain stdio because SaveImagePack takes a pack, not raw bytes. The file is
    // closed before the load so that the buffered bytes are on disk.
    std::FILE* f = std::fopen((dir / "cut.gvg").c_str(), "wb");
    std::fwrite(cut.data(), 1, cut.size(), f);
    std::fclose(f);
  }
  std::string error;
  EXPECT_FALSE(LoadImageList(dir / "cut.gvg", list, &error));
  // The list held four pictures from the first load, so 2 also shows that the old contents were
  // replaced.
  EXPECT_EQ(list.size(), 2u);
  // A file that can't be opened must empty the list as well, not leave the two pictures from
  // before.
  EXPECT_FALSE(LoadImageList(dir / "missing.gvg", list));
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace gravlin
