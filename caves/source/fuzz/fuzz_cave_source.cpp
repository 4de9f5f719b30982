// Feeds arbitrary text to the cave and set source readers; whatever they
// accept must compile and decompile without harm.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "caves/source/cave_compiler.h"
#include "caves/source/source_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace gravlin;
  if (size < 1) return 0;
  const int cave = data[0] % CaveCount;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  auto src = std::make_unique<SetSource>(FreshSetSource());
  std::vector<SourceError> errors;
  const bool caveOk = ParseCaveSource(text, "fuzz.cave", cave, src->caves[static_cast<size_t>(cave)], errors);
  const bool setOk = ParseSetSource(text, "set.txt", *src, errors);
  if (caveOk || setOk) {
    auto set = std::make_unique<CaveSet>();
    CompileCaveSet(*src, *set);
    DecompileCaveSet(*set);
  }
  return 0;
}
