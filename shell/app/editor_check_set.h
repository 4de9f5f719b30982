// Editor > Check set without its window: the menu command, the texts of the
// window's columns, rows and progress line in the session's language, and
// the double click that shows a row's cave and level in the editor.
#pragma once

#include <string>
#include <vector>

#include "shell/app/session.h"
#include "shell/app/set_check.h"

namespace gravlin {

// The window's columns, left to right.
enum class CheckSetColumn {
  Level, InBox, Exit, Needed, Present, Sources, Demo, Solver, TimeUsed,
};
inline constexpr int kCheckSetColumns = 9;

// Editor > Check set and the window's Refresh: the fields just typed are
// stored, then the window opens and checks a copy of the set as it is now
// (anew when already open). Only on the editor screen.
void CheckSetClick(Session& s);
// A double click on a row: the editor shows that cave and level (only on the
// editor screen, not during a test play).
void ShowCheckedLevel(Session& s, int cave, int level);

// The columns' captions.
std::vector<std::string> CheckSetHeaders(const Language& lang);
// A row's cells; a row not filled yet shows its cave and level, and
// "not checked" as its answer once the check was stopped.
std::vector<std::string> CheckSetCells(const Language& lang, const SetCheckRow& row, bool stopped);

// Where a check stands, for the progress line.
struct CheckSetProgress {
  int filled = 0, total = 0;
  int threads = 0;
  bool done = false;  // finished, or stopped with the rest unfilled
  double seconds = 0;
  int ways = 0, cannotBeWon = 0, notFound = 0;  // of the filled rows
};
// Counts the answers of the filled rows.
CheckSetProgress ProgressOf(const std::vector<SetCheckRow>& rows, int threads, bool done, double seconds);
std::string CheckSetProgressText(const Language& lang, const CheckSetProgress& p);

}  // namespace gravlin
