// A reader's reason in each language's words: the readers' own English is
// recognised again, English stays the command line's to the letter, and a
// text that is no reader's reason is shown as it is.
#include "settings/failure_words.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "packs/bmp.h"
#include "packs/image_pack.h"
#include "base/tests/temp_dir.h"
#include "packs/midi_length.h"
#include "packs/pack_tool.h"
#include "packs/sound_pack.h"
#include "packs/wave.h"
#include "tools/tests/translated_language.h"

namespace gravlin {
namespace {

using namespace std::literals;

// Feeds broken data to the bitmap, wave, MIDI and pack readers, collects the English reason each
// gives, and checks that it is recognised and translated. The helpers share one pattern: they
// expect the call to fail and return its reason. PackReasonOf turns such a text back into a kind
// with its names, and ReaderReasonIn puts it into another language. Because the inputs are the
// readers' real messages, a change in a reader's wording shows up here as a failed match.
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// What the readers say about a few broken files.
std::string BitmapReason(std::string_view bytes) {
  // The picture is discarded. Were the bytes accepted, EXPECT_FALSE would report it and the
  // comparison with the expected text would go on with whatever the reason holds.
  Picture picture;
  std::string why;
  EXPECT_FALSE(DecodeBmp(Bytes(bytes), picture, &why));
  return why;
}

std::string WaveReason(std::string_view bytes) {
  std::vector<uint8_t> out;
  std::string why;
  // A named vector is needed because the reader takes a pointer and a length, and both must come
  // from the same buffer.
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
  // Counts through the enum by number, so it covers kinds from 0 to kNoSoundPack. A kind placed
  // after that one is reached when this bound moves with it.
  for (int k = 0; k <= static_cast<int>(PackReasonKind::kNoSoundPack); ++k) {
    // The two names are easy to find in a sentence. The path also contains a space, the word "in"
    // and a digit, which a parser splitting at words or numbers could trip over.
    const PackReason reason{static_cast<PackReasonKind>(k), "TFoo", "/x/in 9/Bar"};
    const std::string text = PackReasonText(reason);
    const std::optional<PackReason> back = PackReasonOf(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(back->kind, reason.kind) << text;
    // A wording that leaves the name out cannot give it back, so the name is compared just where
    // the text contains it. The same goes for the other name below.
    if (text.find("TFoo") != std::string::npos) {
      EXPECT_EQ(back->name, reason.name) << text;
    }
    if (text.find("Bar") != std::string::npos) {
      EXPECT_EQ(back->other, reason.other) << text;
    }
    // Wording the recognised reason again must give the same sentence, which covers kinds that
    // carry no name at all.
    EXPECT_EQ(PackReasonText(*back), text);
    EXPECT_EQ(PackReasonIn(english, reason), text) << PackReasonKey(reason.kind);
  }
  // Close texts are refused: a single word, a message starting in lower case, and nothing.
  EXPECT_FALSE(PackReasonOf("Property"));
  EXPECT_FALSE(PackReasonOf("bitmap image is not valid"));
  EXPECT_FALSE(PackReasonOf(""));
}

// Several inputs contain zero bytes, so their length has to be given. The "sv" suffix keeps all 12
// bytes of the RIFF header, where a plain literal would end after 5, and the pieces of the frame
// carry explicit counts for the same reason.
TEST(PackReasonWords, TheReadersReasonsInEachLanguage) {
  // A TPF0 frame whose object is of another class.
  const std::string frame = std::string("\xFF\x0A\x00", 3) + std::string(1, '\0') + std::string("\x30\x10", 2) +
                            std::string(4, '\0') + "TPF0" + "\x06TPanel" + "\x01x";
  struct Case {
    std::string english;  // what the reader and the command line say
    std::string language;
    std::string text;
  };
  // Each input breaks in one chosen place. The RIFF header is well formed but has no chunk after
  // it, so the format is missing. The MIDI header is complete and announces 0 tracks, so the fault
  // found is the lack of a track and not a bad header.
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
       "/x/a.gvg kann nicht geöffnet werden: Datei oder Ordner nicht gefunden"},
      {"/x/a.gvg: something else went wrong", "German",
       "/x/a.gvg: something else went wrong"},  // no reader's reason: as it is
  };
  const Language english;
  std::map<std::string, Language> languages;
  for (const Case& c : cases) {
    // With the English table the text must come back unchanged, even when it is not a known
    // reason.
    EXPECT_EQ(ReaderReasonIn(english, c.english), c.english);
    if (!languages.count(c.language)) languages.emplace(c.language, test::TranslatedLanguage(c.language));
    EXPECT_EQ(ReaderReasonIn(languages.at(c.language), c.english), c.text) << c.english;
  }
}

// What the pack tool says when packing or unpacking fails.
std::string PackingReason(const std::string& folder, const std::string& pack, PackKind kind) {
  // The tool's progress log is required by the call and ignored.
  std::ostringstream log;
  std::string why;
  EXPECT_FALSE(PackFolder(folder, pack, kind, log, &why));
  return why;
}

// The expected kind is what the caller asked for, so a sound pack opened as images fails on its
// kind.
std::string UnpackReason(const std::string& pack, const std::string& folder, PackKind expected) {
  std::ostringstream log;
  std::string why;
  EXPECT_FALSE(UnpackPack(pack, folder, log, &why, expected));
  return why;
}

// The folders and files must exist before the table below is built, since its first column runs
// the pack tool while it is being filled.
TEST(PackReasonWords, ThePackToolsReasonsInEachLanguage) {
  test::TempDir dir;
  const std::string empty = dir / "empty";
  std::filesystem::create_directories(empty);
  const std::string broken = dir / "broken";
  std::filesystem::create_directories(broken);
  {
    // The inner block closes the stream, so the bytes have reached the file before PackFolder
    // reads it.
    std::ofstream bmp(broken + "/000.bmp", std::ios::binary);
    bmp << "XY not a bitmap at all, really";
  }
  SoundPack sounds;
  // The sounds keep their default contents. The pack just needs the right number of items to be
  // saved and then refused as the wrong kind.
  sounds.items.resize(kPackedSounds);
  ASSERT_TRUE(SaveSoundPack(dir / "Sounds.gvw", sounds));
  struct Case {
    std::string english;
    std::string language;
    std::string text;
  };
  // The rows cover a wrong kind, a missing pack, an empty folder for each kind, an unknown ending,
  // a missing folder and a bad picture. In the last, the tool puts the file's name before the
  // bitmap reader's reason, and the translation must keep that name.
  const std::vector<Case> cases = {
      {UnpackReason(dir / "Sounds.gvw", dir / "out", PackKind::kImages), "German",
       dir / "Sounds.gvw" + " ist ein Klangpaket, kein Grafikpaket."},
      {UnpackReason(dir / "Sounds.gvw", dir / "out", PackKind::kImages), "Spanish",
       dir / "Sounds.gvw" + " es un paquete de sonidos, no un paquete gráfico."},
      {UnpackReason(dir / "None.gvg", dir / "out", PackKind::kImages), "German",
       dir / "None.gvg" + " kann nicht geöffnet werden: Datei oder Ordner nicht gefunden"},
      {PackingReason(empty, dir / "a.gvg", PackKind::kImages), "French",
       "Aucune image 000.bmp .. 324.bmp dans " + empty},
      {PackingReason(empty, dir / "a.gvw", PackKind::kSounds), "German",
       "000.wav fehlt in " + empty + "; ein Klangpaket braucht 000.wav .. 028.wav"},
      {PackingReason(empty, dir / "a.png", PackKind::kUnknown), "Spanish",
       "No se sabe el tipo de paquete por " + dir / "a.png" + " (use .gvg o .dxg para gráficos, .gvw o .dxw para sonidos)"},
      {PackingReason(dir / "nowhere", dir / "a.gvg", PackKind::kImages), "French",
       "impossible d'ouvrir " + dir / "nowhere" + " : Aucun fichier ou dossier de ce nom"},
      {PackingReason(broken, dir / "a.gvg", PackKind::kImages), "German",
       broken + "/000.bmp: Das Bitmap-Bild ist ungültig"},
  };
  // Three of the rows tried to write a.gvg and failed, and none may leave a file behind.
  ASSERT_FALSE(std::filesystem::exists(dir / "a.gvg"));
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
