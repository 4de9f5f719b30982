/*
 * Plays the New, Load, Save and Leave commands against real files in a temporary folder. A fake
 * port stands in for the dialogs: it returns prepared answers and file names and records
 * questions, messages and captions. The tests follow unsaved edits through every answer, through
 * failing reads and writes, and through changes made to the file from outside. What they check is
 * mostly agreement: the caves in memory, the bytes on disk, the modified mark, the undo history
 * and the file name must still fit together afterwards.
 */
#include "caves/editor/editor_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "caves/editor/cave_clipboard.h"
#include "caves/editor/editor_entry.h"
#include "caves/editor/editor_mouse.h"
#include "caves/editor/tests/editor_fixture.h"
#include "engine/elements.h"

namespace gravlin {
namespace {

namespace fs = std::filesystem;

struct Files : test::EditorFixture {
  fs::path dir;
  void SetUp() override {
    test::EditorFixture::SetUp();
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() /
          ("gravlin-editor-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Tests with a table call SetUp again for each case, so files of the previous case have to go
    // first.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  // A set on disk whose cave A level 1 has a bomb at (2, 2).
  std::string SavedSet(const std::string& name) {
    auto set = std::make_unique<CaveSet>();
    NewCaveSet(*set);
    (*set)[CellIndex(2, 0, 0, 2)] = Bomb;
    EXPECT_TRUE(WriteCaveSetFile(Path(name), *set));
    return Path(name);
  }
  void Edit() {
    // The edit goes through the mouse, so it sets the modified mark and leaves an undo step as a
    // designer's would. Pixel 70 is the middle of cell 3.
    ed.selection = 20;  // bomb
    MouseDown(ed, doc, shown, EditorButton::Left, 70, 70);  // cell (3, 3)
    MouseUp(ed, doc, shown, EditorButton::Left, 70, 70);
    // A failing ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(doc.Modified());
  }
  std::unique_ptr<CaveSet> Read(const std::string& path) {
    auto set = std::make_unique<CaveSet>();
    // A file that does not load fails the test here, but the set is still returned, so callers
    // need no check of their own.
    EXPECT_EQ(LoadCaveSet(path, *set), LoadResult::Loaded);
    return set;
  }
};

TEST_F(Files, TheQuestionAboutChangesDecidesNewLoadAndLeave) {
  enum Command { New, Load, Leave };
  // The first flag tells whether the command is carried out, the second whether the edited set
  // reaches the file.
  struct Case { Command command; SaveAnswer answer; bool goesOn; bool saved; };
  const Case cases[] = {
      {New, SaveAnswer::Yes, true, true},     {New, SaveAnswer::No, true, false},     {New, SaveAnswer::Cancel, false, false},
      {Load, SaveAnswer::Yes, true, true},    {Load, SaveAnswer::No, true, false},    {Load, SaveAnswer::Cancel, false, false},
      {Leave, SaveAnswer::Yes, true, true},   {Leave, SaveAnswer::No, true, false},   {Leave, SaveAnswer::Cancel, false, false},
  };
  for (const Case& c : cases) {
    SetUp();
    // The name is given without writing a file, so the mere existence of work.gvc later shows that
    // the command saved.
    doc.NameFile(Path("work.gvc"));
    const std::string other = SavedSet("other.gvc");
    Edit();
    // A new port brings the question count back to zero and drops the answers of the previous
    // case.
    port = test::FakePort{};
    port.saveAnswer = c.answer;
    port.openFile = other;
    bool goesOn = false;
    switch (c.command) {
      case New: goesOn = NewCaves(ed, doc, shown, port); break;
      case Load: goesOn = LoadCaves(ed, doc, shown, port) == LoadOutcome::Loaded; break;
      case Leave: goesOn = LeaveEditor(ed, doc, shown, port); break;
    }
    const int cmd = static_cast<int>(c.command);
    EXPECT_EQ(port.saveQuestions, 1) << cmd;
    EXPECT_EQ(goesOn, c.goesOn) << cmd;
    EXPECT_EQ(fs::exists(Path("work.gvc")), c.saved) << cmd;
    if (c.saved) {
      EXPECT_EQ((*Read(Path("work.gvc")))[CellIndex(3, 0, 0, 3)], Bomb) << cmd;
    }
    // A command that went on leaves nothing unsaved, whether the edit was written or dropped. A
    // cancelled one must keep the mark.
    EXPECT_EQ(doc.Modified(), !c.goesOn) << cmd;
    if (!c.goesOn) {
      EXPECT_EQ(Cell(3, 3), Bomb) << cmd << ": the edit stays";
    }
  }
}

// No, then a cancelled (or failing) file dialog: the command changes nothing.
TEST_F(Files, LoadAnsweredNoThenNotCompletedKeepsTheEditsAndTheMark) {
  doc.NameFile(SavedSet("work.gvc"));
  port.saveAnswer = SaveAnswer::No;
  struct Case {
    const char* name;
    // No value plays a dialog closed without a choice.
    std::optional<std::string> chosen;
    LoadOutcome outcome;
  };
  const Case cases[] = {{"cancelled", std::nullopt, LoadOutcome::NotChosen},
                        {"too short", Path("short.gvc"), LoadOutcome::Rejected}};
  std::ofstream(Path("short.gvc"), std::ios::binary) << std::string(100, '\0');
  for (const Case& c : cases) {
    Edit();
    port.openFile = c.chosen;
    EXPECT_EQ(LoadCaves(ed, doc, shown, port), c.outcome) << c.name;
    EXPECT_EQ(Cell(3, 3), Bomb) << c.name;
    EXPECT_TRUE(doc.Modified()) << c.name;
    EXPECT_TRUE(doc.CanUndo()) << c.name;
    // The count is compared with its value before the call, since it keeps growing over both
    // cases.
    const int asked = port.saveQuestions;
    // Cancel lets LeaveEditor ask without leaving, so the same edited document can serve the next
    // case. The answer is set back to No at the end of the loop.
    port.saveAnswer = SaveAnswer::Cancel;
    EXPECT_FALSE(LeaveEditor(ed, doc, shown, port)) << c.name;
    EXPECT_EQ(port.saveQuestions, asked + 1) << c.name << ": Exit Editor still asks";
    port.saveAnswer = SaveAnswer::No;
  }
}

TEST_F(Files, NoQuestionWithoutChanges) {
  const std::string other = SavedSet("other.gvc");
  port.openFile = other;
  EXPECT_TRUE(NewCaves(ed, doc, shown, port));
  EXPECT_EQ(LoadCaves(ed, doc, shown, port), LoadOutcome::Loaded);
  EXPECT_TRUE(LeaveEditor(ed, doc, shown, port));
  // One count covers the three commands, as each of them leaves a document without changes for the
  // next.
  EXPECT_EQ(port.saveQuestions, 0);
}

TEST_F(Files, SaveWithoutAFileIsSaveAsAndCancellingKeepsTheMark) {
  Edit();
  ed.selection = 3;
  // No file name is prepared yet, so the save dialog counts as cancelled.
  EXPECT_FALSE(SaveCaves(ed, doc, shown, port));
  EXPECT_EQ(port.saveDialogs, 1);
  EXPECT_TRUE(doc.Modified());
  // The selection is dropped even though nothing was saved.
  EXPECT_EQ(ed.selection, -1);
  EXPECT_TRUE(!doc.HasFile());

  port.saveFile = Path("mine.gvc");
  // The text is put into the field without being stored, so a 33 in the file proves that saving
  // stores the fields before it writes.
  ed.fields[FieldDiamonds] = "33";
  EXPECT_TRUE(SaveCaves(ed, doc, shown, port));
  EXPECT_FALSE(doc.Modified());
  EXPECT_EQ(doc.FileName(), Path("mine.gvc"));
  EXPECT_EQ(doc.Title(), "mine");
  EXPECT_EQ(port.captions.back(), "Gravlin - mine.gvc");
  EXPECT_EQ((*Read(doc.FileName()))[CellIndex(PDiamonds, 0, 0, 22)], 33) << "the fields are stored first";

  // With a file, Save writes there without a dialog.
  Edit();
  EXPECT_TRUE(SaveCaves(ed, doc, shown, port));
  // Still the two dialogs from before, the cancelled one and the one that gave the name.
  EXPECT_EQ(port.saveDialogs, 2);
  EXPECT_FALSE(doc.Modified());
}

TEST_F(Files, AFailedSaveIsReportedAndKeepsTheSetModified) {
  const std::string good = SavedSet("good.gvc");
  // Kept to prove at the end that none of the failed saves touched the file.
  const CaveSet onDisk = *Read(good);
  Edit();
  // Save as into a folder that does not exist: the old name stays.
  doc.NameFile(good);
  port.saveFile = Path("missing/bad.gvc");
  EXPECT_FALSE(SaveCavesAs(ed, doc, shown, port));
  ASSERT_EQ(port.messages.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the message.
  EXPECT_EQ(port.messages[0].rfind("SaveFailed ", 0), 0u) << port.messages[0];
  EXPECT_NE(port.messages[0].find(Path("missing/bad.gvc")), std::string::npos) << port.messages[0];
  EXPECT_TRUE(doc.Modified());
  // The chosen name must be taken over after a successful write only; otherwise the next Save
  // would aim at a file that does not exist.
  EXPECT_EQ(doc.FileName(), good);
  EXPECT_EQ(doc.Title(), "good");

  // Save onto a file whose folder has gone.
  doc.NameFile(Path("gone/x.gvc"));
  EXPECT_FALSE(SaveCaves(ed, doc, shown, port));
  EXPECT_EQ(port.messages.size(), 2u);
  EXPECT_TRUE(doc.Modified());

  // Yes to the question with a failing save does not leave the editor.
  port.saveAnswer = SaveAnswer::Yes;
  // Leaving here would lose the edits, although the designer asked for them to be saved.
  EXPECT_FALSE(LeaveEditor(ed, doc, shown, port));
  EXPECT_TRUE(ed.testMode);
  EXPECT_TRUE(doc.Modified());
  EXPECT_TRUE(*Read(good) == onDisk) << "the old file is untouched";
}

TEST_F(Files, ASetSavedByTheEditorReloadsByteIdentical) {
  Edit();
  // The second edit goes to an intermission at another level, so the round trip covers more than
  // the first slot.
  Show(17, 3);
  ed.selection = 5;
  MouseDown(ed, doc, shown, EditorButton::Left, 30, 30);
  Arrange([&](CaveSet& s) { DemoSlot{&s, 9}.Flag() = 255; });
  ed.fields[FieldAmoebaTime] = "77";
  port.saveFile = Path("round.gvc");
  ASSERT_TRUE(SaveCavesAs(ed, doc, shown, port));
  EXPECT_EQ(fs::file_size(Path("round.gvc")), CaveSetSize);
  // Copied after saving, because saving writes the typed 77 into the set first.
  const CaveSet saved = doc.Set();
  port.openFile = Path("round.gvc");
  // New empties the set in between, so a Load that does nothing could not pass the comparison.
  NewCaves(ed, doc, shown, port);
  ASSERT_EQ(LoadCaves(ed, doc, shown, port), LoadOutcome::Loaded);
  EXPECT_TRUE(doc.Set() == saved);
  EXPECT_EQ(Param(doc.Set(), 17, 3, PAmoebaTime), 77);
}

TEST_F(Files, LoadReplacesTheSetAndStartsAtCaveAOnlyForAFileThatPasses) {
  Show(5, 2);
  Cell(4, 4) = Bomb;
  ed.selection = 7;
  doc.Change([](CaveSet& set) { ++set[CellIndex(30, 0, 0, 10)]; });  // something to undo
  port.saveAnswer = SaveAnswer::No;
  // Fills the clipboard, which has to outlast the successful Load at the end.
  CopyCave(ed, doc, shown, port);
  {
    // The braces close the stream and so flush it before the file is loaded. The number of bytes
    // must appear in the message.
    std::ofstream(Path("short.gvc"), std::ios::binary) << std::string(95999, '\0');
  }
  port.openFile = Path("short.gvc");
  EXPECT_EQ(LoadCaves(ed, doc, shown, port), LoadOutcome::Rejected);
  ASSERT_FALSE(port.messages.empty());
  EXPECT_EQ(port.messages.back().rfind("LoadFailed ", 0), 0u) << port.messages.back();
  EXPECT_NE(port.messages.back().find("95999 bytes"), std::string::npos) << port.messages.back();
  // A rejected file must leave the caves, the shown slot and the history as they were.
  EXPECT_EQ(Cell(4, 4), Bomb);
  EXPECT_EQ(ed.selection, -1) << "the selection is cleared all the same";
  EXPECT_EQ(cave, 5);
  EXPECT_TRUE(doc.CanUndo());

  port.openFile.reset();
  ed.selection = 7;
  EXPECT_EQ(LoadCaves(ed, doc, shown, port), LoadOutcome::NotChosen);
  EXPECT_EQ(ed.selection, -1);

  port.openFile = SavedSet("set.gvc");
  // Marked as absent to show that a successful Load makes the set present again.
  doc.SetPresent(false);
  EXPECT_EQ(LoadCaves(ed, doc, shown, port), LoadOutcome::Loaded);
  // The view was at cave 5, level 2, and goes back to the first slot together with the new set.
  EXPECT_EQ(cave, 0);
  EXPECT_EQ(level, 0);
  EXPECT_TRUE(doc.Present());
  EXPECT_EQ(doc.FileName(), Path("set.gvc"));
  EXPECT_EQ(doc.Title(), "set");
  EXPECT_EQ(port.captions.back(), "Gravlin - set.gvc");
  EXPECT_EQ(Cell(2, 2), Bomb);
  EXPECT_FALSE(doc.CanUndo()) << "Load clears the history";
  EXPECT_TRUE(ed.clipboard.full) << "the clipboard survives Load";
  EXPECT_EQ(ed.fields[FieldCaveTime], "120");
}

TEST_F(Files, NewGivesAFreshSetWithoutAFile) {
  doc.NameFile(Path("old.gvc"));
  Show(9, 4);
  Cell(1, 1) = Bomb;
  doc.Change([](CaveSet& set) { ++set[CellIndex(30, 0, 0, 10)]; });  // something to undo
  port.saveAnswer = SaveAnswer::No;
  CopyCave(ed, doc, shown, port);
  EXPECT_TRUE(NewCaves(ed, doc, shown, port));
  EXPECT_TRUE(!doc.HasFile());
  EXPECT_TRUE(doc.Title().empty());
  EXPECT_EQ(port.captions.back(), "Gravlin");
  EXPECT_EQ(cave, 0);
  EXPECT_EQ(level, 0);
  // Read from the set by its coordinates, because the view has moved to cave A and Cell would look
  // there.
  EXPECT_EQ(doc.Set()[CellIndex(1, 9, 4, 1)], Dirt);
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_TRUE(ed.clipboard.full);
}

TEST_F(Files, LeavingWithNoDropsTheChangesOrTheSetWithoutAFile) {
  const std::string file = SavedSet("kept.gvc");
  doc.NameFile(file);
  // Overwrites the bomb that the file holds, so a bomb after leaving can only come from the file.
  // The direct write sets no mark, which is why it is set by hand.
  Cell(2, 2) = Space;
  doc.MarkModified();
  port.saveAnswer = SaveAnswer::No;
  EXPECT_TRUE(LeaveEditor(ed, doc, shown, port));
  EXPECT_EQ(Cell(2, 2), Bomb) << "reloaded from the file";
  EXPECT_TRUE(doc.Present());
  EXPECT_FALSE(ed.testMode);
  EXPECT_EQ(port.captions.back(), "Gravlin");

  // A file that has gone since: the editor is left, and the set is no
  // longer that file's, so the dropped edits can never be written into it.
  doc.NameFile(Path("vanished.gvc"));
  Cell(2, 2) = Space;
  doc.MarkModified();
  EXPECT_TRUE(LeaveEditor(ed, doc, shown, port));
  EXPECT_TRUE(!doc.HasFile());
  EXPECT_FALSE(doc.Present());
  EXPECT_FALSE(doc.Modified());

  // The set has no file since the step before. Made present and modified again, it shows the third
  // case: with nothing to reload from, leaving gives the set up.
  doc.SetPresent(true);
  doc.MarkModified();
  EXPECT_TRUE(LeaveEditor(ed, doc, shown, port));
  EXPECT_FALSE(doc.Present()) << "a set without a file is not kept";
}

TEST_F(Files, TitlesDropTheLastFourCharacters) {
  struct Case { const char* path; const char* title; };
  // The folder is cut off first, so the dot in b.c does no harm. The ending is not compared: .GVC
  // goes like .gvc, and a name of just four characters leaves an empty title.
  const Case cases[] = {{"/a/b/caves.gvc", "caves"}, {"x.gvc", "x"}, {"/a/.gvc", ""}, {"/a/b.c/set.GVC", "set"}};
  for (const Case& c : cases) EXPECT_EQ(CaveSetTitleOf(c.path), c.title) << c.path;
}

// The set's file changed on disk while the editor has it: unsaved changes
// make the designer choose, the file's caves are taken otherwise; Save
// settles it first, so that nothing is written over unasked.
TEST_F(Files, AFileChangedOnDiskIsSettledWithTheDesigner) {
  struct Case {
    const char* what;
    bool edited;
    std::optional<bool> keepMine;  // the answer; none when nothing is asked
    bool viaSave;
    uint8_t shownAfter;  // cell (3, 3) of cave A level 1 in the editor afterwards
    uint8_t fileAfter;   // the same cell in the file afterwards
  };
  const Case cases[] = {
      {"edited, kept", true, true, false, Bomb, Wall},
      {"edited, the file's taken", true, false, false, Wall, Wall},
      {"unedited: the file's, unasked", false, std::nullopt, false, Wall, Wall},
      {"edited, kept at Save: written over", true, true, true, Bomb, Bomb},
      {"edited, the file's taken at Save: nothing written", true, false, true, Wall, Wall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // The set is opened before the file is rewritten below, so that write counts as a change from
    // outside.
    ASSERT_EQ(OpenCaveSet(doc, SavedSet("open.gvc")), OpenOutcome::Opened);
    if (c.edited) Edit();
    auto other = std::make_unique<CaveSet>();
    NewCaveSet(*other);
    (*other)[CellIndex(3, 0, 0, 3)] = Wall;
    ASSERT_TRUE(WriteCaveSetFile(Path("open.gvc"), *other));
    // The fallback is for the case in which nothing may be asked; the question count makes sure
    // the answer was not needed.
    port.keepMine = c.keepMine.value_or(true);
    port.keepQuestions = 0;
    if (c.viaSave) {
      // Save reports success even when the file's caves are taken and nothing is written, since
      // editor and file then agree.
      EXPECT_TRUE(SaveCaves(ed, doc, shown, port));
    } else {
      SettleFileChange(ed, doc, shown, port);
    }
    EXPECT_EQ(port.keepQuestions, c.keepMine ? 1 : 0);
    EXPECT_EQ(doc.Set()[CellIndex(3, 0, 0, 3)], c.shownAfter);
    EXPECT_EQ((*Read(Path("open.gvc")))[CellIndex(3, 0, 0, 3)], c.fileAfter);
    // Unsaved work remains in one case only: the designer's bomb was kept and not written. Kept at
    // Save, it is in the file too, and the mark is gone.
    EXPECT_EQ(doc.Modified(), c.shownAfter == Bomb && !c.viaSave);
    // Settled once: the same file asks nothing again.
    SettleFileChange(ed, doc, shown, port);
    EXPECT_EQ(port.keepQuestions, c.keepMine ? 1 : 0);
  }
}

// Taking the file's caves over unsaved ones is one undo step: Undo brings
// the designer's caves back, unsaved, and Redo the file's, saved.
TEST_F(Files, TheFilesCavesTakenOverUnsavedOnesAreOneUndoStep) {
  ASSERT_EQ(OpenCaveSet(doc, SavedSet("open.gvc")), OpenOutcome::Opened);
  Edit();
  auto other = std::make_unique<CaveSet>();
  NewCaveSet(*other);
  (*other)[CellIndex(3, 0, 0, 3)] = Wall;
  ASSERT_TRUE(WriteCaveSetFile(Path("open.gvc"), *other));
  port.keepMine = false;
  // True means that the editor's caves were replaced.
  EXPECT_TRUE(SettleFileChange(ed, doc, shown, port));
  EXPECT_EQ(doc.Set()[CellIndex(3, 0, 0, 3)], Wall);
  EXPECT_FALSE(doc.Modified());
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(doc.Set()[CellIndex(3, 0, 0, 3)], Bomb);
  // The mark has to follow the history: the caves brought back differ from the file, and the ones
  // Redo brings back match it.
  EXPECT_TRUE(doc.Modified());
  ASSERT_TRUE(doc.Redo());
  EXPECT_EQ(doc.Set()[CellIndex(3, 0, 0, 3)], Wall);
  EXPECT_FALSE(doc.Modified());
  // The file is known as it is: nothing more is asked.
  EXPECT_FALSE(SettleFileChange(ed, doc, shown, port));
  EXPECT_EQ(port.keepQuestions, 1);
}

// A file that is gone or no longer a set is no choice: nothing is asked
// and the editor's caves stay.
TEST_F(Files, AFileNoLongerASetIsNoChoice) {
  ASSERT_EQ(OpenCaveSet(doc, SavedSet("open.gvc")), OpenOutcome::Opened);
  Edit();
  // The 50000 bytes are too few for a set, so there are no caves to offer as a choice. The edit
  // must stay, and stay marked as unsaved.
  std::ofstream(Path("open.gvc"), std::ios::binary | std::ios::trunc) << std::string(50000, '\0');
  EXPECT_FALSE(SettleFileChange(ed, doc, shown, port));
  EXPECT_EQ(port.keepQuestions, 0);
  EXPECT_EQ(doc.Set()[CellIndex(3, 0, 0, 3)], Bomb);
  EXPECT_TRUE(doc.Modified());
}

}  // namespace
}  // namespace gravlin
