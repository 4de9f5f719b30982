// The effect player on SDL's dummy audio device: copies within the limit,
// the oldest copy restarted, loops kept to one copy, stops, and silence
// instead of failure for broken waves and music.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "packs/wave.h"
#include "shell/app/tests/app_fixture.h"
#include "shell/audio/sdl_audio.h"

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

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio = std::make_unique<SdlAudio>();
    if (!audio->DeviceOpen()) GTEST_SKIP() << "no audio device, not even the dummy one";
  }
  std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, CopiesStayWithinTheLimitAndTheOldestIsRestarted) {
  std::vector<SoundEffect> fx;
  fx.push_back(LongEffect(2));
  fx.push_back(LongEffect(0));
  audio->SetEffects(fx);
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
  audio->SetEffects(fx);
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
  audio->SetEffects(fx);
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

TEST(SdlAudioNoDeviceTest, EverythingIsANoOpWithoutADevice) {
  const char* old = getenv("SDL_AUDIODRIVER");
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    SdlAudio audio;
    EXPECT_FALSE(audio.DeviceOpen());
    audio.SetEffects({LongEffect(0)});
    audio.Play(0);
    EXPECT_TRUE(audio.Copies(0).empty());
    EXPECT_FALSE(audio.OpenMusic("/nothing.mid"));
  }
  if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace gravlin
