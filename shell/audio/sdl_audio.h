// Sound effects and the title music through SDL2_mixer. Without an audio
// device, a sound font or a playable music file the game simply stays
// silent: nothing here ever fails the program.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "shell/app/ports.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace gravlin {

inline constexpr const char* DefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class SdlAudio final : public AudioPort {
 public:
  // Opens the audio device; the sound font is used for MIDI music.
  explicit SdlAudio(const std::string& soundFont = DefaultSoundFont);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool DeviceOpen() const { return open_; }

  void SetEffects(std::vector<SoundEffect> effects) override;
  void Play(int index) override;
  void PlayLooping(int index) override;
  void Stop(int index) override;
  bool OpenMusic(const std::string& path) override;
  void PlayMusic() override;
  void StopMusic() override;

  // Mixer channels holding copies of an effect, oldest first (for tests).
  std::vector<int> Copies(int index);
  bool Looping(int index) const;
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

  bool open_ = false;
  std::vector<Effect> effects_;
  Mix_Music* music_ = nullptr;
  int channels_ = 0;
};

}  // namespace gravlin
