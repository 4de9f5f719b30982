// What kind of control a widget is, as the key router sorts the focus.
#pragma once

#include "shell/app/key_router.h"

class QWidget;

namespace gravlin {

// A control with this property set keeps its plain keys (no Ctrl or Alt)
// to itself.
inline constexpr const char* KeepsPlainKeys = "keepsPlainKeys";

// A widget of the main window: its kind (the surface and anything else
// unknown counts as the surface).
FocusKind FocusKindOf(const QWidget* w);

}  // namespace gravlin
