#include "converter/ui/run_window.h"

#include <QApplication>
#include <QTranslator>
#include <filesystem>

#include "base/ignore_case.h"
#include "base/profile_file.h"
#include "settings/config.h"
#include "settings/language_file.h"

#include "settings/folders.h"
#include "converter/ui/conv_form.h"
#include "tools/window/window_start.h"

namespace gravlin {

int RunConverterWindow(int argc, char** argv, const std::string& file) {
  WatchDisplayStart("gravconv");
  QApplication app(argc, argv);
  EndDisplayWatch();
  const Folders folders = RunningFolders();
  SetWindowIdentity(app, "org.gravlin.Gravconv", "Gravconv", "gravconv", folders.program);
  UseLocaleForQtTexts(app);
  // The game's language file, chosen as the game chooses it; Qt's words
  // follow it (over the locale's).
  const ProfileFile settings = ProfileFile::Load(folders.ConfigFile());
  std::string chosen = LocaleLanguageChoice(settings, folders.data, [](const std::string& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(LocateFile(p), ec);
  });
  if (chosen.empty()) chosen = ReadConfig(settings, folders.data).language;
  Language language;
  if (!language.LoadLanguage(LocateFile(folders.Resolve(chosen))))
    language.LoadLanguage(LocateFile(DefaultLanguagePath(folders.data)));
  QTranslator qtWords;
  UseQtTranslation(qtWords, language.Text("Language", "Code"));
  // The tile pictures are shipped with the data, beside or under the program.
  GFConvForm form(QString::fromStdString(folders.data), nullptr, nullptr, language);
  form.show();
  if (!file.empty()) form.OpenFile(QString::fromStdString(file));
  return app.exec();
}

}  // namespace gravlin
