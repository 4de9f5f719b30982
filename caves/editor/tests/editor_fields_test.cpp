/*
 * Checks the path between the six number fields and the parameter bytes of the shown slot. Text is
 * typed or stepped, clamped to the field's range, and written by StoreEditorFields;
 * ShowEditorFields reads the bytes back. The graphics choices take the same path. A byte outside
 * its range is a special case: it may be shown and must survive storing until the designer changes
 * that field.
 */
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
  // Row 22 lies just below the cell rows 0..21 and holds the slot's parameters; each field knows
  // its column.
  for (int i = 0; i < EditorFieldCount; ++i) b[static_cast<size_t>(i)] = f.Byte(EditorFields()[static_cast<size_t>(i)].column, 22);
  return b;
}

TEST_F(Fields, StoringWritesEveryFieldAsItShows) {
  // Ranges 1..255, 1..255, 0..99, 0..99, 1..255, 1..255; a field that holds
  // no number shows (and stores) its low end.
  struct Case {
    std::array<const char*, EditorFieldCount> texts;
    std::array<uint8_t, EditorFieldCount> stored;
  };
  // A text with a stray character, such as 12a, counts as no number and gives the low end, not 12.
  // An empty Value gives 0, an empty CaveTime 1. 4294967296 is 2 to the power of 32, too large for
  // 32 bits, and must end at 1 too.
  const Case cases[] = {
      {{"255", "11", "6", "7", "21", "51"}, {255, 11, 6, 7, 21, 51}},
      {{"99", "12a", "1", "2", "3", "4"}, {99, 1, 1, 2, 3, 4}},
      {{"", "1", "", "0", "x", "9"}, {1, 1, 0, 0, 1, 9}},
      {{"4294967296", "1 ", "1", "1", "1", "1"}, {1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int i = 0; i < EditorFieldCount; ++i) ed.fields[static_cast<size_t>(i)] = c.texts[static_cast<size_t>(i)];
    StoreEditorFields(ed, doc, shown);
    EXPECT_EQ(StoredFields(*this), c.stored) << c.texts[0] << " " << c.texts[1];
    // Storing also rewrites the texts, so after 12a the field reads 1, the same as the byte.
    for (int i = 0; i < EditorFieldCount; ++i)
      EXPECT_EQ(ed.fields[static_cast<size_t>(i)], std::to_string(StoredFields(*this)[static_cast<size_t>(i)]))
          << "field " << i << " shows what was stored";
  }
}

TEST_F(Fields, GraphicsChoicesTravelWithTheFields) {
  ed.graphics = {1, 2, 3, 1, 2, 3, 0, 1, 2};
  ed.fields[FieldCaveTime] = "x";  // a field without a number shows its low end
  StoreEditorFields(ed, doc, shown);
  // Choice i has its byte at PGraphicsSet + i.
  for (int i = 0; i < GraphicsSetCount; ++i) EXPECT_EQ(Byte(PGraphicsSet + i, 22), ed.graphics[static_cast<size_t>(i)]);

  // Changed behind the editor's back, so the old choice and text stay in the state until
  // ShowEditorFields reads the slot again.
  Byte(GraphicsColumn(DirtSet), 22) = 7;
  Byte(PDiamonds, 22) = 33;
  ShowEditorFields(ed, doc, shown);
  EXPECT_EQ(ed.graphics[DirtSet], 7);
  EXPECT_EQ(ed.fields[FieldDiamonds], "33");
  // The x was stored as 1 above, and this is that byte read back.
  EXPECT_EQ(ed.fields[FieldCaveTime], "1");
}

TEST_F(Fields, OutOfRangeBytesAreShownClampedAndKeptUntilChanged) {
  Byte(PCaveTime, 22) = 0;    // range 1..255
  Byte(PValue, 22) = 200;     // range 0..99
  ShowEditorFields(ed, doc, shown);
  // The text shows the raw byte, while the up-down control, which cannot leave its range, stands
  // at the nearest end: 1 for 0 and 99 for 200.
  EXPECT_EQ(ed.fields[FieldCaveTime], "0");
  EXPECT_EQ(UpDownPosition(ed, FieldCaveTime), 1);
  EXPECT_EQ(UpDownPosition(ed, FieldValue), 99);

  // Storing fields nobody touched must not correct the bytes, or merely looking at a cave would
  // modify it.
  StoreEditorFields(ed, doc, shown);
  EXPECT_EQ(Byte(PCaveTime, 22), 0);
  EXPECT_EQ(Byte(PValue, 22), 200);
  EXPECT_FALSE(doc.Modified());
  EXPECT_FALSE(doc.CanUndo());

  // 200 + 1 is clamped to the top of 0..99. The step down from there gives the 98 that is stored
  // at the end.
  UpDownStep(ed, doc, FieldValue, +1);
  EXPECT_EQ(ed.fields[FieldValue], "99");
  EXPECT_TRUE(doc.Modified());
  EXPECT_EQ(Byte(PValue, 22), 200) << "written by the next store only";
  UpDownStep(ed, doc, FieldValue, -1);
  StoreEditorFields(ed, doc, shown);
  EXPECT_EQ(Byte(PValue, 22), 98);
}

TEST_F(Fields, UpDownStepsStayInTheirRange) {
  struct Case { EditorField field; const char* text; int delta; const char* shown; };
  // The old text is brought into range before the step: abc counts as 1 and steps to 2, 300 counts
  // as 255 and steps down to 254.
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

TEST_F(Fields, AFieldTakesOnlyDigitsWithinItsRangeAndStoresWhatItShows) {
  // Diamonds holds 10 (range 1..255), Value 0..99 with two digits.
  struct Case {
    EditorField field;
    const char* text;
    // The two differ: a text can be accepted without marking the document, as when 010 replaces
    // 10.
    bool accepted, modified;
    const char* shownAfterLeaving;  // and stored
  };
  // A 0 is accepted while typing although Diamonds starts at 1; leaving the field turns it into 1.
  // An empty text is accepted without the mark and also ends as 1. Refused texts, such as 266 or
  // 12a, leave the earlier number standing.
  const Case cases[] = {
      {FieldDiamonds, "10", true, false, "10"},  {FieldDiamonds, "010", true, false, "10"},
      {FieldDiamonds, "11", true, true, "11"},   {FieldDiamonds, "255", true, true, "255"},
      {FieldDiamonds, "0", true, true, "1"},     {FieldDiamonds, "", true, false, "1"},
      {FieldDiamonds, "266", false, false, "10"}, {FieldDiamonds, "300", false, false, "10"},
      {FieldDiamonds, "12a", false, false, "10"}, {FieldDiamonds, "-5", false, false, "10"},
      {FieldDiamonds, " 7", false, false, "10"}, {FieldValue, "100", false, false, "20"},
      {FieldValue, "99", true, true, "99"},
  };
  for (const Case& c : cases) {
    SetUp();
    Byte(PDiamonds, 22) = 10;
    Byte(PValue, 22) = 20;
    ShowEditorFields(ed, doc, shown);
    EXPECT_EQ(SetFieldText(ed, doc, shown, c.field, c.text), c.accepted) << c.text;
    EXPECT_EQ(doc.Modified(), c.modified) << c.text;
    // Stands for leaving the field, which replaces an unfinished text before anything is stored.
    ClampEditorField(ed, c.field);
    EXPECT_EQ(ed.fields[static_cast<size_t>(c.field)], c.shownAfterLeaving) << c.text;
    StoreEditorFields(ed, doc, shown);
    EXPECT_EQ(std::to_string(Byte(EditorFields()[static_cast<size_t>(c.field)].column, 22)), c.shownAfterLeaving)
        << c.text;
  }
}

TEST_F(Fields, AnEmptiedFieldIsStoredAsItsLowEndAndShownSo) {
  ASSERT_TRUE(SetFieldText(ed, doc, shown, FieldCaveTime, ""));
  ASSERT_TRUE(SetFieldText(ed, doc, shown, FieldAmoebaTime, "7"));
  StoreEditorFields(ed, doc, shown);
  EXPECT_EQ(ed.fields[FieldCaveTime], "1");
  EXPECT_EQ(Byte(PCaveTime, 22), 1);
  EXPECT_EQ(Byte(PAmoebaTime, 22), 7) << "a field after an empty one is stored too";
}

TEST_F(Fields, TheLabelNamesCaveAndLevelAndTheDemo) {
  // A flag of 255 makes cave 19 the demo, so T/5 is the row that expects it.
  Arrange([&](CaveSet& s) { DemoSlot{&s, 19}.Flag() = 255; });
  struct Case { int cave, level; const char* text; bool intermission, demo; };
  // The letter counts caves from A and the number levels from 1: cave 15, level 2 is P/3. Cave 15
  // is still a normal cave, 16 an intermission.
  const Case cases[] = {{0, 0, "A/1", false, false}, {15, 2, "P/3", false, false}, {19, 4, "T/5", true, true},
                        {16, 0, "Q/1", true, false}};
  for (const Case& c : cases) {
    // Setting the fixture's variables is enough, because shown refers to them.
    cave = c.cave;
    level = c.level;
    const CaveLabel label = ShowCaveLabel(doc, shown);
    EXPECT_EQ(label.text, c.text);
    EXPECT_EQ(label.intermission, c.intermission) << c.text;
    EXPECT_EQ(label.demo, c.demo) << c.text;
  }
}

}  // namespace
}  // namespace gravlin
