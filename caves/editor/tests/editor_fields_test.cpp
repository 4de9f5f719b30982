#include "caves/editor/editor_fields.h"

#include <gtest/gtest.h>

#include <array>

#include "caves/editor/tests/editor_fixture.h"

namespace gravlin {
namespace {

using Fields = test::EditorFixture;

// Bytes of the six fields in conversion order: CaveTime, Diamonds, Value,
// Bonus, MagicTime, AmoebaTime.
std::array<uint8_t, EditorFieldCount> StoredFields(test::EditorFixture& f) {
  std::array<uint8_t, EditorFieldCount> b{};
  for (int i = 0; i < EditorFieldCount; ++i) b[static_cast<size_t>(i)] = f.Byte(EditorFields()[static_cast<size_t>(i)].column, 22);
  return b;
}

TEST_F(Fields, StoringConvertsInOrderAndStopsAtTheFirstNonNumber) {
  // The fresh slot holds 120, 10, 5, 10, 20, 50.
  struct Case {
    std::array<const char*, EditorFieldCount> texts;
    std::array<uint8_t, EditorFieldCount> stored;
  };
  const Case cases[] = {
      {{"300", "11", "6", "7", "21", "51"}, {44, 11, 6, 7, 21, 51}},
      {{"99", "12a", "1", "2", "3", "4"}, {99, 10, 5, 10, 20, 50}},
      {{"-1", " 7", "+3", "", "9", "9"}, {255, 7, 3, 10, 20, 50}},
      {{"", "1", "1", "1", "1", "1"}, {120, 10, 5, 10, 20, 50}},
      {{"4294967296", "1", "1", "1", "1", "1"}, {120, 10, 5, 10, 20, 50}},
      {{"1 ", "1", "1", "1", "1", "1"}, {120, 10, 5, 10, 20, 50}},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int i = 0; i < EditorFieldCount; ++i) ed.fields[static_cast<size_t>(i)] = c.texts[static_cast<size_t>(i)];
    StoreEditorFields(ed, doc);
    EXPECT_EQ(StoredFields(*this), c.stored) << c.texts[0] << " " << c.texts[1];
  }
}

TEST_F(Fields, GraphicsChoicesTravelWithTheFields) {
  ed.graphics = {1, 2, 3, 1, 2, 3, 0, 1, 2};
  ed.fields[FieldCaveTime] = "x";  // a bad field does not hold the choices back
  StoreEditorFields(ed, doc);
  for (int i = 0; i < GraphicsSetCount; ++i) EXPECT_EQ(Byte(PGraphicsSet + i, 22), ed.graphics[static_cast<size_t>(i)]);

  Byte(GraphicsColumn(DirtSet), 22) = 7;
  Byte(PDiamonds, 22) = 33;
  ShowEditorFields(ed, doc);
  EXPECT_EQ(ed.graphics[DirtSet], 7);
  EXPECT_EQ(ed.fields[FieldDiamonds], "33");
  EXPECT_EQ(ed.fields[FieldCaveTime], "120");
}

TEST_F(Fields, OutOfRangeBytesAreShownClampedAndKeptUntilChanged) {
  Byte(PCaveTime, 22) = 0;    // range 1..255
  Byte(PValue, 22) = 200;     // range 0..99
  ShowEditorFields(ed, doc);
  EXPECT_EQ(ed.fields[FieldCaveTime], "0");
  EXPECT_EQ(UpDownPosition(ed, FieldCaveTime), 1);
  EXPECT_EQ(UpDownPosition(ed, FieldValue), 99);

  StoreEditorFields(ed, doc);
  EXPECT_EQ(Byte(PCaveTime, 22), 0);
  EXPECT_EQ(Byte(PValue, 22), 200);
  EXPECT_FALSE(modified);
  EXPECT_FALSE(ed.history.CanUndo());

  UpDownStep(ed, doc, FieldValue, +1);
  EXPECT_EQ(ed.fields[FieldValue], "99");
  EXPECT_TRUE(modified);
  EXPECT_EQ(Byte(PValue, 22), 200) << "written by the next store only";
  UpDownStep(ed, doc, FieldValue, -1);
  StoreEditorFields(ed, doc);
  EXPECT_EQ(Byte(PValue, 22), 98);
}

TEST_F(Fields, UpDownStepsStayInTheirRange) {
  struct Case { EditorField field; const char* text; int delta; const char* shown; };
  const Case cases[] = {
      {FieldCaveTime, "255", +1, "255"}, {FieldCaveTime, "1", -1, "1"},   {FieldCaveTime, "abc", +1, "2"},
      {FieldBonus, "0", -1, "0"},        {FieldBonus, "98", +1, "99"},    {FieldDiamonds, "300", -1, "254"},
  };
  for (const Case& c : cases) {
    ed.fields[static_cast<size_t>(c.field)] = c.text;
    UpDownStep(ed, doc, c.field, c.delta);
    EXPECT_EQ(ed.fields[static_cast<size_t>(c.field)], c.shown) << c.text << " " << c.delta;
  }
}

TEST_F(Fields, TypingADifferentNumberMarksTheSetModified) {
  // The Diamonds byte is 10.
  struct Case { const char* text; bool modified; };
  const Case cases[] = {{"10", false}, {"010", false}, {"266", false}, {"12a", false}, {"", false},
                        {"11", true},  {"-246", false}, {"0", true}};
  for (const Case& c : cases) {
    modified = false;
    SetFieldText(ed, doc, FieldDiamonds, c.text);
    EXPECT_EQ(ed.fields[FieldDiamonds], c.text);
    EXPECT_EQ(modified, c.modified) << c.text;
  }
}

TEST_F(Fields, TheLabelNamesCaveAndLevelAndTheDemo) {
  DemoSlot{&doc.set, 19}.Flag() = 255;
  struct Case { int cave, level; const char* text; bool intermission, demo; };
  const Case cases[] = {{0, 0, "A/1", false, false}, {15, 2, "P/3", false, false}, {19, 4, "T/5", true, true},
                        {16, 0, "Q/1", true, false}};
  for (const Case& c : cases) {
    cave = c.cave;
    level = c.level;
    const CaveLabel label = ShowCaveLabel(doc);
    EXPECT_EQ(label.text, c.text);
    EXPECT_EQ(label.intermission, c.intermission) << c.text;
    EXPECT_EQ(label.demo, c.demo) << c.text;
  }
}

}  // namespace
}  // namespace gravlin
