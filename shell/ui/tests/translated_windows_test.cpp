// Every visible text of the game's windows in each shipped language: walked
// widget by widget and compared with the English; a text the same as the
// English must be one of the few words that are the same in that language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QHeaderView>
#include <QMenuBar>
#include <QScrollBar>
#include <QMessageBox>
#include <fstream>
#include <QPushButton>
#include <QTableWidget>
#include <map>
#include <set>

#include "base/program_options.h"
#include "shell/app/commands.h"
#include "shell/app/editor_glue.h"
#include "shell/ui/qt_helpers.h"
#include "shell/ui/advanced_options_form.h"
#include "shell/ui/custom_game_form.h"
#include "shell/ui/generator_form.h"
#include "shell/ui/keys_form.h"
#include "shell/ui/tests/file_dialog_driver.h"
#include "shell/ui/tests/window_fixture.h"
#include "tools/language_ini.h"

namespace gravlin::test {
namespace {

// Words the same in English and the language, as the language itself uses them.
const std::map<std::string, std::set<QString>> kSameWords = {
    {"German", {"Start", "Editor", "Zoom", "Info", "Bonus", "Demo", "ZEKT", "Generator", "Delvin", "Rechteck", "Pause",
                "OK"}},
    {"French", {"Options", "Zoom", "Bonus", "ZEKT", "Delvin", "Rectangle", "Explosion", "Action", "Pause", "OK"}},
    {"Spanish", {"Editor", "Zoom", "Info", "Bonus", "Demo", "ZEKT", "Delvin"}},
};

// Names and numbers, the same in every language.
const std::set<QString> kSameEverywhere = {"32x32", "40x40", "A/1", "Gravlin - Test.gvc", "14 ms", "A", "B", "X", "Y",
                                           "A, B, X",
                                           Qs("<b>" + VersionLine("GRAVLIN") + "</b>")};

// Texts by where they sit: the widget's name path and the kind of text.
using Texts = std::map<std::string, QString>;

bool HasLetters(const QString& t) {
  for (QChar c : t)
    if (c.isLetter()) return true;
  return false;
}

void Collect(QWidget* top, const std::string& where, Texts& out) {
  int widget = 0;  // unnamed widgets are told apart by their place in the walk
  auto put = [&](const QObject* o, const std::string& kind, const QString& text, int index = 0) {
    if (!HasLetters(text)) return;
    std::string path = where + "#" + std::to_string(widget);
    for (const QObject* p = o; p && p != top; p = p->parent()) path += "/" + p->objectName().toStdString();
    // Each line of a text of several lines on its own.
    const QStringList lines = text.split('\n');
    for (int k = 0; k < lines.size(); ++k)
      if (HasLetters(lines[k])) out[path + ":" + kind + std::to_string(index) + "." + std::to_string(k)] = lines[k].trimmed();
  };
  put(top, "title", top->windowTitle());
  for (QWidget* w : top->findChildren<QWidget*>()) {
    ++widget;
    // A dialog of the window is walked on its own, while it is shown.
    bool inDialog = false;
    for (QWidget* p = w; p && p != top; p = p->parentWidget()) inDialog = inDialog || qobject_cast<QDialog*>(p);
    if (inDialog) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) put(w, "label", l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) put(w, "button", b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) put(w, "group", g->title());
    // A table's captions: its column headings and first column (the other
    // cells of the keys' list are key names, in Qt's words; the check set's
    // first column names caves and levels, its other cells are filled as
    // the check runs).
    if (auto* t = qobject_cast<QTableWidget*>(w)) {
      for (int c = 0; c < t->columnCount(); ++c) put(w, "heading", t->horizontalHeaderItem(c)->text(), c);
      if (t->objectName() != "CheckSetTable")
        for (int r = 0; r < t->rowCount(); ++r) put(w, "row", t->item(r, 0)->text(), r);
    }
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) put(w, "entry", c->itemText(i), i);
    // Qt's own menu of the bar's items that do not fit has no name; what
    // it holds depends on the words' widths, and each item is walked in its
    // own menu anyway.
    if (auto* m = qobject_cast<QMenu*>(w); m && !m->objectName().isEmpty()) {
      put(w, "menu", m->title());
      int i = 0;
      for (QAction* a : m->actions()) put(w, "item", a->text(), i++);
    }
  }
}

// Opens the next modal dialog's texts into out, then closes it.
void CollectModal(Texts& out, const std::string& where) {
  WindowFixture::WhenModal([&out, where](QWidget* w) {
    Collect(w, where, out);
    static_cast<QDialog*>(w)->reject();
  });
}

