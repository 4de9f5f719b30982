#include <gtest/gtest.h>

#include <cstring>

#include "packs/bmp.h"
#include "packs/wave.h"
#include "packs/tests/test_helpers.h"

namespace gravlin {
namespace {

using test::Put32;

// A BMP with a 40-byte header around the given rows (already padded).
std::vector<uint8_t> MakeBmp(int w, int h, int bpp, uint32_t compression, const std::vector<uint32_t>& extra,
                             const std::vector<uint8_t>& rows) {
  std::vector<uint8_t> v = {'B', 'M'};
  const uint32_t offset = static_cast<uint32_t>(14 + 40 + 4 * extra.size());
  Put32(v, static_cast<uint32_t>(offset + rows.size()));
  Put32(v, 0);
  Put32(v, offset);
  Put32(v, 40);
  Put32(v, static_cast<uint32_t>(w));
  Put32(v, static_cast<uint32_t>(h));
  v.push_back(1);
  v.push_back(0);
  v.push_back(static_cast<uint8_t>(bpp));
  v.push_back(0);
  Put32(v, compression);
  Put32(v, static_cast<uint32_t>(rows.size()));
  Put32(v, 0);
  Put32(v, 0);
  Put32(v, bpp <= 8 ? static_cast<uint32_t>(extra.size()) : 0);
  Put32(v, 0);
  for (uint32_t e : extra) Put32(v, e);
  v.insert(v.end(), rows.begin(), rows.end());
  return v;
}

struct BmpCase {
  const char* name;
  std::vector<uint8_t> bmp;
  std::vector<uint32_t> expected;  // top row first
};

TEST(Bmp, DecodesEveryDepthTheGameNeeds) {
  const std::vector<BmpCase> cases = {
      // 2x2, palette blue/red/white; rows are stored bottom-up.
      {"8-bit palette", MakeBmp(2, 2, 8, 0, {0x0000FF, 0xFF0000, 0xFFFFFF}, {2, 0, 0, 0, 0, 1, 0, 0}),
       {0x0000FF, 0xFF0000, 0xFFFFFF, 0x0000FF}},
      {"4-bit palette", MakeBmp(3, 1, 4, 0, {0x000000, 0x00FF00}, {0x10, 0x10, 0, 0}), {0x00FF00, 0x000000, 0x00FF00}},
      {"1-bit palette", MakeBmp(3, 1, 1, 0, {0x000000, 0xFFFFFF}, {0xA0, 0, 0, 0}), {0xFFFFFF, 0x000000, 0xFFFFFF}},
      // 16-bit plain is 5-5-5: 0x7C00 red, 0x001F blue.
      {"16-bit 555", MakeBmp(2, 1, 16, 0, {}, {0x00, 0x7C, 0x1F, 0x00}), {0xFF0000, 0x0000FF}},
      // 16-bit with 5-6-5 masks: 0x07E0 full green.
      {"16-bit 565", MakeBmp(1, 1, 16, 3, {0xF800, 0x07E0, 0x001F}, {0xE0, 0x07, 0, 0}), {0x00FF00}},
      {"24-bit", MakeBmp(1, 2, 24, 0, {}, {0x01, 0x02, 0x03, 0, 0x0A, 0x0B, 0x0C, 0}), {0x0C0B0A, 0x030201}},
      {"32-bit alpha ignored", MakeBmp(1, 1, 32, 0, {}, {0x33, 0x22, 0x11, 0x80}), {0x112233}},
      {"32-bit masks", MakeBmp(1, 1, 32, 3, {0x000000FF, 0x0000FF00, 0x00FF0000}, {0x11, 0x22, 0x33, 0}), {0x112233}},
  };
  for (const BmpCase& c : cases) {
    Picture p;
    std::string error;
    ASSERT_TRUE(DecodeBmp(c.bmp, p, &error)) << c.name << ": " << error;
    EXPECT_EQ(p.pixels, c.expected) << c.name;
  }
}

TEST(Bmp, TopDownRowsAndOurOwnEncodingRoundTrip) {
  std::vector<uint8_t> topDown = MakeBmp(1, 2, 24, 0, {}, {0x01, 0x02, 0x03, 0, 0x0A, 0x0B, 0x0C, 0});
  topDown[22] = 0xFE;  // height -2
  topDown[23] = topDown[24] = topDown[25] = 0xFF;
  Picture p;
  ASSERT_TRUE(DecodeBmp(topDown, p, nullptr));
  EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0x030201, 0x0C0B0A}));

  for (const Picture& src : {test::Gradient(7, 5), test::Gradient(300, 3)}) {  // palette and 24-bit
    Picture back;
    ASSERT_TRUE(DecodeBmp(EncodeBmp(src), back, nullptr));
    EXPECT_EQ(back.width, src.width);
    EXPECT_EQ(back.pixels, src.pixels);
  }
}

