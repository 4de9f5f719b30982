#include "engine/game_records.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/cave_set_store.h"
#include "engine/high_scores.h"

namespace gravlin {
namespace {

struct Sets {
  std::unique_ptr<CaveSet> ours = std::make_unique<CaveSet>(), known = std::make_unique<CaveSet>(),
                           disk = std::make_unique<CaveSet>();
};

void AddName(CaveSet& set, int32_t score, const std::string& name) {
  HighScoreTable table{};
  LoadHighScores(set, table);
  InsertHighScore(table, score, name);
  StoreHighScores(table, set);
}

HighScoreTable TableOf(const CaveSet& set) {
  HighScoreTable table{};
  LoadHighScores(set, table);
  return table;
}

// Names entered by another program meanwhile stay beside the game's own;
// a table the file kept as known is the game's as it stands.
TEST(GameRecords, TheHighScoreTableKeepsTheNamesTheFileGotMeanwhile) {
  Sets s;
  AddName(*s.known, 400, "OLD");
  *s.ours = *s.known;
  AddName(*s.ours, 900, "ANNA");
  *s.disk = *s.known;
  AddName(*s.disk, 600, "BERT");
  GameRecords which;
  which.highScores = true;
  MergeGameRecords(*s.ours, *s.known, which, *s.disk);
  const HighScoreTable merged = TableOf(*s.disk);
  EXPECT_EQ(merged[0].name, "ANNA");
  EXPECT_EQ(merged[1].name, "BERT");
  EXPECT_EQ(merged[2].name, "OLD");
  EXPECT_EQ(merged[3].score, 0);

  // The file as known: the game's table, entry for entry.
  Sets t;
  AddName(*t.known, 400, "OLD");
  *t.disk = *t.known;
  *t.ours = *t.known;
  AddName(*t.ours, 900, "ANNA");
  MergeGameRecords(*t.ours, *t.known, which, *t.disk);
  EXPECT_EQ(*t.disk, *t.ours);
}

// The best score never goes down; a demo put back as it was (a recording
// given up) leaves the file's slot alone; records not stored are not merged.
TEST(GameRecords, OnlyWhatTheGameChangedGoesIn) {
  Sets s;
  WriteBestScore(*s.ours, 500);
  WriteBestScore(*s.disk, 800);
  DemoRecord theirs;
  theirs.flag = 255;
  theirs.length = 9;
  WriteDemo(*s.disk, 3, theirs);
  DemoRecord recorded;
  recorded.flag = 255;
  recorded.length = 4;
  WriteDemo(*s.ours, 5, recorded);
  WriteContinuePoint(*s.ours, {7, 2, 1, 300});
  GameRecords which;
  which.bestScore = true;
  which.demos.set(3);
  which.demos.set(5);
  MergeGameRecords(*s.ours, *s.known, which, *s.disk);
  EXPECT_EQ(ReadSetRecordScore(*s.disk, RHighScore), 800);
  EXPECT_EQ(ReadDemo(*s.disk, 3).length, 9) << "the game's slot 3 is as known: the file's stays";
  EXPECT_EQ(ReadDemo(*s.disk, 5).length, 4);
  EXPECT_EQ(ReadContinuePoint(*s.disk).cave, 0) << "no continue point was stored";

  which.continuePoint = true;
  WriteBestScore(*s.ours, 1000);
  MergeGameRecords(*s.ours, *s.known, which, *s.disk);
  EXPECT_EQ(ReadSetRecordScore(*s.disk, RHighScore), 1000);
  EXPECT_EQ(ReadContinuePoint(*s.disk).cave, 7);
  EXPECT_EQ(ReadContinuePoint(*s.disk).score, 300);
}

}  // namespace
}  // namespace gravlin