Texts WindowTexts(const std::string& languageName, const std::vector<uint8_t>& file) {
  WindowFixture f;
  WriteBytes(f.dir / ("languages/" + languageName + ".ini"), file);
  f.dir.WriteIni("[Config]\nLanguage=languages/" + languageName + ".ini\n");
  Texts texts;
  if (!f.StartWithSet()) {
    ADD_FAILURE() << languageName << ": the window did not start";
    return texts;
  }
  TGravlinForm& w = *f.form;
  Session& s = f.s();
  Dialogs d = w.dialogs();
  d.advanced = new TAdvancedOptionsForm(s.language, &w);
  d.generator = new TGeneratorForm(s.language, &w);
  d.custom = new TCustomGameForm(s, w);
  w.SetDialogs(d);
  CollectModal(texts, "about");
  f.help->ShowAbout();
  CollectModal(texts, "speed");
  f.speed->ShowSpeedDialog();
  CollectModal(texts, "custom");
  d.custom->ShowCustomGame();
  CollectModal(texts, "keys");
  w.ShowKeysDialog();
  OpenEditor(s);
  if (!f.WaitFor([&] { return w.Panel().isVisible(); }, 3000)) ADD_FAILURE() << "no editor";
  w.Action(MenuId::CheckSet)->trigger();  // the Check set window, beside the editor
  Collect(&w, "main", texts);
  CollectModal(texts, "advanced");
  w.Panel().Editor_Button_Advanced->click();
  CollectModal(texts, "generator");
  w.Panel().Editor_Button_GenerateCave->click();
  return texts;
}

TEST(TranslatedWindows, NoVisibleTextIsLeftInEnglish) {
  const Texts english = WindowTexts("English", EnglishLanguageFile());
  ASSERT_GT(english.size(), 150u);
  for (const char* window : {"about", "speed", "custom", "keys", "main", "advanced", "generator"}) {
    const auto first = english.lower_bound(std::string(window) + "#");
    EXPECT_TRUE(first != english.end() && first->first.starts_with(window)) << "nothing read of " << window;
  }
  for (const LanguageTranslation& l : Translations()) {
    const Texts texts = WindowTexts(std::string(l.name), TranslatedLanguageFile(l, nullptr));
    EXPECT_EQ(texts.size(), english.size()) << l.name << ": the same windows show the same controls";
    for (const auto& [where, text] : english) {
      if (!texts.count(where)) ADD_FAILURE() << l.name << " has nothing at " << where << " (English: \"" << text.toStdString() << "\")";
    }
    const std::set<QString>& same = kSameWords.at(std::string(l.name));
    for (const auto& [where, text] : texts) {
      const auto en = english.find(where);
      if (en == english.end() || en->second != text || same.count(text) || kSameEverywhere.count(text)) continue;
      ADD_FAILURE() << l.name << " shows English at " << where << ": \"" << text.toStdString() << "\"";
    }
  }
}

// A failure's message box gives the reason in the window's language too,
// with the file's figures in it.
TEST(TranslatedWindows, AFileThatIsNoCaveSetIsExplainedInTheLanguage) {
  const std::map<std::string, std::string> reasons = {
      {"German", "kann nicht gelesen werden: kein Höhlensatz: 50000 Bytes, ein Höhlensatz hat 96000 bis 96127"},
      {"French", " : pas un jeu de grottes : 50000 octets, un jeu de grottes en a de 96000 à 96127"},
      {"Spanish", "no es un conjunto de cuevas: 50000 bytes, un conjunto de cuevas tiene de 96000 a 96127"},
  };
  for (const LanguageTranslation& l : Translations()) {
    WindowFixture f;
    const std::string name(l.name);
    WriteBytes(f.dir / ("languages/" + name + ".ini"), TranslatedLanguageFile(l, nullptr));
    f.dir.WriteIni("[Config]\nLanguage=languages/" + name + ".ini\n");
    ASSERT_TRUE(f.StartWithSet()) << name;
    const std::string odd = f.dir / "Levels/Odd.gvc";
    std::ofstream(odd, std::ios::binary) << std::string(50000, 'x');
    std::string shown;
    WindowFixture::WhenModal([&](QWidget* box) {
      if (auto* message = qobject_cast<QMessageBox*>(box)) shown = message->text().toStdString();
      static_cast<QDialog*>(box)->reject();
    });
    EXPECT_FALSE(LoadGameFile(f.s(), odd));
    EXPECT_EQ(shown.rfind(f.s().language.Text("Messages", "NotACaveSet").substr(0, 12), 0), 0u) << shown;
    EXPECT_NE(shown.find(odd), std::string::npos) << shown;
    EXPECT_NE(shown.find(reasons.at(name)), std::string::npos) << name << ": " << shown;
  }
}

// Starts the window in German with its own Options > Settings form, which
// the caller then drives.
TCustomGameForm* StartInGermanWithSettingsForm(WindowFixture& f) {
  for (const LanguageTranslation& l : Translations())
    if (l.name == std::string_view("German"))
      WriteBytes(f.dir / "languages/German.ini", TranslatedLanguageFile(l, nullptr));
  f.dir.WriteIni("[Config]\nLanguage=languages/German.ini\n");
  if (!f.StartWithSet()) return nullptr;
  Dialogs d = f.form->dialogs();
  auto* custom = new TCustomGameForm(f.s(), *f.form);
  d.custom = custom;
  f.form->SetDialogs(d);
  return custom;
}

