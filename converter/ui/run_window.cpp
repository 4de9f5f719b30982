#include "converter/ui/run_window.h"

#include <QApplication>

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
  // The tile pictures are shipped with the data, beside or under the program.
  GFConvForm form(QString::fromStdString(folders.data));
  form.show();
  if (!file.empty()) form.OpenFile(QString::fromStdString(file));
  return app.exec();
}

}  // namespace gravlin
