/*
 * Checks undo, redo and the modified state of the cave set document, reached through mouse strokes
 * and editor commands as well as by calling the document directly. A change is made, then undo
 * must bring back the earlier set and redo the later one. BeginStep and EndStep gather several
 * writes into one step, and MarkSaved sets the state that counts as unmodified. Tests that run
 * through a table of cases call SetUp before each one, so that no history carries over from the
 * last.
 */
#include "caves/editor/cave_set_document.h"

#include <gtest/gtest.h>

#include <functional>

#include "caves/editor/advanced_options.h"
#include "caves/editor/cave_clipboard.h"
#include "caves/editor/editor_commands.h"
#include "caves/editor/editor_files.h"
#include "caves/editor/editor_mouse.h"
#include "caves/editor/generator.h"
#include "caves/editor/palette.h"
#include "caves/editor/tests/editor_fixture.h"
#include "engine/elements.h"

namespace gravlin {
namespace {

using Undo = test::EditorFixture;

TEST_F(Undo, EveryKindOfChangeIsOneStepBackAndForth) {
  struct Case {
    const char* name;
    std::function<void(test::EditorFixture&)> change;
  };
  const auto press = [](test::EditorFixture& f, EditorButton b, int x, int y) { MouseDown(f.ed, f.doc, f.shown, b, x, y); };
  const Case cases[] = {
      {"paint stroke",
       [&](test::EditorFixture& f) {
         f.ed.selection = 3;
         // At 20 pixels a cell the press falls on cell 1 and the moves on cells 2 to 9; press,
         // moves and release together must make one step.
         press(f, EditorButton::Left, 30, 30);
         for (int x = 50; x < 200; x += 20) MouseMove(f.ed, f.doc, f.shown, x, 30, true, false);
         MouseUp(f.ed, f.doc, f.shown, EditorButton::Left, 190, 30);
       }},
      {"rectangle",
       [&](test::EditorFixture& f) {
         f.ed.selection = 9;
         // A drag from cell (1, 1) to cell (6, 6), with no move reported in between.
         press(f, EditorButton::Right, 30, 30);
         MouseUp(f.ed, f.doc, f.shown, EditorButton::Right, 130, 130);
       }},
      {"popup",
       [&](test::EditorFixture& f) {
         // Pixel 90 is in cell 4, where the loop below puts a boulder.
         press(f, EditorButton::Middle, 90, 90);
         ChoosePopupItem(f.ed, f.doc, f.shown, PopupItem::Glued);
       }},
      {"field", [](test::EditorFixture& f) { f.ed.fields[FieldValue] = "42"; }},
      {"up-down", [](test::EditorFixture& f) { UpDownStep(f.ed, f.doc, FieldMagicTime, +1); }},
      {"random",
       [](test::EditorFixture& f) {
         Random rng;
         f.ed.selection = 4;
         RandomFill(f.ed, f.doc, f.shown, rng);
       }},
      {"graphics set",
       [](test::EditorFixture& f) {
         f.ed.selection = 1;
         StepGraphicsSet(f.ed, f.doc, f.shown, f.port);
       }},
      {"paste",
       [](test::EditorFixture& f) {
         f.Show(6, 0);
         CopyCave(f.ed, f.doc, f.shown, f.port);
         f.Show(2, 1);
         f.port.yes = true;
         PasteCave(f.ed, f.doc, f.shown, f.port);
       }},
      {"clear",
       [](test::EditorFixture& f) {
         f.port.yes = true;
         ClearCave(f.ed, f.doc, f.shown, f.port);
       }},
      {"generator",
       [](test::EditorFixture& f) {
         GenerateFromDialog({&f.doc, 2, 1}, LoadGeneratorSettings(f.doc.Set(), 2, 1));
       }},
      {"advanced options",
       [](test::EditorFixture& f) {
         AdvancedOptions o = LoadAdvancedOptions(f.doc.Set(), 2, 1);
         o.values[0] = 33;
         StoreAsOneStep({&f.doc, 2, 1}, [&](CaveSet& s) { StoreAdvancedOptions(s, 2, 1, o); });
       }},
      {"test play recording a demo",
       [](test::EditorFixture& f) {
         // Two separate writes, a cell and a demo, between one BeginStep and EndStep; the single
         // undo below must take back both.
         f.doc.BeginStep();
         f.doc.Change([&](CaveSet& s) { s[CellIndex(8, f.cave, f.level, 8)] = Acid; });
         DemoRecord demo = ReadDemo(f.doc.Set(), 2);
         demo.flag = 255;
         f.doc.StoreDemo(2, demo);
         f.doc.EndStep();
       }},
      {"one store of dialog bytes",
       [](test::EditorFixture& f) {
         auto bytes = std::make_unique<CaveSet>(f.doc.Set());
         (*bytes)[CellIndex(10, 2, 1, 10)] = Wall;
         f.doc.Store(*bytes);
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    Show(2, 1);
    Cell(5, 5) = Wall;  // the paste source differs from the target
    Cell(4, 4) = BoulderStationary;  // for the popup
    Arrange([&](CaveSet& s) { Param(s, 6, 0, PValue) = 9; });
    // This empties the history too, so that CanUndo can later prove there was just one step.
    doc.Replace([](CaveSet&) {});  // the arranged set counts as saved
    const CaveSet before = doc.Set();
    c.change(*this);
    // In the field case the typed 42 is only text until this call stores it. In the other cases it
    // must not add a second step, or CanUndo would still be true after one undo.
    StoreEditorFields(ed, doc, shown);
    const CaveSet after = doc.Set();
    // A case that changed nothing would make the undo checks below pass or fail for the wrong
    // reason.
    ASSERT_FALSE(after == before) << c.name;
    const std::string valueText = ed.fields[FieldValue];

    ASSERT_TRUE(UndoEdit(ed, doc, shown)) << c.name;
    EXPECT_TRUE(doc.Set() == before) << c.name;
    EXPECT_FALSE(doc.CanUndo()) << c.name << ": one step";
    EXPECT_FALSE(doc.Modified()) << c.name << ": back at the saved state";
    EXPECT_EQ(cave, 2) << c.name;
    EXPECT_EQ(level, 1) << c.name;
    // Undo has to refresh the editor's own copies too: field text and graphics set must agree with
    // the restored bytes.
    EXPECT_EQ(ed.fields[FieldValue], std::to_string(Byte(PValue, 22))) << c.name;
    EXPECT_EQ(ed.graphics[DirtSet], Byte(GraphicsColumn(DirtSet), 22)) << c.name;

    ASSERT_TRUE(RedoEdit(ed, doc, shown)) << c.name;
    EXPECT_TRUE(doc.Set() == after) << c.name;
    EXPECT_EQ(ed.fields[FieldValue], valueText) << c.name;
    EXPECT_TRUE(doc.Modified()) << c.name;
    EXPECT_FALSE(doc.CanRedo()) << c.name;
    EXPECT_FALSE(RedoEdit(ed, doc, shown)) << c.name;
  }
}

// Paints on cave 3, level 2, steps away to another slot and undoes there: the view must return to
// the slot where the change was, or the user would not see what was undone.
TEST_F(Undo, UndoShowsTheSlotThatChangedWhenTheShownOneDidNot) {
  Show(3, 2);
  ed.selection = 20;
  MouseDown(ed, doc, shown, EditorButton::Left, 50, 50);
  MouseUp(ed, doc, shown, EditorButton::Left, 50, 50);
  IncCave(ed, doc, shown);
  IncLevel(ed, doc, shown);
  ASSERT_EQ(cave, 4);
  ASSERT_TRUE(UndoEdit(ed, doc, shown));
  EXPECT_EQ(cave, 3);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(Cell(2, 2), Dirt);
  EXPECT_EQ(ed.selection, -1);
}

TEST_F(Undo, TheHistoryKeepsAHundredStepsAndANewChangeEndsRedo) {
  // Writes 1 to 105 into one byte. A step holds the set from before its change, so the step made
  // when 6 was written holds 5. The five steps older than that fall out, and 100 undos end at 5.
  for (int i = 0; i < 105; ++i) doc.Change([i](CaveSet& set) { set[0] = static_cast<uint8_t>(i + 1); });
  int steps = 0;
  while (doc.Undo()) ++steps;
  EXPECT_EQ(steps, 100);
  EXPECT_EQ(doc.Set()[0], 5);
  EXPECT_TRUE(doc.Modified()) << "the saved state fell out of the history";
  EXPECT_TRUE(doc.Redo());
  EXPECT_EQ(doc.Set()[0], 6);

  // The redo above left the byte at 6 with the steps for 7 to 105 still to redo; a new change
  // drops them.
  doc.Change([](CaveSet& set) { set[1] = 1; });
  EXPECT_FALSE(doc.CanRedo());
  const CaveSet untouched = doc.Set();
  // Replace empties the history in both directions even when the edit it runs changes nothing.
  doc.Replace([](CaveSet&) {});
  EXPECT_FALSE(doc.Undo());
  EXPECT_FALSE(doc.Redo());
  EXPECT_TRUE(doc.Set() == untouched);
}

TEST_F(Undo, ChangesThatChangeNothingLeaveNoStep) {
  ed.selection = 1;  // dirt on dirt
  // A stroke, storing unedited fields and a rectangle from cell (1, 1) to (3, 3) must all leave no
  // step when the bytes come out the same.
  MouseDown(ed, doc, shown, EditorButton::Left, 50, 50);
  MouseUp(ed, doc, shown, EditorButton::Left, 50, 50);
  StoreEditorFields(ed, doc, shown);
  MouseDown(ed, doc, shown, EditorButton::Right, 25, 25);
  MouseUp(ed, doc, shown, EditorButton::Right, 70, 70);  // dirt over dirt
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_FALSE(UndoEdit(ed, doc, shown));
}

TEST_F(Undo, UndoneTypingRestoresTheField) {
  SetFieldText(ed, doc, shown, FieldCaveTime, "200");
  ASSERT_TRUE(UndoEdit(ed, doc, shown));
  EXPECT_EQ(Byte(PCaveTime, 22), 120);
  EXPECT_EQ(ed.fields[FieldCaveTime], "120");
  ASSERT_TRUE(RedoEdit(ed, doc, shown));
  EXPECT_EQ(ed.fields[FieldCaveTime], "200");
}

// The modified state follows the set: undo back to what was saved is
// unchanged, any other state is modified, whichever way it was reached.
TEST_F(Undo, ModifiedIsClearedOnlyWhereTheSetMatchesItsFile) {
  const auto paint = [this](int x) { doc.Change([x](CaveSet& set) { set[CellIndex(x, 0, 0, 5)] = Wall; }); };
  struct Case {
    const char* name;
    std::function<void()> moves;
    bool modified;
  };
  // What counts is the revision, not the content. In the case "saved, undone, a different change"
  // the second paint(3) makes the very bytes that were saved, yet the set is modified, because the
  // paint gave it a new revision. MarkModified counts in the same way without touching a byte, and
  // undoing the change before it still leads back to the saved revision.
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"one change", [&] { paint(3); }, true},
      {"change and undo", [&] { paint(3); doc.Undo(); }, false},
      {"saved, then changed and undone", [&] { paint(3); doc.MarkSaved(); paint(4); doc.Undo(); }, false},
      {"saved, then undone past it", [&] { paint(3); doc.MarkSaved(); doc.Undo(); }, true},
      {"undone past the save and redone", [&] { paint(3); doc.MarkSaved(); doc.Undo(); doc.Redo(); }, false},
      {"undo, then a new change in its place", [&] { paint(3); doc.Undo(); paint(4); }, true},
      {"saved, undone, a different change", [&] { paint(3); doc.MarkSaved(); doc.Undo(); paint(3); }, true},
      {"a command that counts without a byte", [&] { doc.MarkModified(); }, true},
      {"such a command, then undo of a change", [&] { paint(3); doc.MarkModified(); doc.Undo(); }, false},
  };
  for (const Case& c : cases) {
    SetUp();
    c.moves();
    EXPECT_EQ(doc.Modified(), c.modified) << c.name;
  }
}

// Undo or Redo pressed while the left button still paints: what the stroke
// painted so far is a step of its own, the step before it stays, and the
// modified state stays true to the file afterwards.
TEST_F(Undo, UndoInTheMiddleOfAStrokeMovesBetweenWholeSteps) {
  const auto at = [this](int x) { return doc.Set()[CellIndex(x, 0, 0, 2)]; };
  const auto px = [](int x) { return x * EditorCell + 10; };
  ed.selection = 20;
  MouseDown(ed, doc, shown, EditorButton::Left, px(2), px(2));
  MouseUp(ed, doc, shown, EditorButton::Left, px(2), px(2));
  ASSERT_EQ(at(2), Bomb);

  MouseDown(ed, doc, shown, EditorButton::Left, px(6), px(2));
  EXPECT_FALSE(RedoEdit(ed, doc, shown)) << "the stroke so far ends what could be redone";
  // The unfinished stroke has to become a step before undo runs; otherwise undo would fall on the
  // first stroke and the bomb at cell 2 would go.
  ASSERT_TRUE(UndoEdit(ed, doc, shown));
  EXPECT_EQ(at(6), Dirt) << "the stroke so far is taken back";
  EXPECT_EQ(at(2), Bomb) << "the stroke before it stays";
  ASSERT_TRUE(RedoEdit(ed, doc, shown));
  EXPECT_EQ(at(6), Bomb);
  ASSERT_TRUE(UndoEdit(ed, doc, shown));
  EXPECT_EQ(at(6), Dirt);
  // The button is still down, so the stroke goes on after the undo and paints again.
  MouseMove(ed, doc, shown, px(8), px(2), true, false);
  MouseUp(ed, doc, shown, EditorButton::Left, px(8), px(2));
  EXPECT_EQ(at(8), Bomb);
  EXPECT_TRUE(doc.Modified());

  // Back through every step to the file's state, and only there unchanged.
  while (UndoEdit(ed, doc, shown)) EXPECT_EQ(doc.Modified(), at(2) == Bomb || at(6) == Bomb || at(8) == Bomb);
  // All three cells must be dirt again, however many steps the second stroke was split into.
  EXPECT_EQ(at(2), Dirt);
  EXPECT_EQ(at(6), Dirt);
  EXPECT_EQ(at(8), Dirt);
  EXPECT_FALSE(doc.Modified());
}

// A step that is still open (a test play under way, a button release that
// never came) is a change all the same; a save inside it splits it, so that
// Undo can come back to what was saved.
TEST_F(Undo, AStepStillOpenCountsAndASaveInsideItIsAPointToComeBackTo) {
  const CaveSet original = doc.Set();
  doc.BeginStep();
  AdvancedOptions o = LoadAdvancedOptions(doc.Set(), 0, 0);
  o.values[0] = 33;
  // A dialog that stores as one step while another step is already open.
  StoreAsOneStep({&doc, 0, 0}, [&](CaveSet& s) { StoreAdvancedOptions(s, 0, 0, o); });
  EXPECT_TRUE(doc.Modified()) << "a dialog's bytes inside the open step";
  // Ends the open step's first part here, so that the change after it can be undone on its own.
  doc.MarkSaved();
  EXPECT_FALSE(doc.Modified());
  const CaveSet saved = doc.Set();
  doc.Change([](CaveSet& set) { set[CellIndex(3, 0, 0, 3)] = Wall; });
  EXPECT_TRUE(doc.Modified());
  // True because a cell was written after the save.
  EXPECT_TRUE(doc.EndStep());

  ASSERT_TRUE(doc.Undo());
  EXPECT_TRUE(doc.Set() == saved);
  EXPECT_FALSE(doc.Modified());
  ASSERT_TRUE(doc.Undo());
  EXPECT_TRUE(doc.Set() == original);
  // This state matched the file at first, but the file now holds the dialog's bytes, so the
  // original set counts as modified.
  EXPECT_TRUE(doc.Modified());
}

// A demo recorded in a test play is a step of its own: one Undo takes the
// demo back and keeps the edit before it, never both.
TEST_F(Undo, ADemoRecordedInATestPlayIsAStepOfItsOwn) {
  const auto painted = [this] { return doc.Set()[CellIndex(2, 0, 0, 2)]; };  // cave A/1, whichever is shown
  ed.selection = 20;
  MouseDown(ed, doc, shown, EditorButton::Left, 50, 50);
  MouseUp(ed, doc, shown, EditorButton::Left, 50, 50);
  ASSERT_EQ(painted(), Bomb);
  // The button release above has already ended the paint's step, so the demo cannot join it.
  doc.BeginStep();  // the test play begins
  DemoRecord demo = ReadDemo(doc.Set(), 0);
  demo.flag = 255;
  demo.input[0] = 0x12;
  doc.StoreDemo(0, demo);  // the game's recorder writes through the document
  doc.EndStep();  // back in the editor

  ASSERT_TRUE(UndoEdit(ed, doc, shown));
  EXPECT_FALSE(DemoStored(doc.Set(), 0));
  EXPECT_EQ(painted(), Bomb) << "the paint stays";
  ASSERT_TRUE(UndoEdit(ed, doc, shown));
  EXPECT_EQ(painted(), Dirt);
  // One redo for each step: the paint first, then the demo.
  ASSERT_TRUE(RedoEdit(ed, doc, shown));
  ASSERT_TRUE(RedoEdit(ed, doc, shown));
  EXPECT_TRUE(DemoStored(doc.Set(), 0));
  EXPECT_EQ(painted(), Bomb);
  // A test play that writes nothing leaves no step.
  doc.BeginStep();
  // EndStep tells whether the step changed anything; an empty one is not kept.
  EXPECT_FALSE(doc.EndStep());
  EXPECT_FALSE(doc.CanRedo());
}

}  // namespace
}  // namespace gravlin
