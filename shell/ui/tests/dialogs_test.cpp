// The dialogs: game speed with its track bar and the S key, the About box,
// the high-score name entry at a game over, and Qt's own texts in the
// user's language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "engine/engine.h"
#include "shell/app/commands.h"
#include "shell/name_entry_heading.h"
#include "shell/ui/help_form.h"
#include "shell/ui/tests/window_fixture.h"
#include "tools/window/window_start.h"

namespace gravlin {
namespace {

using test::WindowFixture;

// Each case starts a window of its own on a different stored speed. 50 and 33 lie above the track
// bar's end and come out as 32, and 5 is kept. 150 isn't cut to 32 but gives 14, the speed a
// window also starts with when no ini is written. Timer, track bar and config must all agree on
// the result.
TEST(SpeedDialogTest, StoredSpeedsAreCutToTheTrackBarWhenTheDialogIsMade) {
  struct Case {
    const char* stored;
    int interval;
  } const cases[] = {{"50", 32}, {"150", 14}, {"5", 5}, {"33", 32}};
  for (const auto& c : cases) {
    WindowFixture f;
    // The ini has to be written before Start, or the window would come up without the stored
    // speed.
    f.dir.WriteIni(std::string("[Config]\nSpeed=") + c.stored + "\n");
    ASSERT_TRUE(f.Start());
    EXPECT_EQ(f.form->Timer_GameSpeed.interval(), c.interval) << c.stored;
    EXPECT_EQ(f.speed->TrackBar_Speed->value(), c.interval) << c.stored;
    EXPECT_EQ(f.s().config.speed, c.interval) << c.stored;
  }
}

TEST(SpeedDialogTest, STogglesTheDialogAndTheTrackBarSetsTheSpeedAtOnce) {
  WindowFixture f;
  ASSERT_TRUE(f.Start());
  bool sawDialog = false;
  // The callback is set up before the key press that opens the dialog, because that press returns
  // only once the dialog has closed. The checks therefore run inside the S key call below, and
  // sawDialog proves afterwards that they ran at all.
  WindowFixture::WhenModal([&](QWidget* w) {
    sawDialog = w == f.speed;
    EXPECT_EQ(w->windowTitle(), "Game speed");
    EXPECT_EQ(f.speed->LabelFast->text(), "Fast");
    EXPECT_EQ(f.speed->LabelSlow->text(), "Slow");
    EXPECT_EQ(f.speed->BGameSpeedClose->text(), "Close");
    EXPECT_EQ(f.speed->TrackBar_Speed->maximum(), 32);
    EXPECT_EQ(f.speed->TrackBar_Speed->tickInterval(), 2);
    EXPECT_EQ(f.speed->LabelValue->text(), "14 ms");
    QTest::keyClick(f.speed->TrackBar_Speed, Qt::Key_Right);  // slower by one
    EXPECT_EQ(f.form->Timer_GameSpeed.interval(), 15);
    EXPECT_EQ(f.speed->LabelValue->text(), "15 ms");
    // Beside the track bar, on its row.
    EXPECT_GT(f.speed->LabelValue->geometry().left(), f.speed->TrackBar_Speed->geometry().right());
    // The rectangle spans 10000 pixels from the left, so only the vertical overlap with the track
    // bar decides the result.
    EXPECT_TRUE(f.speed->LabelValue->geometry().intersects(
        QRect(0, f.speed->TrackBar_Speed->geometry().top(), 10000, f.speed->TrackBar_Speed->height())));
    // The game goes on behind our own dialog.
    EXPECT_TRUE(f.form->Timer_GameSpeed.isActive());
    // S goes to the track bar, not to the dialog, so the key has to close the dialog even when a
    // child control receives it.
    QTest::keyClick(f.speed->TrackBar_Speed, Qt::Key_S);
  });
  f.Key(Qt::Key_S);
  EXPECT_TRUE(sawDialog);
  EXPECT_FALSE(f.speed->isVisible());
  EXPECT_EQ(f.audio->Count("play 21"), 2);  // S to open and S to close
  EXPECT_EQ(f.s().config.speed, 15);

  // Speed 0: one frame per display refresh, never a busy loop.
  f.speed->TrackBar_Speed->setValue(0);
  // The interval isn't the stored value here: the timer gets 1 to 50 ms, while the config keeps
  // the 0 the player chose.
  EXPECT_GE(f.form->Timer_GameSpeed.interval(), 1);
  EXPECT_LE(f.form->Timer_GameSpeed.interval(), 50);
  EXPECT_EQ(f.s().config.speed, 0);
  ASSERT_TRUE(f.form->close());
  // The ini is read after the window has closed, which must have written the speed by then. The
  // default of -1 tells a missing entry from a stored 0.
  EXPECT_EQ(ProfileFile::Load(f.dir / "Gravlin.ini").GetInteger("Config", "Speed", -1), 0);
}

TEST(SpeedDialogTest, KeysHeldWhenADialogOpensAreReleased) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  // Keys are held on the surface once it has the keyboard.
  ASSERT_TRUE(f.WaitFor([&] { return f.form->DXDraw->hasFocus(); }, 5000));
  f.Key(Qt::Key_Space);
  QTest::keyPress(f.form->DXDraw, Qt::Key_Left);
  ASSERT_TRUE(f.s().keys.Read().left);
  // Starts as true so that the test fails if the callback never runs.
  bool heldInDialog = true;
  WindowFixture::WhenModal([&](QWidget* w) {
    // A modal dialog is there before it has taken the keyboard.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == w; }, 5000));
    // Read before the release below, so a false here can only come from the dialog having opened,
    // not from the key coming up.
    heldInDialog = f.s().keys.Read().left;
    // The key comes up while the dialog has the keyboard.
    QTest::keyRelease(w, Qt::Key_Left);
    // Ends the dialog so that the trigger call below can return.
    static_cast<QDialog*>(w)->accept();
  });
  f.form->Action(MenuId::Speed)->trigger();
  EXPECT_FALSE(heldInDialog);
  EXPECT_FALSE(f.s().keys.Read().left);
}

TEST(AboutBoxTest, ShowsTheVersionAndTheGuideLinkCentredOnTheMainWindow) {
  WindowFixture f;
  ASSERT_TRUE(f.Start());
  bool seen = false;
  WindowFixture::WhenModal([&](QWidget* w) {
    seen = w == f.help;
    EXPECT_EQ(w->windowTitle(), "Info");
    EXPECT_EQ(f.help->BAboutClose->text(), "Close");
    EXPECT_TRUE(f.help->findChild<QLabel*>("ProgramName")->text().contains("GRAVLIN 2.1"));
    EXPECT_TRUE(f.help->ASLink1->text().contains("guide/English.html")) << f.help->ASLink1->text().toStdString();
    EXPECT_TRUE(f.help->ASLink1->text().contains(">Player's guide</a>")) << f.help->ASLink1->text().toStdString();
    EXPECT_EQ(f.help->ASLink1->accessibleName(), "Player's guide");
    // The texts keep clear of the frame.
    const QMargins margins = w->layout()->contentsMargins();
    for (int side : {margins.left(), margins.top(), margins.right(), margins.bottom()}) EXPECT_GE(side, 20);
    const QPoint c = w->frameGeometry().center(), m = f.form->frameGeometry().center();
    // Allows a few pixels in all, since halving odd widths and heights rounds the centres.
    EXPECT_LE((c - m).manhattanLength(), 4);
    f.help->BAboutClose->click();
  });
  f.form->Action(MenuId::Info)->trigger();
  EXPECT_TRUE(seen);
}

// GuideLink gets the program's folder and the path of a language file, and takes the guide of the
// same base name if it exists: German.ini leads to German.html. The /x/languages paths needn't
// exist, as only the guides are created.
TEST(AboutBoxTest, TheGuideIsThePlayersLanguageElseEnglish) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The slash at the end matters, because the guide's path is simply appended to this string.
  const QString data = folder.path() + "/";
  QDir().mkpath(data + "guide");
  for (const char* name : {"English.html", "German.html"}) {
    QFile file(data + "guide/" + name);
    // Opening for writing creates an empty file, which is enough because only its presence counts.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  struct Case {
    const char* languageFile;
    const char* guide;
  } const cases[] = {
      {"/x/languages/German.ini", "German.html"},
      {"/x/languages/Klingon.ini", "English.html"},  // no guide in that language
      {"", "English.html"},                          // the built-in texts
  };
  for (const Case& c : cases)
    EXPECT_EQ(GuideLink(data.toStdString(), c.languageFile),
              QUrl::fromLocalFile(data + "guide/" + c.guide).toString())
        << c.languageFile;
}

