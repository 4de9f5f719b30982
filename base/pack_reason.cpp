#include "base/pack_reason.h"

namespace gravlin {

namespace {

struct ReasonWords {
  PackReasonKind kind;
  std::string_view key;
  std::string_view english;  // %1 stands for the name
};

// Worded like the ones players of the old packs know.
constexpr ReasonWords kReasons[] = {
    {PackReasonKind::kInvalidStreamFormat, "InvalidStreamFormat", "Invalid stream format"},
    {PackReasonKind::kStreamReadError, "StreamReadError", "Stream read error"},
    {PackReasonKind::kInvalidPropertyValue, "InvalidPropertyValue", "Invalid property value"},
    {PackReasonKind::kNoSuchProperty, "NoSuchProperty", "Property %1 does not exist"},
    {PackReasonKind::kNotGraphicsPack, "NotGraphicsPack", "Not a graphics pack (class %1)"},
    {PackReasonKind::kNotSoundPack, "NotSoundPack", "Not a sound pack (class %1)"},
    {PackReasonKind::kUnknownPictureClass, "UnknownPictureClass", "Unknown picture class \"%1\""},
    {PackReasonKind::kBitmapNotValid, "BitmapNotValid", "Bitmap image is not valid"},
    {PackReasonKind::kBitmapSizeNotValid, "BitmapSizeNotValid", "Bitmap size is not valid"},
    {PackReasonKind::kBitmapDepthUnsupported, "BitmapDepthUnsupported", "Unsupported bitmap colour depth"},
    {PackReasonKind::kBitmapCompressionUnsupported, "BitmapCompressionUnsupported", "Unsupported bitmap compression"},
    {PackReasonKind::kBitmapTruncated, "BitmapTruncated", "Bitmap data is truncated"},
    {PackReasonKind::kBitmapColourTableMissing, "BitmapColourTableMissing", "Bitmap colour table is missing"},
    {PackReasonKind::kInvalidWaveFormat, "InvalidWaveFormat", "Invalid wave format"},
    {PackReasonKind::kWaveFormatChunkTruncated, "WaveFormatChunkTruncated", "Wave format chunk is truncated"},
    {PackReasonKind::kWaveNoFormatChunk, "WaveNoFormatChunk", "Wave has no format chunk"},
    {PackReasonKind::kWaveNoDataChunk, "WaveNoDataChunk", "Wave has no data chunk"},
    {PackReasonKind::kWaveFormatChunkTooShort, "WaveFormatChunkTooShort", "Wave format chunk is too short"},
    {PackReasonKind::kWaveNotPcm, "WaveNotPcm", "Wave is not PCM"},
    {PackReasonKind::kWaveFormatNotValid, "WaveFormatNotValid", "Wave format is not valid"},
    {PackReasonKind::kWaveSampleSizeUnsupported, "WaveSampleSizeUnsupported", "Unsupported wave sample size"},
    {PackReasonKind::kNotMidi, "NotMidi", "Not a MIDI file (no MThd header)"},
    {PackReasonKind::kMidiHeaderDamaged, "MidiHeaderDamaged", "Damaged MIDI header"},
    {PackReasonKind::kMidiFormatUnknown, "MidiFormatUnknown", "Unknown MIDI format or timing"},
    {PackReasonKind::kMidiTrackPastEnd, "MidiTrackPastEnd", "A MIDI track runs past the end of the file"},
    {PackReasonKind::kMidiTrackDamaged, "MidiTrackDamaged", "Damaged MIDI track"},
    {PackReasonKind::kNoMidiTrack, "NoMidiTrack", "No MIDI track"},
    {PackReasonKind::kMidiTimingUnknown, "MidiTimingUnknown", "Unknown MIDI timing"},
    {PackReasonKind::kMusicNotPlayable, "MusicNotPlayable", "The sound system cannot play it"},
};

const ReasonWords& WordsOf(PackReasonKind kind) {
  for (const ReasonWords& w : kReasons)
    if (w.kind == kind) return w;
  return kReasons[0];
}

}  // namespace

std::string PackReasonText(const PackReason& reason) {
  std::string text(WordsOf(reason.kind).english);
  const size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, reason.name);
  return text;
}

std::string PackReasonText(PackReasonKind kind) { return PackReasonText(PackReason{kind, {}}); }

std::string_view PackReasonKey(PackReasonKind kind) { return WordsOf(kind).key; }

std::optional<PackReason> PackReasonOf(std::string_view text) {
  for (const ReasonWords& w : kReasons) {
    const size_t at = w.english.find("%1");
    if (at == std::string_view::npos) {
      if (text == w.english) return PackReason{w.kind, {}};
      continue;
    }
    const std::string_view before = w.english.substr(0, at), after = w.english.substr(at + 2);
    if (text.size() >= before.size() + after.size() && text.substr(0, before.size()) == before &&
        text.substr(text.size() - after.size()) == after) {
      return PackReason{w.kind, std::string(text.substr(before.size(), text.size() - before.size() - after.size()))};
    }
  }
  return std::nullopt;
}

}  // namespace gravlin
