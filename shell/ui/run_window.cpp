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
  // In the program's window order, each hidden until its command opens it;
  // the first frame needs none of them, so they are made once it is on
  // screen, one a tick.
  Session& s = form->session();
  Dialogs& d = form->dialogs();
  form->Later([form, &s, &d] { d.advanced = new TAdvancedOptionsForm(s.language, form); });
  form->Later([form, &s, &d] { d.help = new THelpForm(s, form); });
  form->Later([form, &s, &d] { d.speed = new TGameSpeedForm(s, form); });
  form->Later([form, &s, &d] { d.custom = new TCustomGameForm(s, *form); });
  form->Later([form, &s, &d] { d.generator = new TGeneratorForm(s.language, form); });
  form->Later([form, &s, &d] { d.input = new TInputForm(s, form); });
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
