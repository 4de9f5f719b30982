// A cave set with its bookkeeping, the editor's state and a scripted port,
// for the editor core's tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "caves/cave_set_file.h"
#include "caves/editor/cave_set_document.h"
#include "caves/editor/tests/arranged_byte.h"
#include "caves/editor/editor_fields.h"
#include "caves/editor/editor_port.h"
#include "caves/editor/editor_state.h"
#include "engine/game.h"

namespace gravlin::test {

// Answers the editor's questions as scripted and notes what it was told.
struct FakePort : EditorPort {
  SaveAnswer saveAnswer = SaveAnswer::Cancel;
  bool yes = false;
  std::optional<std::string> openFile, saveFile;
  int saveQuestions = 0, yesNoQuestions = 0, saveDialogs = 0, openDialogs = 0;
  std::vector<std::string> messages, captions;

  SaveAnswer AskSaveChanges() override {
    ++saveQuestions;
    return saveAnswer;
  }
  bool AskYesNo(std::string_view) override {
    ++yesNoQuestions;
    return yes;
  }
  bool AskYesNoNoting(std::string_view key, std::string_view noteKey) override {
    notes.emplace_back(noteKey);
    return AskYesNo(key);
  }
  std::vector<std::string> notes;  // the extra sentences the questions carried
  bool keepMine = true;
  int keepQuestions = 0;
  bool AskKeepMine(const std::string&) override {
    ++keepQuestions;
    return keepMine;
  }
  std::optional<std::string> ChooseOpenFile(const std::string&) override {
    ++openDialogs;
    return openFile;
  }
  std::optional<std::string> ChooseSaveFile(const std::string&) override {
    ++saveDialogs;
    return saveFile;
  }
  void ShowMessage(std::string_view key, const FileProblem& why) override {
    messages.push_back(std::string(key) + " " + FileFailure(why));
  }
  void CaptionChanged(const std::string& caption) override { captions.push_back(caption); }
};

struct EditorFixture : ::testing::Test {
  int cave = 0, level = 0;
  CaveSetDocument doc;
  ShownSlot shown{cave, level};  // the shown cave and level, as the game holds them
  EditorState ed;
  FakePort port;

  // Also run again by table tests, for a fresh start per case.
  void SetUp() override {
    doc.Replace([](CaveSet& set) { NewCaveSet(set); });
    doc.ForgetFile();
    doc.levelsFolder = "Levels";
    doc.ClearTitle();
    doc.SetPresent(true);
    cave = level = 0;
    ed = EditorState{};
    ed.testMode = true;
    ShowEditorFields(ed, doc, shown);
  }
  // Shows cave c, level l as the editor would after stepping there.
  void Show(int c, int l) {
    cave = c;
    level = l;
    ShowEditorFields(ed, doc, shown);
  }
  // The set's bytes for a test to arrange and inspect. Arranging replaces
  // the set as a loaded (possibly damaged) file would: without history,
  // unchanged.
  ArrangedByte Cell(int x, int y) { return {doc, CellIndex(x, cave, level, y)}; }
  ArrangedByte Byte(int column, int row) { return {doc, CellIndex(column, cave, level, row)}; }
  template <class F>
  void Arrange(F&& change) {
    doc.Replace(change);
  }
};

}  // namespace gravlin::test
