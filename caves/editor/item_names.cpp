#include "caves/editor/item_names.h"

#include "settings/language_table.h"

namespace gravlin {

std::string_view ItemsKey(int i) {
  static const int first = FindLanguageTextIndex("Items", "SteelWall");
  if (first < 0 || i < 0 || i >= ItemsTextCount) return {};
  return LanguageTexts()[static_cast<size_t>(first + i)].key;
}

}  // namespace gravlin
