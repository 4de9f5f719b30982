// The sound player and the game pads before their module has come: each
// stands in for its device from the start, behaving as a device that is not
// ready yet, and hands everything over once the device is attached.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/app/pad_source.h"
#include "shell/app/ports.h"

namespace gravlin {

// Until Attach() effects are dropped, as by a player whose device is not
// open yet; the effect list and the music asked for (and whether it is to
// play) are kept and given to the player when it comes.
class DeferredAudio final : public AudioPort {
 public:
  // The player takes over (null: the program stays silent).
  void Attach(std::unique_ptr<AudioPort> player);
  bool Attached() const { return attached_; }

  void SetEffects(std::vector<SoundEffect> effects) override;
  void Play(int index) override;
  void PlayLooping(int index) override;
  void Stop(int index) override;
  bool OpenMusic(const std::string& path) override;
  void PlayMusic() override;
  void StopMusic() override;

 private:
  bool attached_ = false;
  std::unique_ptr<AudioPort> player_;
  std::vector<SoundEffect> effects_;
  bool effectsGiven_ = false;
  std::string musicPath_;
  bool playWanted_ = false;
};

// Until Attach() there are no pads.
class DeferredPads final : public PadDevice {
 public:
  // The pads take over (null: the program has none).
  void Attach(std::unique_ptr<PadDevice> pads);
  bool Attached() const { return attached_; }

  std::vector<int> Held() override { return pads_ ? pads_->Held() : std::vector<int>{}; }
  // Kept for pads that come later.
  void ChooseButtons(const PadBindings& buttons) override;
  std::vector<int> Poll() override { return pads_ ? pads_->Poll() : std::vector<int>{}; }
  bool Available() override { return pads_ && pads_->Available(); }
  int Count() const override { return pads_ ? pads_->Count() : 0; }

 private:
  bool attached_ = false;
  std::unique_ptr<PadDevice> pads_;
  PadBindings buttons_ = DefaultPadBindings();
};

}  // namespace gravlin
