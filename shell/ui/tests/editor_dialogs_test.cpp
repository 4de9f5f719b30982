// The editor's Cave generator and Advanced options dialogs, driven through
// their arrows, lists and buttons over a cave set in memory, and the lists'
// font fitted to a long entry.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/tests/temp_dir.h"
#include "caves/cave_set_file.h"
#include "settings/language_file.h"
#include "engine/elements.h"
#include "shell/ui/advanced_options_form.h"
#include "shell/ui/generator_form.h"
#include "shell/ui/qt_helpers.h"
#include "shell/ui/tests/window_fixture.h"
#include "shell/ui/up_down.h"

namespace gravlin {
namespace {

using test::WindowFixture;

// A main window and a fresh cave set with its document.
struct EditorDialogsFixture : ::testing::Test {
  QWidget main;
  CaveSetDocument doc;
  const CaveSet& set = doc.Set();
  Language language;

  // The states the document's undo steps go back to, oldest first; the
  // set is left as it was.
  std::vector<CaveSet> Steps() {
    std::vector<CaveSet> back;
    while (doc.Undo()) back.insert(back.begin(), set);
    while (doc.Redo()) {
    }
    return back;
  }

  void SetUp() override {
    doc.Replace([](CaveSet& s) { NewCaveSet(s); });
    main.setGeometry(100, 60, 800, 532);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  }
  EditorDialogContext Context(int cave, int level) {
    return {&doc, cave, level};
  }
  uint8_t Byte(int cave, int level, int x, int y) const { return set[CellIndex(x, cave, level, y)]; }
  // Arranges byte (x, y) of a slot as a loaded set would bring it.
  static void Click(TUpDown* upDown, int delta, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(delta > 0 ? upDown->Up : upDown->Down, Qt::LeftButton);
  }
  // The window's close box: the dialog goes without Close.
  static void CloseBox(QWidget* w) { w->close(); }
  // A list opens 12 lines high and scrolls, however long it is.
  static void ExpectTwelveLines(QComboBox* list) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    EXPECT_EQ(view->viewport()->height() / view->sizeHintForRow(0), 12) << list->objectName().toStdString();
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());
    list->hidePopup();
  }
  // With GRAVLIN_SHOTS set, keeps a picture of the dialog in that folder.
  static void Shot(QWidget* w, const char* name) {
    if (const char* dir = std::getenv("GRAVLIN_SHOTS")) w->grab().save(QString(dir) + "/" + name + ".png");
  }
};

// Runs a dialog's ShowFor with the checks done while it is up.
template <typename Form>
bool RunDialog(Form& form, QWidget* main, const Language& language, const EditorDialogContext& ctx,
               std::function<void(Form&)> whileShown) {
  bool sawModal = false;
  WindowFixture::WhenModal([&](QWidget* w) {
    sawModal = w == &form;
    whileShown(form);
  });
  const bool changed = form.ShowFor(main, language, ctx);
  EXPECT_TRUE(sawModal);
  return changed;
}

// Answers the next message box over the dialog with button, keeping its text.
void AnswerNextBox(QMessageBox::StandardButton button, std::string* text) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, button, text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll->stop();
    poll->deleteLater();
    *text = box->text().toStdString();
    box->button(button)->click();
  });
  poll->start();
}

void ExpectCentredOn(const QWidget* dialog, const QWidget* main) {
  const QPoint d = dialog->frameGeometry().center();
  const QPoint m = main->frameGeometry().center();
  EXPECT_LE(std::abs(d.x() - m.x()), 2);
  EXPECT_LE(std::abs(d.y() - m.y()), 2);
}

using GeneratorDialogTest = EditorDialogsFixture;

