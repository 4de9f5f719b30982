#include "caves/source/move_script.h"

#include <gtest/gtest.h>

namespace gravlin {
namespace {

std::vector<uint8_t> Moves(const std::string& text) {
  std::vector<uint8_t> moves;
  std::string token, error;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ' ') {
      if (!token.empty()) {
        EXPECT_TRUE(ParseMoveToken(token, moves, error)) << error;
      }
      token.clear();
    } else {
      token += text[i];
    }
  }
  return moves;
}

TEST(MoveScript, EncodesAsTheRecorderWritesIncludingTheSkippedFirstScan) {
  // 12 scans without a key, then right for 35: the first run holds 13 scans.
  EXPECT_EQ(EncodeMoves(Moves("W*12 R*35")), (std::vector<uint8_t>{12, 79, 54}));
  // Nothing recorded at all: the skipped scan alone.
  EXPECT_EQ(EncodeMoves({}), (std::vector<uint8_t>{0}));
  // A first move straight away closes the one-scan wait run.
  EXPECT_EQ(EncodeMoves(Moves("D FU*11")), (std::vector<uint8_t>{0, 80, 249, 240}));
  // Fire with each direction, runs split at their limits.
  EXPECT_EQ(EncodeMoves(Moves("FR*41 FL FD*10 L*31")), (std::vector<uint8_t>{0, 189, 150, 200, 199, 129, 100}));
}

TEST(MoveScript, DecodingGivesBackTheMovesOnlyForRecorderBytes) {
  const auto moves = Moves("W*60 R*3 U*25 FD FL*2 W L*31");
  auto back = DecodeMoves(EncodeMoves(moves));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, moves);

  // Bytes the recorder never writes: a run split early, a leading move
  // without the skipped scan, and the values 250..255.
  EXPECT_FALSE(DecodeMoves({0, 55, 55}));
  EXPECT_FALSE(DecodeMoves({55}));
  EXPECT_FALSE(DecodeMoves({0, 250}));
  EXPECT_FALSE(DecodeMoves({}));
}

TEST(MoveScript, FormatsRunsAndRejectsBadTokens) {
  EXPECT_EQ(FormatMoves(Moves("W*3 R R FL U*2")), (std::vector<std::string>{"W*3 R*2 FL U*2"}));
  EXPECT_EQ(FormatMoves(Moves("R L R L"), 2), (std::vector<std::string>{"R L", "R L"}));
  std::vector<uint8_t> moves;
  std::string error;
  for (const char* bad : {"X", "R*", "R*0", "R*x", "*3", "r", "RF"}) {
    EXPECT_FALSE(ParseMoveToken(bad, moves, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
  EXPECT_TRUE(moves.empty());
}

}  // namespace
}  // namespace gravlin
