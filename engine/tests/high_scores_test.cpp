// The high-score table: reading and writing the image, qualification,
// insertion order, and the game-over hand-over.
#include "engine/high_scores.h"
#include "engine/tests/engine_fixture.h"

namespace gravlin::test {
namespace {

// Entry i (1..10) lies in slot 80 + i: row 11 x 20..22 score, x 23 length,
// row 10 x 20.. the name.
size_t ScoreOffset(int entry, int k) { return CellIndex(20 + k, (80 + entry) / 5, (80 + entry) % 5, 11); }
size_t LengthOffset(int entry) { return CellIndex(23, (80 + entry) / 5, (80 + entry) % 5, 11); }
size_t NameOffset(int entry, int k) { return CellIndex(20 + k, (80 + entry) / 5, (80 + entry) % 5, 10); }

// "P1", "P2", ...; appended, as g++ 12 at -O3 warns falsely about "P" + string.
std::string Player(int n) {
  std::string name = "P";
  name += std::to_string(n);
  return name;
}

// Fills the ranks in the order given and does not sort, so scores must be listed from high to low.
// The names follow the rank (P1 first), which lets the tests see where an entry has moved, and the
// length byte is kept in step with the name.
HighScoreTable Table(std::initializer_list<int32_t> scores) {
  HighScoreTable t{};
  int i = 0;
  for (int32_t s : scores) {
    t[static_cast<size_t>(i)].score = s;
    t[static_cast<size_t>(i)].name = Player(i + 1);
    t[static_cast<size_t>(i)].lengthByte = static_cast<uint8_t>(t[static_cast<size_t>(i)].name.size());
    ++i;
  }
  return t;
}

TEST(HighScores, LoadReadsScoresNamesAndLengths) {
  CaveSet set{};
  // Entry 1 is slot 81, so it splits into 81 / 5 = 16 and 81 % 5 = 1. One step in x spans 2400
  // bytes and one slot 24, with the row added last.
  EXPECT_EQ(ScoreOffset(1, 0), static_cast<size_t>(20 * 2400 + 81 * 24 + 11));
  // The highest byte comes first: 1, 2, 3 reads as 0x010203.
  set[ScoreOffset(1, 0)] = 0x01;
  set[ScoreOffset(1, 1)] = 0x02;
  set[ScoreOffset(1, 2)] = 0x03;
  set[LengthOffset(1)] = 3;
  set[NameOffset(1, 0)] = 'A';
  set[NameOffset(1, 1)] = 'n';
  set[NameOffset(1, 2)] = 'n';
  set[NameOffset(1, 3)] = 'x';  // beyond the length
  set[LengthOffset(10)] = 25;   // too long: read as empty
  set[NameOffset(10, 0)] = 'Z';
  set[ScoreOffset(10, 0)] = 0xFF;
  set[ScoreOffset(10, 1)] = 0xFF;
  set[ScoreOffset(10, 2)] = 0xFF;
  // Twenty is a length that still counts as a name, while the 25 above does not.
  set[LengthOffset(5)] = 20;
  for (int k = 0; k < 20; ++k) set[NameOffset(5, k)] = static_cast<uint8_t>('a' + k);
  HighScoreTable t;
  LoadHighScores(set, t);
  EXPECT_EQ(t[0].score, 0x010203);
  EXPECT_EQ(t[0].name, "Ann");
  EXPECT_EQ(t[9].name, "");
  // Only the name is read as empty; the raw byte is kept, so 25 does not become 0.
  EXPECT_EQ(t[9].lengthByte, 25);
  // Three bytes of 0xFF read as the largest 24-bit number, not as -1.
  EXPECT_EQ(t[9].score, 16777215);
  EXPECT_EQ(t[4].name, "abcdefghijklmnopqrst");
  EXPECT_EQ(t[1].score, 0);
}

TEST(HighScores, StoreWritesTheImageAndDropsHighBits) {
  HighScoreTable t{};
  t[0] = {"Bo", 1000000, 2};
  // One more than three bytes can hold: 0x1000000 has only zeros in its low 24 bits.
  t[2] = {"", 16777216, 0};
  t[9] = {"Z", 5, 1};
  CaveSet set{};
  StoreHighScores(t, set);
  // 1000000 = 15 * 65536 + 66 * 256 + 64, stored with the highest byte first.
  EXPECT_EQ(set[ScoreOffset(1, 0)], 15);
  EXPECT_EQ(set[ScoreOffset(1, 1)], 66);
  EXPECT_EQ(set[ScoreOffset(1, 2)], 64);
  EXPECT_EQ(set[LengthOffset(1)], 2);
  EXPECT_EQ(set[NameOffset(1, 0)], 'B');
  EXPECT_EQ(set[NameOffset(1, 1)], 'o');
  EXPECT_EQ(set[ScoreOffset(3, 0)], 0);  // 16777216 is stored as 0
  EXPECT_EQ(set[ScoreOffset(3, 1)], 0);
  EXPECT_EQ(set[ScoreOffset(3, 2)], 0);
  EXPECT_EQ(set[ScoreOffset(10, 2)], 5);
  HighScoreTable back;
  LoadHighScores(set, back);
  EXPECT_EQ(back[0].name, "Bo");
  EXPECT_EQ(back[0].score, 1000000);
  EXPECT_EQ(back[2].score, 0);
  // Nothing outside the table's bytes was written.
  CaveSet empty{};
  StoreHighScores(HighScoreTable{}, empty);
  EXPECT_TRUE(std::all_of(empty.begin(), empty.end(), [](uint8_t b) { return b == 0; }));
}

TEST(HighScores, QualifiesOnlyAboveEntryTen) {
  HighScoreTable t = Table({9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000, 500});
  // The comparison is strict: equalling the tenth score is not enough, one point more is.
  EXPECT_FALSE(HighScoreQualifies(t, 500));
  EXPECT_TRUE(HighScoreQualifies(t, 501));
  // A refused insertion returns false and leaves the last entry in its place.
  EXPECT_FALSE(InsertHighScore(t, 500, "Eve"));
  EXPECT_EQ(t[9].name, "P10");
}

TEST(HighScores, NewEntryGoesBelowEqualScores) {
  HighScoreTable t = Table({5000, 5000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
  EXPECT_FALSE(InsertHighScore(t, 1000, "Same"));
  EXPECT_TRUE(InsertHighScore(t, 1001, "New"));
  EXPECT_EQ(t[0].name, "P1");
  EXPECT_EQ(t[1].name, "P2");
  EXPECT_EQ(t[2].name, "New");
  EXPECT_EQ(t[2].score, 1001);
  EXPECT_EQ(t[2].lengthByte, 3);
  // The old entries P3 to P9 have each moved down one place, so index i now holds P followed by i.
  // P10 has dropped out.
  for (int i = 3; i <= 9; ++i) EXPECT_EQ(t[static_cast<size_t>(i)].name, Player(i)) << i;
  // Equal to entry 1: stays below it.
  EXPECT_TRUE(InsertHighScore(t, 5000, "Tie"));
  // 5000 equals both P1 and P2, so the newcomer goes below the two of them and above the 1001.
  EXPECT_EQ(t[2].name, "Tie");
  EXPECT_EQ(t[0].name, "P1");
  EXPECT_TRUE(InsertHighScore(t, 9999, "Top"));
  EXPECT_EQ(t[0].name, "Top");
}

TEST(HighScores, LengthBytesTravelWithTheirEntries) {
  HighScoreTable t = Table({50, 40, 30, 20, 10, 9, 8, 7, 6, 5});
  t[4].lengthByte = 25;  // a damaged entry keeps its byte as it moves
  t[4].name = "";
  EXPECT_TRUE(InsertHighScore(t, 45, "Mid"));
  EXPECT_EQ(t[1].name, "Mid");
  // 45 goes in at index 1, which moves the damaged entry from index 4 to 5 together with its score
  // of 10.
  EXPECT_EQ(t[5].lengthByte, 25);
  EXPECT_EQ(t[5].score, 10);
}

TEST(HighScores, EmptyAndLongNames) {
  HighScoreTable t = Table({50, 40, 30, 20, 10, 9, 8, 7, 6, 5});
  // An empty name is no reason to refuse the entry.
  EXPECT_TRUE(InsertHighScore(t, 100, ""));
  EXPECT_EQ(t[0].name, "");
  EXPECT_EQ(t[0].lengthByte, 0);
  EXPECT_TRUE(InsertHighScore(t, 200, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  EXPECT_EQ(t[0].name, "ABCDEFGHIJKLMNOPQRST");
  // A larger byte would make the next load read the name as empty, as it does with 25.
  EXPECT_LE(t[0].lengthByte, 20);
  CaveSet set{};
  StoreHighScores(t, set);
  HighScoreTable back;
  LoadHighScores(set, back);
  EXPECT_EQ(back[0].name, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(back[1].name, "");
  EXPECT_EQ(back[1].score, 100);
}

class HighScoreGameTest : public EngineTest {};

TEST_F(HighScoreGameTest, GameOverHandsTheScoreOver) {
  store.scores = Table({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
  SetCell(0, 0, 2, 2, InBox);
  SetCell(0, 0, 3, 3, ExitClosed);
  class NameHost : public FakeHost {
   public:
    // The callback gets only the score, so the game must be set here before the name is asked for.
    Game* target = nullptr;
    void AskHighScoreName(int32_t score) override {
      // The base class counts the question and notes the score; the name is then entered from
      // inside the callback, before RestartRequest returns.
      FakeHost::AskHighScoreName(score);
      EnterHighScoreName(*target, score, "Ada");
    }
  } h;
  h.hasFile = true;
  h.target = &g;
  h.game = &g;
  g.currentCave = 0;
  StartGame(g, h);
  // The limit of 200 frames ends the wait even if play is not reached.
  for (int i = 0; i < 200 && g.caveState != StatePlay; ++i) WholeGameFrame(g, h, keys);
  g.lives = 1;
  g.score = 650;
  RestartRequest(g, h);
  EXPECT_EQ(h.nameAsked, 1);
  EXPECT_EQ(h.askedScore, 650);
  // 650 lies between 700 and 600, so it takes index 3. The 50 falls off the end and 100 becomes
  // the last score.
  EXPECT_EQ(store.scores[3].name, "Ada");
  EXPECT_EQ(store.scores[3].score, 650);
  EXPECT_EQ(store.scores[9].score, 100);
  // The table went into the image before the file was written.
  ASSERT_FALSE(h.writtenImages.empty());
  HighScoreTable saved;
  LoadHighScores(h.writtenImages.back(), saved);
  EXPECT_EQ(saved[3].name, "Ada");
}

// The fixture's own host notes the question but enters no name, which stands for a closed dialog.
// Index 3 therefore keeps its 600.
TEST_F(HighScoreGameTest, ClosingTheDialogInsertsNothing) {
  store.scores = Table({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
  SetCell(0, 0, 2, 2, InBox);
  StartGame(g, host);
  for (int i = 0; i < 200 && g.caveState != StatePlay; ++i) WholeGameFrame(g, host, keys);
  g.lives = 1;
  g.score = 650;
  RestartRequest(g, host);
  EXPECT_EQ(host.nameAsked, 1);
  EXPECT_EQ(host.askedScore, 650);
  EXPECT_EQ(store.scores[3].score, 600);
}

}  // namespace
}  // namespace gravlin::test
