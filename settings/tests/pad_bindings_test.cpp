/*
 * Checks how the [Pad] section turns into button lists and back, going through a ProfileFile held
 * in memory. The first test feeds single Snap lines to ReadPadBindings and counts the warnings;
 * the second stores changed bindings with StorePadBindings and expects the text to read back equal
 * and without a warning.
 */
#include "settings/pad_bindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravlin {
namespace {

using B = PadButton;

TEST(PadBindingsTest, ReadsLinesAndKeepsDefaultsForBadOnes) {
  const std::vector<B> fallback = DefaultPadBindings().Of(KeyAction::Snap);
  EXPECT_EQ(fallback, (std::vector<B>{B::A, B::B, B::X}));
  const struct {
    const char* line;
    std::vector<B> buttons;
    bool readable = true;
  } cases[] = {
      {"A, B, X", {B::A, B::B, B::X}},
      {"RightShoulder", {B::RightShoulder}},
      {" Y ,DPadUp", {B::Y, B::DPadUp}},
      {"A, A", {B::A}},
      {"", {}},  // no button
      {"a", {}, false},
      {"Start", {}, false},  // Start keeps its key
      {"A,", {}, false},
      {"A B", {}, false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> warnings;
    const PadBindings p = ReadPadBindings(ProfileFile("[Pad]\nSnap=" + std::string(c.line) + "\n"),
                                          [&](const std::string& w) { warnings.push_back(w); });
    EXPECT_EQ(p.Of(KeyAction::Snap), c.readable ? c.buttons : fallback) << c.line;
    // Up has no line in this file, so it keeps its default whether or not the Snap line was good.
    EXPECT_EQ(p.Of(KeyAction::Up), DefaultPadBindings().Of(KeyAction::Up)) << c.line;
    // The four other lines are missing; a bad Snap line says so as well.
    ASSERT_EQ(warnings.size(), PadActionCount - (c.readable ? 1 : 0)) << c.line;
    if (!c.readable) {
      // Looking at the last warning relies on Snap being reported after the missing actions. The
      // size check above has already ensured that the list is not empty.
      EXPECT_NE(warnings.back().find("[Pad] Snap="), std::string::npos) << warnings.back();
    }
  }
}

TEST(PadBindingsTest, WritesOneLinePerPlayActionAndReadsItBackOrNothingAtAll) {
  int warnings = 0;
  const auto count = [&](const std::string&) { ++warnings; };
  // A file with no [Pad] section at all gives the defaults silently, unlike a section with lines
  // missing.
  EXPECT_EQ(ReadPadBindings(ProfileFile("[Keys]\nRight=L\n"), count), DefaultPadBindings());
  EXPECT_EQ(warnings, 0);
  PadBindings p = DefaultPadBindings();
  p.Of(KeyAction::Right) = {B::LeftShoulder};
  // An action without buttons is stored as an empty line. Were the line left out, reading back
  // would restore the default and warn.
  p.Of(KeyAction::Up) = {};
  ProfileFile file("[Keys]\nRight=L\n");
  StorePadBindings(file, p);
  EXPECT_EQ(file.Find("Pad", "Right"), "LeftShoulder");
  EXPECT_EQ(file.Find("Pad", "Up"), "");
  EXPECT_EQ(file.Find("Pad", "Snap"), "A, B, X");
  EXPECT_EQ(file.Find("Keys", "Right"), "L");
  EXPECT_EQ(ReadPadBindings(ProfileFile(file.Text()), count), p);
  EXPECT_EQ(warnings, 0);
}

}  // namespace
}  // namespace gravlin
