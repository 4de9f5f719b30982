// The window's file commands: Import C64 file with its messages, Open and
// Save *.GVC, Export and Import single cave *.GVL, and cancelled dialogs.
#include <QCoreApplication>
#include <filesystem>
#include <QPushButton>

#include "converter/c64_import.h"
#include "converter/set_files.h"
#include "converter/single_cave_file.h"
#include "converter/ui/tests/ui_fixture.h"
#include "engine/elements.h"

namespace gravlin::test {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

TEST_F(FormTest, ImportC64FileDecodesAndListsItsMessagesInOneBox) {
  C64Image image = FirstGameImage();
  FirstGameCave a;
  a.commands = {0x02, 45, 4, 0x02, 3, 3, 0xFF};  // one SET message per level
  PutFirstGameCave(image, 0, a);
  script.answers = {Q(dir.Write("Game.prg", image.bytes))};
  form->CaveInc->click();
  form->OpenMD->click();

  ASSERT_EQ(script.calls.size(), 1u);
  EXPECT_EQ(script.calls[0].kind, "open");
  EXPECT_EQ(script.calls[0].where, QCoreApplication::applicationDirPath());
  EXPECT_EQ(script.calls[0].filter, "C64 files (memory dumps) (*)");
  EXPECT_EQ(form->SetName(), "Game");
  EXPECT_EQ(form->Set().currentCave, 0);
  // One box lists the import's messages, one a line.
  ASSERT_EQ(script.messages.size(), 1u);
  const QStringList lines = script.messages[0].split('\n');
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[0], "Cave A/1 ERROR: Value out of range! (SET)");
  EXPECT_EQ(lines[4], "Cave A/5 ERROR: Value out of range! (SET)");
  EXPECT_EQ(Caves()[CellIndex(3, 0, 0, 1)], Wall);
  EXPECT_EQ(PreviewColour(3, 1), TileColour(6));

  // The set name is taken even when nothing is recognised.
  script.messages.clear();
  script.answers = {Q(dir.Write("my.game", std::vector<uint8_t>(40000, 0x20)))};
  form->OpenMD->click();
  EXPECT_EQ(form->SetName(), "my.game");
  EXPECT_EQ(script.messages, std::vector<QString>{QString("Cannot convert: Unknown Gemfall Engine or Fileformat!")});
  EXPECT_EQ(Caves()[CellIndex(3, 0, 0, 1)], Wall);  // the set stays
}

TEST_F(FormTest, SaveAndOpenGvc) {
  form->Set().caves[CellIndex(7, 3, 2, 7)] = Amoeba;
  const QString saved = Q(dir.File("Mine.gvc"));
  script.answers = {saved};
  form->SaveGVC->click();
  ASSERT_EQ(script.calls.size(), 1u);
  EXPECT_EQ(script.calls[0].kind, "save");
  EXPECT_EQ(script.calls[0].where, "Empty");
  EXPECT_EQ(script.calls[0].filter, "*.gvc (*.gvc)");
  EXPECT_EQ(script.calls[0].suffix, "gvc");
  const std::vector<uint8_t> bytes = ReadAll(saved.toStdString());
  ASSERT_EQ(bytes.size(), CaveSetSize);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), Caves().begin()));

  // Opening brings the set back; the current cave and level stay.
  form->Set().caves[CellIndex(7, 3, 2, 7)] = Dirt;
  form->CaveInc->click();
  script.answers = {saved};
  form->OpenGVC->click();
  EXPECT_EQ(Caves()[CellIndex(7, 3, 2, 7)], Amoeba);
  EXPECT_EQ(form->SetName(), "Mine");
  EXPECT_EQ(form->Set().currentCave, 1);
  EXPECT_TRUE(script.messages.empty());

  // A short file: the message, and nothing changes.
  const QString shortSet = Q(dir.Write("short.gvc", std::vector<uint8_t>(95999, 0)));
  script.answers = {shortSet};
  form->OpenGVC->click();
  EXPECT_EQ(script.messages, std::vector<QString>{QString("Loading GVC... ERROR:Unknown fileformat!") + "\ncannot read " + shortSet +
                                                  ": not a cave set: 95999 bytes, a cave set has 96000 to 96127"});
  EXPECT_EQ(Caves()[CellIndex(7, 3, 2, 7)], Amoeba);
  EXPECT_EQ(form->SetName(), "Mine");

  // A save that cannot be written is reported.
  script.messages.clear();
  script.answers = {Q(dir.File("no/such/folder/x.gvc"))};
  form->SaveGVC->click();
  ASSERT_EQ(script.messages.size(), 1u);
  EXPECT_TRUE(script.messages[0].startsWith("Saving GVC... ERROR:cannot write ")) << script.messages[0].toStdString();
  EXPECT_TRUE(script.messages[0].endsWith(": No such file or directory!")) << script.messages[0].toStdString();
}

