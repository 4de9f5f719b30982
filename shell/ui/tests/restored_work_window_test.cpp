// Unsaved work left by runs that were killed, offered in the real window:
// each copy once, the newest first, with its set and time; the restored
// work stays unsaved through a paint and an Undo, and Exit Editor asks.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/elements.h"
#include "shell/app/editor_glue.h"
#include "shell/app/recovery.h"
#include "shell/ui/lost_work_offer.h"
#include "shell/ui/tests/window_fixture.h"

namespace gravlin::test {
namespace {

namespace fs = std::filesystem;

// A copy of a killed run: a set with a wall at (x, 10), the name of its set
// beside it, last written age ago.
std::string LostCopy(const std::string& folder, const std::string& name, int x, const std::string& setName,
                     std::chrono::minutes age) {
  CaveSet set{};
  NewCaveSet(set);
  set[CellIndex(x, 0, 0, 10)] = Wall;
  const std::string copy = folder + name;
  WriteBytes(copy, std::vector<uint8_t>(set.begin(), set.end()));
  WriteText(copy + ".set", setName);
  fs::last_write_time(copy, fs::file_time_type::clock::now() - age);
  return copy;
}

// Answers the next question box with button, after noting its text.
void Answer(std::vector<QString>& texts, QMessageBox::StandardButton button, std::function<void()> then = {}) {
  WindowFixture::WhenModal([&texts, button, then](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box) return;
    texts.push_back(box->text());
    if (then) then();
    box->button(button)->click();
  });
}

TEST(RestoredWorkWindow, EachLostCopyIsOfferedOnceNewestFirstAndRestoredWorkStaysUnsaved) {
  WindowFixture f;
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  fs::create_directories(s.folders.user);
  const std::string older = LostCopy(s.folders.user, "Recovery-1-1.gvc", 10, "Old.gvc", std::chrono::minutes(90));
  const std::string newer = LostCopy(s.folders.user, "Recovery-2-2.gvc", 11, "", std::chrono::minutes(5));
  const std::vector<LostWork> works = LostWorks(s);
  ASSERT_EQ(works.size(), 2u);

  std::vector<QString> texts;
  Answer(texts, QMessageBox::No, [&] { Answer(texts, QMessageBox::Yes); });
  OfferLostWork(f.form.get(), s);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_TRUE(texts[0].contains("new cave set")) << texts[0].toStdString();
  EXPECT_TRUE(texts[0].contains(QString::fromStdString(works[0].time))) << texts[0].toStdString();
  EXPECT_TRUE(texts[1].contains("Old.gvc")) << texts[1].toStdString();
  EXPECT_TRUE(texts[1].contains(QString::fromStdString(works[1].time))) << texts[1].toStdString();
  EXPECT_FALSE(fs::exists(newer)) << "the declined copy goes";
  EXPECT_FALSE(fs::exists(newer + ".set"));

  // The older one is in the editor, unsaved.
  TGravlinForm* w = f.form.get();
  ASSERT_TRUE(f.WaitFor([&] { return w->Panel().isVisible(); }, 3000));
  EXPECT_EQ(s.document.Set()[CellIndex(10, 0, 0, 10)], Wall);
  EXPECT_TRUE(s.document.Modified());
  w->DXDraw->onMouseDown(LeftButton, 26 * 9 + 10, 450);  // the wall
  w->DXDraw->onMouseDown(LeftButton, 12 * 20 + 5, 10 * 20 + 5);
  w->DXDraw->onMouseUp(LeftButton, 12 * 20 + 5, 10 * 20 + 5);
  ASSERT_EQ(s.document.Set()[CellIndex(12, 0, 0, 10)], Wall);
  w->Action(MenuId::Undo)->trigger();
  EXPECT_EQ(s.document.Set()[CellIndex(12, 0, 0, 10)], Dirt);
  EXPECT_TRUE(s.document.Modified()) << "Undo back to the restored work leaves it unsaved";
  KeepRecovery(s, RecoveryClockMs(), true);
  EXPECT_TRUE(fs::exists(RecoveryFile(s))) << "its copy stays";
  std::ifstream named(RecoveryFile(s) + ".set");
  const std::string setName((std::istreambuf_iterator<char>(named)), std::istreambuf_iterator<char>());
  EXPECT_EQ(setName, "Old.gvc") << "a second loss still names the set";

  std::vector<QString> asked;
  Answer(asked, QMessageBox::Cancel);
  w->Action(MenuId::Exit)->trigger();
  ASSERT_EQ(asked.size(), 1u) << "Exit Editor asks";
  EXPECT_TRUE(asked[0].startsWith("Caves are modified.")) << asked[0].toStdString();
  EXPECT_EQ(s.mode, ShellMode::Editor);
  EXPECT_TRUE(fs::exists(RecoveryFile(s)));
}

// The set's file written by someone else while the editor holds unsaved
// changes: coming back to the window asks which to keep, with both buttons
// named as captioned.
TEST(RestoredWorkWindow, AFileChangedUnderUnsavedChangesAsksWhichToKeep) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  Session& s = f.s();
  TGravlinForm* w = f.form.get();
  OpenEditor(s);
  ASSERT_TRUE(f.WaitFor([&] { return w->Panel().isVisible(); }, 3000));
  const std::string path = s.document.FileName();
  struct Case {
    const char* button;
    uint8_t kept;  // cell (12, 10) afterwards: Wall painted, Dirt from the file
  };
  int writes = 0;
  for (const Case c : {Case{"KeepMine", Wall}, Case{"TakeFile", Dirt}}) {
    SCOPED_TRACE(c.button);
    w->DXDraw->onMouseDown(LeftButton, 26 * 9 + 10, 450);  // the wall
    w->DXDraw->onMouseDown(LeftButton, 12 * 20 + 5, 10 * 20 + 5);
    w->DXDraw->onMouseUp(LeftButton, 12 * 20 + 5, 10 * 20 + 5);
    ASSERT_TRUE(s.document.Modified());
    CaveSet other = PlayableSet();
    other[CellIndex(14, 0, 0, 10)] = BoulderStationary;
    other[CellIndex(20 + writes++, 0, 0, 10)] = Wall;  // each write is another file
    WriteBytes(path, std::vector<uint8_t>(other.begin(), other.end()));

    QString text, keep, take;
    WindowFixture::WhenModal([&](QWidget* m) {
      auto* box = qobject_cast<QMessageBox*>(m);
      if (!box || box->objectName() != "FileChangedQuestion") return;
      text = box->text();
      auto* keepButton = box->findChild<QAbstractButton*>("KeepMine");
      auto* takeButton = box->findChild<QAbstractButton*>("TakeFile");
      if (!keepButton || !takeButton) return;
      keep = keepButton->accessibleName();
      take = takeButton->accessibleName();
      box->findChild<QAbstractButton*>(c.button)->click();
    });
    SettleEditorFile(s);
    EXPECT_TRUE(text.contains(QString::fromStdString(path))) << text.toStdString();
    EXPECT_EQ(keep, "Keep mine");
    EXPECT_EQ(take, "Take the file's");
    EXPECT_EQ(s.document.Set()[CellIndex(12, 0, 0, 10)], c.kept);
    EXPECT_EQ(s.document.Set()[CellIndex(14, 0, 0, 10)], c.kept == Dirt ? BoulderStationary : Dirt);
    EXPECT_EQ(s.document.Modified(), c.kept == Wall);
  }
}

}  // namespace
}  // namespace gravlin::test
