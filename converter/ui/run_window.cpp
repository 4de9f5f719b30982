#include "converter/ui/run_window.h"

#include <QApplication>

#include "settings/folders.h"
#include "converter/ui/conv_form.h"

namespace gravlin {

int RunConverterWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  // The tile pictures are shipped with the data, beside or under the program.
  GFConvForm form(QString::fromStdString(RunningFolders().data));
  form.show();
  return app.exec();
}

}  // namespace gravlin
