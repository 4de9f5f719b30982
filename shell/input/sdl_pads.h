// Game pads through SDL2's game-controller layer: any number of pads,
// plugged in and out while the game runs, known by SDL's own mapping
// database and the user's "gamecontrollerdb.txt". A pad SDL has no mapping
// for is ignored with one line on standard error naming its GUID.
#pragma once

#include <SDL.h>

#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/app/pad_source.h"
#include "shell/input/pad_set.h"

namespace gravlin {

class SdlPads final : public PadSource {
 public:
  // Starts SDL's game-controller layer beside whatever else of SDL runs and
  // adds the mappings of mappingFile when it exists. Messages go to log.
  explicit SdlPads(const std::string& mappingFile, std::ostream& log = std::cerr);
  ~SdlPads() override;
  SdlPads(const SdlPads&) = delete;
  SdlPads& operator=(const SdlPads&) = delete;

  // False when SDL could not start its game-controller layer: no pads then.
  bool Available() const { return available_; }
  // Once per game-timer tick on the window's thread: opens pads plugged in
  // since the last call, drops those unplugged, and returns the key presses
  // the pads made since (virtual-key codes for the key handler).
  std::vector<int> Poll();
  // PadSource: reads every pad now.
  std::vector<int> Held() override;
  // Pads in use.
  int Count() const { return static_cast<int>(open_.size()); }

 private:
  void LoadMappings(const std::string& path);
  // Reads the open pads into the set; unplugged ones are closed and released.
  void ReadPads();
  void OpenNewPads();

  std::ostream& log_;
  bool available_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  std::set<SDL_JoystickID> ignored_;  // devices without a mapping, already reported
  PadSet pads_;
};

}  // namespace gravlin
