/*
 * Turns an ImportMessage into one line of text. The note selects a key in the language's Import
 * section, and FillIn then receives the message's figures in the order that wording takes them.
 * The one-argument overload runs the same path with a default Language.
 */
#include "converter/import_message.h"

#include "converter/converter_set.h"

namespace gravlin {

namespace {

// kCannotConvert breaks out to the shared return at the end, so a value outside the enum still
// gets a usable key. With no default case in the switch, a compiler can warn when a new note is
// left out here.
const char* KeyOf(ImportNote note) {
  switch (note) {
    case ImportNote::kEndOfFile: return "EndOfFile";
    case ImportNote::kBadElementCode: return "BadElementCode";
    case ImportNote::kNoEndMark: return "NoEndMark";
    case ImportNote::kAboveCave: return "AboveCave";
    case ImportNote::kCaveOutOfFile: return "CaveOutOfFile";
    case ImportNote::kCaveDamaged: return "CaveDamaged";
    case ImportNote::kValueOutOfRange: return "ValueOutOfRange";
    case ImportNote::kUnknownElement: return "UnknownElement";
    case ImportNote::kPastCaveData: return "PastCaveData";
    case ImportNote::kCannotConvert: break;
  }
  return "CannotConvert";
}

}  // namespace

std::string ImportText(const Language& language, const ImportMessage& m) {
  const std::string letter(1, CaveLetter(m.cave));
  const std::string label = CaveLabel(m.cave, m.level, language);
  const std::string first = std::to_string(m.first), second = std::to_string(m.second);
  const std::string& words = language.Text("Import", KeyOf(m.note));
  switch (m.note) {
    case ImportNote::kEndOfFile:
    // For kEndOfFile the size fills both places; an unknown element gives its cave label and then
    // its code.
    case ImportNote::kUnknownElement: return FillIn(words, {m.note == ImportNote::kEndOfFile ? first : label, first});
    case ImportNote::kBadElementCode:
    case ImportNote::kAboveCave: return FillIn(words, {label, first, second});
    case ImportNote::kNoEndMark:
    case ImportNote::kCaveDamaged: return FillIn(words, {label});
    case ImportNote::kCaveOutOfFile: return FillIn(words, {letter});
    case ImportNote::kValueOutOfRange: return FillIn(words, {label, m.tag});
    case ImportNote::kPastCaveData: return FillIn(words, {label, first});
    case ImportNote::kCannotConvert: break;
  }
  return words;
}

std::string ImportText(const ImportMessage& message) { return ImportText(Language(), message); }

}  // namespace gravlin
