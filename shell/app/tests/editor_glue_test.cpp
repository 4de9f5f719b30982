// The editor in the running program, headless: entering and leaving with
// the question answered, a test play that returns to the editor, the E key,
// the mouse, the close, and what a save writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <iterator>
#include <memory>

#include "caves/editor/editor_fields.h"
#include "caves/editor/tests/arranged_byte.h"
#include "packs/pack_error.h"
#include "shell/app/editor_glue.h"
#include "shell/app/menu_table.h"
#include "shell/app/mouse.h"
#include "shell/app/recovery.h"
#include "shell/app/tests/app_fixture.h"

namespace gravlin::test {
namespace {

// Answers the editor's questions as scripted.
struct ScriptedPort : EditorPort {
  SaveAnswer answer = SaveAnswer::Cancel;
  std::optional<std::string> saveFile;
  int questions = 0;
  std::string caption;
  SaveAnswer AskSaveChanges() override {
    ++questions;
    return answer;
  }
  std::optional<std::string> ChooseSaveFile(const std::string&) override { return saveFile; }
  int opens = 0;
  std::optional<std::string> ChooseOpenFile(const std::string&) override {
    ++opens;
    return std::nullopt;
  }
  void CaptionChanged(const std::string& c) override { caption = c; }
};

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct EditorGlue : ::testing::Test {
  AppFixture f;
  ScriptedPort port;
  std::string setPath;
  void SetUp() override {
    setPath = f.dir.WriteCaveSet("Test.gvc", PlayableSet());
    f.Start({setPath});
    f.s.editorPort = &port;
  }
  Game& g() { return f.s.game; }
  test::ArrangedByte Cell(int x, int y) { return {f.s.document, CellIndex(x, g().currentCave, g().currentLevel, y)}; }
  // The set as `playable` has it, with every cell of the shown cave that
  // holds one of `removed` turned to dirt.
  void ShowWithout(const CaveSet& playable, const std::vector<uint8_t>& removed) {
    f.s.document.Replace([&](CaveSet& set) { set = playable; });
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 40; ++x)
        for (const uint8_t code : removed)
          if (Cell(x, y) == code) Cell(x, y) = Dirt;
  }
  // Selects a palette slot and paints the cell with the left button.
  void Paint(int slot, int x, int y) {
    MouseDown(f.s, LeftButton, 26 * slot + 10, 450);
    MouseDown(f.s, LeftButton, 20 * x + 5, 20 * y + 5);
    MouseUp(f.s, LeftButton, 20 * x + 5, 20 * y + 5);
  }
};

TEST_F(EditorGlue, EOpensTheEditorOnlyFromTheTitleScreen) {
  f.s.mode = ShellMode::Playing;
  f.Key('E');
  EXPECT_EQ(f.s.mode, ShellMode::Playing);
  f.s.mode = ShellMode::Title;
  f.s.fullScreen = true;
  f.Key('E');
  EXPECT_EQ(f.s.mode, ShellMode::Title);
  f.s.fullScreen = false;
  f.Key('E');
  EXPECT_EQ(f.s.mode, ShellMode::Editor);
  EXPECT_TRUE(f.s.editor.testMode);
  EXPECT_EQ(f.s.graphics.images.size(), 5);  // the 40 x 40 pack
  EXPECT_EQ(port.caption, "Gravlin - Test.gvc");
}

TEST_F(EditorGlue, LeavingAsksAboutChangesAndCancelStays) {
  struct Case {
    SaveAnswer answer;
    ShellMode after;
    uint8_t cellInFile, cellInSet;
  } const cases[] = {
      {SaveAnswer::Yes, ShellMode::Title, Wall, Wall},
      {SaveAnswer::No, ShellMode::Title, Dirt, Dirt},  // the file is read back
      {SaveAnswer::Cancel, ShellMode::Editor, Dirt, Wall},
  };
  for (const Case& c : cases) {
    f.dir.WriteCaveSet("Test.gvc", PlayableSet());
    ASSERT_TRUE(LoadGameFile(f.s, setPath));
    OpenEditor(f.s);
    ASSERT_EQ(Cell(10, 10), Dirt);
    Paint(9, 10, 10);
    ASSERT_EQ(Cell(10, 10), Wall);
    port.answer = c.answer;
    port.questions = 0;
    ExitCommand(f.s);
    EXPECT_EQ(port.questions, 1);
    EXPECT_EQ(f.s.mode, c.after);
    EXPECT_EQ(f.s.editor.testMode, c.after == ShellMode::Editor);
    std::vector<uint8_t> bytes = FileBytes(setPath);
    ASSERT_EQ(bytes.size(), g().Set().size());
    EXPECT_EQ(bytes[CellIndex(10, 0, 0, 10)], c.cellInFile);
    EXPECT_EQ(g().Set()[CellIndex(10, 0, 0, 10)], c.cellInSet);
    if (c.after == ShellMode::Title) {
      EXPECT_EQ(f.s.graphics.images.size(), 4);  // the zoom's pack again
      EXPECT_EQ(f.window.Count("close"), 0);
    } else {
      // Still open: leave without saving for the next case.
      port.answer = SaveAnswer::No;
      ExitCommand(f.s);
      ASSERT_EQ(f.s.mode, ShellMode::Title);
    }
  }
}

TEST_F(EditorGlue, ATestPlayEndsBackInTheEditorWithTheBigPack) {
  OpenEditor(f.s);
  f.s.editor.fields[FieldCaveTime] = "77";  // typed, not yet stored
  f.Key('T');
  ASSERT_EQ(f.s.mode, ShellMode::Playing);
  EXPECT_EQ(g().lives, 1);
  EXPECT_EQ(g().score, 0);
  EXPECT_EQ(Param(g().Set(), 0, 0, 0, 22), 77);  // the fields were stored first
  EXPECT_EQ(f.s.graphics.images.size(), 4);        // played with the zoom's pack
  f.Frames(300);                                    // past the opening
  f.Key(vk::Escape);
  EXPECT_EQ(f.s.mode, ShellMode::Editor);
  EXPECT_TRUE(f.s.editor.testMode);
  EXPECT_EQ(f.s.graphics.images.size(), 5);
  // A test play never writes the file.
  EXPECT_EQ(FileBytes(setPath)[CellIndex(0, 0, 0, 22)], PlayableSet()[CellIndex(0, 0, 0, 22)]);
}

TEST_F(EditorGlue, TheNoteBeforeATestPlayNamesWhatIsMissing) {
  struct Case {
    std::vector<uint8_t> removed;  // every cell holding one of these becomes dirt
    std::string note;
  } const cases[] = {
      {{InBox}, "NoInBox"},
      {{ExitClosed}, "NoExit"},
      {{InBox, ExitClosed}, "NoInBoxNoExit"},
  };
  OpenEditor(f.s);
  const auto playable = std::make_unique<CaveSet>(g().Set());
  for (const Case& c : cases) {
    ShowWithout(*playable, c.removed);
    f.window.testAnyway = false;
    f.window.lastNote.clear();
    TestCaveClick(f.s);
    EXPECT_EQ(f.window.lastNote, c.note);
    EXPECT_FALSE(f.s.language.Text("Editor", c.note).empty()) << c.note << " has a text";
  }
}

TEST_F(EditorGlue, ACaveWithoutInBoxOrExitIsTestedOnlyAfterTheNote) {
  struct Case {
    const char* what;
    uint8_t removed;  // every cell holding this becomes dirt
    bool testAnyway;
    bool note, plays;
  } const cases[] = {
      {"playable", Space, false, false, true},
      {"no InBox, cancelled", InBox, false, true, false},
      {"no InBox, tested anyway", InBox, true, true, true},
      {"no exit, cancelled", ExitClosed, false, true, false},
  };
  OpenEditor(f.s);
  const auto playable = std::make_unique<CaveSet>(g().Set());
  for (const Case& c : cases) {
    ShowWithout(*playable, c.removed == Space ? std::vector<uint8_t>{} : std::vector<uint8_t>{c.removed});
    f.window.testAnyway = c.testAnyway;
    for (const bool byKey : {false, true}) {
      f.window.log.clear();
      if (byKey) f.Key('T');
      else TestCaveClick(f.s);
      EXPECT_EQ(f.window.Count("test note"), c.note ? 1 : 0) << c.what;
      EXPECT_EQ(f.s.mode, c.plays ? ShellMode::Playing : ShellMode::Editor) << c.what;
      if (f.s.mode == ShellMode::Playing) {
        f.Frames(300);
        f.Key(vk::Escape);
        ASSERT_EQ(f.s.mode, ShellMode::Editor) << c.what;
      }
    }
  }
}

TEST_F(EditorGlue, TestCaveStartsEvenWithTheIntroMarkedAndARecordedDemoMarksTheSet) {
  f.s.screen.introRunning = true;
  OpenEditor(f.s);
  TestCaveClick(f.s);
  EXPECT_EQ(f.s.mode, ShellMode::Playing);
  EXPECT_EQ(g().lives, 1);
  f.Frames(300);
  f.Key(vk::Escape);
  ASSERT_EQ(f.s.mode, ShellMode::Editor);

  ASSERT_FALSE(f.s.document.Modified());
  const std::vector<uint8_t> before = FileBytes(setPath);
  f.Key('D', true);  // Shift+D: record a demo of the shown cave
  EXPECT_TRUE(g().demo.recording);
  EXPECT_TRUE(f.s.document.Modified());
  EXPECT_EQ(f.s.mode, ShellMode::Playing);
  ASSERT_TRUE(f.RunUntil([&] { return f.s.mode == ShellMode::Editor; }));
  EXPECT_FALSE(g().demo.recording);
  EXPECT_EQ(f.s.graphics.images.size(), 5);
  EXPECT_TRUE(DemoStored(g().Set(), 0));
  // The demo waits for the next Save: the file is as it was.
  EXPECT_EQ(FileBytes(setPath), before);
}

// Paint, record a demo (the test play runs out of time), one Undo: the
// demo goes, the paint stays; Redo brings the demo back.
TEST_F(EditorGlue, ADemoRecordedAfterAnEditIsAnUndoStepOfItsOwn) {
  OpenEditor(f.s);
  Paint(9, 10, 10);
  const size_t painted = CellIndex(10, 0, 0, 10);
  ASSERT_EQ(g().Set()[painted], Wall);
  f.Key('D', true);
  ASSERT_TRUE(g().demo.recording);
  ASSERT_TRUE(f.RunUntil([&] { return f.s.mode == ShellMode::Editor; }));
  ASSERT_TRUE(DemoStored(g().Set(), 0));
  RunEditorCommand(f.s, EditorCommand::Undo);
  EXPECT_FALSE(DemoStored(g().Set(), 0));
  EXPECT_EQ(g().Set()[painted], Wall);
  EXPECT_TRUE(f.s.document.Modified());
  RunEditorCommand(f.s, EditorCommand::Redo);
  EXPECT_TRUE(DemoStored(g().Set(), 0));
  EXPECT_EQ(g().Set()[painted], Wall);
}

// Exit Editor during a test play ends the test and leaves the editor as
// from the editor screen: with the question, and Cancel stays in the editor.
TEST_F(EditorGlue, ExitEditorDuringATestPlayEndsItAndAsks) {
  OpenEditor(f.s);
  Paint(9, 10, 10);
  TestCaveClick(f.s);
  ASSERT_EQ(f.s.mode, ShellMode::Playing);
  port.answer = SaveAnswer::Cancel;
  ExitCommand(f.s);
  EXPECT_EQ(port.questions, 1);
  EXPECT_EQ(f.s.mode, ShellMode::Editor);
  EXPECT_TRUE(f.s.editor.testMode);
  EXPECT_EQ(Cell(10, 10), Wall);

  TestCaveClick(f.s);
  ASSERT_EQ(f.s.mode, ShellMode::Playing);
  f.Key('L');  // loading another set is not reachable from a test play
  for (const MenuRow& row : MenuTable())
    if (row.command && (row.id == MenuId::LoadGame || row.id == MenuId::LoadCaves)) row.command(f.s);
  EXPECT_EQ(f.window.Count("open dialog") + port.opens, 0);
  EXPECT_EQ(f.s.mode, ShellMode::Playing);
  port.answer = SaveAnswer::No;
  ExitCommand(f.s);
  EXPECT_EQ(port.questions, 2);
  EXPECT_EQ(f.s.mode, ShellMode::Title);
  EXPECT_FALSE(f.s.editor.testMode);
  EXPECT_EQ(f.window.Count("close"), 0);
  EXPECT_FALSE(f.s.document.Modified());
}

// Unsaved editor work keeps a recovery copy, written at most every few
// seconds; a save, leaving the editor or a normal end from the editor
// removes it, and the next start can take it back as an unsaved set.
TEST_F(EditorGlue, UnsavedWorkKeepsARecoveryCopyUntilItIsSafe) {
  const std::string copy = RecoveryFile(f.s);
  OpenEditor(f.s);
  KeepRecovery(f.s, 1000);
  EXPECT_FALSE(RecoveryWaiting(f.s)) << "nothing unsaved";
  Paint(9, 10, 10);
  KeepRecovery(f.s, 2000);
  ASSERT_TRUE(RecoveryWaiting(f.s));
  EXPECT_EQ(FileBytes(copy)[CellIndex(10, 0, 0, 10)], Wall);
  Paint(9, 11, 10);
  KeepRecovery(f.s, 2000 + RecoveryIntervalMs - 1);
  EXPECT_EQ(FileBytes(copy)[CellIndex(11, 0, 0, 10)], Dirt) << "not yet rewritten";
  KeepRecovery(f.s, 2000 + RecoveryIntervalMs);
  EXPECT_EQ(FileBytes(copy)[CellIndex(11, 0, 0, 10)], Wall);

  // The next start after an abnormal end (the kill takes the run's lock
  // with it): the copy is an unsaved set.
  f.s.recoveryLock = CopyLock{};
  AppFixture next;
  next.s.folders = f.s.folders;
  ASSERT_TRUE(RecoveryWaiting(next.s));
  ASSERT_TRUE(RestoreRecovery(next.s));
  EXPECT_EQ(next.s.game.Set()[CellIndex(11, 0, 0, 10)], Wall);
  EXPECT_TRUE(next.s.document.Modified());
  EXPECT_TRUE(next.s.document.HasFile() == false);
  ASSERT_TRUE(TheEnd(next.s));
  EXPECT_TRUE(RecoveryWaiting(next.s)) << "restored work that never reached the editor stays";

  RunEditorCommand(f.s, EditorCommand::Save);
  EXPECT_FALSE(RecoveryWaiting(f.s)) << "a save removes it";
  Paint(9, 12, 10);
  KeepRecovery(f.s, 100000, true);
  ASSERT_TRUE(RecoveryWaiting(f.s));
  port.answer = SaveAnswer::No;
  ASSERT_TRUE(TheEnd(f.s));
  EXPECT_FALSE(RecoveryWaiting(f.s)) << "a normal end removes it";
}

// A second instance started while the first edits neither offers nor
// removes the first one's live copy; once the first is gone, it offers it.
TEST_F(EditorGlue, AnotherInstancesLiveCopyIsNeitherOfferedNorRemoved) {
  OpenEditor(f.s);
  Paint(9, 10, 10);
  KeepRecovery(f.s, 1000, true);
  const std::string copy = RecoveryFile(f.s);
  ASSERT_TRUE(std::filesystem::exists(copy));

  AppFixture second;
  second.s.folders = f.s.folders;
  EXPECT_FALSE(RecoveryWaiting(second.s));
  EXPECT_FALSE(OfferLeftOver(second.s));
  DropRecovery(second.s);
  ASSERT_TRUE(TheEnd(second.s));
  EXPECT_TRUE(std::filesystem::exists(copy)) << "the first instance's work is still recoverable";

  f.s.recoveryLock = CopyLock{};  // the first instance is killed
  AppFixture third;
  third.s.folders = f.s.folders;
  ASSERT_TRUE(OfferLeftOver(third.s));
  EXPECT_EQ(RecoveryFile(third.s), copy);
  AppFixture fourth;
  fourth.s.folders = f.s.folders;
  EXPECT_FALSE(OfferLeftOver(fourth.s)) << "offered by one start only";
  ASSERT_TRUE(RestoreRecovery(third.s));
  EXPECT_EQ(third.s.game.Set()[CellIndex(10, 0, 0, 10)], Wall);
}

// A copy that cannot be written is tried again only after the interval,
// not at every clock tick in between.
TEST_F(EditorGlue, AFailedRecoveryWriteWaitsForTheNextInterval) {
  const std::string userFolder = f.s.folders.user;
  f.s.folders.user = setPath + "/below-a-file";  // no folder can be made there
  OpenEditor(f.s);
  Paint(9, 10, 10);
  KeepRecovery(f.s, 1000);
  f.s.folders.user = userFolder;
  KeepRecovery(f.s, 1000 + RecoveryIntervalMs - 1);
  EXPECT_FALSE(RecoveryWaiting(f.s)) << "tried again before the interval";
  KeepRecovery(f.s, 1000 + RecoveryIntervalMs);
  EXPECT_TRUE(RecoveryWaiting(f.s));
}

// An editor left idle with unsaved changes does not write the same copy
// at every interval; a new change is written at the next one.
TEST_F(EditorGlue, AnUnchangedSetIsNotWrittenAgain) {
  const std::string copy = RecoveryFile(f.s);
  OpenEditor(f.s);
  Paint(9, 10, 10);
  KeepRecovery(f.s, 1000);
  ASSERT_TRUE(RecoveryWaiting(f.s));
  test::WriteBytes(copy, {1, 2, 3});  // marks the copy on disk
  KeepRecovery(f.s, 1000 + 2 * RecoveryIntervalMs);
  Deactivation(f.s);
  EXPECT_EQ(FileBytes(copy).size(), 3u) << "written again without a change";
  Paint(9, 11, 10);
  KeepRecovery(f.s, 1000 + 3 * RecoveryIntervalMs);
  ASSERT_EQ(FileBytes(copy).size(), CaveSetSize);
  EXPECT_EQ(FileBytes(copy)[CellIndex(11, 0, 0, 10)], Wall);
}

// The clock that writes the copy stops while the window is inactive, so
// leaving the window writes what changed since the last copy.
TEST_F(EditorGlue, LeavingTheWindowWritesTheRecoveryCopy) {
  OpenEditor(f.s);
  Paint(9, 10, 10);
  KeepRecovery(f.s, RecoveryClockMs());
  Paint(9, 11, 10);
  Deactivation(f.s);
  EXPECT_EQ(FileBytes(RecoveryFile(f.s))[CellIndex(11, 0, 0, 10)], Wall);
}

TEST_F(EditorGlue, TheMouseActsOnlyInTheEditor) {
  Paint(9, 10, 10);
  EXPECT_EQ(Cell(10, 10), Dirt);
  MouseDown(f.s, MiddleButton, 65, 45);
  EXPECT_EQ(f.window.Count("state popup") + f.window.Count("flies popup"), 0);

  OpenEditor(f.s);
  Paint(9, 10, 10);
  EXPECT_EQ(Cell(10, 10), Wall);
  EXPECT_TRUE(f.s.document.Modified());
  MouseDown(f.s, MiddleButton, 65, 45);  // the diamond at (3, 2)
  EXPECT_EQ(f.window.Count("state popup"), 1);
  EditorPopupChosen(f.s, PopupItem::Falling);
  EXPECT_EQ(Cell(3, 2), DiamondFalling);
  MouseMove(f.s, 0, 65, 45);
  EXPECT_NE(f.window.hover.find("3, 2"), std::string::npos);
  RunEditorCommand(f.s, EditorCommand::Undo);
  EXPECT_EQ(Cell(3, 2), DiamondStationary);
}

TEST_F(EditorGlue, AtTheEditorsZoomTheMouseReachesTheCellUnderIt) {
  OpenEditor(f.s);
  const Zoom play = f.s.screen.zoom;
  MenuRowOf(MenuId::Zoom).command(f.s);
  ASSERT_EQ(EditorZoom(f.s.editor), 2);
  EXPECT_EQ(f.s.screen.zoom, play) << "the play screens keep their zoom";
  EXPECT_TRUE(ItemState(f.s, MenuId::Zoom).checked);
  struct Case {
    int x, y;            // surface pixel at zoom 2
    const char* hover;   // its start, or empty off the cave
  } const cases[] = {
      {0, 0, "0, 0 "},     {39, 39, "0, 0 "},   {40, 39, "1, 0 "},   {41, 80, "1, 2 "},
      {1599, 879, "39, 21 "}, {-1, 5, ""}, {5, -1, ""}, {1600, 5, ""}, {5, 880, ""},
  };
  for (const Case& c : cases) {
    MouseMove(f.s, 0, c.x, c.y);
    EXPECT_EQ(f.window.hover.substr(0, std::string(c.hover).size()), c.hover) << c.x << "," << c.y;
    if (!*c.hover) {
      EXPECT_TRUE(f.window.hover.empty()) << c.x << "," << c.y;
    }
  }
  // A click paints the cell it lands on.
  MouseDown(f.s, LeftButton, 2 * (26 * 9 + 10), 2 * 450);  // the wall
  MouseDown(f.s, LeftButton, 40 * 12 + 39, 40 * 7);
  MouseUp(f.s, LeftButton, 40 * 12 + 39, 40 * 7);
  EXPECT_EQ(Cell(12, 7), Wall);
  EXPECT_NE(Cell(13, 7), Wall);
  // Zoom again: 20-pixel cells; outside the editor Zoom is the play screens' again.
  MenuRowOf(MenuId::Zoom).command(f.s);
  EXPECT_EQ(EditorZoom(f.s.editor), 1);
  port.answer = SaveAnswer::No;
  LeaveEditor(f.s);
  ASSERT_EQ(f.s.mode, ShellMode::Title);
  MenuRowOf(MenuId::Zoom).command(f.s);
  EXPECT_NE(f.s.screen.zoom, play);
  EXPECT_EQ(EditorZoom(f.s.editor), 1);
}

TEST_F(EditorGlue, ThePanelsLineNamesOnlyACellUnderTheMouseAndGoesWhenItLeaves) {
  OpenEditor(f.s);
  Cell(3, 2) = BoulderStationary;
  struct Case {
    int x, y;           // surface pixel at zoom 1; zoom 2 doubles it
    const char* cell;   // the line's start, or empty off every cell
  } const cases[] = {
      {65, 45, "3,2 Boulder stationary"},
      {0, 0, "0,0 "},
      {799, 439, "39,21 "},
      {400, 440, ""},       // the strip between the cave and the palette
      {26 * 3 + 10, 450, ""},  // a palette slot: its tooltip names it, the line stays empty
      {26 * 3 + 30, 450, ""},  // a gap in the palette
      {400, 471, ""},       // the surface's last row
      {-1, 100, ""},        // off the frame (full screen's black border)
      {800, 100, ""},
      {100, 472, ""},
  };
  for (const int zoom : {1, 2}) {
    if (EditorZoom(f.s.editor) != zoom) MenuRowOf(MenuId::Zoom).command(f.s);
    ASSERT_EQ(EditorZoom(f.s.editor), zoom);
    for (const Case& c : cases) {
      MouseMove(f.s, 0, 65 * zoom, 45 * zoom);
      ASSERT_EQ(f.window.cell, "3,2 Boulder stationary");
      MouseMove(f.s, 0, c.x * zoom, c.y * zoom);
      EXPECT_EQ(f.window.cell.substr(0, std::string(c.cell).size()), c.cell) << zoom << ": " << c.x << "," << c.y;
      if (!*c.cell) {
        EXPECT_TRUE(f.window.cell.empty()) << zoom << ": " << c.x << "," << c.y;
      }
    }
    // Off the surface: the line and the cell's tooltip go; back on a cell, both come again.
    MouseMove(f.s, 0, 65 * zoom, 45 * zoom);
    ASSERT_FALSE(f.window.hover.empty());
    MouseLeft(f.s);
    EXPECT_EQ(f.window.cell, "") << zoom;
    EXPECT_EQ(f.window.hover, "") << zoom;
    MouseMove(f.s, 0, 65 * zoom, 45 * zoom);
    EXPECT_EQ(f.window.cell, "3,2 Boulder stationary") << zoom;
    EXPECT_EQ(f.window.hover, "3, 2  Boulder stationary") << zoom;
  }
  // Outside the editor the surface's mouse touches neither.
  port.answer = SaveAnswer::No;
  LeaveEditor(f.s);
  f.window.cell = f.window.hover = "kept";
  MouseLeft(f.s);
  EXPECT_EQ(f.window.cell, "kept");
  EXPECT_EQ(f.window.hover, "kept");
}

TEST_F(EditorGlue, ClosingWithTheEditorOpenSettlesChanges) {
  OpenEditor(f.s);
  EditorFieldTyped(f.s, FieldDiamonds, "9");
  port.answer = SaveAnswer::Cancel;
  EXPECT_FALSE(TheEnd(f.s));
  EXPECT_EQ(port.questions, 1);
  port.answer = SaveAnswer::Yes;
  EXPECT_TRUE(TheEnd(f.s));
  EXPECT_EQ(FileBytes(setPath)[CellIndex(1, 0, 0, 22)], 9);
}

TEST_F(EditorGlue, ASavedSetReadsBackByteForByte) {
  OpenEditor(f.s);
  Paint(7, 12, 12);
  EditorFieldStep(f.s, FieldCaveTime, +1);
  const std::string mine = f.dir / "Levels/Mine.gvc";
  port.saveFile = mine;
  RunEditorCommand(f.s, EditorCommand::SaveAs);
  EXPECT_EQ(f.s.document.FileName(), mine);
  EXPECT_EQ(port.caption, "Gravlin - Mine.gvc");
  const std::vector<uint8_t> first = FileBytes(mine);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), g().Set().begin(), g().Set().end()));
  port.answer = SaveAnswer::No;
  ExitCommand(f.s);
  ASSERT_TRUE(LoadGameFile(f.s, mine));
  OpenEditor(f.s);
  RunEditorCommand(f.s, EditorCommand::Save);
  EXPECT_EQ(FileBytes(mine), first);
}

