/*
 * Checks the built-in table of language texts in three ways: walking LanguageTexts() entry by
 * entry, asking LanguageDefault for a text, and asking the Find functions for an entry or its
 * index. The tests share no state, but they pin the table's order as well as its words, so moving
 * or adding an entry means changing the numbers here.
 */
#include "settings/language_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gravlin {
namespace {

TEST(LanguageTable, SectionsComeInReaderOrderWithTheirSizes) {
  std::vector<std::pair<std::string, int>> runs;
  for (const LanguageText& t : LanguageTexts()) {
    // A new run starts whenever the section name changes, so a section split into two places gives
    // two entries and fails, even if its total is right.
    if (runs.empty() || runs.back().first != t.section) runs.emplace_back(std::string(t.section), 0);
    ++runs.back().second;
  }
  const std::vector<std::pair<std::string, int>> expected = {
      {"Menu", 28}, {"Editor", 111},   {"Speed", 4},     {"Settings", 10},
      {"Items", 56}, {"Advanced", 24}, {"Generator", 11}, {"Screen", 14},  {"Keys", 49},
      {"About", 8},   {"Messages", 13},  {"Converter", 37}, {"Failures", 65}, {"Import", 14}, {"Language", 1}};
  EXPECT_EQ(runs, expected);
}

TEST(LanguageTable, EveryKeyIsUniqueWithinItsSection) {
  std::set<std::pair<std::string, std::string>> seen;
  for (const LanguageText& t : LanguageTexts()) {
    EXPECT_TRUE(seen.emplace(std::string(t.section), std::string(t.key)).second) << t.section << "/" << t.key;
    EXPECT_FALSE(t.defaultText.empty()) << t.key;
  }
}

TEST(LanguageTable, DefaultsKeepTheirExactSpacing) {
  EXPECT_EQ(LanguageDefault("Menu", "Stop"), "Stop" + std::string(20, ' ') + "Q");
  EXPECT_EQ(LanguageDefault("Editor", "Modified"), "Caves are modified. Save changes?    ");
  EXPECT_EQ(LanguageDefault("Editor", "FireflyRight"), "Facing RIGHT ");
  EXPECT_EQ(LanguageDefault("Settings", "UnpackMessage"), "Unpack file into directory:   ");
  EXPECT_EQ(LanguageDefault("Advanced", "AmoebaMax"), "Max amoeba size");
}

TEST(LanguageTable, KeysAreLookedUpPerSectionIgnoringCase) {
  EXPECT_EQ(LanguageDefault("Items", "Explosion"), "Explosion regular");
  EXPECT_EQ(LanguageDefault("advanced", "EXPLOSION"), "Regular explosion");
  EXPECT_EQ(LanguageDefault("ITEMS", "slime"), "Slime");
  EXPECT_EQ(LanguageDefault("Advanced", "Slime"), "Slime permeability");
  // A miss does not fall through to another section: Explosion exists under Items and Advanced,
  // yet Speed finds nothing.
  EXPECT_EQ(FindLanguageText("Speed", "Explosion"), nullptr);
  EXPECT_EQ(FindLanguageTextIndex("Nowhere", "Stop"), -1);
  EXPECT_EQ(FindLanguageTextIndex("Menu", "Game"), 0);
  // The last Generator entry: the six sections before it hold 28 + 111 + 4 + 10 + 56 + 24 = 233
  // texts, and its own 11 take indexes 233 to 243.
  EXPECT_EQ(FindLanguageTextIndex("Generator", "InitialItem"), 243);
}

TEST(LanguageTable, ItemsFollowTheElementChoiceOrder) {
  const int first = FindLanguageTextIndex("Items", "SteelWall");
  // Stops here on a miss, since -1 cast to size_t would index far outside the table.
  ASSERT_GE(first, 0);
  const auto& t = LanguageTexts();
  const auto at = [&](int k) -> const auto& { return t[static_cast<size_t>(first + k)]; };
  EXPECT_EQ(at(10).key, "Delvin");
  EXPECT_EQ(at(36).key, "BombIgnited");
  EXPECT_EQ(at(50).key, "SolidBombExpl");
  EXPECT_EQ(at(54).defaultText, "Boulders & Bombs");
}

}  // namespace
}  // namespace gravlin
