// The main menu's enabled, visible and checked states and its captions, as
// they follow from the session.
#pragma once

#include <string>

#include "shell/app/session.h"

namespace gravlin {

struct MenuState {
  bool menusVisible = true;  // hidden in full screen
  std::string gameCaption;   // "Game", or "CavesEditor" in the editor
  std::string exitCaption;   // "Exit", or "ExitEditor" in the editor
  bool startEnabled = false, stopEnabled = false;
  bool playDemoEnabled = false, recordDemoEnabled = false;
  // Editor-only items and the Edit menu.
  bool newVisible = false, loadVisible = false, saveVisible = false, saveAsVisible = false;
  bool editMenuVisible = false;
  // The editor is not part of this window yet.
  bool editorEnabled = false;
  bool settingsEnabled = true;
  bool zoomChecked = false, muteChecked = false;
};

MenuState CurrentMenuState(const Session& s);

}  // namespace gravlin
