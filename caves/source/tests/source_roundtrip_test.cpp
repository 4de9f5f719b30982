/*
 * Checks that a cave set turned into source text and compiled back is the same byte for byte.
 * ThroughText takes a set along the whole path in memory, and FirstDifference compares the result
 * with the original. The inputs range from a fresh set and a lightly edited one to random bytes,
 * which the text form must also carry without loss. The last test takes the path through a folder
 * on disk instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "base/tests/temp_dir.h"
#include "caves/cave_set_file.h"
#include "caves/source/cave_compiler.h"
#include "caves/source/source_reader.h"
#include "caves/source/source_writer.h"
#include "engine/elements.h"
#include "engine/high_scores.h"

namespace gravlin {
namespace {

namespace fs = std::filesystem;

// Decompiles to text, parses the text and compiles it again.
std::unique_ptr<CaveSet> ThroughText(const CaveSet& set) {
  // Errors from the set text and from every cave text gather in one list, so a failing test shows
  // all of them and not just the first. Compilation goes ahead even then, and the caller's byte
  // comparison still runs.
  const SetSource src = DecompileCaveSet(set);
  SetSource back = FreshSetSource();
  std::vector<SourceError> errors;
  EXPECT_TRUE(ParseSetSource(FormatSetSource(src), "set.txt", back, errors));
  for (int c = 0; c < CaveCount; ++c)
    EXPECT_TRUE(ParseCaveSource(FormatCaveSource(c, src.caves[static_cast<size_t>(c)]), CaveFileName(c), c, back.caves[static_cast<size_t>(c)], errors));
  for (const auto& e : errors) ADD_FAILURE() << e.Text();
  auto out = std::make_unique<CaveSet>();
  CompileCaveSet(back, *out);
  return out;
}

// Gives the offset of the first differing byte, or CaveSetSize when the sets are equal. Comparing
// the result with CaveSetSize makes a failure print where the sets part.
size_t FirstDifference(const CaveSet& a, const CaveSet& b) {
  for (size_t i = 0; i < CaveSetSize; ++i)
    if (a[i] != b[i]) return i;
  return CaveSetSize;
}

TEST(SourceRoundTrip, EmptySourcesCompileToAFreshSet) {
  auto fresh = std::make_unique<CaveSet>();
  NewCaveSet(*fresh);
  auto compiled = std::make_unique<CaveSet>();
  CompileCaveSet(FreshSetSource(), *compiled);
  EXPECT_EQ(FirstDifference(*fresh, *compiled), CaveSetSize);
  // And a fresh set needs no free bytes.
  EXPECT_TRUE(DecompileCaveSet(*fresh).freeBytes.empty());
}

TEST(SourceRoundTrip, ArbitraryBytesSurviveDecompileAndCompile) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    auto set = std::make_unique<CaveSet>();
    std::mt19937 rng(seed);
    // The seeds are fixed and std::mt19937 gives the same sequence everywhere, so a failure can be
    // repeated.
    for (auto& b : *set) b = static_cast<uint8_t>(rng());
    // Some demo slots that look recorded, one with a length past the end.
    for (int c : {0, 7, 16, 19}) {
      // The slot writes into the set itself, so this has to follow the random fill. The lengths
      // become 3, 10 and 19 for caves 0, 7 and 16, and 700 for cave 19, beyond the 600 input bytes
      // that fit.
      DemoSlot slot{set.get(), c};
      slot.Flag() = 255;
      slot.SetLength(static_cast<uint16_t>(c == 19 ? 700 : 3 + c));
    }
    auto back = ThroughText(*set);
    EXPECT_EQ(FirstDifference(*set, *back), CaveSetSize) << "seed " << seed;
  }
}

TEST(SourceRoundTrip, EditedSetKeepsItsFieldsAsNamedSettings) {
  auto set = std::make_unique<CaveSet>();
  NewCaveSet(*set);
  Param(*set, 3, 2, PCaveTime) = 77;
  Param(*set, 3, 2, TransformColumn(ButterflyExplosion)) = 30;  // Amoeba
  (*set)[CellIndex(5, 3, 4, 5)] = Amoeba;
  (*set)[CellIndex(6, 17, 0, 3)] = 144;  // a code without a character
  DemoSlot slot{set.get(), 17};
  slot.Flag() = 255;
  slot.Level() = 1;
  slot.SetAmoebaSwitch(65535);
  slot.SetMagicExpiry(300);
  slot.Input(0) = 12;
  slot.Input(1) = 79;
  slot.Input(2) = 54;
  slot.SetLength(2);
  HighScoreTable table{};
  // The quotes belong to the name and count in its length of 15. They force the writer to escape
  // them, as the "entry 1" check below expects.
  table[0] = {"Ada \"the\" Miner", 12345, 15};
  StoreHighScores(table, *set);

  const SetSource src = DecompileCaveSet(*set);
  EXPECT_TRUE(src.freeBytes.empty());
  // The Amoeba cell was set in level index 4 alone, so only that level needs a map of its own.
  // Level index 1 still matches the cave's shared map.
  EXPECT_TRUE(src.caves[3].levels[4].map.has_value());
  EXPECT_FALSE(src.caves[3].levels[1].map.has_value());
  const std::string d = FormatCaveSource(3, src.caves[3]);
  EXPECT_NE(d.find("time 77"), std::string::npos);
  EXPECT_NE(d.find("butterfly-explosion Amoeba"), std::string::npos);
  const std::string r = FormatCaveSource(17, src.caves[17]);
  // 144 is 90 in hexadecimal, and a cell without a map character is written as that number in
  // braces.
  EXPECT_NE(r.find("{90}"), std::string::npos);
  EXPECT_NE(r.find("moves W*12 R*35"), std::string::npos);
  EXPECT_NE(r.find("magic-expiry 300"), std::string::npos);
  EXPECT_NE(FormatSetSource(src).find("entry 1 score 12345 name \"Ada \\\"the\\\" Miner\""), std::string::npos);

  auto back = ThroughText(*set);
  EXPECT_EQ(FirstDifference(*set, *back), CaveSetSize);
}

TEST(SourceRoundTrip, FolderWriteAndReadKeepEveryByte) {
  const test::TempDir temp;
  const fs::path dir = temp.path() / "set";
  auto set = std::make_unique<CaveSet>();
  std::mt19937 rng(99);
  // Roughly one byte in eight is random and the rest are zero, so scattered values stand among
  // long empty stretches.
  for (auto& b : *set) b = static_cast<uint8_t>(rng() % 8 == 0 ? rng() : 0);
  std::string error;
  // Nothing in this test creates the "set" folder, so the write has to do it.
  ASSERT_TRUE(WriteSourceFolder(dir.string(), DecompileCaveSet(*set), error)) << error;
  SetSource src;
  std::vector<SourceError> errors;
  ASSERT_TRUE(ReadSourceFolder(dir.string(), src, errors));
  auto back = std::make_unique<CaveSet>();
  CompileCaveSet(src, *back);
  EXPECT_EQ(FirstDifference(*set, *back), CaveSetSize);
}

}  // namespace
}  // namespace gravlin
