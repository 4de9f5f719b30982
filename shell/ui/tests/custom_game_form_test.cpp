// The custom game dialog on the real main window: its captions from the
// language file, the timers standing still while it is open, a pack chosen
// through the file dialog and in use at once, a pack that cannot be used and
// a failed unpack explained.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "shell/ui/custom_game_form.h"
#include "shell/ui/tests/file_dialog_driver.h"
#include "shell/ui/tests/window_fixture.h"

namespace gravlin {
namespace {

using test::WhenUp;
using test::WindowFixture;

// Every test calls Open before it uses custom, which is null until then. What a test wants read at
// the start, such as a language file, has to be written before Open.
struct CustomFormFixture : WindowFixture {
  TCustomGameForm* custom = nullptr;

  bool Open() {
    // The music file is on disk before the program starts; the first test expects its name in the
    // music box.
    test::WriteBytes(dir / "data/Gravlin/Gravlin.mid", test::MidiBytes(30000));
    if (!Start()) return false;
    custom = new TCustomGameForm(s(), *form);
    // The dialog needs the session and the form, so it is made after Start and then handed to the
    // form, whose Settings command opens it in these tests.
    form->SetDialogs({help, speed, input, custom});
    return true;
  }
};

TEST(CustomGameFormTest, ShowsTextsOfTheLanguageAndHoldsTheTimersWhileOpen) {
  CustomFormFixture f;
  // Only five captions are given here. The others, such as Sounds, Fonts and Music, are expected
  // in English, which shows that a key absent from the file falls back to a built-in text.
  test::WriteText(f.dir / "languages/English.ini",
                  "[Menu]\nSettings=Einstellungen\nClose=Schliessen\n[Settings]\nGraphics=Grafik\nFX=Effekte\n"
                  "Unpack=Auspacken\n");
  ASSERT_TRUE(f.Open());
  // Checked first, so that the stopped timer seen inside the dialog is known to be the dialog's
  // doing.
  ASSERT_TRUE(f.form->Timer_GameSpeed.isActive());
  bool shown = false;
  // The handler is set up before the command is triggered, because trigger returns only once the
  // dialog has closed; all checks on the open dialog therefore stand inside it.
  WhenUp<TCustomGameForm>([&](TCustomGameForm* w) {
    // Carried out of the handler and checked after it: had the handler not run, its expectations
    // would be skipped without a failure.
    shown = w == f.custom;
    EXPECT_EQ(w->windowTitle(), "Einstellungen");
    EXPECT_EQ(f.custom->CustomGroupBox1->title(), "Grafik");
    EXPECT_EQ(f.custom->CustomGroupBox2->title(), "Sounds");
    EXPECT_EQ(f.custom->LanguageGroupBox->title(), "Language");
    EXPECT_EQ(f.custom->CustomSoundsLabel->text(), "Effekte");
    EXPECT_EQ(f.custom->CustomLabelFonts->text(), "Fonts");
    EXPECT_EQ(f.custom->CustomMusicLabel->text(), "Music");
    EXPECT_EQ(f.custom->CustomLabel32->text(), "32x32");
    EXPECT_EQ(f.custom->UnpackButton->text(), "Auspacken");
    EXPECT_EQ(f.custom->PackButton->text(), "Pack game files");
    EXPECT_EQ(f.custom->BCustomClose->text(), "Schliessen");
    EXPECT_TRUE(f.custom->BCustomClose->font().bold());
    EXPECT_EQ(f.custom->focusWidget(), f.custom->BCustomClose);
    EXPECT_EQ(f.custom->EditCustom32->text(), "32x32.gvg");
    EXPECT_EQ(f.custom->EditCustomSounds->text(), "Sounds.gvw");
    EXPECT_EQ(f.custom->EditCustomMusic->text(), "Gravlin.mid");
    EXPECT_EQ(f.custom->EditLanguage->text(), "English.ini");
    EXPECT_EQ(f.custom->size(), QSize(445, 247));
    // Play and the cave clock stand still, also once the dialog has taken the focus.
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_FALSE(f.form->Timer_GameSpeed.isActive());
    EXPECT_FALSE(f.form->Timer_GameClock.isActive());
    // Emptied just before the click, so that the count of 1 below holds only music started by
    // closing.
    f.audio->log.clear();
    QTest::mouseClick(f.custom->BCustomClose, Qt::LeftButton);
  });
  f.form->Action(MenuId::Settings)->trigger();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(f.custom->isVisible());
  EXPECT_TRUE(f.form->Timer_GameSpeed.isActive());
  EXPECT_TRUE(f.form->Timer_GameClock.isActive());
  // Close on the title screen starts the title music again.
  EXPECT_EQ(f.audio->Count("music"), 1);

  // Closed with Escape the timers run again too, without the music.
  WhenUp<TCustomGameForm>([&](TCustomGameForm* w) {
    f.audio->log.clear();
    QTest::keyClick(w, Qt::Key_Escape);
  });
  f.form->Action(MenuId::Settings)->trigger();
  EXPECT_TRUE(f.form->Timer_GameSpeed.isActive());
  EXPECT_TRUE(f.form->Timer_GameClock.isActive());
  EXPECT_EQ(f.audio->Count("music"), 0);
}

// The chosen pack holds 9 pictures and the one loaded at the start 4, so the number of images
// alone tells which is in use.
TEST(CustomGameFormTest, ChosenTilePackIsInUseAtOnce) {
  CustomFormFixture f;
  ASSERT_TRUE(f.Open());
  const std::string mine = f.dir / "data/Mine.gvg";
  test::WriteBytes(mine, test::ImagePackBytes(9, 32));
  ASSERT_EQ(f.s().graphics.images.size(), 4);
  QString folderShown;
  WhenUp<TCustomGameForm>([&](TCustomGameForm*) {
    // Set up before the click on the load button, since the file dialog runs inside that click.
    WhenUp<QFileDialog>([&](QFileDialog* w) {
      folderShown = w->directory().absolutePath();
      EXPECT_TRUE(test::ChooseInFileDialog(w, mine));
    });
    QTest::mouseClick(f.custom->BLoad32, Qt::LeftButton);
    EXPECT_EQ(f.s().graphics.images.size(), 9);
    EXPECT_EQ(f.custom->EditCustom32->text(), "Mine.gvg");
    // Ends the dialog, without which the trigger below would not return.
    f.custom->reject();
  });
  f.form->Action(MenuId::Settings)->trigger();
  // absolutePath gives no slash at the end, so one is added to match the expected folder.
  EXPECT_EQ(folderShown.toStdString() + "/", f.dir / "data/");
  // In memory the path is the full one; the settings file is read only after the form has closed.
  EXPECT_EQ(f.s().config.graph32, mine);
  ASSERT_TRUE(f.form->close());
  // Inside the program folder, so written relative to it.
  EXPECT_EQ(ProfileFile::Load(f.dir / "Gravlin.ini").GetString("Data", "Graph32", ""), "data/Mine.gvg");
}

TEST(CustomGameFormTest, GarbagePackSaysWhyAndTheBoxNamesThePackInUse) {
  CustomFormFixture f;
  ASSERT_TRUE(f.Open());
  const std::string junk = f.dir / "data/Garbage.gvg";
  test::WriteText(junk, "32 x 32 pictures, honestly");
  std::vector<std::string> boxes;
  QString shown;
  WhenUp<TCustomGameForm>([&](TCustomGameForm*) {
    WhenUp<QFileDialog>([&](QFileDialog* w) {
      // The message comes up while the file choice is being handled, so its handler has to be
      // waiting before the file is chosen.
      WhenUp<QMessageBox>([&](QMessageBox* box) {
        boxes.push_back(box->text().toStdString());
        box->accept();
      });
      EXPECT_TRUE(test::ChooseInFileDialog(w, junk));
    });
    QTest::mouseClick(f.custom->BLoad32, Qt::LeftButton);
    // Read while the dialog is still open, after the refusal: the box must show the old pack again
    // without being reopened.
    shown = f.custom->EditCustom32->text();
    f.custom->reject();
  });
  f.form->Action(MenuId::Settings)->trigger();
  // Stops the test here when no message came, as boxes[0] is read next.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(junk), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("Invalid stream format"), std::string::npos) << boxes[0];
  EXPECT_EQ(shown, "32x32.gvg");
  // The refused pack must not reach the settings either, or the next start would try to load it.
  EXPECT_EQ(f.s().config.graph32, DefaultGraph32Path(f.s().folders.data));
}

TEST(CustomGameFormTest, FailedUnpackShowsOneMessageSayingWhy) {
  CustomFormFixture f;
  ASSERT_TRUE(f.Open());
  const std::string damaged = f.dir / "data/Damaged.gvg";
  test::WriteText(damaged, "this is no pack");
  std::vector<std::string> boxes;
  WhenUp<TCustomGameForm>([&](TCustomGameForm*) {
    WhenUp<QFileDialog>([&](QFileDialog* open) {
      // After the file comes the question, then the error.
      WhenUp<QMessageBox>([&](QMessageBox* box) {
        boxes.push_back(box->text().toStdString());
        // Nested in the question's handler and set up before Yes is clicked, so boxes[0] is the
        // question and boxes[1] the error.
        WhenUp<QMessageBox>([&](QMessageBox* errorBox) {
          boxes.push_back(errorBox->text().toStdString());
          errorBox->accept();
        });
        box->button(QMessageBox::Yes)->click();
      });
      EXPECT_TRUE(test::ChooseInFileDialog(open, damaged));
    });
    QTest::mouseClick(f.custom->UnpackButton, Qt::LeftButton);
    f.custom->reject();
  });
  f.form->Action(MenuId::Settings)->trigger();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find("Unpack file into directory:"), std::string::npos) << boxes[0];
  // The folder offered takes the pack's name without its extension: Damaged.gvg gives
  // Unpack/Damaged/.
  EXPECT_NE(boxes[0].find("Unpack/Damaged/"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[1].find("Invalid stream format"), std::string::npos) << boxes[1];
}

}  // namespace
}  // namespace gravlin
