// Editor > Solve: the shown cave and level searched on a worker thread while
// the editor stays usable, and the answer offered once it is in.
#pragma once

#include <string>

#include "shell/app/session.h"

namespace gravlin {

// Starts a search of the shown cave and level (none while one runs).
void SolveClick(Session& s);
// Stops the running search.
void StopSolveClick(Session& s);
// Whether a search runs.
bool Solving(const Session& s);
// Once per frame: stops a search whose cave or level is no longer shown or
// changed, shows its progress, and offers its answer once it is done.
void PollSolve(Session& s);
// The answer in the session's language, as the editor shows it.
std::string SolveAnswerText(const Session& s, const SolveAnswer& answer);

}  // namespace gravlin
