#include "shell/devices/device_entries.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <sstream>
#include <thread>

#include "shell/sdl_subsystem.h"

namespace gravlin {
namespace {

// The window's thread asks for the pads at a game-timer tick: SDL's device
// scan must not run there. While this thread holds SDL's lock the opening
// cannot finish elsewhere, and the pads are not available yet; once the lock
// is free they open.
TEST(DeviceEntriesTest, PadsOpenOffTheCallersThread) {
  std::ostringstream log;
  std::unique_ptr<PadDevice> pads;
  {
    const std::lock_guard sdl(SdlSubSystemLock());
    pads = SdlDeviceEntries().makePads("/nonexistent/gamecontrollerdb.txt", log);
    ASSERT_NE(pads, nullptr);
    EXPECT_FALSE(pads->Available());
    EXPECT_TRUE(pads->Poll().empty());
  }
  for (int i = 0; i < 500 && !pads->Available(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(pads->Available());
  EXPECT_EQ(pads->Count(), 0);
}

}  // namespace
}  // namespace gravlin
