// Arbitrary bytes as a profile file: every lookup and rewrite must hold up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/profile_file.h"

// Looks up fixed names in the parsed input, sets two keys, one to as many as 64 raw input bytes,
// and parses the result again. The trap turns a Speed that does not read back into a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  gravlin::ProfileFile p(text);
  for (const char* section : {"Config", "Data", "Menu", "Items"})
    for (const char* key : {"Open", "Speed", "Zoom", "Stop", "0"}) {
      (void)p.GetString(section, key, "d");
      (void)p.GetInteger(section, key, 14);
    }
  p.Set("Config", "Speed", "14");
  p.Set("New", "Key", text.substr(0, 64));
  const gravlin::ProfileFile again(p.Text());
  if (again.GetString("Config", "Speed", "") != "14") __builtin_trap();
  return 0;
}
