// Sound effects and the title music through SDL2_mixer. Without an audio
// device, a sound font or a playable music file the game simply stays
// silent: nothing here ever fails the program.
//
// The window never waits for the sound system: a thread of the player's own
// opens the device and loads the effects (converted to the device's format)
// and every music file (the MIDI synthesizer reads its whole sound font
// then, so a file is read only once it is asked to play). Effects played
// before the device is ready and they are loaded are dropped, as on a machine
// without sound; music asked to play before it is loaded starts once it is.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "shell/app/ports.h"
#include "base/startup_stamp.h"
#include "shell/audio/sound_font.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace gravlin {

class SdlAudio final : public AudioPort {
 public:
  // Starts opening the audio device on the player's thread; the sound font
  // is used for MIDI music.
  explicit SdlAudio(const std::string& soundFont = DefaultSoundFont);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // True once the device is open.
  bool Ready() const { return ready_ && open_; }
  // Waits, at most limit long, until the device is open (or found missing)
  // and all effects given and music asked to play so far are loaded; false
  // when the limit ran out first. Ready() then tells whether it is open.
  bool WaitUntilSettled(std::chrono::milliseconds limit);

  void SetEffects(std::vector<SoundEffect> effects) override;
  void Play(int index) override;
  void PlayLooping(int index) override;
  void Stop(int index) override;
  bool OpenMusic(const std::string& path) override;
  void PlayMusic() override;
  void StopMusic() override;

  // Mixer channels holding copies of an effect, oldest first (for tests).
  std::vector<int> Copies(int index);
  bool Looping(int index);
  bool MusicPlaying() const;

 private:
  struct Effect {
    Mix_Chunk* chunk = nullptr;
    bool looped = false;
    int maxPlayingCount = 0;
    std::deque<int> copies;  // channels, oldest first
  };
  Effect* Find(int index);
  // Drops channels that another effect has taken over since.
  void Prune(Effect& e);
  bool Sounding(const Effect& e, int channel) const;
  int FreeChannel();
  void FreeEffects();
  // The effects the player's thread loaded last take over (window's thread).
  void TakeLoadedEffects();
  // Plays the loaded music from its start; under the lock.
  void StartMusic();
  // The player's thread: opens the device, then loads what is asked.
  void Work(const std::string& soundFont);
  void OpenDevice(const std::string& soundFont);
  std::vector<Effect> LoadEffects(const std::vector<SoundEffect>& effects);

  mutable std::mutex mutex_;  // guards everything below up to the effects
  std::condition_variable changed_;
  std::atomic<bool> ready_{false};  // the device's opening has finished
  bool open_ = false;               // written once, before ready_
  // Effects: the list waiting to be loaded, and the loaded one waiting for
  // the window's thread to take it.
  bool effectsWaiting_ = false;
  std::vector<SoundEffect> pendingEffects_;
  std::vector<Effect> loadedEffects_;
  std::atomic<bool> effectsLoaded_{false};
  // Music: the file asked for, whether it still waits to be loaded, and
  // whether it is to play once loaded.
  std::string musicPath_;
  bool musicWaiting_ = false;
  bool playWanted_ = false;
  Mix_Music* music_ = nullptr;
  bool busy_ = false;  // the player's thread is loading
  bool quit_ = false;

  // The window's thread's (the channel count is first set before ready_).
  std::vector<Effect> effects_;
  int channels_ = 0;
  StartupStamp musicStamp_{"music"};
  std::string soundFont_;
  std::thread worker_;  // last: starts when everything else exists
};

}  // namespace gravlin
