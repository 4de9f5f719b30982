#include "converter/ui/run_window.h"

#include <QApplication>

#include "converter/ui/conv_form.h"

namespace gravlin {

int RunConverterWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  GFConvForm form(QCoreApplication::applicationDirPath());
  form.show();
  return app.exec();
}

}  // namespace gravlin
