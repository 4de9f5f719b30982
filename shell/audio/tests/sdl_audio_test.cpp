// The effect player on SDL's dummy audio device: copies within the limit,
// the oldest copy restarted, loops kept to one copy, stops, silence instead
// of failure for broken waves and music, and what is asked before the device
// is ready.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>

#include "packs/wave.h"
#include "shell/app/tests/app_fixture.h"
#include "shell/audio/sdl_audio.h"
#include "shell/sdl_subsystem.h"

namespace gravlin {
namespace {

SoundEffect LongEffect(int maxCopies, bool looped = false) {
  PcmSound s;
  s.channels = 1;
  s.sampleRate = 22050;
  s.samples.assign(22050 * 5, 1000);  // five seconds: still sounding during the test
  SoundEffect e;
  e.wav = EncodeWave(s);
  e.maxPlayingCount = maxCopies;
  e.looped = looped;
  return e;
}

// How long the player's thread may take to open the device and load what
// it was given, sound font included, on a machine busy with other work.
constexpr std::chrono::seconds kSettleLimit{60};

// Waits for the player's thread; true when the device is open.
bool Settled(SdlAudio& audio) {
  if (!audio.WaitUntilSettled(kSettleLimit)) {
    ADD_FAILURE() << "the player was not done within " << kSettleLimit.count() << " s";
    return false;
  }
  return audio.Ready();
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio = std::make_unique<SdlAudio>();
    if (!Settled(*audio)) GTEST_SKIP() << "no audio device, not even the dummy one";
  }
  // Effects are loaded on the player's thread: wait for them.
  void Give(std::vector<SoundEffect> fx) {
    audio->SetEffects(std::move(fx));
    EXPECT_TRUE(audio->WaitUntilSettled(kSettleLimit));
  }
  std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, CopiesStayWithinTheLimitAndTheOldestIsRestarted) {
  std::vector<SoundEffect> fx;
  fx.push_back(LongEffect(2));
  fx.push_back(LongEffect(0));
  Give(fx);
  audio->Play(0);
  audio->Play(0);
  const std::vector<int> two = audio->Copies(0);
  ASSERT_EQ(two.size(), 2u);
  audio->Play(0);  // limit reached: the oldest copy starts again and becomes the newest
  const std::vector<int> after = audio->Copies(0);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0], two[1]);
  EXPECT_EQ(after[1], two[0]);
  for (int i = 0; i < 40; ++i) audio->Play(1);  // no limit: beyond the first 32 channels
  EXPECT_EQ(audio->Copies(1).size(), 40u);
  audio->Stop(1);
  EXPECT_TRUE(audio->Copies(1).empty());
  EXPECT_EQ(audio->Copies(0).size(), 2u);
}

TEST_F(SdlAudioTest, LoopingEffectsSoundOnceAndStop) {
  std::vector<SoundEffect> fx(21);
  fx[13] = LongEffect(0);
  fx[20] = LongEffect(0, true);
  Give(fx);
  EXPECT_FALSE(audio->Looping(13));
  audio->PlayLooping(13);
  audio->PlayLooping(13);
  EXPECT_TRUE(audio->Looping(13));
  EXPECT_EQ(audio->Copies(13).size(), 1u);
  audio->Play(20);
  audio->Play(20);
  EXPECT_EQ(audio->Copies(20).size(), 1u);
  audio->Stop(13);
  audio->Stop(20);
  EXPECT_TRUE(audio->Copies(13).empty());
  EXPECT_TRUE(audio->Copies(20).empty());
}

TEST_F(SdlAudioTest, MissingOrBrokenSoundsAndMusicStaySilent) {
  std::vector<SoundEffect> fx(3);
  fx[1].wav = {'R', 'I', 'F', 'F', 1, 2, 3};
  Give(fx);
  for (int i : {-1, 0, 1, 2, 3, 99}) {
    audio->Play(i);
    audio->PlayLooping(i);
    audio->Stop(i);
    EXPECT_TRUE(audio->Copies(i).empty());
  }
  test::ProgramFolder dir;
  test::WriteText(dir / "bad.mid", "MThd broken");
  // The MIDI player may take a broken file at opening (the game also
  // measures the file and treats it as no music); playing it must not fail.
  audio->OpenMusic(dir / "bad.mid");
  audio->PlayMusic();
  audio->StopMusic();
  EXPECT_FALSE(audio->OpenMusic(dir / "missing.mid"));
  audio->PlayMusic();
  EXPECT_FALSE(audio->MusicPlaying());
  audio->StopMusic();
}

