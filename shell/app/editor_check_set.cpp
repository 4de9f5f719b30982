/*
 * Turns the results of a set check into the texts its window shows, and guards the two editor
 * actions that go with them. Row data passes through small helpers, each wording one finding in
 * the session's language, and CheckSetCells puts them under the columns CheckSetHeaders names.
 * ProgressOf reduces the same rows to counts, which CheckSetProgressText words. These text
 * functions keep no state, so they can be called again whenever rows fill.
 */
#include "shell/app/editor_check_set.h"

#include <cmath>

#include "caves/editor/editor_commands.h"
#include "caves/editor/editor_fields.h"
#include "shell/app/editor_glue.h"

namespace gravlin {

namespace {

std::string Text(const Language& lang, std::string_view key) { return lang.Text("Editor", key); }

std::string YesNo(const Language& lang, bool yes) { return Text(lang, yes ? "CheckYes" : "CheckNo"); }

// std::lround rounds halves away from zero, so 2.5 seconds reads "3".
std::string Whole(double n) { return std::to_string(std::lround(n)); }

// Tests the mask bit by bit in table order, so the names come out in the same order whatever set
// the bits. With the amoeba and explosions bits set, the two texts are joined by one comma; a mask
// matching no entry gives the "none" text.
std::string SourcesText(const Language& lang, uint8_t sources) {
  static constexpr struct {
    DiamondSource bit;
    const char* key;
  } kNames[] = {
      {SourceButterflies, "CheckButterflies"}, {SourceAmoeba, "CheckAmoeba"},
      {SourceMagicWall, "CheckMagicWall"},     {SourceExplosions, "CheckExplosions"},
      {SourceFallingBoulders, "CheckFallingBoulders"},
  };
  std::string text;
  for (const auto& n : kNames) {
    if (!(sources & n.bit)) continue;
    if (!text.empty()) text += ", ";
    text += Text(lang, n.key);
  }
  return text.empty() ? Text(lang, "CheckNone") : text;
}

std::string EndText(const Language& lang, PlayEnd end) {
  switch (end) {
    case PlayEnd::NoDelvin: return Text(lang, "CheckEndDeath");
    case PlayEnd::Time: return Text(lang, "CheckEndTime");
    case PlayEnd::Length: return Text(lang, "CheckEndLength");
    default: break;
  }
  // Any end not named above is worded as the limit.
  return Text(lang, "CheckEndLimit");
}

std::string DemoText(const Language& lang, const SetCheckRow& r) {
  if (!r.demoStored) return Text(lang, "CheckNone");
  const std::string level = std::to_string(r.demoLevel + 1);
  // Tested before the demo's end, because a demo made for another level says nothing about this
  // row. Levels count from 0: demoLevel 2 on a row with level 0 is reported as level 3.
  if (r.demoLevel != r.level) return FillIn(Text(lang, "CheckDemoOn"), {level});
  if (r.demoEnd == PlayEnd::Exit) return Text(lang, "CheckDemoExit");
  return FillIn(Text(lang, "CheckDemoMisses"), {EndText(lang, r.demoEnd)});
}

std::string ReasonText(const Language& lang, NoWin verdict) {
  switch (verdict) {
    case NoWin::NoInBox: return Text(lang, "CheckNoInBox");
    case NoWin::NoExit: return Text(lang, "CheckNoExit");
    case NoWin::TooFewDiamonds: return Text(lang, "CheckTooFewDiamonds");
    case NoWin::None: break;
  }
  return {};
}

// Each outcome fills in its own detail: the scans of the way found, the reason it cannot be won,
// or the seconds spent without an answer.
std::string SolverText(const Language& lang, const SolveAnswer& a) {
  switch (a.outcome) {
    case SolveOutcome::Way: return FillIn(Text(lang, "CheckWay"), {std::to_string(a.way.scans)});
    case SolveOutcome::CannotBeWon: return FillIn(Text(lang, "CheckCannotBeWon"), {ReasonText(lang, a.check.verdict)});
    case SolveOutcome::NotFound: break;
  }
  return FillIn(Text(lang, "CheckNotFound"), {Whole(a.seconds)});
}

}  // namespace

void CheckSetClick(Session& s) {
  if (!InEditor(s)) return;
  // The fields just typed count, as for a test play.
  StoreEditorFields(s.editor, s.document, ShownOf(s));
  s.window->ShowCheckSet();
}

void ShowCheckedLevel(Session& s, int cave, int level) {
  if (!InEditor(s)) return;
  ShowSlot(s.editor, s.document, ShownOf(s), cave, level);
  s.window->EditorChanged();
  s.window->MenusChanged();
}

std::vector<std::string> CheckSetHeaders(const Language& lang) {
  // The order must follow CheckSetColumn, since CheckSetCells places its texts by that enum. When
  // a column is added, its key is needed here too: a missing one would leave a null pointer in the
  // array.
  static constexpr const char* kKeys[kCheckSetColumns] = {
      "CheckLevel", "CheckInBox", "CheckExit", "CheckNeeded", "CheckPresent",
      "CheckSources", "CheckDemo", "CheckSolver", "CheckTimeUsed",
  };
  std::vector<std::string> headers;
  for (const char* key : kKeys) headers.push_back(Text(lang, key));
  return headers;
}

std::vector<std::string> CheckSetCells(const Language& lang, const SetCheckRow& r, bool stopped) {
  std::vector<std::string> cells(kCheckSetColumns);
  auto cell = [&](CheckSetColumn c) -> std::string& { return cells[static_cast<size_t>(c)]; };
  // Cave and level both count from 0, so cave 2 with level 0 reads "C/1".
  cell(CheckSetColumn::Level) = std::string(1, static_cast<char>('A' + r.cave)) + "/" + std::to_string(r.level + 1);
  if (!r.filled) {
    if (stopped) cell(CheckSetColumn::Solver) = Text(lang, "CheckNotChecked");
    return cells;
  }
  cell(CheckSetColumn::InBox) = YesNo(lang, r.inBox);
  cell(CheckSetColumn::Exit) = YesNo(lang, r.exit);
  cell(CheckSetColumn::Needed) = std::to_string(r.check.diamondsNeeded);
  cell(CheckSetColumn::Present) = std::to_string(r.check.diamondsPresent);
  cell(CheckSetColumn::Sources) = SourcesText(lang, r.check.sources);
  cell(CheckSetColumn::Demo) = DemoText(lang, r);
  cell(CheckSetColumn::Solver) = SolverText(lang, r.answer);
  // Only a way found has a time to compare. timeShare is a fraction: 0.254 is shown as 25.
  if (r.answer.outcome == SolveOutcome::Way)
    cell(CheckSetColumn::TimeUsed) = FillIn(Text(lang, "CheckShare"), {Whole(100 * r.timeShare)});
  return cells;
}

CheckSetProgress ProgressOf(const std::vector<SetCheckRow>& rows, int threads, bool done, double seconds) {
  CheckSetProgress p;
  p.total = static_cast<int>(rows.size());
  p.threads = threads;
  p.done = done;
  p.seconds = seconds;
  for (const SetCheckRow& r : rows) {
    // An unfilled row still holds no real answer, so it counts in total only; counting it would
    // distort the tally.
    if (!r.filled) continue;
    ++p.filled;
    switch (r.answer.outcome) {
      case SolveOutcome::Way: ++p.ways; break;
      case SolveOutcome::CannotBeWon: ++p.cannotBeWon; break;
      case SolveOutcome::NotFound: ++p.notFound; break;
    }
  }
  return p;
}

std::string CheckSetProgressText(const Language& lang, const CheckSetProgress& p) {
  const std::string filled = std::to_string(p.filled), total = std::to_string(p.total), seconds = Whole(p.seconds);
  const std::string tally = FillIn(Text(lang, "CheckTally"), {std::to_string(p.ways), std::to_string(p.cannotBeWon),
                                                              std::to_string(p.notFound)});
  if (!p.done) return FillIn(Text(lang, "CheckRunning"), {filled, total, std::to_string(p.threads), seconds});
  // Done with rows left over means the check was stopped: 12 filled of 100 takes this text, 100 of
  // 100 the one below. An empty set has 0 of 0 and so counts as finished.
  if (p.filled < p.total) return FillIn(Text(lang, "CheckStopped"), {filled, total, seconds}) + " " + tally;
  return FillIn(Text(lang, "CheckDone"), {total, seconds}) + " " + tally;
}

}  // namespace gravlin
