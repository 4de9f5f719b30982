// Any bytes as "Gravlin.ini": the settings always come out within their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/config.h"

// Reads, stores and rereads each input; a value out of range or changed on the way aborts, which
// the fuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const gravlin::Config c = gravlin::ReadConfig(gravlin::ProfileFile(text), "/game/");
  if (c.speed < 0 || c.speed > 99) std::abort();
  if (c.soundOff != 0 && c.soundOff != 1) std::abort();
  if (gravlin::SpeedForDialog(c.speed) > gravlin::MaxDialogSpeed) std::abort();
  gravlin::ProfileFile out;
  gravlin::StoreConfig(out, c);
  // Checks the number as stored; the default 0 makes a missing key fail as well.
  const int32_t zoom = out.GetInteger("Config", "Zoom", 0);
  if (zoom != 1 && zoom != 2) std::abort();
  const gravlin::Config back = gravlin::ReadConfig(gravlin::ProfileFile(out.Text()), "/game/");
  if (back.speed != c.speed || back.zoom != c.zoom || back.soundOff != c.soundOff) std::abort();
  return 0;
}
