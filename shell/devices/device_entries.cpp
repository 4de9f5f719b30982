#include "shell/devices/device_entries.h"

#include "shell/audio/sdl_audio.h"
#include "shell/input/sdl_pads.h"

namespace gravlin {

namespace {

std::unique_ptr<AudioPort> MakeAudio(const std::string& soundFont) { return std::make_unique<SdlAudio>(soundFont); }

// The caller is the window's thread: SDL's device scan runs on the pads' own.
std::unique_ptr<PadDevice> MakePads(const std::string& mappingFile, std::ostream& log) {
  auto pads = std::make_unique<SdlPads>(mappingFile, log, false);
  pads->Open();
  return pads;
}

}  // namespace

const DeviceEntries& SdlDeviceEntries() {
  static const DeviceEntries entries{MakeAudio, MakePads};
  return entries;
}

}  // namespace gravlin