TEST_F(SdlAudioTest, MidiMusicPlaysWithTheSoundFontAndStops) {
  if (!std::filesystem::exists(DefaultSoundFont)) GTEST_SKIP() << "no sound font";
  test::ProgramFolder dir;
  test::WriteBytes(dir / "tune.mid", test::MidiBytes(3000));
  ASSERT_TRUE(audio->OpenMusic(dir / "tune.mid"));
  audio->PlayMusic();
  ASSERT_TRUE(audio->WaitUntilSettled(kSettleLimit));  // music is read on the player's thread
  EXPECT_TRUE(audio->MusicPlaying());
  audio->StopMusic();
  EXPECT_FALSE(audio->MusicPlaying());
}

TEST_F(SdlAudioTest, LeavesTheTerminationSignalsToTheProgram) {
  for (int sig : {SIGINT, SIGTERM}) {
    struct sigaction sa {};
    ASSERT_EQ(sigaction(sig, nullptr, &sa), 0);
    EXPECT_EQ(sa.sa_handler, SIG_DFL) << sig;
  }
}

// Requests made while the device is still opening: holding SDL's start-up
// lock keeps the opening thread waiting, so the order is certain.
TEST(SdlAudioOpeningTest, EffectsBeforeTheDeviceAreDroppedAndMusicWaitsForIt) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const bool font = std::filesystem::exists(DefaultSoundFont);
  test::ProgramFolder dir;
  test::WriteBytes(dir / "tune.mid", test::MidiBytes(3000));
  test::WriteText(dir / "bad.mid", "MThd broken");
  struct Case {
    const char* name;
    std::string file;
    bool stopAfterPlay;
    bool opens;                   // what OpenMusic says before the device is ready
    std::optional<bool> playing;  // once ready; the MIDI player may take a damaged file
  };
  const Case cases[] = {
      {"tune", dir / "tune.mid", false, true, font},
      {"tune stopped before ready", dir / "tune.mid", true, true, false},
      {"damaged file", dir / "bad.mid", false, true, std::nullopt},
      {"missing file", dir / "missing.mid", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<SdlAudio> audio;
    {
      const std::lock_guard hold(SdlSubSystemLock());
      audio = std::make_unique<SdlAudio>();
      audio->SetEffects({LongEffect(0)});
      audio->Play(0);
      audio->PlayLooping(0);
      EXPECT_EQ(audio->OpenMusic(c.file), c.opens);
      audio->PlayMusic();
      if (c.stopAfterPlay) audio->StopMusic();
      EXPECT_FALSE(audio->Ready());
      EXPECT_FALSE(audio->MusicPlaying());
    }
    if (!Settled(*audio)) GTEST_SKIP() << "no audio device, not even the dummy one";
    EXPECT_TRUE(audio->Copies(0).empty());  // dropped, not played late
    EXPECT_FALSE(audio->Looping(0));
    if (c.playing) {
      EXPECT_EQ(audio->MusicPlaying(), *c.playing);
    }
    audio->Play(0);  // the effects given before are loaded
    EXPECT_EQ(audio->Copies(0).size(), 1u);
  }
}

TEST(SdlAudioOpeningTest, EffectsStillPlayWithoutTheSoundFont) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  test::ProgramFolder dir;
  test::WriteBytes(dir / "tune.mid", test::MidiBytes(3000));
  SdlAudio audio(dir / "no-such-font.sf2");
  audio.SetEffects({LongEffect(0)});
  audio.OpenMusic(dir / "tune.mid");
  audio.PlayMusic();
  if (!Settled(audio)) GTEST_SKIP() << "no audio device, not even the dummy one";
  audio.Play(0);
  EXPECT_EQ(audio.Copies(0).size(), 1u);
  audio.StopMusic();
  EXPECT_FALSE(audio.MusicPlaying());
}

TEST(SdlAudioNoDeviceTest, EverythingIsANoOpWithoutADevice) {
  const char* old = getenv("SDL_AUDIODRIVER");
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    SdlAudio audio;
    EXPECT_TRUE(audio.WaitUntilSettled(kSettleLimit));
    EXPECT_FALSE(audio.Ready());
    audio.SetEffects({LongEffect(0)});
    audio.Play(0);
    EXPECT_TRUE(audio.Copies(0).empty());
    EXPECT_FALSE(audio.OpenMusic("/nothing.mid"));
  }
  if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace gravlin