TEST(NameEntryTest, GameOverWithAQualifyingScoreStoresTheNameAndWritesTheSet) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  Game& g = f.s().game;
  f.Key(Qt::Key_Space);
  ASSERT_TRUE(f.StepUntil([&] { return g.caveState == StatePlay && g.delvinBorn; }));
  // With one life left, the Escape press further down ends the whole game and so brings up the
  // name entry.
  g.lives = 1;
  g.score = 777;
  WindowFixture::WhenModal([&](QWidget* w) {
    ASSERT_EQ(w, f.input);
    EXPECT_EQ(w->windowTitle(), "High Score");
    // The prompt and the score, drawn in the game's font above the field.
    EXPECT_EQ(f.input->Heading->accessibleName(), "New high score");
    // A fixed format makes the pixels comparable with the surface's colours. The mask below drops
    // the alpha byte, which the surface's values don't carry.
    const QImage heading = f.input->Heading->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const Surface expected = NameEntryHeading(f.s().graphics.fonts, "New high score", 777);
    ASSERT_EQ(heading.size(), QSize(expected.width, expected.height));
    // Samples the middle column in the last row above the bottom margin, so a heading that came
    // out blank or shifted there would show.
    EXPECT_EQ(heading.pixel(expected.width / 2, expected.height - HeadingMargin - 1) & 0xFFFFFF,
              expected.At(expected.width / 2, expected.height - HeadingMargin - 1));
    EXPECT_LT(f.input->Heading->geometry().bottom(), f.input->Edit1->geometry().top());
    // The name field has the focus once the dialog is the active window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.input->Edit1->hasFocus(); }, 5000));
    EXPECT_TRUE(f.input->Edit1->text().isEmpty());
    // 29 characters are typed and the field keeps the first 20.
    QTest::keyClicks(f.input->Edit1, "A name far longer than twenty");
    EXPECT_EQ(f.input->Edit1->text(), "A name far longer th");
    QTest::keyClick(f.input->Edit1, Qt::Key_Return);
  });
  f.Key(Qt::Key_Escape);
  EXPECT_FALSE(f.input->isVisible());
  EXPECT_EQ(g.HighScores()[0].name, "A name far longer th");
  EXPECT_EQ(g.HighScores()[0].score, 777);
  // The set is loaded again from its file, so these checks cover what was written and not just the
  // table in memory.
  CaveSet onDisk{};
  ASSERT_EQ(LoadCaveSet(f.s().document.FileName(), onDisk), LoadResult::Loaded);
  HighScoreTable table;
  LoadHighScores(onDisk, table);
  EXPECT_EQ(table[0].name, "A name far longer th");
  EXPECT_EQ(table[0].score, 777);
  // The title screen shows the table in turn with the picture.
  ASSERT_TRUE(f.StepUntil([&] { return f.s().mode == ShellMode::Title; }));
}

