// A reader's reason in each language's words: the readers' own English is
// recognised again, English stays the command line's to the letter, and a
// text that is no reader's reason is shown as it is.
#include "settings/failure_words.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "packs/bmp.h"
#include "packs/image_pack.h"
#include "packs/midi_length.h"
#include "packs/sound_pack.h"
#include "packs/wave.h"
#include "tools/tests/translated_language.h"

namespace gravlin {
namespace {

using namespace std::literals;

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// What the readers say about a few broken files.
std::string BitmapReason(std::string_view bytes) {
  Picture picture;
  std::string why;
  EXPECT_FALSE(DecodeBmp(Bytes(bytes), picture, &why));
  return why;
}

std::string WaveReason(std::string_view bytes) {
  std::vector<uint8_t> out;
  std::string why;
  const std::vector<uint8_t> in = Bytes(bytes);
  EXPECT_FALSE(CanonicalWave(in.data(), in.size(), out, &why));
  return why;
}

std::string ImagePackReason(std::string_view bytes) {
  ImagePack pack;
  std::string why;
  EXPECT_FALSE(ReadImagePack(Bytes(bytes), pack, &why));
  return why;
}

std::string SoundPackReason(std::string_view bytes) {
  SoundPack pack;
  std::string why;
  EXPECT_FALSE(ReadSoundPack(Bytes(bytes), pack, &why));
  return why;
}

std::string MidiReason(std::string_view bytes) {
  std::string why;
  EXPECT_FALSE(MidiLengthMs(Bytes(bytes), &why));
  return why;
}

TEST(PackReasonWords, EveryKindIsRecognisedFromItsEnglishAndEnglishWordsAreTheSame) {
  const Language english;
  for (int k = 0; k <= static_cast<int>(PackReasonKind::kMusicNotPlayable); ++k) {
    const PackReason reason{static_cast<PackReasonKind>(k), "TFoo"};
    const std::string text = PackReasonText(reason);
    const std::optional<PackReason> back = PackReasonOf(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(back->kind, reason.kind) << text;
    EXPECT_EQ(PackReasonText(*back), text);
    EXPECT_EQ(PackReasonIn(english, reason), text) << PackReasonKey(reason.kind);
  }
  EXPECT_FALSE(PackReasonOf("Property"));
  EXPECT_FALSE(PackReasonOf("bitmap image is not valid"));
  EXPECT_FALSE(PackReasonOf(""));
}

TEST(PackReasonWords, TheReadersReasonsInEachLanguage) {
  // A TPF0 frame whose object is of another class.
  const std::string frame = std::string("\xFF\x0A\x00", 3) + std::string(1, '\0') + std::string("\x30\x10", 2) +
                            std::string(4, '\0') + "TPF0" + "\x06TPanel" + "\x01x";
  struct Case {
    std::string english;  // what the reader and the command line say
    std::string language;
    std::string text;
  };
  const std::vector<Case> cases = {
      {BitmapReason("XY not a bitmap at all, really"), "German", "Das Bitmap-Bild ist ungültig"},
      {BitmapReason("XY not a bitmap at all, really"), "Spanish", "La imagen de mapa de bits no es válida"},
      {WaveReason("RIFF\x04\x00\x00\x00WAVE"sv), "French", "Le wave n'a pas de bloc de format"},
      {WaveReason("RIFX"), "German", "Ungültiges Wave-Format"},
      {MidiReason("MThd\x00\x00\x00\x06\x00\x00\x00\x00\x00\x60"sv), "Spanish", "Ninguna pista MIDI"},
      {MidiReason("not a tune at all"), "French", "Pas un fichier MIDI (pas d'en-tête MThd)"},
      {ImagePackReason("not a pack"), "German", "Ungültiges Datenstromformat"},
      {ImagePackReason(frame), "German", "Kein Grafikpaket (Klasse TPanel)"},
      {SoundPackReason(frame), "French", "Pas un paquet de sons (classe TPanel)"},
      {"cannot open /x/a.gvg: No such file or directory", "German",
       "cannot open /x/a.gvg: No such file or directory"},  // no reader's reason: as it is
  };
  const Language english;
  std::map<std::string, Language> languages;
  for (const Case& c : cases) {
    EXPECT_EQ(ReaderReasonIn(english, c.english), c.english);
    if (!languages.count(c.language)) languages.emplace(c.language, test::TranslatedLanguage(c.language));
    EXPECT_EQ(ReaderReasonIn(languages.at(c.language), c.english), c.text) << c.english;
  }
}

}  // namespace
}  // namespace gravlin
