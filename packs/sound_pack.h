// Sound packs (.gvw, .dxw): an ordered list of sound effects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gravlin {

struct SoundItem {
  std::string name;
  bool looped = false;
  // Copies that may sound at once; 0 = no limit (negative values read as 0).
  int32_t maxPlayingCount = 0;
  // Canonical RIFF wave ("fmt " and "data" only); empty = no sound.
  std::vector<uint8_t> wave;

  bool operator==(const SoundItem&) const = default;
};

struct SoundPack {
  std::vector<SoundItem> items;
};

bool ReadSoundPack(const std::vector<uint8_t>& bytes, SoundPack& pack, std::string* error);
std::vector<uint8_t> WriteSoundPack(const SoundPack& pack);

bool LoadSoundPack(const std::string& path, SoundPack& pack, std::string* error = nullptr);
// Writes with WriteFileAtomically, so a failed save leaves any old file intact.
bool SaveSoundPack(const std::string& path, const SoundPack& pack, std::string* error = nullptr);

// What the sound player needs per effect: the WAV bytes and the two playback
// settings. On failure out holds the effects read before the fault.
struct SoundEffect {
  std::vector<uint8_t> wav;
  bool looped = false;
  int maxPlayingCount = 0;
};
bool LoadSoundEffects(const std::string& path, std::vector<SoundEffect>& out, std::string* error = nullptr);

}  // namespace gravlin
