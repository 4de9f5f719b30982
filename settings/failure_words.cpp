/*
 * Words file and pack failures in the player's language by choosing a key of the "Failures"
 * section and filling in names and numbers. FolderProblemText wraps FailureIn, which wraps
 * ReasonIn, so each level inserts the finished sentence of the one below. ReaderReasonIn works
 * from the other end: it recognises an English message, turns it back into a structured reason and
 * words that anew.
 */
#include "settings/failure_words.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace gravlin {

namespace {

// Pairs an errno value with its key in the language file; the keys are literals, so views of them
// stay valid.
struct ErrorWords {
  int error;
  std::string_view key;
};

// The errors a file dialog's choice or a save can meet.
constexpr ErrorWords kErrors[] = {
    {ENOENT, "ENOENT"}, {EACCES, "EACCES"}, {EPERM, "EPERM"},   {EISDIR, "EISDIR"},
    {ENOTDIR, "ENOTDIR"}, {ENOSPC, "ENOSPC"}, {EDQUOT, "EDQUOT"}, {EROFS, "EROFS"},
    {EIO, "EIO"},         {ELOOP, "ELOOP"},   {ENAMETOOLONG, "ENAMETOOLONG"}, {EFBIG, "EFBIG"},
    {EEXIST, "EEXIST"},   {EBUSY, "EBUSY"},   {ETXTBSY, "ETXTBSY"}, {EMFILE, "EMFILE"},
};

std::string Words(const Language& language, std::string_view key) { return language.Text("Failures", key); }

// strerror supplies the text for an error number without a key, so that part does not come from
// the language file.
std::string SystemWords(const Language& language, int error) {
  const std::string_view key = ErrorKey(error);
  return key.empty() ? std::string(std::strerror(error)) : Words(language, key);
}

}  // namespace

std::string_view ErrorKey(int error) {
  for (const ErrorWords& e : kErrors)
    if (e.error == error) return e.key;
  return {};
}

std::string ReasonIn(const Language& language, const FileProblem& p) {
  switch (p.reason) {
    case FailureReason::kSystem: return SystemWords(language, p.error);
    case FailureReason::kNotCaveSet:
      // The order matters to the translated text: actual size, then least, then most.
      return FillIn(Words(language, "NotCaveSet"),
                    {std::to_string(p.size), std::to_string(p.least), std::to_string(p.most)});
    case FailureReason::kTooBigForPack: return FillIn(Words(language, "TooBigForPack"), {std::to_string(p.size)});
    case FailureReason::kNotPlainFile: return Words(language, "NotPlainFile");
    case FailureReason::kCannotCreateIn:
      // Two parts are filled in: the detail text and the system's reason, itself already
      // translated.
      return FillIn(Words(language, "CannotCreateIn"), {p.detail, SystemWords(language, p.error)});
    case FailureReason::kGravlinSet: return Words(language, "GravlinSet");
    // Free text has no key, so it leaves the switch and comes back from ReasonText below.
    case FailureReason::kText: break;
  }
  return ReasonText(p);
}

std::string PackReasonIn(const Language& language, const PackReason& reason) {
  return FillIn(Words(language, PackReasonKey(reason.kind)), {reason.name, reason.other});
}

std::string ReaderReasonIn(const Language& language, const std::string& english) {
  // The whole text is tried first, as a pack reason and then as a file problem, before it is
  // split.
  if (const std::optional<PackReason> reason = PackReasonOf(english)) return PackReasonIn(language, *reason);
  if (const std::optional<FileProblem> problem = FileProblemOf(english)) return FailureIn(language, *problem);
  // "FILE: REASON", as the pack tool names the file a reader refused.
  for (size_t at = english.find(": "); at != std::string::npos; at = english.find(": ", at + 1))
    if (const std::optional<PackReason> reason = PackReasonOf(english.substr(at + 2)))
      return english.substr(0, at + 2) + PackReasonIn(language, *reason);
  return english;
}

std::string FailureIn(const Language& language, const FileProblem& p) {
  // Any action other than the first three is worded as an import.
  const char* key = p.action == FileAction::kOpen   ? "Open"
                    : p.action == FileAction::kRead  ? "Read"
                    : p.action == FileAction::kWrite ? "Write"
                                                     : "Import";
  return FillIn(Words(language, key), {p.path, ReasonIn(language, p)});
}

std::string FolderProblemText(const Language& language, const FolderProblem& p) {
  const std::string failure = FailureIn(language, p.problem);
  switch (p.then) {
    // The game carries on as usual here, so the failure is returned with no consequence added.
    case FolderProblem::Then::kGoesOn: break;
    case FolderProblem::Then::kSettingsNotSaved: return FillIn(Words(language, "SettingsNotSaved"), {failure});
    case FolderProblem::Then::kScoresNotSaved:
      return FillIn(Words(language, "ScoresNotSaved"), {failure, p.playedFrom});
  }
  return failure;
}

}  // namespace gravlin
