/*
 * Turns a list of sounds into the framed property stream of a sound pack and back, in memory or as
 * a file. Loading runs from LoadSoundEffects through LoadSoundPack to ReadSoundPack, which has
 * ReadItem parse each list entry. A parse fault travels up as a PackError, and ReadSoundPack turns
 * it into false plus a message while the items already finished stay in the pack. Saving builds
 * the complete byte stream first and only then hands it to the file writer.
 */
#include "packs/sound_pack.h"

#include <algorithm>

#include "base/pack_reason.h"
#include "base/ignore_case.h"
#include "base/atomic_file.h"
#include "packs/component_stream.h"
#include "base/file_io.h"
#include "packs/pack_error.h"
#include "packs/pack_frame.h"
#include "packs/wave.h"

namespace gravlin {

namespace {

constexpr std::string_view kResourceName = "GRAVLINSOUNDS";

// Expects the item's list marker to be consumed already and reads name and value pairs up to the
// empty name that ends them. Absent properties keep their defaults; an unknown one throws instead
// of being skipped.
SoundItem ReadItem(StreamReader& r) {
  SoundItem item;
  for (;;) {
    const std::string prop = r.ShortText();
    if (prop.empty()) break;
    if (SameIgnoringCase(prop, "Name")) {
      item.name = r.Text();
    } else if (SameIgnoringCase(prop, "Looped")) {
      item.looped = r.Boolean();
    } else if (SameIgnoringCase(prop, "MaxPlayingCount")) {
      item.maxPlayingCount = std::max(0, r.Integer());
    } else if (SameIgnoringCase(prop, "Wave.WAVE")) {
      const ByteSpan block = r.Binary();
      std::string why;
      // A block of length 0 bypasses the wave check and leaves item.wave empty.
      if (block.size > 0 && !CanonicalWave(block.data, block.size, item.wave, &why)) throw PackError(why);
    } else {
      throw PackError(PackReasonText(PackReasonKind::kNoSuchProperty, prop));
    }
  }
  return item;
}

}  // namespace

bool ReadSoundPack(const std::vector<uint8_t>& bytes, SoundPack& pack, std::string* error) {
  pack.items.clear();
  try {
    StreamReader r(bytes.data(), bytes.size());
    const std::string cls = ReadPackFrameStart(r);
    if (cls != kSoundListClass) throw PackError(PackReasonText(PackReasonKind::kNotSoundPack, cls));
    r.ShortText();  // object name
    for (;;) {
      const std::string prop = r.ShortText();
      if (prop.empty()) break;
      if (!SameIgnoringCase(prop, "List")) throw PackError(PackReasonText(PackReasonKind::kNoSuchProperty, prop));
      if (r.Byte() != kValueCollection) throw PackError(PackReasonText(PackReasonKind::kInvalidPropertyValue));
      for (;;) {
        uint8_t type = r.Byte();
        if (type == kValueNull) break;
        // At most one number may precede an item: the bytes 02 07 01 read as the number 7,
        // dropped, and then the list marker.
        if (type >= kValueInt8 && type <= kValueInt32) {
          r.IntegerOfType(type);  // an item order number; position decides
          type = r.Byte();
        }
        if (type != kValueList) throw PackError(PackReasonText(PackReasonKind::kInvalidPropertyValue));
        // The append happens only after ReadItem returns, so a fault in the third item leaves
        // exactly two.
        pack.items.push_back(ReadItem(r));
      }
    }
    return true;
  } catch (const PackError& e) {
    if (error) *error = e.what();
    return false;
  }
}

std::vector<uint8_t> WriteSoundPack(const SoundPack& pack) {
  StreamWriter w;
  StartPackFrame(w, kResourceName, kSoundListClass);
  w.ShortText("List");
  w.Byte(kValueCollection);
  for (const SoundItem& item : pack.items) {
    w.Byte(kValueList);
    if (!item.name.empty()) {
      w.ShortText("Name");
      w.Text(item.name);
    }
    w.ShortText("Looped");
    w.Boolean(item.looped);
    w.ShortText("MaxPlayingCount");
    w.Integer(item.maxPlayingCount);
    // An empty sound is still written, with length 0, so the item keeps its
    // place and reads back as "no sound".
    w.ShortText("Wave.WAVE");
    w.Binary(item.wave.data(), item.wave.size());
    // This zero ends the item's properties; the one after the loop ends the collection.
    w.Byte(kValueNull);
  }
  w.Byte(kValueNull);
  FinishPackFrame(w);
  return std::move(w.bytes());
}

bool LoadSoundPack(const std::string& path, SoundPack& pack, std::string* error) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, bytes, error)) {
    pack.items.clear();
    return false;
  }
  return ReadSoundPack(bytes, pack, error);
}

bool SaveSoundPack(const std::string& path, const SoundPack& pack, std::string* error) {
  return WriteFileAtomically(path, WriteSoundPack(pack), error);
}

bool LoadSoundEffects(const std::string& path, std::vector<SoundEffect>& out, std::string* error) {
  out.clear();
  SoundPack pack;
  const bool ok = LoadSoundPack(path, pack, error);
  // Runs after a failed load too, which is how the effects before the fault reach out.
  for (SoundItem& item : pack.items) {
    out.push_back(SoundEffect{std::move(item.wave), item.looped, item.maxPlayingCount});
  }
  return ok;
}

}  // namespace gravlin