TEST_F(GeneratorDialogTest, ShowsTheSlotsSettingsAndGeneratesWithTheArrowsValues) {
  TGeneratorForm form(language, &main);
  doc.Replace([](CaveSet& s) { DemoSlot{&s, 0}.Flag() = 255; });
  const CaveSet before = set;
  const bool changed = RunDialog<TGeneratorForm>(form, &main, language, Context(0, 0), [&](TGeneratorForm& f) {
    Shot(&f, "generator");
    EXPECT_TRUE(f.isModal());
    ExpectCentredOn(&f, &main);
    EXPECT_EQ(f.windowTitle(), "Cave generator");
    EXPECT_EQ(f.GenLab_Number[0]->text(), "Seed value");
    EXPECT_EQ(f.GenLab_Number[4]->text(), "Probability of item 4");
    EXPECT_EQ(f.GenLab_List[0]->text(), "Initial item");
    EXPECT_EQ(f.GenLab_List[2]->text(), "Item 2");
    EXPECT_EQ(f.GenButton_Generate->text(), "Generate");
    EXPECT_EQ(f.BGeneratorClose->text(), "Close");
    EXPECT_EQ(f.focusWidget(), f.BGeneratorClose);
    const char* fields[] = {"0", "80", "60", "40", "20"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(f.GenEdit[i]->text(), fields[i]) << i;
    const char* lists[] = {"Dirt", "Space", "Boulder stationary", "Diamond stationary", "Wall"};
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(f.GenComboBox[i]->count(), 43);
      EXPECT_EQ(f.GenComboBox[i]->currentText(), lists[i]) << i;
    }
    EXPECT_EQ(f.GenComboBox[0]->itemText(9), "Delvin");
    ExpectTwelveLines(f.GenComboBox[0]);
    EXPECT_EQ(f.GenComboBox[0]->itemText(42), "Butterfly DOWN alternative");

    // The fields take no typing; the seed's arrows stop at 0.
    QTest::keyClicks(f.GenEdit[0], "77");
    EXPECT_EQ(f.GenEdit[0]->text(), "0");
    Click(f.UpDown[0], -1);
    EXPECT_EQ(f.GenEdit[0]->text(), "0");
    Click(f.UpDown[0], +1, 3);
    QTest::keyClick(f.GenEdit[0], Qt::Key_Down);
    EXPECT_EQ(f.GenEdit[0]->text(), "2");
    EXPECT_TRUE(Steps().empty());
    EXPECT_FALSE(doc.Modified());

    // The cave has a demo: Generate asks first and names the demo's loss;
    // No leaves everything as it was.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
      std::string asked;
      AnswerNextBox(answer, &asked);
      QTest::mouseClick(f.GenButton_Generate, Qt::LeftButton);
      EXPECT_NE(asked.find("generate the cave anew?\n\nThe cave's demo will be dropped."), std::string::npos) << asked;
      if (answer == QMessageBox::No) {
        EXPECT_TRUE(Steps().empty());
        EXPECT_FALSE(doc.Modified());
        EXPECT_TRUE(DemoStored(set, 0));
      }
    }
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(Steps().size(), 1u);
    EXPECT_EQ(Steps()[0], before);
    EXPECT_TRUE(doc.Modified());
    CloseBox(&f);
  });
  EXPECT_TRUE(changed);
  CaveSet expected = before;
  GeneratorSettings g = LoadGeneratorSettings(before, 0, 0);
  g.seed = 2;
  GenerateCave(expected, 0, 0, g);
  EXPECT_EQ(set, expected);
  EXPECT_FALSE(DemoStored(set, 0));
  EXPECT_EQ(Steps().size(), 1u);
}

