#include "settings/key_bindings.h"

#include <gtest/gtest.h>

#include <vector>

namespace gravlin {
namespace {

std::vector<NamedKey> Keys(std::initializer_list<NamedKey> k) { return k; }

TEST(KeyBindingsTest, DefaultsAreTheGamesKeys) {
  const KeyBindings b = DefaultKeyBindings();
  EXPECT_EQ(b.Of(KeyAction::Right), Keys({{"Right"}, {"L"}}));
  EXPECT_EQ(b.Of(KeyAction::Snap), Keys({{"Ctrl"}}));
  EXPECT_EQ(b.Of(KeyAction::RecordDemo), Keys({{"D", true}}));
  EXPECT_EQ(b.Of(KeyAction::FullScreen), Keys({{"Return", false, false, true}}));
  EXPECT_EQ(b.Of(KeyAction::PreviousTool), Keys({{","}}));
  for (size_t i = 0; i < KeyActionCount; ++i) EXPECT_FALSE(b.keys[i].empty()) << KeyActionName(KeyAction(i));
}

// A [Keys] line as stored, and what it reads as; not readable: the default stays.
struct LineCase {
  const char* line;
  std::vector<NamedKey> keys;
  bool readable = true;
};

TEST(KeyBindingsTest, ReadsLinesAndKeepsDefaultsForBadOnes) {
  const std::vector<NamedKey> fallback = DefaultKeyBindings().Of(KeyAction::Right);
  const LineCase cases[] = {
      {"Right, L", {{"Right"}, {"L"}}},
      {"  D  ", {{"D"}}},
      {"Shift+D,Ctrl+Alt+Return", {{"D", true}, {"Return", false, true, true}}},
      {",", {{","}}},
      {"Ctrl+,, .", {{",", false, true}, {"."}}},
      {"Right, Right", {{"Right"}}},  // the same key twice is one key
      {"", {}},                   // the player cleared every key of the action
      {"  ", {}},
      {"Right, L, K", {}, false},  // three keys
      {"Rigth", {}, false},        // no such key
      {"a", {}, false},            // letters are capitals, as the toolkit names them
      {"Hyper+L", {}, false},      // no such modifier
      {"Shift+Shift+L", {}, false},
      {"L,", {}, false},           // an empty part
      {"Ctrl+", {}, false},
  };
  for (const LineCase& c : cases) {
    ProfileFile file("[Keys]\nRight=" + std::string(c.line) + "\n");
    std::vector<std::string> warnings;
    const KeyBindings b = ReadKeyBindings(file, [&](const std::string& w) { warnings.push_back(w); });
    const bool good = c.readable;
    EXPECT_EQ(b.Of(KeyAction::Right), good ? c.keys : fallback) << c.line;
    // Every other line is missing, so each says so once; a bad Right line adds its own.
    ASSERT_EQ(warnings.size(), KeyActionCount - (good ? 1 : 0)) << c.line;
    if (!good) {
      bool named = false;
      for (const std::string& w : warnings) named = named || w.find("Right=") != std::string::npos;
      EXPECT_TRUE(named) << c.line;
    }
  }
}

TEST(KeyBindingsTest, AFileWithoutTheSectionKeepsTheDefaultsSilently) {
  int warnings = 0;
  const KeyBindings b = ReadKeyBindings(ProfileFile("[Config]\nSpeed=14\n"), [&](const std::string&) { ++warnings; });
  EXPECT_EQ(b, DefaultKeyBindings());
  EXPECT_EQ(warnings, 0);
}

TEST(KeyBindingsTest, WritesOneReadableLinePerActionAndReadsItBack) {
  KeyBindings b = DefaultKeyBindings();
  b.keys[static_cast<size_t>(KeyAction::Right)] = {{"X"}, {"Right", false, true}};
  b.keys[static_cast<size_t>(KeyAction::PreviousTool)] = {{","}, {",", true}};
  ProfileFile file("[Config]\nSpeed=20\n");
  StoreKeyBindings(file, b);
  EXPECT_EQ(file.Find("Keys", "Right"), "X, Ctrl+Right");
  EXPECT_EQ(file.Find("Keys", "RecordDemo"), "Shift+D");
  EXPECT_EQ(file.Find("Config", "Speed"), "20");
  int warnings = 0;
  const KeyBindings back = ReadKeyBindings(ProfileFile(file.Text()), [&](const std::string&) { ++warnings; });
  EXPECT_EQ(back, b);
  EXPECT_EQ(warnings, 0);
}

}  // namespace
}  // namespace gravlin
