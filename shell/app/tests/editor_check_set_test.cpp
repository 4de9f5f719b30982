// Editor > Check set without its window: what each row and the progress line
// say, the menu command, and the double click that shows a row's level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "caves/editor/editor_fields.h"
#include "shell/app/editor_check_set.h"
#include "shell/app/editor_glue.h"
#include "shell/app/menu_table.h"
#include "shell/app/tests/app_fixture.h"

namespace gravlin::test {
namespace {

// Builds check rows by hand and compares the exact English strings made from them, so no solver
// has to run for the text tests. Row gives an answered row with InBox and exit present, and each
// test then changes only what its case needs; a default SetCheckRow stands for a level still
// waiting. The command tests instead run the shell through AppFixture, where the editor must be
// opened first, because both the menu command and the row's double click do nothing on other
// screens.
SetCheckRow Row(int cave, int level) {
  SetCheckRow r;
  r.cave = cave;
  r.level = level;
  r.filled = true;
  r.inBox = r.exit = true;
  return r;
}

TEST(CheckSetTexts, EachRowSaysWhatTheCheckFound) {
  const Language english;
  // Cave and level count from 0 while the first cell shows a letter and a number from 1, so (0, 0)
  // reads "A/1" and (16, 1) reads "Q/2".
  SetCheckRow way = Row(0, 0);
  way.check.diamondsNeeded = 1;
  way.check.diamondsPresent = 2;
  way.demoStored = true;
  way.demoLevel = 0;
  way.demoEnd = PlayEnd::Exit;
  way.answer.outcome = SolveOutcome::Way;
  way.answer.way.scans = 40;
  // The share is shown as a whole percentage, 0.254 as "25%"; the rows without a way leave that
  // cell empty.
  way.timeShare = 0.254;

  SetCheckRow noInBox = Row(1, 2);
  // The InBox cell comes from this flag and the answer's reason from the verdict, so a row has to
  // set both to agree.
  noInBox.inBox = false;
  noInBox.check.verdict = NoWin::NoInBox;
  noInBox.answer.outcome = SolveOutcome::CannotBeWon;
  noInBox.answer.check = noInBox.check;

  SetCheckRow noExit = Row(2, 4);
  noExit.exit = false;
  noExit.check.verdict = NoWin::NoExit;
  noExit.answer.outcome = SolveOutcome::CannotBeWon;
  noExit.answer.check = noExit.check;
  noExit.demoStored = true;
  noExit.demoLevel = 3;  // the demo of the cave is another level's

  SetCheckRow tooFew = Row(16, 1);
  // In order: the verdict, diamonds needed, diamonds present and the sources of more. With 21
  // needed, 20 present and no source, the row reads "too few diamonds".
  tooFew.check = {NoWin::TooFewDiamonds, 21, 20, 0};
  tooFew.answer.outcome = SolveOutcome::CannotBeWon;
  tooFew.answer.check = tooFew.check;
  tooFew.demoStored = true;
  tooFew.demoLevel = 1;
  tooFew.demoEnd = PlayEnd::NoDelvin;

  SetCheckRow notFound = Row(3, 0);
  // Only 3 of 50 diamonds are present, yet the verdict stays None because sources are set; their
  // cell lists each set flag by name, separated by commas.
  notFound.check = {NoWin::None, 50, 3, SourceButterflies | SourceMagicWall | SourceFallingBoulders};
  notFound.answer.outcome = SolveOutcome::NotFound;
  // Seconds are rounded to whole ones, so 2.6 reads "3 s".
  notFound.answer.seconds = 2.6;
  notFound.demoStored = true;
  notFound.demoLevel = 0;
  notFound.demoEnd = PlayEnd::Time;

  // Not built with Row, so filled keeps its default and every cell after the name must stay empty.
  // The same row is used twice below: only the stopped flag turns its empty answer into "not
  // checked".
  SetCheckRow waiting;
  waiting.cave = 19;
  waiting.level = 4;

  struct Case {
    const char* what;
    SetCheckRow row;
    bool stopped;
    std::vector<std::string> cells;
  };
  const Case cases[] = {
      {"a way", way, false,
       {"A/1", "yes", "yes", "1", "2", "none", "replays to the exit", "way: 40 scans", "25%"}},
      {"no InBox", noInBox, false, {"B/3", "no", "yes", "0", "0", "none", "none", "cannot be won: no InBox", ""}},
      {"no exit", noExit, false, {"C/5", "yes", "no", "0", "0", "none", "on level 4", "cannot be won: no exit", ""}},
      {"too few", tooFew, false,
       {"Q/2", "yes", "yes", "21", "20", "none", "misses the exit: Delvin is lost",
        "cannot be won: too few diamonds", ""}},
      {"not found", notFound, false,
       {"D/1", "yes", "yes", "50", "3", "butterflies, magic wall, falling boulders", "misses the exit: time ran out",
        "no way found in 3 s", ""}},
      {"waiting", waiting, false, {"T/5", "", "", "", "", "", "", "", ""}},
      {"stopped", waiting, true, {"T/5", "", "", "", "", "", "", "not checked", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckSetCells(english, c.row, c.stopped), c.cells) << c.what;
  EXPECT_EQ(CheckSetHeaders(english).size(), static_cast<size_t>(kCheckSetColumns));
  // The enum value is used as an index into the headers, so the order of CheckSetColumn and the
  // order of the header texts must stay the same.
  EXPECT_EQ(CheckSetHeaders(english)[static_cast<size_t>(CheckSetColumn::TimeUsed)], "Cave time used");
}

TEST(CheckSetTexts, TheProgressLineCountsTheAnswers) {
  const Language english;
  // The fourth row stays at its default, so it counts in the total of 4 but not among the filled
  // ones.
  std::vector<SetCheckRow> rows(4);
  rows[0] = Row(0, 0);
  rows[0].answer.outcome = SolveOutcome::Way;
  rows[1] = Row(0, 1);
  rows[1].answer.outcome = SolveOutcome::CannotBeWon;
  rows[2] = Row(0, 2);
  rows[2].answer.outcome = SolveOutcome::Way;
  // The arguments after the rows are the thread count, whether the check was stopped, and the
  // seconds, here 3.4 shown as 3.
  const CheckSetProgress running = ProgressOf(rows, 8, false, 3.4);
  EXPECT_EQ(running.filled, 3);
  EXPECT_EQ(CheckSetProgressText(english, running), "Checking on 8 threads: 3 of 4 levels in 3 s...");
  EXPECT_EQ(CheckSetProgressText(english, ProgressOf(rows, 8, true, 7)),
            "Stopped: 3 of 4 levels checked in 7 s. 2 ways, 1 cannot be won, 0 no way found.");
  // This row is filled but its outcome is left at the default, which counts as no way found. With
  // all four filled the line says "All 4 levels checked" even though the stopped flag is still
  // true.
  rows[3] = Row(0, 3);
  EXPECT_EQ(CheckSetProgressText(english, ProgressOf(rows, 8, true, 9.5)),
            "All 4 levels checked in 10 s. 2 ways, 1 cannot be won, 1 no way found.");
}

struct CheckSetCommand : ::testing::Test {
  AppFixture f;
  void SetUp() override { f.StartWithSet(); }
};

TEST_F(CheckSetCommand, OpensOnlyOnTheEditorScreenWithTheTypedFieldsStored) {
  // On the title screen the item is hidden, and calling the command directly must still open
  // nothing.
  EXPECT_FALSE(ItemState(f.s, MenuId::CheckSet).visible);
  CheckSetClick(f.s);
  EXPECT_EQ(f.window.Count("check set"), 0);
  OpenEditor(f.s);
  const MenuItemState item = ItemState(f.s, MenuId::CheckSet);
  EXPECT_TRUE(item.visible && item.enabled);
  EXPECT_EQ(item.caption, "Check set");
  // Written straight into the field array, so nothing but the command itself can bring the 9 into
  // the set.
  f.s.editor.fields[FieldDiamonds] = "9";  // typed, not yet stored
  CheckSetClick(f.s);
  EXPECT_EQ(f.window.Count("check set"), 1);
  EXPECT_EQ(Param(f.s.document.Set(), 0, 0, PDiamonds), 9);
}

TEST_F(CheckSetCommand, ARowShowsItsLevelInTheEditorOnlyOnTheEditorScreen) {
  ShowCheckedLevel(f.s, 3, 2);  // the title screen
  EXPECT_EQ(f.s.game.currentCave, 0);
  OpenEditor(f.s);
  f.s.editor.fields[FieldCaveTime] = "77";
  ShowCheckedLevel(f.s, 12, 3);
  EXPECT_EQ(f.s.game.currentCave, 12);
  EXPECT_EQ(f.s.game.currentLevel, 3);
  EXPECT_EQ(Param(f.s.document.Set(), 0, 0, PCaveTime), 77);  // the level left kept what was typed
  // After the move the field must show the new level's own value; a leftover "77" would be stored
  // into the wrong level later.
  EXPECT_EQ(f.s.editor.fields[FieldCaveTime], std::to_string(Param(f.s.document.Set(), 12, 3, PCaveTime)));
  f.Key('T');  // a test play
  // Without a running test play the next call would be allowed to move, so the check after it
  // would prove nothing.
  ASSERT_EQ(f.s.mode, ShellMode::Playing);
  ShowCheckedLevel(f.s, 1, 1);
  EXPECT_EQ(f.s.game.currentCave, 12);
}

}  // namespace
}  // namespace gravlin::test