TEST_F(GeneratorDialogTest, CloseStoresChangedSettingsAsOneStepAndTheCloseBoxStoresNothing) {
  TGeneratorForm form(language, &main);
  doc.Replace([](CaveSet& s) {
    Param(s, 3, 2, GeneratorColumn(1)) = 255;  // probability of item 1 at the top
    Param(s, 3, 2, GeneratorColumn(7)) = 50;   // item 2 outside the list
  });
  const CaveSet before = set;

  // Changed, then the close box: nothing is stored.
  EXPECT_FALSE(RunDialog<TGeneratorForm>(form, &main, language, Context(3, 2), [&](TGeneratorForm& f) {
    Click(f.UpDown[2], +1);
    f.GenComboBox[0]->setCurrentIndex(5);
    CloseBox(&f);
  }));
  EXPECT_EQ(set, before);
  EXPECT_FALSE(doc.Modified());

  // Unchanged, then Close: nothing to store, no step.
  EXPECT_FALSE(RunDialog<TGeneratorForm>(form, &main, language, Context(3, 2), [&](TGeneratorForm& f) {
    EXPECT_EQ(f.GenComboBox[2]->currentIndex(), -1);
    QTest::mouseClick(f.BGeneratorClose, Qt::LeftButton);
  }));
  EXPECT_EQ(set, before);
  EXPECT_TRUE(Steps().empty());

  EXPECT_TRUE(RunDialog<TGeneratorForm>(form, &main, language, Context(3, 2), [&](TGeneratorForm& f) {
    // The controls are loaded again: the earlier changes are gone.
    EXPECT_EQ(f.GenEdit[2]->text(), "60");
    EXPECT_EQ(f.GenComboBox[0]->currentText(), "Dirt");
    Click(f.UpDown[1], +1);  // already 255
    EXPECT_EQ(f.GenEdit[1]->text(), "255");
    Click(f.UpDown[4], -1, 2);
    QTest::keyClick(f.GenComboBox[4], Qt::Key_Down);  // Wall -> Magic Wall
    QTest::mouseClick(f.BGeneratorClose, Qt::LeftButton);
  }));
  ASSERT_EQ(Steps().size(), 1u);
  EXPECT_EQ(Steps()[0], before);
  EXPECT_TRUE(doc.Modified());
  CaveSet expected = before;
  Param(expected, 3, 2, GeneratorColumn(4)) = 18;
  Param(expected, 3, 2, GeneratorColumn(9)) = 20;
  EXPECT_EQ(set, expected);  // the grid, item 2 and other slots as they were
}

TEST_F(GeneratorDialogTest, ListsKeepTheLanguageOfStartUpWhileCaptionsFollowTheLanguageOfEachShow) {
  const test::TempDir dir;
  const std::filesystem::path file = dir.path() / "generator-lang.ini";
  std::ofstream(file) << "[Items]\nDirt=Erde\n[Generator]\nSeedValue=Startwert\n";
  Language startUp;
  startUp.LoadLanguage(file.string());
  TGeneratorForm form(startUp, &main);
  RunDialog<TGeneratorForm>(form, &main, language, Context(0, 0), [&](TGeneratorForm& f) {
    EXPECT_EQ(f.GenComboBox[0]->currentText(), "Erde");
    EXPECT_EQ(f.GenLab_Number[0]->text(), "Seed value");
    CloseBox(&f);
  });
  RunDialog<TGeneratorForm>(form, &main, startUp, Context(0, 0), [&](TGeneratorForm& f) {
    EXPECT_EQ(f.GenLab_Number[0]->text(), "Startwert");
    CloseBox(&f);
  });
}

using AdvancedDialogTest = EditorDialogsFixture;