TEST(Bmp, RejectsBrokenFiles) {
  const std::vector<uint8_t> good = MakeBmp(2, 2, 24, 0, {}, std::vector<uint8_t>(16, 0));
  std::vector<uint8_t> noMagic = good;
  noMagic[0] = 'X';
  std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
  std::vector<uint8_t> huge = good;
  huge[18] = huge[19] = huge[20] = 0x7F;  // width ~ 8 million: rows can't fit
  std::vector<uint8_t> rle = MakeBmp(2, 2, 8, 1, {0}, std::vector<uint8_t>(8, 0));
  std::vector<uint8_t> zeroWidth = good;
  zeroWidth[18] = 0;
  for (const auto& bad : {noMagic, truncated, huge, rle, zeroWidth, std::vector<uint8_t>{'B', 'M'}}) {
    Picture p;
    std::string error;
    EXPECT_FALSE(DecodeBmp(bad, p, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(p.Empty());
  }
}

TEST(Wave, CanonicalFormKeepsOnlyFormatAndData) {
  const std::vector<uint8_t> plain = test::Tone(10);
  // Same sound with a LIST chunk (odd length, padded) before the data.
  std::vector<uint8_t> extra(plain.begin(), plain.begin() + 36);
  const char list[] = "LIST";
  extra.insert(extra.end(), list, list + 4);
  Put32(extra, 3);
  extra.insert(extra.end(), {'a', 'b', 'c', 0});
  extra.insert(extra.end(), plain.begin() + 36, plain.end());
  Put32(extra, 0);  // trailing junk after the data is fine too
  std::vector<uint8_t> canonical;
  ASSERT_TRUE(CanonicalWave(extra, canonical, nullptr));
  EXPECT_EQ(canonical, plain);

  // A data chunk that claims more than is there is cut to what is there.
  std::vector<uint8_t> lying = plain;
  lying[40] = 0xFF;
  lying[41] = 0xFF;
  ASSERT_TRUE(CanonicalWave(lying, canonical, nullptr));
  EXPECT_EQ(canonical, plain);
}

TEST(Wave, DecodesPcmAndRejectsTheRest) {
  PcmSound s;
  ASSERT_TRUE(DecodeWave(test::Tone(100, 11025), s, nullptr));
  EXPECT_EQ(s.channels, 1);
  EXPECT_EQ(s.sampleRate, 11025);
  EXPECT_EQ(s.Frames(), 100u);

  std::vector<uint8_t> eightBit = test::Tone(2);
  eightBit[34] = 8;  // bits per sample
  PcmSound e;
  ASSERT_TRUE(DecodeWave(eightBit, e, nullptr));
  EXPECT_EQ(e.samples.size(), 4u);

  std::vector<uint8_t> notWave = test::Tone(2);
  std::memcpy(notWave.data() + 8, "AVI ", 4);
  std::vector<uint8_t> notPcm = test::Tone(2);
  notPcm[20] = 2;  // ADPCM
  const std::vector<uint8_t> tone = test::Tone(2);
  std::vector<uint8_t> noData(tone.begin(), tone.begin() + 36);
  for (const auto& bad : {notWave, notPcm, noData, std::vector<uint8_t>{'R', 'I', 'F', 'F'}}) {
    std::string error;
    EXPECT_FALSE(DecodeWave(bad, s, &error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  std::vector<uint8_t> out;
  EXPECT_FALSE(CanonicalWave(notWave, out, &error));
  EXPECT_EQ(error, "Invalid wave format");
}

}  // namespace
}  // namespace gravlin

namespace gravlin {
namespace {

// A 1 x 1 16-bit picture whose red mask has a gap (0x0F0F): only the lowest
// run of four bits counts, and no channel spills into another.
TEST(BmpGappedMask, ChannelsStayWithinTheirByte) {
  std::vector<uint8_t> b = {'B', 'M'};
  auto put32 = [&b](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&b](uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  put32(14 + 40 + 12 + 4);  // file size
  put32(0);
  put32(14 + 40 + 12);  // pixel offset
  put32(40);            // header size
  put32(1);             // width
  put32(1);             // height
  put16(1);             // planes
  put16(16);            // bits per pixel
  put32(3);             // bit fields
  for (int i = 0; i < 5; ++i) put32(0);
  put32(0x0F0F);  // red
  put32(0x00F0);  // green
  put32(0x0000);  // blue
  put16(0xFFFF);  // the pixel
  put16(0);       // row padding
  Picture p;
  std::string error;
  ASSERT_TRUE(DecodeBmp(b, p, &error)) << error;
  ASSERT_EQ(p.pixels.size(), 1u);
  EXPECT_EQ(p.pixels[0], 0xFFFF00u);
}

}  // namespace
}  // namespace gravlin
