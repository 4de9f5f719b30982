/*
 * Forwards calls to the attached device and, until one is there, records what must outlast the
 * wait, so a caller need not ask whether Attach() has run.
 */
#include "shell/app/deferred_devices.h"

#include <utility>

namespace gravlin {

void DeferredAudio::Attach(std::unique_ptr<AudioPort> player) {
  attached_ = true;
  player_ = std::move(player);
  if (!player_) return;
  // The flag decides, not whether effects_ is empty, so a list deliberately set to empty is still
  // handed over.
  if (effectsGiven_) player_->SetEffects(std::move(effects_));
  effects_.clear();
  if (!musicPath_.empty() && player_->OpenMusic(musicPath_) && playWanted_) player_->PlayMusic();
}

void DeferredAudio::SetEffects(std::vector<SoundEffect> effects) {
  if (player_) {
    player_->SetEffects(std::move(effects));
  } else if (!attached_) {
    effects_ = std::move(effects);
    effectsGiven_ = true;
  }
}

void DeferredAudio::Play(int index) {
  if (player_) player_->Play(index);
}

void DeferredAudio::PlayLooping(int index) {
  if (player_) player_->PlayLooping(index);
}

void DeferredAudio::Stop(int index) {
  if (player_) player_->Stop(index);
}

bool DeferredAudio::OpenMusic(const std::string& path) {
  if (player_) return player_->OpenMusic(path);
  if (attached_) return false;  // no player came: no music
  musicPath_ = path;
  // A newly named file waits for its own PlayMusic(); the wish to play an earlier one does not
  // carry over.
  playWanted_ = false;
  return MusicFileReadable(path);
}

// Without a player the wish is noted only while one may still come and music has been named.
void DeferredAudio::PlayMusic() {
  if (player_) player_->PlayMusic();
  else playWanted_ = !attached_ && !musicPath_.empty();
}

void DeferredAudio::StopMusic() {
  if (player_) player_->StopMusic();
  else playWanted_ = false;
}

void DeferredPads::Attach(std::unique_ptr<PadDevice> pads) {
  attached_ = true;
  pads_ = std::move(pads);
  if (pads_) pads_->ChooseButtons(buttons_);
}

void DeferredPads::ChooseButtons(const PadBindings& buttons) {
  buttons_ = buttons;
  if (pads_) pads_->ChooseButtons(buttons);
}

}  // namespace gravlin
