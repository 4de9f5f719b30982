// A file's failure in the words of the language in use: the same reasons
// as the command line's English (base/file_failure.h), from [Failures].
#pragma once

#include <string>

#include "base/file_failure.h"
#include "base/pack_reason.h"
#include "settings/folders.h"
#include "settings/language_file.h"

namespace gravlin {

// The reason alone; an error number the table has no words for keeps the
// system's text.
std::string ReasonIn(const Language& language, const FileProblem& problem);

// A pack's, picture's, wave's or tune's reason in the language's words.
std::string PackReasonIn(const Language& language, const PackReason& reason);

// A reader's or the pack tool's English reason in the language's words:
// a pack reason, "FILE: " and one, or a file's "cannot open PATH: REASON";
// any other text stays as it is.
std::string ReaderReasonIn(const Language& language, const std::string& english);

// "cannot open PATH: REASON" in the language's words.
std::string FailureIn(const Language& language, const FileProblem& problem);

// A folder or file the first start could not ready, and what the game does
// without it ("... The settings are not saved.").
std::string FolderProblemText(const Language& language, const FolderProblem& problem);

// The [Failures] key of an error number ("ENOENT"); empty for one without words.
std::string_view ErrorKey(int error);

}  // namespace gravlin
