// Feeds arbitrary bytes to both pack readers and to the BMP and WAV
// decoders; the first byte picks which one, so one corpus covers them all.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "packs/bmp.h"
#include "packs/component_stream.h"
#include "packs/image_pack.h"
#include "packs/midi_length.h"
#include "packs/pack_frame.h"
#include "packs/sound_pack.h"
#include "packs/wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace gravlin;
  if (size == 0) return 0;
  std::vector<uint8_t> bytes(data + 1, data + size);
  std::string error;
  uint8_t which = data[0] % 7;
  if (which >= 5) {
    // A valid frame in front of the input, so the fuzzer starts right at
    // the properties and items.
    StreamWriter w;
    StartPackFrame(w, "FUZZ", which == 5 ? kImageListClass : kSoundListClass);
    w.Append(bytes.data(), bytes.size());
    bytes = w.bytes();
    which -= 5;
  }
  switch (which) {
    case 0: {
      ImagePack pack;
      ReadImagePack(bytes, pack, &error);
      for (const ImageItem& item : pack.items) {
        Picture p;
        DecodeImageItem(item, p, &error);
      }
      break;
    }
    case 1: {
      SoundPack pack;
      ReadSoundPack(bytes, pack, &error);
      for (const SoundItem& item : pack.items) {
        PcmSound s;
        DecodeWave(item.wave, s, &error);
      }
      break;
    }
    case 2: {
      Picture p;
      if (DecodeBmp(bytes, p, &error)) {
        // What decodes must survive our own encoding unchanged.
        Picture back;
        if (!DecodeBmp(EncodeBmp(p), back, &error) || back.pixels != p.pixels) __builtin_trap();
      }
      std::vector<uint8_t> bmp;
      if (DibToBmp(bytes.data(), bytes.size(), bmp, &error)) DecodeBmp(bmp, p, &error);
      break;
    }
    case 3: {
      PcmSound s;
      DecodeWave(bytes, s, &error);
      std::vector<uint8_t> canonical;
      CanonicalWave(bytes, canonical, &error);
      break;
    }
    default:
      MidiLengthMs(bytes);
      break;
  }
  return 0;
}
