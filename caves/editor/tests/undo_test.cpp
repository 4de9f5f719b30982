#include "caves/editor/undo_history.h"

#include <gtest/gtest.h>

#include <functional>

#include "caves/editor/cave_clipboard.h"
#include "caves/editor/editor_commands.h"
#include "caves/editor/editor_files.h"
#include "caves/editor/editor_mouse.h"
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
  const auto press = [](test::EditorFixture& f, EditorButton b, int x, int y) { MouseDown(f.ed, f.doc, b, x, y); };
  const Case cases[] = {
      {"paint stroke",
       [&](test::EditorFixture& f) {
         f.ed.selection = 3;
         press(f, EditorButton::Left, 30, 30);
         for (int x = 50; x < 200; x += 20) MouseMove(f.ed, f.doc, x, 30, true, false);
         MouseUp(f.ed, f.doc, EditorButton::Left, 190, 30);
       }},
      {"rectangle",
       [&](test::EditorFixture& f) {
         f.ed.selection = 9;
         press(f, EditorButton::Right, 30, 30);
         MouseUp(f.ed, f.doc, EditorButton::Right, 130, 130);
       }},
      {"popup",
       [&](test::EditorFixture& f) {
         press(f, EditorButton::Middle, 90, 90);
         ChoosePopupItem(f.ed, f.doc, PopupItem::Glued);
       }},
      {"field", [](test::EditorFixture& f) { f.ed.fields[FieldValue] = "42"; }},
      {"up-down", [](test::EditorFixture& f) { UpDownStep(f.ed, f.doc, FieldMagicTime, +1); }},
      {"random",
       [](test::EditorFixture& f) {
         Random rng;
         f.ed.selection = 4;
         RandomFill(f.ed, f.doc, rng);
       }},
      {"graphics set",
       [](test::EditorFixture& f) {
         f.ed.selection = 1;
         StepGraphicsSet(f.ed, f.doc, f.port);
       }},
      {"paste",
       [](test::EditorFixture& f) {
         f.Show(6, 0);
         CopyCave(f.ed, f.doc, f.port);
         f.Show(2, 1);
         f.port.yes = true;
         PasteCave(f.ed, f.doc, f.port);
       }},
      {"clear",
       [](test::EditorFixture& f) {
         f.port.yes = true;
         ClearCave(f.ed, f.doc, f.port);
       }},
      {"recorded from outside",
       [](test::EditorFixture& f) {
         f.ed.history.Record(f.doc.set);
         f.Cell(8, 8) = Acid;
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    Show(2, 1);
    Cell(5, 5) = Wall;  // the paste source differs from the target
    Cell(4, 4) = BoulderStationary;  // for the popup
    Param(doc.set, 6, 0, PValue) = 9;
    ed.history.Clear();
    const CaveSet before = doc.set;
    c.change(*this);
    StoreEditorFields(ed, doc);
    const CaveSet after = doc.set;
    ASSERT_FALSE(after == before) << c.name;
    const std::string valueText = ed.fields[FieldValue];

    ASSERT_TRUE(UndoEdit(ed, doc)) << c.name;
    EXPECT_TRUE(doc.set == before) << c.name;
    EXPECT_FALSE(ed.history.CanUndo()) << c.name << ": one step";
    EXPECT_TRUE(modified) << c.name;
    EXPECT_EQ(cave, 2) << c.name;
    EXPECT_EQ(level, 1) << c.name;
    EXPECT_EQ(ed.fields[FieldValue], std::to_string(Byte(PValue, 22))) << c.name;
    EXPECT_EQ(ed.graphics[DirtSet], Byte(GraphicsColumn(DirtSet), 22)) << c.name;

    ASSERT_TRUE(RedoEdit(ed, doc)) << c.name;
    EXPECT_TRUE(doc.set == after) << c.name;
    EXPECT_EQ(ed.fields[FieldValue], valueText) << c.name;
    EXPECT_FALSE(RedoEdit(ed, doc)) << c.name;
  }
}

TEST_F(Undo, UndoShowsTheSlotThatChangedWhenTheShownOneDidNot) {
  Show(3, 2);
  ed.selection = 20;
  MouseDown(ed, doc, EditorButton::Left, 50, 50);
  MouseUp(ed, doc, EditorButton::Left, 50, 50);
  IncCave(ed, doc);
  IncLevel(ed, doc);
  ASSERT_EQ(cave, 4);
  ASSERT_TRUE(UndoEdit(ed, doc));
  EXPECT_EQ(cave, 3);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(Cell(2, 2), Dirt);
  EXPECT_EQ(ed.selection, -1);
}

TEST_F(Undo, TheHistoryKeepsAHundredStepsAndANewChangeEndsRedo) {
  for (int i = 0; i < 105; ++i) {
    ed.history.Record(doc.set);
    doc.set[0] = static_cast<uint8_t>(i + 1);
  }
  int steps = 0;
  while (ed.history.Undo(doc.set)) ++steps;
  EXPECT_EQ(steps, 100);
  EXPECT_EQ(doc.set[0], 5);
  EXPECT_TRUE(ed.history.Redo(doc.set));
  EXPECT_EQ(doc.set[0], 6);

  ed.history.Record(doc.set);
  EXPECT_FALSE(ed.history.CanRedo());
  EXPECT_FALSE(UndoHistory{}.CanUndo());
  CaveSet untouched = doc.set;
  UndoHistory empty;
  EXPECT_FALSE(empty.Undo(doc.set));
  EXPECT_FALSE(empty.Redo(doc.set));
  EXPECT_TRUE(doc.set == untouched);
}

TEST_F(Undo, ChangesThatChangeNothingLeaveNoStep) {
  ed.selection = 1;  // dirt on dirt
  MouseDown(ed, doc, EditorButton::Left, 50, 50);
  MouseUp(ed, doc, EditorButton::Left, 50, 50);
  StoreEditorFields(ed, doc);
  MouseDown(ed, doc, EditorButton::Right, 25, 25);
  MouseUp(ed, doc, EditorButton::Right, 70, 70);  // dirt over dirt
  EXPECT_FALSE(ed.history.CanUndo());
  EXPECT_FALSE(UndoEdit(ed, doc));
}

TEST_F(Undo, UndoneTypingRestoresTheField) {
  SetFieldText(ed, doc, FieldCaveTime, "200");
  ASSERT_TRUE(UndoEdit(ed, doc));
  EXPECT_EQ(Byte(PCaveTime, 22), 120);
  EXPECT_EQ(ed.fields[FieldCaveTime], "120");
  ASSERT_TRUE(RedoEdit(ed, doc));
  EXPECT_EQ(ed.fields[FieldCaveTime], "200");
}

}  // namespace
}  // namespace gravlin
