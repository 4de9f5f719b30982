#include "tools/language_ini.h"

#include <string>

#include "settings/language_table.h"

namespace gravlin {

std::vector<uint8_t> EnglishLanguageFile() {
  std::string out = "; Gravlin interface texts, English\r\n";
  std::string_view section;
  for (const LanguageText& t : LanguageTexts()) {
    if (t.section != section) {
      section = t.section;
      out.append("\r\n[").append(section).append("]\r\n");
    }
    const std::string_view text = t.defaultText;
    const bool padded = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    out.append(t.key).append("=");
    if (padded) out.append("\"");
    out.append(text);
    if (padded) out.append("\"");
    out.append("\r\n");
  }
  return std::vector<uint8_t>(out.begin(), out.end());
}

}  // namespace gravlin
