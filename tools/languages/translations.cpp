/*
 * Lists the shipped translations in a static array, so the returned span stays valid.
 */
#include "tools/languages/translation.h"

namespace gravlin {

std::span<const LanguageTranslation> Translations() {
  static const LanguageTranslation all[] = {
      {"German", GermanTexts()},
      {"French", FrenchTexts()},
      {"Spanish", SpanishTexts()},
  };
  return all;
}

}  // namespace gravlin
