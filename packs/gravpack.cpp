// gravpack: unpack a graphics or sound pack into numbered files, pack such
// files back, or list a pack's items.
#include <iostream>
#include <string>

#include "base/program_options.h"
#include "packs/pack_tool.h"

namespace {

constexpr const char* kUsage =
    "usage: gravpack unpack PACK DIR    write 000.bmp, 001.bmp, ... (or 000.wav, ...) into DIR\n"
    "       gravpack pack DIR PACK      build PACK (.gvg/.dxg from nnn.bmp, .gvw/.dxw from 000..028.wav)\n"
    "       gravpack list PACK          show the items of PACK\n"
    "       gravpack --help | --version\n";

int Usage() {
  std::cerr << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace gravlin;
  if (const auto status = StandardOptions({argv + 1, argv + argc}, "gravpack", kUsage, {}, std::cout, std::cerr))
    return *status;
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  std::string error;
  bool ok = false;
  if (command == "unpack" && argc == 4) {
    ok = UnpackPack(argv[2], argv[3], std::cerr, &error);
  } else if (command == "pack" && argc == 4) {
    ok = PackFolder(argv[2], argv[3], PackKindOfName(argv[3]), std::cout, &error);
  } else if (command == "list" && argc == 3) {
    ok = ListPack(argv[2], std::cout, &error);
  } else {
    return Usage();
  }
  if (!ok) {
    std::cerr << "gravpack: " << error << "\n";
    return 1;
  }
  return 0;
}