TEST_F(AdvancedDialogTest, ShowsTheSlotsValuesAndCloseStoresTheArrowsValues) {
  TAdvancedOptionsForm form(language, &main);
  const CaveSet before = set;
  EXPECT_TRUE(RunDialog<TAdvancedOptionsForm>(form, &main, language, Context(0, 0), [&](TAdvancedOptionsForm& f) {
    Shot(&f, "advanced");
    EXPECT_TRUE(f.isModal());
    ExpectCentredOn(&f, &main);
    EXPECT_EQ(f.size(), QSize(470, 485));
    EXPECT_EQ(f.windowTitle(), "Advanced");
    EXPECT_EQ(f.GroupBoxProperties->title(), "Properties");
    EXPECT_EQ(f.GroupBoxZEKT->title(), "ZEKT");
    EXPECT_EQ(f.ValueLabel[0]->text(), "Max amoeba size");
    EXPECT_EQ(f.ValueLabel[5]->text(), "Pushing boulder probability");
    EXPECT_EQ(f.CheckBox_Stops->text(), "Magic wall don't stop amoeba");
    EXPECT_EQ(f.CheckBox_Intermission->text(), "Big intermission with scrolling");
    EXPECT_EQ(f.ListLabel[2]->text(), "Regular explosion");
    EXPECT_EQ(f.Button_Reset->text(), "Reset");
    EXPECT_EQ(f.BAdvancedClose->text(), "Close");
    EXPECT_EQ(f.focusWidget(), f.BAdvancedClose);
    const char* fields[] = {"200", "32", "4", "18", "21", "4", "32", "5"};
    for (size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(f.Edit[i]->text(), fields[i]) << i;
      EXPECT_TRUE(f.Edit[i]->isReadOnly());
    }
    EXPECT_FALSE(f.CheckBox_Stops->isChecked());
    EXPECT_TRUE(f.CheckBox_Intermission->isEnabled());
    const int lists[] = {6, 3, 2, 2, 2, 6, 3, 6, 4, 1, 0};
    for (size_t i = 0; i < 11; ++i) {
      EXPECT_EQ(f.ComboBox[i]->currentIndex(), lists[i]) << i;
      EXPECT_EQ(f.ComboBox[i]->count(), i < 10 ? 51 : 4) << i;
    }
    EXPECT_EQ(f.ComboBox[0]->itemText(50), "Explosion solid bomb");
    ExpectTwelveLines(f.ComboBox[0]);
    EXPECT_EQ(f.ComboBox[10]->itemText(3), "Boulders & Bombs");

    // Extra time down to its end, -100, past which the arrow does nothing.
    Click(f.UpDown[7], -1, 106);
    EXPECT_EQ(f.Edit[7]->text(), "-100");
    EXPECT_FALSE(doc.Modified());  // only Close decides
    Click(f.UpDown[5], +1, 6);  // pushing stops at 8
    EXPECT_EQ(f.Edit[5]->text(), "8");
    QTest::keyClick(f.Edit[4], Qt::Key_Up);  // InBox by the cursor key
    f.CheckBox_Stops->click();
    QTest::keyClick(f.ComboBox[9], Qt::Key_Down);  // acid eats: Dirt -> Space
    EXPECT_TRUE(Steps().empty());
    QTest::mouseClick(f.BAdvancedClose, Qt::LeftButton);
  }));
  ASSERT_EQ(Steps().size(), 1u);
  EXPECT_EQ(Steps()[0], before);
  EXPECT_TRUE(doc.Modified());
  CaveSet expected = before;
  Param(expected, 0, 0, PExtraTime) = 0;                 // extra time -100
  Param(expected, 0, 0, PPushing) = 8;                   // pushing
  Param(expected, 0, 0, PInBox) = 22;                    // InBox
  Param(expected, 0, 0, PMagicStopsAmoeba) = 255;
  Param(expected, 0, 0, TransformColumn(AcidEats)) = 2;
  EXPECT_EQ(set, expected);  // cave A level 2 and all else as they were

  // And up to +100, stored as 200.
  RunDialog<TAdvancedOptionsForm>(form, &main, language, Context(0, 0), [&](TAdvancedOptionsForm& f) {
    EXPECT_EQ(f.Edit[7]->text(), "-100");
    EXPECT_TRUE(f.CheckBox_Stops->isChecked());
    Click(f.UpDown[7], +1, 201);
    EXPECT_EQ(f.Edit[7]->text(), "100");
    QTest::mouseClick(f.BAdvancedClose, Qt::LeftButton);
  });
  EXPECT_EQ(Byte(0, 0, 11, 23), 200);
  EXPECT_EQ(Steps().size(), 2u);
}

TEST_F(AdvancedDialogTest, AnIntermissionShowsItsSwitchDisabledAndCloseKeepsIt) {
  TAdvancedOptionsForm form(language, &main);
  doc.Replace([](CaveSet& s) {
    Param(s, 17, 3, PBigIntermission) = 255;
  });
  const CaveSet before = set;
  EXPECT_FALSE(RunDialog<TAdvancedOptionsForm>(form, &main, language, Context(17, 3), [&](TAdvancedOptionsForm& f) {
    EXPECT_FALSE(f.CheckBox_Intermission->isEnabled());
    EXPECT_TRUE(f.CheckBox_Intermission->isChecked());
    QTest::mouseClick(f.CheckBox_Intermission, Qt::LeftButton);
    EXPECT_TRUE(f.CheckBox_Intermission->isChecked());
    QTest::mouseClick(f.BAdvancedClose, Qt::LeftButton);
  }));
  EXPECT_EQ(set, before);
  EXPECT_TRUE(Steps().empty());
  // The same dialog for a 40 x 22 cave enables it again.
  RunDialog<TAdvancedOptionsForm>(form, &main, language, Context(15, 0), [&](TAdvancedOptionsForm& f) {
    EXPECT_TRUE(f.CheckBox_Intermission->isEnabled());
    EXPECT_FALSE(f.CheckBox_Intermission->isChecked());
    CloseBox(&f);
  });
}

