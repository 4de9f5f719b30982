// One message of a C64 import, kept as a kind with its figures, so that the
// command line says it in English and the window in its language ([Import]).
#pragma once

#include <cstdint>
#include <string>

#include "settings/language_file.h"

namespace gravlin {

enum class ImportNote {
  kEndOfFile,        // first: the file's size
  kBadElementCode,   // first: the code, second: its position
  kNoEndMark,        // the object list runs on past 64 KB
  kAboveCave,        // first: the object's position, second: its y byte
  kCaveOutOfFile,    // the cave's data lies past the file's end
  kCaveDamaged,      // a construction-kit record that does not check
  kValueOutOfRange,  // tag: the drawing command
  kUnknownElement,   // first: the code
  kPastCaveData,     // first: the command's offset
  kCannotConvert,    // no engine or file kind recognised
};

struct ImportMessage {
  ImportNote note = ImportNote::kCannotConvert;
  int cave = 0, level = 0;
  uint64_t first = 0, second = 0;
  std::string tag;
};

// The message in the language's words; a Language of defaults gives the
// command line's English.
std::string ImportText(const Language& language, const ImportMessage& message);

// The command line's English.
std::string ImportText(const ImportMessage& message);

}  // namespace gravlin
