#include "caves/editor/item_names.h"

#include "engine/cave_set.h"
#include "engine/elements.h"
#include "settings/language_table.h"

namespace gravlin {

std::string_view ItemsKey(int i) {
  static const int first = FindLanguageTextIndex("Items", "SteelWall");
  if (first < 0 || i < 0 || i >= ItemsTextCount) return {};
  return LanguageTexts()[static_cast<size_t>(first + i)].key;
}

std::string ElementName(const Language& language, uint8_t code) {
  // The Items texts follow the element choices; the list's last entry has no text.
  for (int i = 0; i + 1 < ElementChoiceCount; ++i)
    if (ElementChoices[static_cast<size_t>(i)] == code) return language.Text("Items", ItemsKey(i));
  if (code == InBox) return language.Text("Items", "InBox");
  return std::to_string(code);
}

}  // namespace gravlin