// A file named on the command line opens by its kind.
TEST_F(FormTest, AFileNamedOnTheCommandLineOpensByItsKind) {
  CaveSet set{};
  set[CellIndex(5, 2, 1, 5)] = Amoeba;
  const QString gvc = Q(dir.Write("Named.GVC", std::vector<uint8_t>(set.begin(), set.end())));
  form->OpenFile(gvc);
  EXPECT_EQ(form->SetName(), "Named");
  EXPECT_EQ(Caves()[CellIndex(5, 2, 1, 5)], Amoeba);

  form->Set().caves[CellIndex(6, 0, 0, 6)] = FireflyLeft;
  const QString gvl = Q(dir.File("one.gvl"));
  ASSERT_TRUE(WriteCaveRecordFile(gvl.toStdString(), BuildCaveRecord(form->Set().caves, 0, 0)));
  form->CaveInc->click();
  form->OpenFile(gvl);
  EXPECT_EQ(Caves()[CellIndex(6, 1, 0, 6)], FireflyLeft);
  EXPECT_EQ(form->SetName(), "Named");

  // Anything else is C64 data; one that cannot be opened says why, once.
  script.messages.clear();
  form->OpenFile(Q(dir.File("gone.prg")));
  EXPECT_EQ(script.messages,
            std::vector<QString>{"cannot open " + Q(dir.File("gone.prg")) + ": No such file or directory"});
}

TEST_F(FormTest, ExportThenImportSingleCave) {
  CaveSet& s = form->Set().caves;
  s[CellIndex(4, 0, 0, 4)] = FireflyLeft;
  s[CellIndex(0, 0, 0, 22)] = 99;
  const QString gvl = Q(dir.File("Empty A-1.gvl"));
  script.answers = {gvl};
  form->ExportOneLevel->click();
  ASSERT_EQ(script.calls.size(), 1u);
  EXPECT_EQ(script.calls[0].where, "Empty A-1");
  EXPECT_EQ(script.calls[0].filter, "Gravlin Cave/Level File (*.gvl)");
  EXPECT_EQ(script.calls[0].suffix, "gvl");
  EXPECT_EQ(ReadAll(gvl.toStdString()).size(), 960u);

  // Into cave S level 3, whose other parameter bytes must stay.
  s[CellIndex(30, 18, 2, 22)] = 3;
  s[CellIndex(14, 18, 2, 23)] = 6;
  for (int i = 0; i < 2; ++i) form->CaveDec->click();
  for (int i = 0; i < 2; ++i) form->LevelInc->click();
  script.answers = {gvl};
  form->ImportOneLevel->click();
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 23; ++y)
      if (y < 22 || x < 12) {
        ASSERT_EQ(s[CellIndex(x, 18, 2, y)], s[CellIndex(x, 0, 0, y)]) << x << "," << y;
      }
  EXPECT_EQ(s[CellIndex(30, 18, 2, 22)], 3);
  EXPECT_EQ(s[CellIndex(14, 18, 2, 23)], 6);

  // The proposed name follows the set name, cave and level.
  script.answers = {QString()};
  form->ExportOneLevel->click();
  EXPECT_EQ(script.calls.back().where, "Empty S-3");

  // A short .gvl changes nothing and says nothing.
  const auto before = std::make_unique<CaveSet>(s);
  script.answers = {Q(dir.Write("bad.gvl", std::vector<uint8_t>(100, 1)))};
  form->ImportOneLevel->click();
  EXPECT_EQ(s, *before);
  EXPECT_TRUE(script.messages.empty());
}

TEST_F(FormTest, CancelledDialogsChangeNothing) {
  const auto before = std::make_unique<CaveSet>(Caves());
  for (QPushButton* b : {form->OpenMD, form->ImportOneLevel, form->ExportOneLevel, form->OpenGVC, form->SaveGVC}) {
    script.answers = {QString()};
    b->click();
  }
  EXPECT_EQ(script.calls.size(), 5u);
  EXPECT_EQ(Caves(), *before);
  EXPECT_EQ(form->SetName(), "Empty");
  EXPECT_TRUE(script.messages.empty());
  // Nothing was written beside the tile pictures.
  std::vector<std::string> entries;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) entries.push_back(e.path().filename().string());
  EXPECT_EQ(entries, std::vector<std::string>{"tiles"});
}

}  // namespace
}  // namespace gravlin::test
