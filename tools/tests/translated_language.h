// A shipped translation as the programs read it: the file gravgen writes
// for it, loaded into a Language.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string_view>

#include "base/tests/temp_dir.h"
#include "settings/language_file.h"
#include "tools/language_ini.h"

namespace gravlin::test {

inline Language TranslatedLanguage(std::string_view name) {
  TempDir dir;
  for (const LanguageTranslation& l : Translations()) {
    if (l.name != name) continue;
    const std::vector<uint8_t> bytes = TranslatedLanguageFile(l, nullptr);
    std::ofstream(dir / "l.ini", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                         static_cast<std::streamsize>(bytes.size()));
  }
  Language language;
  EXPECT_TRUE(language.LoadLanguage(dir / "l.ini")) << name;
  return language;
}

}  // namespace gravlin::test
