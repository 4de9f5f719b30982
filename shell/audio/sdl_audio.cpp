#include "shell/audio/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "shell/sdl_subsystem.h"

namespace gravlin {

namespace {
constexpr int FirstChannelCount = 32;
constexpr int MaxChannelCount = 256;
}  // namespace

SdlAudio::SdlAudio(const std::string& soundFont)
    : soundFont_(soundFont), worker_([this] { Work(soundFont_); }) {}

SdlAudio::~SdlAudio() {
  {
    const std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  TakeLoadedEffects();
  FreeEffects();
  if (music_) Mix_FreeMusic(music_);
  Mix_CloseAudio();
  Mix_Quit();
  QuitSdlSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::OpenDevice(const std::string& soundFont) {
  bool open = false;
  int channels = 0;
  std::unique_lock sdl(SdlSubSystemLock());
  if (InitSdlSubSystem(SDL_INIT_AUDIO)) {
    Mix_Init(MIX_INIT_MID);
    std::error_code ec;
    // A list of fonts (SDL_SOUNDFONTS may name several) goes to SDL_mixer as it is.
    const bool list = soundFont.find(';') != std::string::npos;
    if (!soundFont.empty() && (list || std::filesystem::exists(soundFont, ec))) Mix_SetSoundFonts(soundFont.c_str());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
      open = true;
      channels = Mix_AllocateChannels(FirstChannelCount);
    } else {
      Mix_Quit();
      QuitSdlSubSystem(SDL_INIT_AUDIO);
    }
  }
  sdl.unlock();
  // The thread keeps its normal priority: the devices module is loaded only
  // after the window's first frame, and a thread at the lowest priority
  // would leave the music unread for as long as the processor is busy.
  const std::lock_guard lock(mutex_);
  open_ = open;
  channels_ = channels;
  ready_ = true;
  changed_.notify_all();
}

void SdlAudio::Work(const std::string& soundFont) {
  OpenDevice(soundFont);
  std::unique_lock lock(mutex_);
  for (;;) {
    // Music is read only once it is to play: a game started at once never
    // pays for the sound font.
    changed_.wait(lock, [&] { return quit_ || effectsWaiting_ || (musicWaiting_ && playWanted_); });
    if (quit_) return;
    busy_ = true;
    if (effectsWaiting_) {  // first: effects are quick and wanted in play
      const std::vector<SoundEffect> given = std::move(pendingEffects_);
      pendingEffects_.clear();
      effectsWaiting_ = false;
      lock.unlock();
      std::vector<Effect> loaded = LoadEffects(given);
      lock.lock();
      for (const Effect& e : loadedEffects_)  // never taken: a newer list came
        if (e.chunk) Mix_FreeChunk(e.chunk);
      loadedEffects_ = std::move(loaded);
      effectsLoaded_ = true;
    } else {
      const std::string path = musicPath_;
      musicWaiting_ = false;
      // The old music goes before the new one is read.
      if (Mix_Music* old = std::exchange(music_, nullptr)) {
        Mix_HaltMusic();
        Mix_FreeMusic(old);
      }
      lock.unlock();
      Mix_Music* loaded = open_ ? Mix_LoadMUS(path.c_str()) : nullptr;  // reads the sound font
      lock.lock();
      if (musicWaiting_) {  // another file was asked for meanwhile
        if (loaded) Mix_FreeMusic(loaded);
      } else {
        music_ = loaded;
        if (playWanted_) StartMusic();
      }
    }
    busy_ = false;
    changed_.notify_all();
  }
}

bool SdlAudio::WaitUntilSettled(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit,
                           [&] { return ready_ && !effectsWaiting_ && !(musicWaiting_ && playWanted_) && !busy_; });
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
  const std::lock_guard lock(mutex_);
  if (ready_ && !open_) return;
  pendingEffects_ = std::move(effects);
  effectsWaiting_ = true;
  changed_.notify_all();
}

std::vector<SdlAudio::Effect> SdlAudio::LoadEffects(const std::vector<SoundEffect>& effects) {
  std::vector<Effect> out;
  if (!open_) return out;
  for (const SoundEffect& in : effects) {
    Effect e;
    if (!in.wav.empty()) {
      SDL_RWops* rw = SDL_RWFromConstMem(in.wav.data(), static_cast<int>(in.wav.size()));
      e.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;  // an unplayable wave stays silent
    }
    e.looped = in.looped;
    e.maxPlayingCount = std::max(0, in.maxPlayingCount);
    out.push_back(std::move(e));
  }
  return out;
}

void SdlAudio::TakeLoadedEffects() {
  if (!effectsLoaded_) return;
  std::vector<Effect> loaded;
  {
    const std::lock_guard lock(mutex_);
    loaded = std::move(loadedEffects_);
    loadedEffects_.clear();
    effectsLoaded_ = false;
  }
  FreeEffects();
  effects_ = std::move(loaded);
}

SdlAudio::Effect* SdlAudio::Find(int index) {
  TakeLoadedEffects();
  if (!Ready() || index < 0 || index >= static_cast<int>(effects_.size())) return nullptr;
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

bool SdlAudio::Looping(int index) {
  TakeLoadedEffects();
  return Ready() && index >= 0 && index < static_cast<int>(effects_.size()) && effects_[static_cast<size_t>(index)].looped;
}

bool SdlAudio::OpenMusic(const std::string& path) {
  const std::lock_guard lock(mutex_);
  playWanted_ = false;
  if (ready_ && !open_) return false;  // no device: no music
  musicPath_ = path;
  musicWaiting_ = true;
  changed_.notify_all();
  return MusicFileReadable(path);
}

void SdlAudio::StartMusic() {
  playWanted_ = false;
  if (open_ && music_ && Mix_PlayMusic(music_, 1) == 0) musicStamp_.Mark();
}

void SdlAudio::PlayMusic() {
  const std::lock_guard lock(mutex_);
  if (music_) {
    StartMusic();
    return;
  }
  playWanted_ = musicWaiting_ || busy_;
  changed_.notify_all();
}

void SdlAudio::StopMusic() {
  const std::lock_guard lock(mutex_);
  playWanted_ = false;
  if (open_ && music_) Mix_HaltMusic();  // halted music starts from its beginning next time
}

bool SdlAudio::MusicPlaying() const {
  const std::lock_guard lock(mutex_);
  return open_ && music_ && Mix_PlayingMusic() != 0;
}

}  // namespace gravlin
