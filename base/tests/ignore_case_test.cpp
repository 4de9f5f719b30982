#include "base/ignore_case.h"

#include <gtest/gtest.h>

namespace gravlin {
namespace {

TEST(IgnoreCaseTest, OnlyTheCaseOfAsciiLettersIsIgnored) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"PatternHeight", "patternheight", true},
      {"000.BMP", "000.bmp", true},
      {"", "", true},
      {"List", "List.ColorTable", false},  // a prefix is not the same name
      {"Name", "Nam", false},
      {"a[", "A{", false},                 // '[' and '{' are not a case pair
      {"\xC9t\xE9", "\xE9T\xE9", false},   // Windows-1252 letters keep their case
      {"\xC3\x89", "\xC3\x89", true},
  };
  for (const Case& c : cases) EXPECT_EQ(SameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace gravlin