// The test play is prepared before the cave is set up: the fields just
// typed in the editor are the cave's variables from the first frame on.
TEST_F(EditorGlue, ATestPlayPlaysTheFieldsJustTyped) {
  OpenEditor(f.s);
  EditorFieldTyped(f.s, FieldCaveTime, "77");
  TestCaveClick(f.s);
  ASSERT_EQ(f.s.mode, ShellMode::Playing);
  EXPECT_EQ(Param(g().Set(), 0, 0, PCaveTime), 77);
  EXPECT_EQ(g().cave.caveTime, 77);
  EXPECT_EQ(g().timeLeft, 78);
  EXPECT_EQ(g().caveState, StateClosingCurtain);
}

// A test play whose pack cannot be loaded does not start: the window shows
// the PackError, and the editor, its pack and the game stay as they were.
TEST_F(EditorGlue, ATestPlayWhosePackFailsLeavesTheEditorAsItWas) {
  OpenEditor(f.s);
  ASSERT_EQ(f.s.graphics.images.size(), 5);
  const uint8_t state = g().caveState;
  const uint8_t lives = g().lives;
  const uint8_t timeLeft = g().timeLeft;
  WriteText(f.dir / "data/Gravlin/32x32.gvg", "not a pack");
  EXPECT_THROW(TestCaveClick(f.s), PackError);
  EXPECT_EQ(f.s.mode, ShellMode::Editor);
  EXPECT_EQ(g().caveState, state);
  EXPECT_EQ(g().lives, lives);
  EXPECT_EQ(g().timeLeft, timeLeft);
  EXPECT_EQ(f.s.graphics.images.size(), 5) << "the editor's pack stays";
  EXPECT_FALSE(f.s.document.Modified());
  f.Frames(1);
  EXPECT_EQ(f.s.surface.width, EditorWidth);
  EXPECT_EQ(f.s.mode, ShellMode::Editor);

  // With the pack back the test play starts.
  f.dir.WriteDefaultPacks();
  TestCaveClick(f.s);
  EXPECT_EQ(f.s.mode, ShellMode::Playing);
  EXPECT_EQ(f.s.graphics.images.size(), 4);
}

