#include "shell/ui/run_window.h"

#include <QMessageBox>

#include "settings/folders.h"
#include "shell/ui/advanced_options_form.h"
#include "shell/ui/custom_game_form.h"
#include "shell/ui/error_event.h"
#include "shell/ui/game_speed_form.h"
#include "shell/ui/generator_form.h"
#include "shell/ui/gravlin_form.h"
#include "shell/ui/help_form.h"
#include "shell/ui/input_form.h"

namespace gravlin {

int RunWindow(int argc, char** argv) {
  GravlinApplication app(argc, argv);
  std::vector<std::string> args;
  const QStringList qtArgs = app.arguments();
  for (qsizetype i = 1; i < qtArgs.size(); ++i) args.push_back(qtArgs[i].toLocal8Bit().toStdString());
  const Folders folders = RunningFolders();
  const std::vector<std::string> problems = PrepareUserFolders(folders);
  auto* form = new TGravlinForm(folders, args);
  // A pack that cannot be loaded ends the program without a message.
  if (!form->Created()) {
    delete form;
    return 1;
  }
  // In the program's window order.
  auto* advanced = new TAdvancedOptionsForm(form->session().language, form);
  auto* help = new THelpForm(form->session(), form);
  auto* speed = new TGameSpeedForm(form->session(), form);
  auto* custom = new TCustomGameForm(form->session(), *form);
  auto* generator = new TGeneratorForm(form->session().language, form);
  auto* input = new TInputForm(form->session(), form);
  form->SetDialogs({help, speed, input, custom, generator, advanced});
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->show();
  form->activateWindow();
  // The game runs on with what it could read; the player learns which
  // folder failed and why.
  if (!problems.empty()) {
    QString text;
    for (const std::string& p : problems) text += QString::fromStdString(p) + "\n";
    QMessageBox::warning(form, "Gravlin", text.trimmed());
  }
  return app.exec();
}

}  // namespace gravlin
