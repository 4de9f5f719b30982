#include "shell/app/editor_solve.h"

#include <string_view>

#include "engine/cave_set.h"
#include "shell/app/commands.h"

namespace gravlin {

namespace {

// The language text with %1, %2, %3 replaced by the arguments.
std::string Filled(const Session& s, std::string_view key, std::initializer_list<std::string> args) {
  std::string text = s.language.Text("Editor", key);
  int n = 1;
  for (const std::string& a : args) {
    const std::string mark = "%" + std::to_string(n++);
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + a.size()))
      text.replace(at, mark.size(), a);
  }
  return text;
}

std::string Number(long n) { return std::to_string(n); }

std::string CaveLetter(int cave) { return std::string(1, static_cast<char>('A' + cave)); }

// Why the level cannot be won, from what the check proved.
std::string ReasonText(const Session& s, const WinCheck& c) {
  switch (c.verdict) {
    case NoWin::NoInBox: return s.language.Text("Editor", "NoInBox");
    case NoWin::NoExit: return s.language.Text("Editor", "NoExit");
    case NoWin::TooFewDiamonds:
      return Filled(s, "SolveTooFewDiamonds", {Number(c.diamondsNeeded), Number(c.diamondsPresent)});
    case NoWin::None: break;
  }
  return {};
}

// The progress line of a running search, with the states tried and the
// seconds so far.
std::string ProgressText(const Session& s, const SolveJob& job) {
  return Filled(s, "Solving", {CaveLetter(job.cave()), Number(job.level() + 1), Number(job.States()),
                               Number(static_cast<long>(job.Seconds()))});
}

}  // namespace

bool Solving(const Session& s) { return s.solve && !s.solve->Done(); }

void SolveClick(Session& s) {
  if (!InEditor(s) || s.solve) return;
  s.solve = std::make_unique<SolveJob>(s.document.Set(), s.game.currentCave, s.game.currentLevel, SolveBudget{});
  s.window->ShowEditorProgress(ProgressText(s, *s.solve));
  s.window->MenusChanged();
}

void StopSolveClick(Session& s) {
  if (s.solve) s.solve->Stop();
}

std::string SolveAnswerText(const Session& s, const SolveAnswer& a) {
  const std::string seconds = Number(static_cast<long>(a.seconds + 0.5));
  switch (a.outcome) {
    case SolveOutcome::Way:
      return Filled(s, "SolveWay", {Number(a.way.scans), Number(a.way.timeLeft)});
    case SolveOutcome::CannotBeWon:
      return s.language.Text("Editor", "SolveCannotBeWon") + "\n" + ReasonText(s, a.check);
    case SolveOutcome::NotFound: break;
  }
  return Filled(s, a.stopped ? "SolveStopped" : "SolveNotFound", {Number(a.tries), Number(a.states), seconds});
}

void PollSolve(Session& s) {
  if (!s.solve) return;
  // Leaving the editor ends the search; a test play leaves it running.
  if (!s.editor.testMode) {
    s.solve.reset();
    s.window->ShowEditorProgress({});
    s.window->MenusChanged();
    return;
  }
  SolveJob& job = *s.solve;
  if (!job.Done()) {
    if (job.cave() != s.game.currentCave || job.level() != s.game.currentLevel) job.Stop();
    job.StopIfChanged(s.document.Set());
    if (InEditor(s)) s.window->ShowEditorProgress(ProgressText(s, job));
    return;
  }
  if (!InEditor(s)) return;  // offered once the test play is over
  // The job leaves the session before the question, so that a frame run
  // meanwhile offers it no second time.
  std::unique_ptr<SolveJob> done = std::move(s.solve);
  const SolveAnswer& a = done->Answer();
  const std::string text = SolveAnswerText(s, a);
  s.window->ShowEditorProgress({});
  s.window->MenusChanged();
  const bool shown = done->cave() == s.game.currentCave && done->level() == s.game.currentLevel;
  if (a.outcome != SolveOutcome::Way) {
    if (!a.stopped) s.window->ShowSolveAnswer(text);
    return;
  }
  if (!shown) return;
  // Keeping the way replaces the cave's demo: the question says so, as Paste's does.
  const std::string question = DemoStored(s.document.Set(), done->cave())
                                   ? text + "\n" + s.language.Text("Editor", "PasteDropsDemo")
                                   : text;
  switch (s.window->AskAboutWay(question)) {
    case WayChoice::Close: return;
    case WayChoice::Play: {
      DemoRecord demo = ReadDemo(s.document.Set(), done->cave());
      if (!WayAsDemo(a.way, done->level(), demo)) {
        s.window->ShowSolveAnswer(s.language.Text("Editor", "SolveWayTooLong"));
        return;
      }
      // Back in the editor after the play, the same question comes again.
      const int cave = done->cave();
      s.solve = std::move(done);
      PlayDemoOf(s, cave, demo);
      return;
    }
    case WayChoice::Keep: break;
  }
  bool stored = true;
  s.document.Change([&](CaveSet& set) { stored = StoreWayAsDemo(set, done->cave(), done->level(), a.way); });
  if (!stored) s.window->ShowSolveAnswer(s.language.Text("Editor", "SolveWayTooLong"));
  s.window->EditorChanged();
  s.window->MenusChanged();
}

}  // namespace gravlin
