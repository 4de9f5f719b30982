// What the editor needs from the window around it: questions, file dialogs,
// messages, the caption and the focus. Every call has a harmless default;
// tests use a fake.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/file_failure.h"

namespace gravlin {

enum class SaveAnswer { Yes, No, Cancel };

class EditorPort {
 public:
  virtual ~EditorPort() = default;

  // "Caves are modified. Save changes?": Yes, No or Cancel.
  virtual SaveAnswer AskSaveChanges() { return SaveAnswer::Cancel; }
  // A Yes/No question whose text is the key of section Editor
  // (PasteQuestion, ClearQuestion); true for Yes.
  virtual bool AskYesNo(std::string_view /*key*/) { return false; }
  // The same question with one more sentence, the text of noteKey.
  virtual bool AskYesNoNoting(std::string_view key, std::string_view /*noteKey*/) { return AskYesNo(key); }
  // The set's file changed on disk while the editor holds unsaved changes:
  // true keeps them, false takes the file's caves.
  virtual bool AskKeepMine(const std::string& /*file*/) { return true; }
  // The file dialogs for cave sets, opening in folder; nothing when cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const std::string& /*folder*/) { return std::nullopt; }
  virtual std::optional<std::string> ChooseSaveFile(const std::string& /*folder*/) { return std::nullopt; }
  // A message: the text of key in section Editor followed by the failure,
  // both in the window's language.
  virtual void ShowMessage(std::string_view /*key*/, const FileProblem& /*why*/) {}
  virtual void FocusTestCave() {}
  virtual void CaptionChanged(const std::string& /*caption*/) {}
  virtual void StopLoopingSounds() {}
};

}  // namespace gravlin
