// The converter's window and Info dialog in each shipped language: walked
// widget by widget and compared with the English; a text the same as the
// English must be one of the few words that are the same in that language.
#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <fstream>
#include <map>
#include <set>

#include "converter/ui/info_dialog.h"
#include "converter/ui/tests/ui_fixture.h"
#include "tools/language_ini.h"

namespace gravlin::test {
namespace {

const std::set<QString> kSame = {"Info", "Bonus: 10", "OK", "A/1", "*.gvc (*.gvc)"};

bool HasLetters(const QString& t) {
  for (QChar c : t)
    if (c.isLetter()) return true;
  return false;
}

// Every line of every text, by the widget's place in the walk.
std::map<std::string, QString> Texts(QWidget* top) {
  std::map<std::string, QString> out;
  int widget = 0;
  auto put = [&](const std::string& kind, const QString& text) {
    const QStringList lines = text.split('\n');
    for (int k = 0; k < lines.size(); ++k)
      if (HasLetters(lines[k])) out[std::to_string(widget) + kind + std::to_string(k)] = lines[k].trimmed();
  };
  put("title", top->windowTitle());
  for (QWidget* w : top->findChildren<QWidget*>()) {
    ++widget;
    if (auto* l = qobject_cast<QLabel*>(w)) put("label", l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) put("button", b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) put("group", g->title());
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) put("text", m->toPlainText());
  }
  return out;
}

std::map<std::string, QString> FormTexts(const QString& program, const std::vector<uint8_t>& file) {
  const std::string path = QDir(program).filePath("language.ini").toStdString();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  Language language;
  EXPECT_TRUE(language.LoadLanguage(path));
  DialogScript script;
  GFConvForm form(program, std::make_unique<ScriptedDialogs>(script), nullptr, language);
  form.Timer1Timer();  // the labels' values
  std::map<std::string, QString> texts = Texts(&form);
  for (const auto& [where, text] : Texts(&form.InfoDialog())) texts["info" + where] = text;
  return texts;
}

TEST_F(FormTest, EveryTextOfTheWindowAndItsInfoIsInTheLanguage) {
  const QString program = QString::fromStdString(dir.Path().string());
  const auto english = FormTexts(program, EnglishLanguageFile());
  ASSERT_GT(english.size(), 30u);
  for (const LanguageTranslation& l : Translations()) {
    const auto texts = FormTexts(program, TranslatedLanguageFile(l, nullptr));
    EXPECT_EQ(texts.size(), english.size()) << l.name;
    for (const auto& [where, text] : texts) {
      const auto en = english.find(where);
      if (en == english.end() || en->second != text || kSame.count(text)) continue;
      ADD_FAILURE() << l.name << " shows English at " << where << ": \"" << text.toStdString() << "\"";
    }
  }
  // With the English file the window reads as it always did.
  EXPECT_EQ(form->windowTitle(), "C64 Gemfall to Gravlin Converter");
}

}  // namespace
}  // namespace gravlin::test
