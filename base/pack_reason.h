// Why a pack, picture, wave or tune cannot be used, as a kind with the name
// it found. The readers word it through PackReasonText, so the command
// lines keep one English text; a window recognises that text again
// (PackReasonOf) and words the kind in the player's language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gravlin {

enum class PackReasonKind {
  kInvalidStreamFormat,
  kStreamReadError,
  kInvalidPropertyValue,
  kNoSuchProperty,       // name: the property
  kNotGraphicsPack,      // name: the class found
  kNotSoundPack,         // name: the class found
  kUnknownPictureClass,  // name: the class found
  kBitmapNotValid,
  kBitmapSizeNotValid,
  kBitmapDepthUnsupported,
  kBitmapCompressionUnsupported,
  kBitmapTruncated,
  kBitmapColourTableMissing,
  kInvalidWaveFormat,
  kWaveFormatChunkTruncated,
  kWaveNoFormatChunk,
  kWaveNoDataChunk,
  kWaveFormatChunkTooShort,
  kWaveNotPcm,
  kWaveFormatNotValid,
  kWaveSampleSizeUnsupported,
  kNotMidi,
  kMidiHeaderDamaged,
  kMidiFormatUnknown,
  kMidiTrackPastEnd,
  kMidiTrackDamaged,
  kNoMidiTrack,
  kMidiTimingUnknown,
  kMusicNotPlayable,
  kSoundPackNotGraphics,  // name: the pack file
  kGraphicsPackNotSound,  // name: the pack file
  kNotAnyPack,            // name: the class found
  kNoPictures,            // name: the folder
  kMissingSound,          // name: the file missing; other: the folder
  kUnknownPackKind,       // name: the pack file
  kNoFontPack,            // name: the file chosen; other: the one before
  kNoSoundPack,           // name: the file chosen; other: the one before
};

struct PackReason {
  PackReasonKind kind = PackReasonKind::kInvalidStreamFormat;
  std::string name;
  std::string other;  // a second name, where the words have one
};

// The English text ("Bitmap image is not valid", "Property Foo does not exist");
// %1 takes the name, %2 the other.
std::string PackReasonText(const PackReason& reason);

// The same for a kind and its names.
std::string PackReasonText(PackReasonKind kind, const std::string& name = {}, const std::string& other = {});

// The [Failures] key of a kind ("BitmapNotValid"); its text fills %1 with the name, %2 the other.
std::string_view PackReasonKey(PackReasonKind kind);

// The reason an English text words; none for any other text.
std::optional<PackReason> PackReasonOf(std::string_view text);

}  // namespace gravlin