// A pack chosen in Options > Settings that is no pack: the box gives the
// reader's reason in the window's language, not the command line's English.
TEST(TranslatedWindows, AnUnusablePackIsExplainedInTheLanguage) {
  WindowFixture f;
  TCustomGameForm* custom = StartInGermanWithSettingsForm(f);
  ASSERT_NE(custom, nullptr);
  const std::string junk = f.dir / "data/Garbage.gvg";
  WriteBytes(junk, std::vector<uint8_t>(64, 'x'));
  std::string shown;
  WhenUp<TCustomGameForm>([&](TCustomGameForm*) {
    WhenUp<QFileDialog>([&](QFileDialog* w) {
      WhenUp<QMessageBox>([&](QMessageBox* box) {
        shown = box->text().toStdString();
        box->accept();
      });
      EXPECT_TRUE(ChooseInFileDialog(w, junk));
    });
    QTest::mouseClick(custom->BLoad32, Qt::LeftButton);
    custom->reject();
  });
  f.form->Action(MenuId::Settings)->trigger();
  EXPECT_NE(shown.find(junk), std::string::npos) << shown;
  EXPECT_NE(shown.find("Ungültiges Datenstromformat"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Invalid stream format"), std::string::npos) << shown;
}

// Unpacking a sound pack as graphics is refused in the player's words.
TEST(TranslatedWindows, AFailedUnpackIsExplainedInTheLanguage) {
  WindowFixture f;
  TCustomGameForm* custom = StartInGermanWithSettingsForm(f);
  ASSERT_NE(custom, nullptr);
  const std::string sounds = f.dir / "data/Sounds.gvg";
  WriteBytes(sounds, SoundPackBytes(2));
  std::string shown;
  WhenUp<TCustomGameForm>([&](TCustomGameForm*) {
    WhenUp<QFileDialog>([&](QFileDialog* w) {
      WhenUp<QMessageBox>([&](QMessageBox* question) {
        WhenUp<QMessageBox>([&](QMessageBox* box) {
          shown = box->text().toStdString();
          box->accept();
        });
        question->button(QMessageBox::Yes)->click();
      });
      EXPECT_TRUE(ChooseInFileDialog(w, sounds));
    });
    QTest::mouseClick(custom->UnpackButton, Qt::LeftButton);
    custom->reject();
  });
  f.form->Action(MenuId::Settings)->trigger();
  EXPECT_NE(shown.find(sounds + " ist ein Klangpaket, kein Grafikpaket."), std::string::npos) << shown;
  EXPECT_EQ(shown.find("is a sound pack"), std::string::npos) << shown;
}

// Options > Keys in every language: every heading, caption, key name, list
// and button shows whole, without scrolling sideways.
TEST(TranslatedWindows, TheKeysDialogShowsEveryTextWhole) {
  std::vector<std::pair<std::string, std::vector<uint8_t>>> languages = {{"English", EnglishLanguageFile()}};
  for (const LanguageTranslation& l : Translations())
    languages.emplace_back(std::string(l.name), TranslatedLanguageFile(l, nullptr));
  for (const auto& [name, file] : languages) {
    SCOPED_TRACE(name);
    WindowFixture f;
    WriteBytes(f.dir / ("languages/" + name + ".ini"), file);
    f.dir.WriteIni("[Config]\nLanguage=languages/" + name + ".ini\n");
    ASSERT_TRUE(f.StartWithSet());
    bool checked = false;
    WindowFixture::WhenModal([&](QWidget* w) {
      auto* d = qobject_cast<TKeysForm*>(w);
      ASSERT_NE(d, nullptr);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
      QTableWidget* t = d->Table;
      EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0);
      EXPECT_LE(t->horizontalHeader()->length(), t->viewport()->width());
      for (int c = 0; c < t->columnCount(); ++c) {
        const QString heading = t->horizontalHeaderItem(c)->text();
        EXPECT_LE(t->horizontalHeader()->fontMetrics().horizontalAdvance(heading), t->columnWidth(c)) << heading.toStdString();
        for (int r = 0; r < t->rowCount(); ++r) {
          if (t->columnSpan(r, c) > 1) continue;  // a group's heading across the row
          const QString text = t->item(r, c)->text();
          QFontMetrics m(t->item(r, c)->font());
          EXPECT_LT(m.horizontalAdvance(text), t->columnWidth(c)) << text.toStdString();
          if (auto* box = qobject_cast<QComboBox*>(t->cellWidget(r, c))) {
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->currentText().toStdString();
            EXPECT_GE(box->height(), box->sizeHint().height());
          }
        }
      }
      for (QPushButton* b : {d->BClear, d->BReset, d->BOk, d->BCancel}) {
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        EXPECT_EQ(b->accessibleName(), b->text());
        EXPECT_FALSE(b->text().isEmpty());
      }
      EXPECT_GE(d->Hint->height(), d->Hint->heightForWidth(d->Hint->width()));
      checked = true;
      d->reject();
    });
    f.form->ShowKeysDialog();
    EXPECT_TRUE(checked);
  }
}

}  // namespace
}  // namespace gravlin::test
