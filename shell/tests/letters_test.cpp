// The letters of every shipped language on the game screen: each has its
// picture in the generated font pack, and a pack made before the extra
// letters draws each as its base letter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_encoding.h"
#include "packs/font_letters.h"
#include "packs/screen_words.h"
#include "settings/language_table.h"
#include "shell/tests/test_pack.h"
#include "shell/text.h"
#include "tools/font_art.h"
#include "tools/languages/translation.h"

namespace gravlin {
namespace {

using test::FontAt;

// The pictures a text's characters take, in order (the blank for a space).
std::vector<int> Pictures(std::string_view text, int pictureCount) {
  std::vector<int> out;
  for (size_t i = 0; i < text.size();) out.push_back(FontPicture(NextCodePoint(text, i), 0, pictureCount));
  return out;
}

// Every text of section Screen in every language, and a name typed on the
// high-score table.
std::vector<std::string> ScreenTextsOfEveryLanguage() {
  std::vector<std::string> texts = {"Jörg Ñandú", "¿Qué? ¡Sí! Ça, où, déjà, Straße, Öl, Übel, Ärger"};
  for (const LanguageText& t : LanguageTexts())
    if (t.section == "Screen") texts.emplace_back(t.defaultText);
  for (const LanguageTranslation& l : Translations())
    for (const Translation& t : l.texts)
      if (t.section == "Screen") texts.emplace_back(t.text);
  return texts;
}

TEST(Letters, EveryScreenTextOfEveryLanguageHasAPictureForEachCharacter) {
  const int count = static_cast<int>(art::FontPictures().size());
  for (const std::string& text : ScreenTextsOfEveryLanguage()) {
    size_t i = 0;
    for (int picture : Pictures(text, count)) {
      const size_t at = i;
      if (NextCodePoint(text, i) == U' ') continue;
      EXPECT_NE(picture, 0) << "character " << at << " of \"" << text << "\" has no picture";
    }
  }
}

TEST(Letters, EveryLanguagesPictureWordsFitTheirPlates) {
  const PictureList fonts(art::FontPictures());
  for (const LanguageTranslation& l : Translations()) {
    for (const Translation& t : l.texts) {
      for (const auto& [w, h] : {std::pair{640, 408}, std::pair{800, 504}}) {
        for (const PictureWords& words : PictureWordsFor(w, h)) {
          for (int k = 0; k < words.wordCount; ++k) {
            if (t.section != "Screen" || t.key != PictureWordKeys[static_cast<size_t>(words.firstWord + k)]) continue;
            EXPECT_LE(TextWidth(fonts, t.text), words.width - 16) << l.name << " " << t.key << " at " << w;
          }
        }
      }
    }
  }
}

TEST(Letters, AccentedLettersTakeTheirOwnPicturesBothCases) {
  const int count = static_cast<int>(art::FontPictures().size());
  struct Case { const char* text; int picture; };
  const Case cases[] = {{"Ä", 116}, {"ä", 116}, {"ß", 119}, {"ñ", 131}, {"Ñ", 131}, {"ú", 134},
                        {"¿", 136}, {"¡", 137}, {"?", 138}, {":", 139}, {"ö", 117}, {"é", 125}};
  for (const Case& c : cases) EXPECT_EQ(Pictures(c.text, count), std::vector<int>{c.picture}) << c.text;
  // Every extra letter has a picture of its own.
  EXPECT_EQ(count, FirstExtraLetter + static_cast<int>(ExtraLetters.size()));
}

TEST(Letters, APackWithoutTheExtraLettersDrawsTheBaseLetters) {
  // The test pack ends after the original 116 pictures.
  PictureList oldPack(test::FontPack());
  Surface s;
  s.Resize(640, 30);
  const int end = DrawText(s, oldPack, 0, 0, "Jörg Ñandú ¡é");
  // J O R G _ N A N D U _ ! E: letters 10 wide, the blank 7, the sign 9.
  EXPECT_EQ(end, 10 * 4 + 7 + 10 * 5 + 7 + 9 + 10);
  const std::vector<int> seen = {FontAt(s, 10, 0).value_or(-1), FontAt(s, 47, 0).value_or(-1),
                                 FontAt(s, 87, 0).value_or(-1), FontAt(s, 104, 0).value_or(-1),
                                 FontAt(s, 113, 0).value_or(-1)};
  EXPECT_EQ(seen, (std::vector<int>{15, 14, 21, 27, 5}));  // O N U ! E
  // Signs without a base keep the blank there, as before.
  EXPECT_EQ(Pictures("¿?:", oldPack.size()), (std::vector<int>{0, 0, 0}));
}

TEST(Letters, StoredNamesRoundTripThroughWindows1252) {
  std::string bytes;
  ASSERT_TRUE(Utf8ToWindows1252("Jörg Ñandú", bytes));
  EXPECT_EQ(bytes, "J\xF6" "rg \xD1" "and\xFA");
  EXPECT_EQ(Windows1252ToUtf8(bytes), "Jörg Ñandú");
  ASSERT_TRUE(Utf8ToWindows1252("€ Œ", bytes));
  EXPECT_EQ(bytes, "\x80 \x8C");
  EXPECT_FALSE(FitsWindows1252("Łódź")) << "no byte for Ł";
}

}  // namespace
}  // namespace gravlin
