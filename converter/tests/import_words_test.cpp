// The import's messages in the converter window's language: the command
// line keeps its English to the letter, the translations take the figures.
#include "converter/import_message.h"

#include <gtest/gtest.h>


#include "tools/tests/translated_language.h"

namespace gravlin {
namespace {

// Runs a table of messages through both forms of ImportText, with and without a language, and
// compares whole strings, so a changed space, accent or punctuation mark fails the test.
TEST(ImportWords, EveryMessageInEnglishAndTranslated) {
  struct Case {
    // Cave and level are zero-based here and shown as a letter and a number from 1: {2, 1} prints
    // as C/2, and cave 19 as T. The next two figures change meaning with the note: 70 and 1234 are
    // a code and its position for kBadElementCode, but 99 and 1 are a position and a y byte for
    // kAboveCave.
    ImportMessage message;
    std::string english, german, french;
  };
  // The last row's empty message shows that a default ImportMessage is the "Cannot convert" one.
  // Where a text has no place for a figure it is dropped, as level 3 is for cave T.
  const Case cases[] = {
      {{ImportNote::kEndOfFile, 0, 0, 6, 0, {}},
       "ERROR: Unexpected end of file at position 6, import stopped!",
       "FEHLER: Unerwartetes Dateiende an Position 6, Import abgebrochen!",
       "ERREUR : fin de fichier inattendue à la position 6, import arrêté !"},
      {{ImportNote::kBadElementCode, 2, 1, 70, 1234, {}},
       "ERROR: Cave C/2: element code 70 at position 1234 is not an element, import stopped!",
       "FEHLER: Höhle C/2: Elementcode 70 an Position 1234 ist kein Element, Import abgebrochen!",
       "ERREUR : Grotte C/2 : le code 70 à la position 1234 n'est pas un élément, import arrêté !"},
      {{ImportNote::kAboveCave, 0, 4, 99, 1, {}},
       "ERROR: Cave A/5: object at position 99 lies above the cave (y byte 1), import stopped!",
       "FEHLER: Höhle A/5: Objekt an Position 99 liegt über der Höhle (y-Byte 1), Import abgebrochen!",
       "ERREUR : Grotte A/5 : l'objet à la position 99 est au-dessus de la grotte (octet y 1), import arrêté !"},
      {{ImportNote::kCaveOutOfFile, 19, 3, 0, 0, {}}, "Cave T is out of filerange!",
       "Höhle T liegt außerhalb der Datei!", "La grotte T est hors du fichier !"},
      {{ImportNote::kValueOutOfRange, 1, 0, 0, 0, "Line"}, "Cave B/1 ERROR: Value out of range! (Line)",
       "Höhle B/1 FEHLER: Wert außerhalb des Bereichs! (Line)", "Grotte B/1 ERREUR : valeur hors limites ! (Line)"},
      {{ImportNote::kUnknownElement, 16, 0, 200, 0, {}}, "Cave Q/1 ERROR: Unknown element: 200",
       "Höhle Q/1 FEHLER: Unbekanntes Element: 200", "Grotte Q/1 ERREUR : élément inconnu : 200"},
      {{ImportNote::kPastCaveData, 5, 2, 254, 0, {}},
       "ERROR: Cave F/3: command at offset 254 runs past the 256 bytes of cave data, import stopped!",
       "FEHLER: Höhle F/3: Befehl an Offset 254 reicht über die 256 Bytes der Höhlendaten hinaus, Import abgebrochen!",
       "ERREUR : Grotte F/3 : la commande au décalage 254 dépasse les 256 octets des données de la grotte, import "
       "arrêté !"},
      {{}, "Cannot convert: Unknown Gemfall Engine or Fileformat!",
       "Umwandlung nicht möglich: unbekannte Gemfall-Engine oder unbekanntes Dateiformat!",
       "Conversion impossible : moteur Gemfall ou format de fichier inconnu !"},
  };
  const Language german = test::TranslatedLanguage("German"), french = test::TranslatedLanguage("French");
  for (const Case& c : cases) {
    // MessageLog stores this one-argument form, and IsStopMessage looks for "ERROR: " at its very
    // start, so rewording the English also affects the import tests.
    EXPECT_EQ(ImportText(c.message), c.english);
    // The same message object is rendered again, so the figures must not depend on the language.
    EXPECT_EQ(ImportText(german, c.message), c.german);
    EXPECT_EQ(ImportText(french, c.message), c.french);
  }
}

}  // namespace
}  // namespace gravlin