TEST_F(AdvancedDialogTest, ResetFillsTheControlsOnlyAndTheCloseBoxStoresNothing) {
  TAdvancedOptionsForm form(language, &main);
  doc.Replace([](CaveSet& s) {
    Param(s, 2, 1, PAmoebaMax) = 9;
    Param(s, 2, 1, PExtraTime) = 150;
    Param(s, 2, 1, PMagicStopsAmoeba) = 255;
    Param(s, 2, 1, PSlimePenetrated) = 3;
  });
  const CaveSet before = set;
  EXPECT_FALSE(RunDialog<TAdvancedOptionsForm>(form, &main, language, Context(2, 1), [&](TAdvancedOptionsForm& f) {
    EXPECT_EQ(f.Edit[0]->text(), "9");
    EXPECT_EQ(f.Edit[7]->text(), "50");
    QTest::mouseClick(f.Button_Reset, Qt::LeftButton);
    EXPECT_EQ(f.Edit[0]->text(), "200");
    EXPECT_EQ(f.Edit[7]->text(), "5");
    EXPECT_FALSE(f.CheckBox_Stops->isChecked());
    EXPECT_EQ(f.ComboBox[10]->currentIndex(), 0);
    CloseBox(&f);
  }));
  EXPECT_EQ(set, before);
  EXPECT_FALSE(doc.Modified());
  EXPECT_TRUE(Steps().empty());

  // Reset, then Close, stores the defaults.
  EXPECT_TRUE(RunDialog<TAdvancedOptionsForm>(form, &main, language, Context(2, 1), [&](TAdvancedOptionsForm& f) {
    QTest::mouseClick(f.Button_Reset, Qt::LeftButton);
    QTest::mouseClick(f.BAdvancedClose, Qt::LeftButton);
  }));
  EXPECT_EQ(LoadAdvancedOptions(set, 2, 1), AdvancedOptionsDefaults());
}

TEST_F(AdvancedDialogTest, OutOfRangeBytesShowAsTheyAreAndSurviveClose) {
  TAdvancedOptionsForm form(language, &main);
  doc.Replace([](CaveSet& s) {
    Param(s, 5, 0, PAmoebaMax) = 0;                        // AmoebaMax below 1
    Param(s, 5, 0, PInBox) = 99;                           // InBox above 40
    Param(s, 5, 0, PExtraTime) = 230;                      // extra time above +100
    Param(s, 5, 0, TransformColumn(EnclosedAmoeba)) = 60;  // enclosed amoeba beyond the list
    Param(s, 5, 0, PSlimePenetrated) = 4;                  // slime beyond its four
    Param(s, 5, 0, PMagicStopsAmoeba) = 7;                 // a switch that is on
  });
  const CaveSet before = set;
  doc.MarkSaved();
  EXPECT_FALSE(RunDialog<TAdvancedOptionsForm>(form, &main, language, Context(5, 0), [&](TAdvancedOptionsForm& f) {
    EXPECT_EQ(f.Edit[0]->text(), "0");
    EXPECT_EQ(f.Edit[4]->text(), "99");
    EXPECT_EQ(f.Edit[7]->text(), "130");
    EXPECT_EQ(f.ComboBox[0]->currentIndex(), -1);
    EXPECT_EQ(f.ComboBox[10]->currentIndex(), -1);
    EXPECT_TRUE(f.CheckBox_Stops->isChecked());
    QTest::mouseClick(f.BAdvancedClose, Qt::LeftButton);
  }));
  EXPECT_EQ(set, before);
  EXPECT_FALSE(doc.Modified());

  // A change to one control rewrites only its own byte; an arrow steps from
  // outside the range into it.
  EXPECT_TRUE(RunDialog<TAdvancedOptionsForm>(form, &main, language, Context(5, 0), [&](TAdvancedOptionsForm& f) {
    Click(f.UpDown[0], -1);
    EXPECT_EQ(f.Edit[0]->text(), "1");
    f.CheckBox_Stops->click();
    QTest::mouseClick(f.BAdvancedClose, Qt::LeftButton);
  }));
  CaveSet expected = before;
  Param(expected, 5, 0, PAmoebaMax) = 1;
  Param(expected, 5, 0, PMagicStopsAmoeba) = 0;
  EXPECT_EQ(set, expected);
}

