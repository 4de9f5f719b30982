// The converter window: layout, the state at start, the refresh, navigation,
// the cave shifts, the Ctrl-click corner move and the Info dialog.
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "converter/ui/info_dialog.h"
#include "converter/ui/tests/ui_fixture.h"
#include "engine/elements.h"

namespace gravlin::test {
namespace {

// Pins the layout to the pixel; a moved control needs its new place entered here too.
TEST_F(FormTest, WindowAndControls) {
  EXPECT_EQ(form->windowTitle(), "C64 Gemfall to Gravlin Converter");
  EXPECT_EQ(form->size(), QSize(648, 524));
  // Equal minimum and maximum sizes mean that the user cannot resize the window.
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  const struct {
    const char* name;
    const char* caption;
    QRect place;  // in window coordinates
    bool bold;
  } buttons[] = {
      {"OpenMD", "Import C64 file", {4, 4, 139, 33}, true},
      {"ImportOneLevel", "Import single cave *.GVL", {160, 4, 131, 33}, false},
      {"ExportOneLevel", "Export single cave *.GVL", {294, 4, 131, 33}, false},
      {"OpenGVC", "Open *.GVC", {442, 4, 99, 33}, true},
      {"SaveGVC", "Save *.GVC", {544, 4, 99, 33}, true},
      {"InfoButton", "Info", {312, 402, 87, 33}, false},
      {"IntDown", "Move Down", {312, 450, 87, 33}, false},
      {"IntRight", "Move Right", {312, 484, 87, 33}, false},
      {"CaveInc", "Cave +", {422, 410, 67, 39}, true},
      {"CaveDec", "Cave -", {422, 466, 67, 41}, true},
      {"LevelInc", "Level +", {566, 410, 67, 39}, true},
      {"LevelDec", "Level -", {566, 466, 67, 41}, true},
  };
  for (const auto& b : buttons) {
    auto* button = form->findChild<QPushButton*>(b.name);
    // Must be an ASSERT, since the lines below dereference the button.
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->text(), b.caption);
    // Mapping to the form gives window coordinates whichever widget is the button's parent, so
    // buttons inside a group box compare the same way.
    const QRect place(button->mapTo(form.get(), QPoint(0, 0)), button->size());
    EXPECT_EQ(place, b.place) << b.name;
    EXPECT_EQ(button->font().bold(), b.bold) << b.name;
  }
  EXPECT_EQ(form->findChild<QGroupBox*>("GroupBox1")->geometry(), QRect(8, 396, 289, 121));
  EXPECT_EQ(form->findChild<QGroupBox*>("GroupBox2")->geometry(), QRect(414, 396, 227, 121));
  EXPECT_EQ(form->CaveLevelLabel->pos(), QPoint(86, 36));
  EXPECT_EQ(form->LabelTime->pos(), QPoint(12, 18));
  EXPECT_EQ(form->LabelSlime->pos(), QPoint(12, 90));
  // QRect::right() is left + width - 1, hence the + 1 to get the edge. The right edge is checked
  // because a right-aligned text keeps that edge while its left end moves with its length.
  EXPECT_EQ(form->LabelNeed->geometry().right() + 1, 280);
  EXPECT_TRUE(form->LabelNeed->alignment() & Qt::AlignRight);
  EXPECT_EQ(form->Timer1->interval(), 100);
  EXPECT_TRUE(form->Timer1->isActive());
}

// The label texts are read before any refresh or event loop has run, so the constructor itself has
// to fill them in.
TEST_F(FormTest, StartShowsTheEmptySet) {
  EXPECT_EQ(form->SetName(), "Empty");
  EXPECT_EQ(Text("CaveLevelLabel"), "A/1");
  EXPECT_EQ(form->CaveLevelLabel->palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(Text("LabelTime"), "Cave time: 120");
  EXPECT_EQ(Text("LabelMagic"), "Magic time: 20");
  EXPECT_EQ(Text("LabelAmoeba"), "Amoeba time: 50");
  EXPECT_EQ(Text("LabelNeed"), "Diamonds: 10");
  EXPECT_EQ(Text("LabelValue"), "Value: 5");
  EXPECT_EQ(Text("LabelASpeed1"), "Bonus: 10");
  EXPECT_EQ(Text("LabelSlime"), "Slime permability: 1/18");
  // Cells (0, 0) and (39, 21) are opposite corners of the 40 x 22 preview.
  EXPECT_EQ(PreviewColour(0, 0), TileColour(1));    // steel frame
  EXPECT_EQ(PreviewColour(39, 21), TileColour(1));
  EXPECT_EQ(PreviewColour(1, 1), TileColour(2));    // cave A's dirt
  EXPECT_EQ(PreviewColour(20, 10), TileColour(2));
}

// Row 22 lies below the 22 cave rows and holds parameters; its column 0 is the cave time, so 77
// there must reach the label.
TEST_F(FormTest, TimerRefreshesLabelsAndPreview) {
  form->Set().caves[CellIndex(0, 0, 0, 22)] = 77;
  form->Set().caves[CellIndex(3, 0, 0, 4)] = BoulderStationary;
  // Nothing but the form's own timer shows the change.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Text("LabelTime") == "Cave time: 77"; }, 5000)) << Text("LabelTime").toStdString();
  // Grabs the window directly because PreviewColour() calls Timer1Timer() itself and would hide a
  // timer that does not run. The pixel is (60, 112), the middle of cell (3, 4).
  const QImage shot = form->grab().toImage();
  EXPECT_EQ(shot.pixelColor(4 + 16 * 3 + 8, 40 + 16 * 4 + 8), TileColour(5));
}

// Goes back from cave A to T, forward over the end to B, and past both ends of the levels. Calling
// Timer1Timer() by hand refreshes the window without waiting for the interval.
TEST_F(FormTest, NavigationWrapsAndColoursTheLabel) {
  form->CaveDec->click();
  form->Timer1Timer();
  EXPECT_EQ(Text("CaveLevelLabel"), "T/1");
  EXPECT_EQ(form->CaveLevelLabel->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(PreviewColour(1, 1), TileColour(20));    // intermission dirt
  EXPECT_EQ(PreviewColour(25, 15), TileColour(1));   // steel outside its 20 x 12 area
  // Two steps from T: the first wraps to A, the second reaches B.
  form->CaveInc->click();
  form->CaveInc->click();
  for (int i = 0; i < 4; ++i) form->LevelInc->click();
  form->Timer1Timer();
  EXPECT_EQ(Text("CaveLevelLabel"), "B/5");
  EXPECT_EQ(PreviewColour(1, 1), TileColour(17));
  form->LevelInc->click();
  form->Timer1Timer();
  EXPECT_EQ(Text("CaveLevelLabel"), "B/1");
  // From B/1 the level wraps back to 5 and the cave steps back to A. The stored level counts from
  // 0, so level 5 is index 4.
  form->LevelDec->click();
  form->CaveDec->click();
  form->Timer1Timer();
  EXPECT_EQ(Text("CaveLevelLabel"), "A/5");
  EXPECT_EQ(form->Set().currentLevel, 4);
}

TEST_F(FormTest, MoveDownAndRightAreCyclic) {
  CaveSet& s = form->Set().caves;
  s[CellIndex(2, 0, 0, 21)] = Wall;
  s[CellIndex(39, 0, 0, 5)] = DiamondStationary;
  // s refers to the live set, so the comparison at the end needs a real copy.
  const auto original = std::make_unique<CaveSet>(s);
  form->IntDown->click();
  EXPECT_EQ(s[CellIndex(2, 0, 0, 0)], Wall);
  // The diamond began at (39, 5). Move Down took it to row 6, and Move Right now wraps it from
  // column 39 to 0, which gives (0, 6).
  form->IntRight->click();
  EXPECT_EQ(s[CellIndex(0, 0, 0, 6)], DiamondStationary);
  EXPECT_EQ(s[CellIndex(0, 0, 0, 22)], 120);  // parameters stay
  // With the clicks above this makes 22 moves down and 40 to the right, one full turn each way.
  // Comparing whole sets also shows that parameters and the other caves and levels are unchanged.
  for (int i = 1; i < 22; ++i) form->IntDown->click();
  for (int i = 1; i < 40; ++i) form->IntRight->click();
  EXPECT_EQ(s, *original);
}

TEST_F(FormTest, CtrlClickMovesTheCellToTheCornerInAllLevels) {
  // Four steps back from A pass T, S and R and end at Q, index 16.
  for (int i = 0; i < 4; ++i) form->CaveDec->click();  // intermission 1 (Q)
  form->LevelInc->click();
  form->show();
  CaveSet& s = form->Set().caves;
  // A different value per level reveals a shift that mixes up levels or moves just the current
  // one.
  for (int level = 0; level < 5; ++level) s[CellIndex(20, 16, level, 10)] = static_cast<uint8_t>(InBox + level);
  const auto original = std::make_unique<CaveSet>(s);
  // The point is (327, 215), off the middle of its cell: (327 - 4) / 16 and (215 - 40) / 16 round
  // down to cell (20, 10), the latter from the cell's last pixel row.
  const QPoint cell(4 + 16 * 20 + 3, 40 + 16 * 10 + 15);

  QTest::mouseClick(form.get(), Qt::LeftButton, Qt::NoModifier, cell);
  EXPECT_EQ(s, *original);  // no Ctrl: nothing
  QTest::mouseClick(form.get(), Qt::LeftButton, Qt::ControlModifier, QPoint(2, 300));
  EXPECT_EQ(s, *original);  // left of the preview: nothing
  QTest::mouseClick(form.get(), Qt::LeftButton, Qt::ControlModifier, QPoint(4, 40));
  EXPECT_EQ(s, *original);  // cell (0, 0): nothing moves

  QTest::mouseMove(form.get(), cell);
  QTest::mouseClick(form.get(), Qt::LeftButton, Qt::ControlModifier, cell);
  EXPECT_EQ(form->Set().currentLevel, 1);
  for (int level = 0; level < 5; ++level) {
    EXPECT_EQ(s[CellIndex(0, 16, level, 0)], InBox + level);
    // The shift is 20 columns left and 10 rows up, so the old corner (39, 21) lands on (19, 11),
    // the last cell of the 20 x 12 area the game plays.
    EXPECT_EQ(s[CellIndex(19, 16, level, 11)], (*original)[CellIndex(39, 16, level, 21)]);
  }
}

// The scripted ShowModal() notes the position and returns at once, so the click does not block.
// The expected place is centred on the frame, title bar and borders included.
TEST_F(FormTest, InfoDialogIsCentredAndClosesWithOk) {
  form->move(100, 80);
  form->InfoButton->click();
  ASSERT_EQ(script.modalShownAt.size(), 1u);
  Info& info = form->InfoDialog();
  const QRect f = form->frameGeometry();
  EXPECT_EQ(script.modalShownAt[0],
            QPoint(f.left() + (f.width() - info.width()) / 2, f.top() + (f.height() - info.height()) / 2));
  EXPECT_EQ(info.windowTitle(), "Info");
  EXPECT_EQ(info.size(), QSize(313, 325));
  EXPECT_TRUE(info.Memo1->isReadOnly());
  EXPECT_EQ(info.Memo1->geometry(), QRect(6, 6, 301, 257));
  const QString help = info.Memo1->toPlainText();
  for (const char* word : {"C64I", "C64F", "memory", "construction kit", "Move Down"})
    EXPECT_TRUE(help.contains(QLatin1String(word))) << word;
  EXPECT_EQ(info.Button1->text(), "OK");
  EXPECT_EQ(info.Button1->geometry(), QRect(118, 278, 83, 31));

  // The real modal run ends with OK.
  QTimer::singleShot(0, &info, [&info] { info.Button1->click(); });
  // exec() blocks, so the click on OK is queued beforehand; the zero timer fires inside the
  // dialog's own event loop.
  EXPECT_EQ(info.exec(), QDialog::Accepted);
  EXPECT_FALSE(info.isVisible());
}

}  // namespace
}  // namespace gravlin::test
