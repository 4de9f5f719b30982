// The offer of unsaved editor work left by runs that did not end normally.
#pragma once

#include <QWidget>

#include "shell/app/session.h"

namespace gravlin {

// Each lost copy is offered once, the newest first, naming its set and
// time: Yes restores it into the editor and ends the offers, No removes
// it. A copy another start is offering is skipped.
void OfferLostWork(QWidget* parent, Session& s);

}  // namespace gravlin