// Both dialogs' Close: one undo step and the set modified exactly when the
// stored bytes change; the close box stores nothing.
enum class Change { None, Step, StepAndBack };
struct CloseCase {
  const char* what;
  Change change;
  bool closeButton;
  bool stored;
};
constexpr CloseCase kCloseCases[] = {
    {"unchanged, Close", Change::None, true, false},
    {"changed, Close", Change::Step, true, true},
    {"changed and back, Close", Change::StepAndBack, true, false},
    {"changed, close box", Change::Step, false, false},
};

template <typename Form>
void CheckClose(EditorDialogsFixture& fx, Form& form, QPushButton* Form::*close, const CloseCase& c) {
  SCOPED_TRACE(c.what);
  fx.doc.MarkSaved();
  const size_t earlierSteps = fx.Steps().size();
  const CaveSet before = fx.set;
  const bool changed = RunDialog<Form>(form, &fx.main, fx.language, fx.Context(6, 2), [&](Form& f) {
    if (c.change != Change::None) EditorDialogsFixture::Click(f.UpDown[1], +1);
    if (c.change == Change::StepAndBack) EditorDialogsFixture::Click(f.UpDown[1], -1);
    EXPECT_FALSE(fx.doc.Modified());
    if (c.closeButton)
      QTest::mouseClick(f.*close, Qt::LeftButton);
    else
      EditorDialogsFixture::CloseBox(&f);
  });
  EXPECT_EQ(changed, c.stored);
  EXPECT_EQ(fx.set != before, c.stored);
  const std::vector<CaveSet> steps = fx.Steps();
  ASSERT_EQ(steps.size(), earlierSteps + (c.stored ? 1u : 0u));
  if (c.stored) {
    EXPECT_EQ(steps.back(), before);
  }
  EXPECT_EQ(fx.doc.Modified(), c.stored);
}

using SlotDialogCloseTest = EditorDialogsFixture;

TEST_F(SlotDialogCloseTest, StoresAsOneStepOnlyWhenBytesChange) {
  TAdvancedOptionsForm advanced(language, &main);
  TGeneratorForm generator(language, &main);
  for (const CloseCase& c : kCloseCases) {
    CheckClose(*this, advanced, &TAdvancedOptionsForm::BAdvancedClose, c);
    CheckClose(*this, generator, &TGeneratorForm::BGeneratorClose, c);
  }
}

// A list's shown entry or a caption wider than its control takes a smaller
// font, the largest that fits, down to a floor; one that fits keeps its font.
TEST(FittedFontTest, ALongCaptionTakesTheLargestFontThatFits) {
  QFont dialogFont;
  dialogFont.setPixelSize(11);
  const QString entry = "Diamonds & Boulders & Bombs";
  const int wide = QFontMetrics(dialogFont).horizontalAdvance(entry);
  struct Case {
    int room;
    bool smaller;
  } const cases[] = {{wide, false}, {wide + 40, false}, {wide - 1, true}, {wide * 3 / 4, true}};
  for (const Case& c : cases) {
    const QFont f = FittedFont(dialogFont, entry, c.room);
    EXPECT_EQ(QFontInfo(f).pixelSize() < 11, c.smaller) << c.room;
    EXPECT_LE(QFontMetrics(f).horizontalAdvance(entry), c.room) << c.room;
    // One pixel larger would not fit.
    if (c.smaller) {
      QFont larger = f;
      larger.setPixelSize(QFontInfo(f).pixelSize() + 1);
      EXPECT_GT(QFontMetrics(larger).horizontalAdvance(entry), c.room) << c.room;
    }
  }
  // Past the floor the entry is cut rather than shrunk further.
  EXPECT_EQ(QFontInfo(FittedFont(dialogFont, entry, 10)).pixelSize(), 7);
}

}  // namespace
}  // namespace gravlin
