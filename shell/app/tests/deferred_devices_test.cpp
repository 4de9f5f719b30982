/*
 * Checks how the session can run before its sound and gamepad devices have been loaded. Until a
 * real device is attached, DeferredAudio remembers the effect list and the music wish, and
 * DeferredPads reports no pads; after Attach both pass calls on. DeviceLoader supplies the device
 * entries: it runs its load function once started, and Done must be true before Entries and Error
 * are read. The last test covers where the device module is looked for and what is reported when
 * it cannot be opened.
 */
#include "shell/app/deferred_devices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "base/tests/temp_dir.h"
#include "shell/app/device_loader.h"
#include "shell/app/tests/app_fixture.h"

namespace gravlin {
namespace {

// What the session asks of the player before it has come, and what reaches
// the player when it does.
struct Before {
  const char* name;
  bool setEffects, openMusic, playMusic, stopMusic;
  size_t effectsGiven;
  bool musicOpened;
  int musicStarts;
};

TEST(DeferredAudioTest, KeepsTheEffectListAndTheMusicWishUntilThePlayerComes) {
  test::TempDir dir;
  const std::string music = (dir.path() / "Title.mid").string();
  std::ofstream(music) << "MThd";
  const Before cases[] = {
      {"nothing asked", false, false, false, false, 0, false, 0},
      {"effects only", true, false, false, false, 2, false, 0},
      {"music opened, not played", true, true, false, false, 2, true, 0},
      {"music to play", true, true, true, false, 2, true, 1},
      {"music played, then stopped", false, true, true, true, 0, true, 0},
  };
  for (const Before& c : cases) {
    SCOPED_TRACE(c.name);
    DeferredAudio audio;
    if (c.setEffects) audio.SetEffects({SoundEffect{}, SoundEffect{}});
    if (c.openMusic) {
      EXPECT_TRUE(audio.OpenMusic(music));
    }
    if (c.playMusic) audio.PlayMusic();
    if (c.stopMusic) audio.StopMusic();
    audio.Play(3);  // no device yet: dropped
    audio.PlayLooping(4);
    auto fake = std::make_unique<test::FakeAudio>();
    // Taken before the move, after which fake is null. The object itself stays where it is, now
    // owned by audio, so the reference remains good.
    test::FakeAudio& player = *fake;
    audio.Attach(std::move(fake));
    EXPECT_EQ(player.effects.size(), c.effectsGiven);
    // Stopping drops only the wish to play: in the last row the file is still opened, but not
    // started.
    EXPECT_EQ(player.musicPath, c.musicOpened ? music : "");
    EXPECT_EQ(player.musicStarts, c.musicStarts);
    EXPECT_EQ(player.Count("play 3") + player.Count("loop 4"), 0);
    // From now on everything goes straight to the player.
    audio.Play(5);
    audio.Stop(5);
    audio.StopMusic();
    // One of each. The StopMusic made before Attach must not be passed on, or the last row would
    // count 4.
    EXPECT_EQ(player.Count("play 5") + player.Count("stop 5") + player.Count("stop music"), 3);
  }
}

TEST(DeferredAudioTest, OpensOnlyReadableMusicAndStaysSilentWithoutAPlayer) {
  test::TempDir dir;
  DeferredAudio audio;
  EXPECT_FALSE(audio.OpenMusic((dir.path() / "missing.mid").string()));
  EXPECT_FALSE(audio.OpenMusic(dir.path().string()));  // a folder
  // A null player means that loading has ended with nothing. It counts as attached, and from then
  // on even a readable file is refused.
  audio.Attach(nullptr);
  EXPECT_TRUE(audio.Attached());
  std::ofstream(dir.path() / "Title.mid") << "MThd";
  EXPECT_FALSE(audio.OpenMusic((dir.path() / "Title.mid").string()));
  // Without a player every call is a no-op (none may reach for the missing player).
  audio.SetEffects({SoundEffect{}});
  audio.PlayMusic();
  audio.Play(0);
}

class FakePads final : public PadDevice {
 public:
  // Held and Poll return different values, so a mix-up between the two would show.
  std::vector<int> Held() override { return {37}; }
  std::vector<int> Poll() override { return {13}; }
  bool Available() override { return true; }
  int Count() const override { return 2; }
};

TEST(DeferredPadsTest, FindsNoPadsUntilThePadsCome) {
  DeferredPads pads;
  EXPECT_TRUE(pads.Poll().empty());
  EXPECT_TRUE(pads.Held().empty());
  EXPECT_FALSE(pads.Available());
  EXPECT_EQ(pads.Count(), 0);
  pads.Attach(std::make_unique<FakePads>());
  EXPECT_EQ(pads.Poll(), std::vector<int>{13});
  EXPECT_EQ(pads.Held(), std::vector<int>{37});
  EXPECT_TRUE(pads.Available());
  EXPECT_EQ(pads.Count(), 2);
}

// Gives up after 5000 waits of at least 1 ms, so a loader that hangs fails the test instead of
// blocking it.
bool WaitDone(DeviceLoader& loader) {
  for (int i = 0; i < 5000 && !loader.Done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return loader.Done();
}

TEST(DeviceLoaderTest, LoadsOnceStartedAndTellsWhyNothingCame) {
  // With no load function there is nothing to wait for: Start alone makes it done, without an
  // error text.
  DeviceLoader none(nullptr);
  EXPECT_FALSE(none.Done());
  none.Start();
  ASSERT_TRUE(none.Done());
  EXPECT_EQ(none.Entries(), nullptr);
  EXPECT_EQ(none.Error(), "");

  static const DeviceEntries linked{nullptr, nullptr};
  int calls = 0;
  DeviceLoader loader([&](std::string*) {
    ++calls;
    return &linked;
  });
  EXPECT_FALSE(loader.Done());
  EXPECT_FALSE(loader.Started());
  loader.Start();
  // The second Start must not load again; calls is checked for this once the loader is done.
  loader.Start();
  ASSERT_TRUE(WaitDone(loader));
  EXPECT_EQ(loader.Entries(), &linked);
  EXPECT_EQ(calls, 1);

  DeviceLoader failing([](std::string* error) -> const DeviceEntries* {
    *error = "no module";
    return nullptr;
  });
  failing.Start();
  ASSERT_TRUE(WaitDone(failing));
  EXPECT_EQ(failing.Entries(), nullptr);
  EXPECT_EQ(failing.Error(), "no module");
}

TEST(DeviceLoaderTest, LooksBesideTheProgramFirstAndReportsWhatIsWrong) {
  const std::vector<std::string> candidates = DeviceModuleCandidates("/opt/game/bin/");
  ASSERT_FALSE(candidates.empty());
  EXPECT_EQ(candidates.front(), "/opt/game/bin/gravlin-devices.so");
  // Every candidate lies under the program's own tree, none in the working directory or a system
  // folder.
  for (const std::string& c : candidates) EXPECT_EQ(c.rfind("/opt/", 0), 0u) << c;

  test::TempDir dir;
  std::string error;
  EXPECT_EQ(OpenDeviceModule({(dir.path() / "gravlin-devices.so").string()}, &error), nullptr);
  EXPECT_EQ(error, "cannot find gravlin-devices.so");
  const std::string notAModule = (dir.path() / "gravlin-devices.so").string();
  std::ofstream(notAModule) << "not a shared object";
  // The same path now exists but cannot be loaded, and the message must still name the file.
  EXPECT_EQ(OpenDeviceModule({notAModule}, &error), nullptr);
  EXPECT_NE(error.find("gravlin-devices.so"), std::string::npos) << error;
}

}  // namespace
}  // namespace gravlin
