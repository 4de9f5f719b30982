// gravconv: the converter window, or a batch command when arguments are given.
#include <iostream>
#include <string>
#include <vector>

#include "base/program_options.h"
#include "converter/batch.h"

#ifdef GRAVCONV_WITH_UI
#include "converter/ui/run_window.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (const auto status = gravlin::StandardOptions(args, "gravconv", gravlin::BatchUsage(),
                                                   {"--import", "--export-gvl", "-o", "--into", "--cave", "--level"},
                                                   std::cout, std::cerr))
    return *status;
  // A lone file name (the desktop entry's %f) opens the window with it.
  const bool openFile = args.size() == 1 && args[0].rfind("-", 0) != 0;
  if (!args.empty() && !openFile) return gravlin::RunBatch(args, std::cout, std::cerr);
#ifdef GRAVCONV_WITH_UI
  return gravlin::RunConverterWindow(argc, argv, openFile ? args[0] : std::string());
#else
  return gravlin::ReportFailure(std::cerr, "gravconv", "cannot open the window", "this build has no window");
#endif
}
