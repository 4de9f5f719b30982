#include "shell/ui/run_window.h"

#include <QMessageBox>
#include <QSessionManager>
#include <csignal>
#include <iostream>

#include "base/program_options.h"
#include "settings/folders.h"
#include "caves/cave_set_file.h"
#include "settings/failure_words.h"
#include "shell/ui/advanced_options_form.h"
#include "shell/app/commands.h"
#include "shell/app/editor_glue.h"
#include "shell/app/recovery.h"
#include "shell/ui/custom_game_form.h"
#include "shell/ui/end_signals.h"
#include "shell/ui/error_event.h"
#include "shell/ui/game_speed_form.h"
#include "shell/ui/generator_form.h"
#include "shell/ui/gravlin_form.h"
#include "shell/ui/help_form.h"
#include "shell/ui/input_form.h"
#include "shell/ui/lost_work_offer.h"
#include "shell/ui/qt_helpers.h"
#include "tools/window/window_start.h"

namespace gravlin {

int RunWindow(int argc, char** argv, std::vector<std::string> args) {
  WatchDisplayStart("gravlin");
  GravlinApplication app(argc, argv);
  EndDisplayWatch();
  const Folders folders = RunningFolders();
  SetWindowIdentity(app, "org.gravlin.Gravlin", "Gravlin", "gravlin", folders.program);
  // Until the language file is read (the window's own translator then takes
  // over), Qt's words follow the locale.
  UseLocaleForQtTexts(app);
  const std::vector<FolderProblem> folderProblems = PrepareUserFolders(folders);
  // A file that cannot be opened is named, and the title screen comes as usual.
  std::optional<FileProblem> setProblem;
  if (args.size() == 1) {
    if ((setProblem = CaveSetProblem(args[0]))) {
      ReportFailure(std::cerr, "gravlin", FileFailure(*setProblem));
      args.clear();
    }
  }
  auto* form = new TGravlinForm(folders, args, nullptr, ModuleDevices(folders.program));
  // Without its packs the game cannot draw or sound anything.
  if (!form->Created()) {
    const QString cannotStart = Qs(form->session().language.Text("Messages", "CannotStart"));
    delete form;
    const std::string why = "the game's data cannot be read in " + folders.Packs() + "Gravlin/";
    ReportFailure(std::cerr, "gravlin", "cannot start", why);
    QMessageBox::critical(nullptr, "Gravlin", cannotStart.arg(Qs(why)));
    return WorkFailedStatus;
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
  form->ShowAsLeft();
  form->activateWindow();
  // The game runs on with what it could read; the player learns which
  // folder failed and why.
  std::vector<std::string> problems;
  for (const FolderProblem& p : folderProblems) problems.push_back(FolderProblemText(s.language, p));
  if (setProblem) problems.push_back(FailureIn(s.language, *setProblem));
  if (!problems.empty()) {
    QString text = Qs(form->session().language.Text("Messages", "StartProblems")) + "\n";
    for (const std::string& p : problems) text += Qs(p) + "\n";
    QMessageBox::warning(form, "Gravlin", text.trimmed());
  }
  // Killed or logged out: the unsaved editor work and the settings are
  // written first. A signal then ends the program, keeping the recovery
  // copy for the next start.
  const auto keepWork = [&s] {
    Guarded([&] {
      KeepRecovery(s, RecoveryClockMs(), true);
      WriteSettings(s);
    });
  };
  WatchEndSignals(&app, [keepWork](int signal) {
    keepWork();
    QCoreApplication::exit(128 + signal);
  });
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [keepWork](QSessionManager&) { keepWork(); });
  // The copies left by runs that did not end normally are offered.
  Guarded([&] { OfferLostWork(form, s); });
  return app.exec();
}

}  // namespace gravlin
