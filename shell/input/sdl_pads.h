// Game pads through SDL2's game-controller layer: any number of pads,
// plugged in and out while the game runs, known by SDL's own mapping
// database and the user's "gamecontrollerdb.txt". A pad SDL has no mapping
// for is ignored with one line on standard error naming its GUID.
//
// Opening SDL's layer scans the devices (and may look for a session bus), so
// the game opens its pads on a thread of their own (Open()); polls before
// the opening has finished find no pads, and pads plugged in before then are
// found by the first poll after it.
#pragma once

#include <SDL.h>

#include <atomic>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "shell/app/pad_source.h"
#include "shell/input/pad_set.h"

namespace gravlin {

class SdlPads final : public PadDevice {
 public:
  // Starts SDL's game-controller layer beside whatever else of SDL runs and
  // adds the mappings of mappingFile when it exists, at once or at Open().
  // Messages go to log.
  explicit SdlPads(const std::string& mappingFile, std::ostream& log = std::cerr, bool openNow = true);
  ~SdlPads() override;
  SdlPads(const SdlPads&) = delete;
  SdlPads& operator=(const SdlPads&) = delete;

  // Starts opening the pads on a thread of their own, once.
  void Open();
  // Whether Open() was called (or the pads were opened at construction).
  bool OpenStarted() const { return started_; }
  // Waits until the opening has finished (starting it if need be); true
  // when SDL's layer runs.
  bool WaitUntilOpen();
  // False while the pads are not open yet, or when SDL could not start its
  // game-controller layer: no pads then.
  bool Available() override { return Opened() && available_; }
  // Once per game-timer tick on the window's thread: opens pads plugged in
  // since the last call, drops those unplugged, and returns the key presses
  // the pads made since (virtual-key codes for the key handler).
  std::vector<int> Poll() override;
  // PadSource: reads every pad now.
  std::vector<int> Held() override;
  // The buttons for the play actions, from the next read on.
  void ChooseButtons(const PadBindings& buttons) override { pads_.Choose(buttons); }
  // Pads in use.
  int Count() const override { return static_cast<int>(open_.size()); }

 private:
  // The opening: SDL's layer and the user's mappings.
  void OpenNow();
  // True once the opening has finished; joins its thread then.
  bool Opened();
  void LoadMappings(const std::string& path);
  // Reads the open pads into the set; unplugged ones are closed and released.
  void ReadPads();
  void OpenNewPads();

  std::string mappingFile_;
  std::ostream& log_;
  bool started_ = false;
  std::atomic<bool> opened_{false};
  bool available_ = false;  // written before opened_
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  std::set<SDL_JoystickID> ignored_;  // devices without a mapping, already reported
  PadSet pads_;
  std::thread opener_;  // last: starts when everything else exists
};

}  // namespace gravlin
