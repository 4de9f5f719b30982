/*
 * Words the reasons a pack is refused in English and reads those words back into a reason. Both
 * directions use the one table kReasons: PackReasonText finds the row by kind and fills in the
 * names, while PackReasonOf tries a text against the rows until one fits. A wording changed in the
 * table therefore changes both together, but texts made with the old wording no longer match.
 */
#include "base/pack_reason.h"

namespace gravlin {

namespace {

struct ReasonWords {
  PackReasonKind kind;
  // A fixed identifier for the kind, handed out by PackReasonKey; unlike the English it holds no
  // names to fill in.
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
    {PackReasonKind::kSoundPackNotGraphics, "SoundPackNotGraphics", "%1 is a sound pack, not a graphics pack."},
    {PackReasonKind::kGraphicsPackNotSound, "GraphicsPackNotSound", "%1 is a graphics pack, not a sound pack."},
    {PackReasonKind::kNotAnyPack, "NotAnyPack", "not a graphics or sound pack (class %1)"},
    {PackReasonKind::kNoPictures, "NoPictures", "No pictures 000.bmp .. 324.bmp in %1"},
    {PackReasonKind::kMissingSound, "MissingSound", "Missing %1 in %2; a sound pack needs 000.wav .. 028.wav"},
    {PackReasonKind::kUnknownPackKind, "UnknownPackKind",
     "Cannot tell the kind of pack from %1 (use .gvg or .dxg for graphics, .gvw or .dxw for sounds)"},
    {PackReasonKind::kNoFontPack, "NoFontPack",
     "Neither %1 nor %2 nor the font pack of the game can be loaded: missing, unreadable or not a pack."},
    {PackReasonKind::kNoSoundPack, "NoSoundPack",
     "Neither %1 nor %2 nor the sound pack of the game can be loaded: missing, unreadable or not a pack."},
};

// A kind without a row gets the first one and would read "Invalid stream format", so each new kind
// needs its own row, and the row put first matters.
const ReasonWords& WordsOf(PackReasonKind kind) {
  for (const ReasonWords& w : kReasons)
    if (w.kind == kind) return w;
  return kReasons[0];
}

// Replaces only the first mark. A text without the mark stays unchanged, so names given to a kind
// that takes none are ignored.
void Fill(std::string& text, std::string_view mark, const std::string& value) {
  const size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), value);
}

// The words of a reason with one or two names: "before %1 middle %2 after"
// matched against text, the middle taken at its first place after before.
std::optional<PackReason> Match(const ReasonWords& w, std::string_view text) {
  const std::string_view english = w.english;
  const size_t one = english.find("%1");
  if (one == std::string_view::npos) {
    if (text == english) return PackReason{w.kind, {}, {}};
    return std::nullopt;
  }
  // Where a row has both marks, %1 must stand before %2: the cuts below measure before from the
  // first and the middle between the two.
  const size_t two = english.find("%2");
  const std::string_view before = english.substr(0, one);
  const std::string_view after = english.substr(two == std::string_view::npos ? one + 2 : two + 2);
  // The length test stops before and after from sharing characters. "Property does not exist" has
  // 23 characters, yet "Property " and " does not exist" need 9 + 15 = 24; both would fit by
  // sharing a space, and the length of names would wrap below zero.
  if (text.size() < before.size() + after.size() || text.substr(0, before.size()) != before ||
      text.substr(text.size() - after.size()) != after)
    return std::nullopt;
  const std::string_view names = text.substr(before.size(), text.size() - before.size() - after.size());
  if (two == std::string_view::npos) return PackReason{w.kind, std::string(names), {}};
  const std::string_view middle = english.substr(one + 2, two - one - 2);
  // For "Missing 003.wav in my.gvw; a sound pack needs 000.wav .. 028.wav" names is "003.wav in
  // my.gvw" and the middle " in " is found at 7, giving "003.wav" and "my.gvw".
  const size_t at = names.find(middle);
  if (at == std::string_view::npos) return std::nullopt;
  return PackReason{w.kind, std::string(names.substr(0, at)), std::string(names.substr(at + middle.size()))};
}

}  // namespace

std::string PackReasonText(const PackReason& reason) {
  std::string text(WordsOf(reason.kind).english);
  // The other first, so that a name with "%2" in it stays as it is.
  Fill(text, "%2", reason.other);
  // In the rows with two names %1 comes first, so the search meets the real mark before any "%1"
  // inside the other name already filled in.
  Fill(text, "%1", reason.name);
  return text;
}

std::string PackReasonText(PackReasonKind kind, const std::string& name, const std::string& other) {
  return PackReasonText(PackReason{kind, name, other});
}

// The view points at a string literal in the table, so it stays valid for the whole run.
std::string_view PackReasonKey(PackReasonKind kind) { return WordsOf(kind).key; }

// The whole text must fit, with the same case and punctuation. Rows are tried in table order and
// the first fit wins, so a new row with loose wording belongs after the stricter ones. The names
// found are copied, so the result does not depend on text staying alive.
std::optional<PackReason> PackReasonOf(std::string_view text) {
  for (const ReasonWords& w : kReasons)
    if (std::optional<PackReason> reason = Match(w, text)) return reason;
  return std::nullopt;
}

}  // namespace gravlin
