/*
 * Checks the document as the owner of the cave set's bytes: which writes count as edits, which can
 * be undone, and when the recovery copy falls behind. The game, the mouse, the popup and file
 * loading all change the same document, and the tests compare its full bytes before and after.
 * Most tests are tables whose cases call SetUp again, which gives them a new document and an empty
 * folder. Files are real ones in a temporary folder that TearDown removes.
 */
#include "caves/editor/cave_set_document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "caves/cave_set_file.h"
#include "caves/editor/editor_commands.h"
#include "caves/editor/editor_mouse.h"
#include "caves/editor/editor_popup.h"
#include "caves/editor/palette.h"
#include "caves/editor/tests/editor_fixture.h"
#include "engine/elements.h"
#include "engine/engine.h"

namespace gravlin {
namespace {

namespace fs = std::filesystem;

struct Document : test::EditorFixture {
  fs::path dir;
  void SetUp() override {
    EditorFixture::SetUp();
    // The process id and the test's name keep test processes that run side by side out of each
    // other's folders. Tests also call SetUp between their cases, so the folder is emptied here as
    // well as in TearDown.
    dir = fs::temp_directory_path() /
          ("gravlin-document-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  std::string FileOfSize(const std::string& name, size_t size, uint8_t fill) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path is handed to code that reads the file.
    std::ofstream(Path(name), std::ios::binary) << std::string(size, static_cast<char>(fill));
    return Path(name);
  }
};

// What the game writes while it plays from the document: each write is seen
// by the document, inside a test play's step as a change to undo, outside
// one as a change of the bytes (for the recovery copy) that is no edit.
TEST_F(Document, TheGamesWritesThroughTheDocumentAreSeenAsChanges) {
  struct Case {
    const char* what;
    std::function<void(Game&, HeadlessHost&)> write;
    bool changesBytes;
  };
  // The second case writes back the continue point it has just read. It shows that a write of
  // equal bytes counts neither as a change nor as an undo step.
  const Case cases[] = {
      {"continue point", [](Game& g, HeadlessHost&) { g.store->StoreContinuePoint({3, 2, 4, 1234}); }, true},
      {"the same continue point", [](Game& g, HeadlessHost&) { g.store->StoreContinuePoint(ReadContinuePoint(g.Set())); },
       false},
      {"best score by a diamond",
       [](Game& g, HeadlessHost& host) {
         g.cave.value = 50;
         g.cave.diamondsNeeded = 10;
         TakeDiamond(g, host);
       },
       true},
      {"a name for the table", [](Game& g, HeadlessHost&) { EnterHighScoreName(g, 900, "Ada"); }, true},
      {"a recorded demo",
       [](Game& g, HeadlessHost& host) {
         host.testMode = true;
         StartDemoRecording(g, host);
         // Stands for a recording that has got some way, without playing a cave for it.
         g.demo.pos = 7;
         EndDemoRecording(g, host);
       },
       true},
  };
  // The same writes run inside a step and outside one, since just the step turns them into
  // something to undo.
  for (const bool inStep : {true, false}) {
    for (const Case& c : cases) {
      SetUp();
      Game g;
      // From here on, what the game stores goes through the document instead of straight into a
      // set of bytes.
      g.store = &doc;
      HeadlessHost host;
      const CaveSet before = doc.Set();
      // Written before the change, so the copy is current at first and CopyCurrent can show
      // whether the write was noticed.
      ASSERT_TRUE(doc.WriteCopy(Path("copy.gvc")));
      if (inStep) doc.BeginStep();
      c.write(g, host);
      EXPECT_EQ(doc.Set() != before, c.changesBytes) << c.what;
      EXPECT_EQ(doc.CopyCurrent(), !c.changesBytes) << c.what << ": the recovery copy knows it is behind";
      if (inStep) {
        // The change must be visible while the step is still open, before EndStep closes it.
        EXPECT_EQ(doc.Modified(), c.changesBytes) << c.what;
        EXPECT_EQ(doc.EndStep(), c.changesBytes) << c.what;
        if (c.changesBytes) {
          ASSERT_TRUE(doc.Undo()) << c.what;
          EXPECT_TRUE(doc.Set() == before) << c.what << ": one undo takes the write back";
        }
      } else {
        EXPECT_FALSE(doc.Modified()) << c.what << ": the game's own writes outside the editor are no edit";
        EXPECT_FALSE(doc.CanUndo()) << c.what;
      }
    }
  }
}

TEST_F(Document, AnEnteredNameIsInTheTableAndTheBytes) {
  Game g;
  g.store = &doc;
  EnterHighScoreName(g, 4321, "Kim");
  EXPECT_EQ(doc.HighScores()[0].name, "Kim");
  EXPECT_EQ(doc.HighScores()[0].score, 4321);
  // Reads the names from the raw bytes into a separate table, so the check does not rest on the
  // table that the document keeps itself.
  HighScoreTable loaded{};
  LoadHighScores(doc.Set(), loaded);
  EXPECT_EQ(loaded[0].name, "Kim");
}

TEST_F(Document, OpenCaveSetSaysWhyNotAndLeavesTheDocumentAlone) {
  struct Case {
    const char* what;
    std::function<std::string(Document&)> file;
    OpenOutcome outcome;
  };
  // The sizes test both ends of the accepted range: one byte short and 128 over are refused, while
  // the exact size and 127 over still open.
  const Case cases[] = {
      {"no such file", [](Document& t) { return t.Path("none.gvc"); }, OpenOutcome::Missing},
      {"a folder", [](Document& t) { fs::create_directory(t.Path("folder.gvc")); return t.Path("folder.gvc"); },
       OpenOutcome::Unreadable},
      {"one byte short", [](Document& t) { return t.FileOfSize("short.gvc", CaveSetSize - 1, 7); }, OpenOutcome::WrongSize},
      {"128 bytes over", [](Document& t) { return t.FileOfSize("long.gvc", CaveSetSize + 128, 7); },
       OpenOutcome::WrongSize},
      {"empty", [](Document& t) { return t.FileOfSize("empty.gvc", 0, 0); }, OpenOutcome::WrongSize},
      {"exact size", [](Document& t) { return t.FileOfSize("Exact.gvc", CaveSetSize, 7); }, OpenOutcome::Opened},
      {"127 bytes over", [](Document& t) { return t.FileOfSize("Over.gvc", CaveSetSize + 127, 7); }, OpenOutcome::Opened},
  };
  for (const Case& c : cases) {
    SetUp();
    // Gives the document a name, a cleared present flag and one edit, so that a failed open has
    // something to disturb and a successful one something to replace.
    doc.NameFile(Path("Old.gvc"));
    doc.SetPresent(false);
    ed.selection = 20;
    // Pixel (30, 30) lies in cell (1, 1), as a cell is 20 pixels wide; the click paints it with
    // palette slot 20 and leaves one undo step.
    MouseDown(ed, doc, shown, EditorButton::Left, 30, 30);
    MouseUp(ed, doc, shown, EditorButton::Left, 30, 30);
    const CaveSet before = doc.Set();
    const std::string path = c.file(*this);
    EXPECT_EQ(OpenCaveSet(doc, path), c.outcome) << c.what;
    if (c.outcome == OpenOutcome::Opened) {
      // The file consists of nothing but 7s, so a 7 in this cell shows that its bytes arrived.
      EXPECT_EQ(doc.Set()[CellIndex(5, 3, 0, 5)], 7) << c.what;
      EXPECT_EQ(doc.Set()[RFormatMarker + CellIndex(0, 0, 0, 23)], FormatMarkerValue) << c.what << ": upgraded";
      EXPECT_EQ(doc.FileName(), path) << c.what;
      EXPECT_EQ(doc.Title(), CaveSetTitleOf(path)) << c.what;
      EXPECT_TRUE(doc.Present()) << c.what;
      EXPECT_FALSE(doc.Modified()) << c.what;
      EXPECT_FALSE(doc.CanUndo()) << c.what;
    } else {
      EXPECT_TRUE(doc.Set() == before) << c.what;
      EXPECT_EQ(doc.FileName(), Path("Old.gvc")) << c.what;
      EXPECT_EQ(doc.Title(), "Old") << c.what;
      EXPECT_FALSE(doc.Present()) << c.what;
      EXPECT_TRUE(doc.Modified()) << c.what << ": the edit is still there";
      EXPECT_TRUE(doc.CanUndo()) << c.what;
    }
  }
}

// The one check of every cell write: in an intermission only its 20 x 12,
// in a cave its 40 x 22; nothing around them, where demos and high scores live.
TEST_F(Document, CellWritesOutsideTheShownCaveAreRefused) {
  struct Case {
    int cave, x, y;
    bool written;
  };
  // Tests the cells on both sides of each edge: in cave 16, (19, 11) is the last one allowed and x
  // 20 or y 12 the first refused. Negative positions are refused as well.
  const Case cases[] = {
      {16, 19, 11, true}, {16, 20, 0, false}, {16, 0, 12, false}, {16, 39, 21, false}, {19, 14, 14, false},
      {16, -1, 0, false}, {16, 0, -1, false}, {0, 39, 21, true},  {0, 40, 0, false},   {0, 0, 22, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Show(c.cave, 2);
    const CaveSet before = doc.Set();
    const CellWrite w{c.x, c.y, Bomb};
    // The single write is passed as a span of length 1. The result must agree with the bytes: true
    // when the cell was written, false when it was refused.
    EXPECT_EQ(doc.WriteCells(c.cave, 2, {&w, 1}), c.written) << c.cave << ": " << c.x << "," << c.y;
    if (c.written) {
      EXPECT_EQ(doc.Set()[CellIndex(c.x, c.cave, 2, c.y)], Bomb);
      EXPECT_TRUE(doc.CanUndo());
    } else {
      EXPECT_TRUE(doc.Set() == before) << c.cave << ": " << c.x << "," << c.y;
      EXPECT_FALSE(doc.CanUndo());
    }
  }
}

// Found by the editor's fuzzer: a popup opened on a cave's cell outside an
// intermission's area, then Cave +, then a choice.
TEST_F(Document, APopupsChoiceAppliesOnlyToTheCaveAndLevelItWasOpenedOn) {
  struct Case {
    const char* what;
    void (*move)(EditorState&, CaveSetDocument&, ShownSlot);
  };
  // From cave 15 on level 1 these lead to cave 16, to level 2 and to level 0, so both the cave and
  // the level of the popup are put to the test.
  const Case cases[] = {{"Cave +", IncCave}, {"Level +", IncLevel}, {"Level -", DecLevel}};
  for (const Case& c : cases) {
    SetUp();
    Show(FirstIntermission - 1, 1);
    // Row 14 exists in cave 15 but lies below the 12 rows of an intermission, so applying the
    // choice after Cave + would write outside the area.
    Cell(14, 14) = FireflyLeft;
    MouseDown(ed, doc, shown, EditorButton::Middle, 14 * EditorCell + 5, 14 * EditorCell + 5);
    c.move(ed, doc, shown);
    // Without a real change of cave or level the case would prove nothing.
    ASSERT_FALSE(cave == FirstIntermission - 1 && level == 1) << c.what;
    const CaveSet before = doc.Set();
    ChoosePopupItem(ed, doc, shown, PopupItem::FacingDown);
    EXPECT_TRUE(doc.Set() == before) << c.what;
    EXPECT_FALSE(doc.Modified()) << c.what;
  }
  // Back on the cave it was opened on, the choice applies.
  SetUp();
  Show(FirstIntermission - 1, 1);
  Cell(14, 14) = FireflyLeft;
  MouseDown(ed, doc, shown, EditorButton::Middle, 14 * EditorCell + 5, 14 * EditorCell + 5);
  // Going away and coming back must not close the popup's claim on its cell: the choice is tied to
  // the cave and level, not to whether they were left in between.
  IncCave(ed, doc, shown);
  DecCave(ed, doc, shown);
  ChoosePopupItem(ed, doc, shown, PopupItem::FacingDown);
  EXPECT_EQ(Cell(14, 14), FireflyDown);
}

TEST_F(Document, TheFileAndTheCopyAreWrittenThroughTheDocument) {
  EXPECT_FALSE(doc.WriteFile()) << "no file yet";
  doc.NameFile(Path("Mine.gvc"));
  EXPECT_EQ(doc.Title(), "Mine");
  ASSERT_TRUE(doc.WriteFile());
  // Loaded into a set of its own, so the comparison is with what really reached the disk.
  CaveSet onDisk{};
  ASSERT_EQ(LoadCaveSet(Path("Mine.gvc"), onDisk), LoadResult::Loaded);
  EXPECT_TRUE(onDisk == doc.Set());

  EXPECT_FALSE(doc.CopyWritten());
  ASSERT_TRUE(doc.WriteCopy(Path("Recovery.gvc")));
  EXPECT_TRUE(doc.CopyCurrent());
  ed.selection = 20;
  MouseDown(ed, doc, shown, EditorButton::Left, 30, 30);
  MouseUp(ed, doc, shown, EditorButton::Left, 30, 30);
  EXPECT_FALSE(doc.CopyCurrent()) << "an edit leaves the copy behind";
  // CopyWritten and CopyCurrent part ways here: a copy still exists, but it no longer matches the
  // bytes.
  EXPECT_TRUE(doc.CopyWritten());
  doc.ForgetCopy();
  EXPECT_FALSE(doc.CopyWritten());
  // The folder does not exist, so the write fails, and a failed write must not count as a copy.
  EXPECT_FALSE(doc.WriteCopy(Path("no/such/folder/Recovery.gvc")));
  EXPECT_FALSE(doc.CopyWritten());
}

}  // namespace
}  // namespace gravlin
