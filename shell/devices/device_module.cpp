// The device module's one exported entry; everything else in it is hidden.
#include "shell/devices/device_entries.h"

extern "C" __attribute__((visibility("default"))) const gravlin::DeviceEntries* GravlinDeviceEntries() {
  return &gravlin::SdlDeviceEntries();
}
