// Every visible text of the game's windows in each shipped language: walked
// widget by widget and compared with the English; a text the same as the
// English must be one of the few words that are the same in that language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <map>
#include <set>

#include "base/program_options.h"
#include "shell/app/editor_glue.h"
#include "shell/ui/qt_helpers.h"
#include "shell/ui/advanced_options_form.h"
#include "shell/ui/custom_game_form.h"
#include "shell/ui/generator_form.h"
#include "shell/ui/tests/window_fixture.h"
#include "tools/language_ini.h"

namespace gravlin::test {
namespace {

// Words the same in English and the language, as the language itself uses them.
const std::map<std::string, std::set<QString>> kSameWords = {
    {"German", {"Start", "Editor", "Zoom", "Info", "Bonus", "Demo", "ZEKT", "Generator", "Delvin", "Rechteck"}},
    {"French", {"Options", "Zoom", "Bonus", "ZEKT", "Delvin", "Rectangle", "Explosion"}},
    {"Spanish", {"Editor", "Zoom", "Info", "Bonus", "Demo", "ZEKT", "Delvin"}},
};

// Names and numbers, the same in every language.
const std::set<QString> kSameEverywhere = {"32x32", "40x40", "A/1", "Gravlin - Test.gvc", "14 ms",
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
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) put(w, "entry", c->itemText(i), i);
    if (auto* t = qobject_cast<QTableWidget*>(w))
      for (int i = 0; i < t->columnCount(); ++i)
        if (const QTableWidgetItem* h = t->horizontalHeaderItem(i)) put(w, "column", h->text(), i);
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
  for (const char* window : {"about", "speed", "custom", "main", "advanced", "generator"}) {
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

}  // namespace
}  // namespace gravlin::test
