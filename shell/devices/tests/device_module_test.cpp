#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "shell/app/device_loader.h"

namespace gravlin {
namespace {

// The built module opens, and what it makes works: pads that open on their
// own thread and find none here, and a player that takes effects and music.
TEST(DeviceModuleTest, OpensAndMakesThePlayerAndThePads) {
  std::string error;
  const DeviceEntries* entries = OpenDeviceModule({"/nonexistent/gravlin-devices.so", DEVICE_MODULE}, &error);
  ASSERT_NE(entries, nullptr) << error;
  ASSERT_NE(entries->makePads, nullptr);
  ASSERT_NE(entries->makeAudio, nullptr);

  std::ostringstream log;
  std::unique_ptr<PadDevice> pads = entries->makePads("/nonexistent/gamecontrollerdb.txt", log);
  ASSERT_NE(pads, nullptr);
  for (int i = 0; i < 500 && !pads->Available(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(pads->Available());
  EXPECT_EQ(pads->Count(), 0);
  EXPECT_TRUE(pads->Poll().empty());

  std::unique_ptr<AudioPort> audio = entries->makeAudio("/nonexistent/font.sf2");
  ASSERT_NE(audio, nullptr);
  audio->SetEffects({SoundEffect{}});
  audio->Play(0);
  EXPECT_FALSE(audio->OpenMusic("/nonexistent/Title.mid"));
  audio->StopMusic();

  // A second opening finds the module already loaded.
  EXPECT_EQ(OpenDeviceModule({DEVICE_MODULE}, &error), entries);
}

}  // namespace
}  // namespace gravlin
