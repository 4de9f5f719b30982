/*
 * Builds the language files as INI text in memory, with CR LF line ends. LanguageFile walks the
 * language table and asks textOf for the value of an entry, so English and translated files share
 * keys and order.
 */
#include "tools/language_ini.h"

#include <string>

#include "settings/language_table.h"

namespace gravlin {

namespace {

template <typename TextOf>
std::vector<uint8_t> LanguageFile(std::string_view name, TextOf textOf) {
  std::string out = "; Gravlin interface texts, " + std::string(name) + "\r\n";
  std::string_view section;
  for (const LanguageText& t : LanguageTexts()) {
    // A header is written when the section changes, so a section's entries must stand together in
    // the table or its header repeats.
    if (t.section != section) {
      section = t.section;
      out.append("\r\n[").append(section).append("]\r\n");
    }
    const std::string_view text = textOf(t);
    const bool padded = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    out.append(t.key).append("=");
    if (padded) out.append("\"");
    out.append(text);
    if (padded) out.append("\"");
    out.append("\r\n");
  }
  return std::vector<uint8_t>(out.begin(), out.end());
}

}  // namespace

std::vector<uint8_t> EnglishLanguageFile() {
  return LanguageFile("English", [](const LanguageText& t) { return t.defaultText; });
}

std::vector<uint8_t> TranslatedLanguageFile(const LanguageTranslation& language, std::vector<std::string>* missing) {
  return LanguageFile(language.name, [&](const LanguageText& t) {
    for (const Translation& tr : language.texts)
      if (tr.section == t.section && tr.key == t.key) return tr.text;
    // Reached only when no translation matches both section and key.
    if (missing) missing->push_back(std::string(t.section) + "/" + std::string(t.key));
    return t.defaultText;
  });
}

}  // namespace gravlin
