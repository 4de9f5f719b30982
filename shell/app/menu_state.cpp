/*
 * Works out the state of the main menu afresh from the session and returns it by value. Editor
 * items follow the game's mode, start, stop and demo items the presence of a cave set.
 */
#include "shell/app/menu_state.h"

namespace gravlin {

MenuState CurrentMenuState(const Session& s) {
  MenuState m;
  const bool editor = s.game.mode == ShellMode::Editor;
  const bool present = s.game.caveSetPresent;
  m.menusVisible = !s.fullScreen;
  m.gameCaption = s.language.Text("Menu", editor ? "CavesEditor" : "Game");
  m.exitCaption = s.language.Text("Menu", editor ? "ExitEditor" : "Exit");
  m.startEnabled = m.stopEnabled = present;
  m.playDemoEnabled = m.recordDemoEnabled = present;
  m.newVisible = m.loadVisible = m.saveVisible = m.saveAsVisible = editor;
  m.editMenuVisible = editor;
  m.zoomChecked = s.screen.zoom == 2;
  m.muteChecked = s.muted;
  return m;
}

}  // namespace gravlin