// A demo recorded at another level plays from the editor after the shown
// level's fields are stored into that level, not into the demo's.
TEST_F(EditorGlue, PlayingADemoOfAnotherLevelStoresTheShownLevelsFields) {
  OpenEditor(f.s);
  RunEditorCommand(f.s, EditorCommand::NextLevel);
  RunEditorCommand(f.s, EditorCommand::NextLevel);
  ASSERT_EQ(g().currentLevel, 2);
  f.Key('D', true);
  ASSERT_TRUE(g().demo.recording);
  ASSERT_TRUE(f.RunUntil([&] { return f.s.mode == ShellMode::Editor; }));
  ASSERT_TRUE(DemoStored(g().Set(), 0));
  RunEditorCommand(f.s, EditorCommand::PreviousLevel);
  RunEditorCommand(f.s, EditorCommand::PreviousLevel);
  ASSERT_EQ(g().currentLevel, 0);
  const uint8_t demoLevelTime = Param(g().Set(), 0, 2, PCaveTime);
  const int typed = demoLevelTime == 77 ? 78 : 77;
  EditorFieldTyped(f.s, FieldCaveTime, std::to_string(typed));
  f.Key('D');
  ASSERT_TRUE(g().demo.playing);
  EXPECT_EQ(g().currentLevel, 2);
  EXPECT_EQ(Param(g().Set(), 0, 0, PCaveTime), typed);
  EXPECT_EQ(Param(g().Set(), 0, 2, PCaveTime), demoLevelTime);
}

}  // namespace
}  // namespace gravlin::test