TEST(NameEntryTest, EscapeAndItsRepeatLeaveTheDialogOpen) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  Game& g = f.s().game;
  f.Key(Qt::Key_Space);
  ASSERT_TRUE(f.StepUntil([&] { return g.caveState == StatePlay && g.delvinBorn; }));
  g.lives = 1;
  g.score = 300;
  bool openAfterEscape = false;
  WindowFixture::WhenModal([&](QWidget* w) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClicks(f.input->Edit1, "Kim");
    // Escape ended the game; its auto-repeat reaches the dialog.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(f.input->Edit1, &repeat);
    QTest::keyClick(f.input->Edit1, Qt::Key_Escape);
    // Must be read before Return, which closes the dialog.
    openAfterEscape = w->isVisible();
    QTest::keyClick(f.input->Edit1, Qt::Key_Return);
  });
  f.Key(Qt::Key_Escape);
  EXPECT_TRUE(openAfterEscape);
  EXPECT_FALSE(f.input->isVisible());
  EXPECT_EQ(g.HighScores()[0].name, "Kim");
  EXPECT_EQ(g.HighScores()[0].score, 300);
  // Once a name is entered the last score is 0; a dialog closed without one keeps it, as the next
  // test shows with 50.
  EXPECT_EQ(f.s().lastScore, 0);
}

TEST(NameEntryTest, ClosingTheDialogEntersNothing) {
  WindowFixture f;
  ASSERT_TRUE(f.StartWithSet());
  Game& g = f.s().game;
  f.Key(Qt::Key_Space);
  ASSERT_TRUE(f.StepUntil([&] { return g.caveState == StatePlay && g.delvinBorn; }));
  g.lives = 1;
  g.score = 50;
  WindowFixture::WhenModal([&](QWidget* w) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClicks(f.input->Edit1, "Nobody");
    // Rejecting drops the typed name: the table's first score stays 0.
    static_cast<QDialog*>(w)->reject();
  });
  f.Key(Qt::Key_Escape);
  EXPECT_EQ(g.HighScores()[0].score, 0);
  EXPECT_EQ(f.s().lastScore, 50);
}

// The standard buttons of the message boxes speak the user's language, next
// to the game's own texts in it.
TEST(QtTextsTest, MessageBoxButtonsFollowTheLocale) {
  if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
    GTEST_SKIP() << "Qt's translations are not installed";
  struct Case {
    const char* locale;
    const char* cancel;
  } const cases[] = {{"de_DE", "Abbrechen"}, {"fr_FR", "Annuler"}, {"es_ES", "Cancelar"}, {"en_US", "Cancel"}};
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  // A default-constructed QLocale copies the current default, which is put back at the end so that
  // later tests in the process don't run in another language.
  const QLocale before;
  for (const auto& c : cases) {
    QLocale::setDefault(QLocale(c.locale));
    UseLocaleForQtTexts(*app);
    // The box is made after the translators are in place, since its button takes its text when it
    // is created.
    QMessageBox box(QMessageBox::Warning, "Gravlin", "Test", QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), c.cancel) << c.locale;
    // The translators are found as children of the application. They are removed after each case,
    // or one left from es_ES could still supply "Cancelar" when en_US expects "Cancel".
    for (QTranslator* t : app->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
  }
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace gravlin
