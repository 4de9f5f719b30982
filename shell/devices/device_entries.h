// The SDL sound player and game pads as the device module hands them out.
#pragma once

#include "shell/app/device_loader.h"

namespace gravlin {

// Entries that make the SDL player and pads, opening at once.
const DeviceEntries& SdlDeviceEntries();

}  // namespace gravlin
