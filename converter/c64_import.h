// Recognising a C64 file (container and engine) and decoding its caves into
// the converter's cave set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/file_failure.h"
#include "converter/c64_file.h"
#include "converter/converter_set.h"

namespace gravlin {

// What one import works on.
struct ImportContext {
  ConverterSet& conv;
  C64File& file;
  const MessageSink& say;
  bool recognised = false;  // a signature or the second-game test matched

  void Say(const ImportMessage& message) const {
    if (say) say(message);
  }
};

struct ImportResult {
  bool opened = true;      // false: the file could not be opened or is no C64 data at all
  FileProblem failure;     // then why ("cannot open PATH: REASON")
  bool recognised = false;  // some engine or file kind was recognised
  bool stopped = false;     // an error ended the import early
};

// The whole import of one file: containers, signatures, the second-game test,
// and "Cannot convert: ..." when nothing matched. A file that cannot be
// opened, or a Gravlin cave set, is not read; its failure is not said
// through say but returned, for the caller to show once.
ImportResult ImportC64File(const std::string& path, ConverterSet& conv, const MessageSink& say);
// The same for an image already in memory (benchmarks, fuzzing).
ImportResult ImportC64Image(std::vector<uint8_t> bytes, ConverterSet& conv, const MessageSink& say);

// The three signature tests at one base; each that matches decodes at once.
bool DetectAt(ImportContext& ctx, int base);

void DecodeFirstGame(ImportContext& ctx, int base);
void DecodeSecondGame(ImportContext& ctx);
void DecodeKitSet(ImportContext& ctx, int base);
// One 512-byte construction-kit record at a file position into one cave and level.
void DecodeKitCave(ImportContext& ctx, int cave, int level, uint64_t recordPos);

// Image offsets of the signatures and tables.
inline constexpr int KitSetOffset = 0x7000;
inline constexpr int KitRecordSize = 512;
inline constexpr int KitMaxRecords = 48;
inline constexpr int KitVariantOffset = 0x5E8C;
inline constexpr int FirstGameSignatureOffset = 0x5F3A;
inline constexpr int FirstGameDataBase = 0x582E;

}  // namespace gravlin
