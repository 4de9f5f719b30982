#include "shell/audio/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "shell/sdl_subsystem.h"

namespace gravlin {

namespace {
constexpr int FirstChannelCount = 32;
constexpr int MaxChannelCount = 256;
}  // namespace

SdlAudio::SdlAudio(const std::string& soundFont) {
  if (!InitSdlSubSystem(SDL_INIT_AUDIO)) return;
  Mix_Init(MIX_INIT_MID);
  std::error_code ec;
  if (!soundFont.empty() && std::filesystem::exists(soundFont, ec)) Mix_SetSoundFonts(soundFont.c_str());
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  channels_ = Mix_AllocateChannels(FirstChannelCount);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  FreeEffects();
  if (music_) Mix_FreeMusic(music_);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::FreeEffects() {
  for (Effect& e : effects_) {
    for (int ch : e.copies)
      if (Mix_GetChunk(ch) == e.chunk) Mix_HaltChannel(ch);
    if (e.chunk) Mix_FreeChunk(e.chunk);
  }
  effects_.clear();
}

void SdlAudio::SetEffects(std::vector<SoundEffect> effects) {
  if (!open_) return;
  FreeEffects();
  for (const SoundEffect& in : effects) {
    Effect e;
    if (!in.wav.empty()) {
      SDL_RWops* rw = SDL_RWFromConstMem(in.wav.data(), static_cast<int>(in.wav.size()));
      e.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;  // an unplayable wave stays silent
    }
    e.looped = in.looped;
    e.maxPlayingCount = std::max(0, in.maxPlayingCount);
    effects_.push_back(std::move(e));
  }
}

SdlAudio::Effect* SdlAudio::Find(int index) {
  if (!open_ || index < 0 || index >= static_cast<int>(effects_.size())) return nullptr;
  Effect* e = &effects_[static_cast<size_t>(index)];
  return e->chunk ? e : nullptr;
}

bool SdlAudio::Sounding(const Effect& e, int channel) const {
  return Mix_GetChunk(channel) == e.chunk && Mix_Playing(channel) != 0;
}

void SdlAudio::Prune(Effect& e) {
  std::erase_if(e.copies, [&](int ch) { return Mix_GetChunk(ch) != e.chunk; });
  // A channel can hold a finished copy of this effect and be reused by it
  // later: keep each channel once.
  std::deque<int> unique;
  for (int ch : e.copies)
    if (std::find(unique.begin(), unique.end(), ch) == unique.end()) unique.push_back(ch);
  e.copies = std::move(unique);
}

int SdlAudio::FreeChannel() {
  for (int ch = 0; ch < channels_; ++ch)
    if (Mix_Playing(ch) == 0) return ch;
  if (channels_ >= MaxChannelCount) return -1;
  const int first = channels_;
  channels_ = Mix_AllocateChannels(std::min(MaxChannelCount, channels_ * 2));
  return channels_ > first ? first : -1;
}

void SdlAudio::Play(int index) {
  Effect* e = Find(index);
  if (!e) return;
  Prune(*e);
  if (e->looped) {
    for (int ch : e->copies) Mix_HaltChannel(ch);
    e->copies.clear();
    const int ch = FreeChannel();
    if (ch >= 0 && Mix_PlayChannel(ch, e->chunk, -1) >= 0) e->copies.push_back(ch);
    return;
  }
  int channel = -1;
  // A copy that has finished is used again.
  for (auto it = e->copies.begin(); it != e->copies.end(); ++it)
    if (!Sounding(*e, *it)) {
      channel = *it;
      e->copies.erase(it);
      break;
    }
  if (channel < 0 && (e->maxPlayingCount == 0 || static_cast<int>(e->copies.size()) < e->maxPlayingCount))
    channel = FreeChannel();
  if (channel < 0 && !e->copies.empty()) {  // the oldest copy starts again
    channel = e->copies.front();
    e->copies.pop_front();
    Mix_HaltChannel(channel);
  }
  if (channel < 0) return;
  if (Mix_PlayChannel(channel, e->chunk, 0) >= 0) e->copies.push_back(channel);
}

void SdlAudio::PlayLooping(int index) {
  if (Effect* e = Find(index)) {
    e->looped = true;
    Play(index);
  }
}

void SdlAudio::Stop(int index) {
  Effect* e = Find(index);
  if (!e) return;
  for (int ch : e->copies)
    if (Mix_GetChunk(ch) == e->chunk) Mix_HaltChannel(ch);
  e->copies.clear();
}

std::vector<int> SdlAudio::Copies(int index) {
  Effect* e = Find(index);
  if (!e) return {};
  Prune(*e);
  std::vector<int> out;
  for (int ch : e->copies)
    if (Sounding(*e, ch)) out.push_back(ch);
  return out;
}

bool SdlAudio::Looping(int index) const {
  return open_ && index >= 0 && index < static_cast<int>(effects_.size()) && effects_[static_cast<size_t>(index)].looped;
}

bool SdlAudio::OpenMusic(const std::string& path) {
  if (!open_) return false;
  if (music_) {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
  }
  music_ = Mix_LoadMUS(path.c_str());
  return music_ != nullptr;
}

void SdlAudio::PlayMusic() {
  if (!open_ || !music_) return;
  Mix_PlayMusic(music_, 1);
}

void SdlAudio::StopMusic() {
  if (!open_ || !music_) return;
  Mix_HaltMusic();  // halted music starts from its beginning next time
}

bool SdlAudio::MusicPlaying() const { return open_ && Mix_PlayingMusic() != 0; }

}  // namespace gravlin
