// The sound player and the game pads come from a module of their own,
// "gravlin-devices.so", that the window loads once its first frame is on
// screen: SDL and the libraries of its sound formats take longer to load than
// everything the first frame needs. The loading runs on a thread of its own;
// the window looks at every game-timer tick whether it has finished.
#pragma once

#include <atomic>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "shell/app/pad_source.h"
#include "shell/app/ports.h"

namespace gravlin {

// What the module makes. Both devices open on threads of their own at once.
struct DeviceEntries {
  // A sound player using the sound font for MIDI music.
  std::unique_ptr<AudioPort> (*makeAudio)(const std::string& soundFont);
  // Game pads with the user's mappings in mappingFile; messages go to log.
  std::unique_ptr<PadDevice> (*makePads)(const std::string& mappingFile, std::ostream& log);
};

inline constexpr const char* DeviceModuleName = "gravlin-devices.so";
// The module's one entry: extern "C" const DeviceEntries* GravlinDeviceEntries().
inline constexpr const char* DeviceEntriesSymbol = "GravlinDeviceEntries";

// Where the module may lie, in the order tried: beside the program (a build
// or portable copy), then in the installed library folder, found from the
// program's folder the way the data folder is.
std::vector<std::string> DeviceModuleCandidates(const std::string& programFolder);

// Opens the first candidate that exists and returns its entries; null, with
// the reason in *error, when none can be opened. The module stays loaded.
const DeviceEntries* OpenDeviceModule(const std::vector<std::string>& candidates, std::string* error);

// Where the entries come from: the module, or code linked in (tests).
using DeviceSource = std::function<const DeviceEntries*(std::string* error)>;

// The module of the running program.
DeviceSource ModuleDevices(const std::string& programFolder);

class DeviceLoader {
 public:
  // An empty source gives no devices.
  explicit DeviceLoader(DeviceSource source) : source_(std::move(source)) {}
  ~DeviceLoader();
  DeviceLoader(const DeviceLoader&) = delete;
  DeviceLoader& operator=(const DeviceLoader&) = delete;

  // Starts the loading on a thread of its own, once.
  void Start();
  bool Started() const { return started_; }
  // True once the loading has finished (its thread is joined then).
  bool Done();
  // The entries once Done(); null when there are none.
  const DeviceEntries* Entries() const { return entries_; }
  // Why there are none (empty when there was no source).
  const std::string& Error() const { return error_; }

 private:
  DeviceSource source_;
  bool started_ = false;
  std::atomic<bool> done_{false};
  const DeviceEntries* entries_ = nullptr;  // written before done_
  std::string error_;                       // written before done_
  std::thread loader_;
};

}  // namespace gravlin
