#include "base/text_encoding.h"

#include <gtest/gtest.h>

namespace gravlin {
namespace {

// Windows-1252 texts that happen to look like UTF-8 lead bytes must not
// pass: an overlong form, a surrogate, a code point beyond U+10FFFF or a
// sequence cut short all make a file Windows-1252.
TEST(TextEncodingTest, WhatCountsAsUtf8) {
  struct Case {
    const char* bytes;
    bool utf8;
  };
  const Case cases[] = {
      {"plain ASCII", true},
      {"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", true},  // a, euro sign, an emoji
      {"\xC3", false},                                   // cut short
      {"\xC3(", false},                                  // not a continuation byte
      {"\xC0\xAF", false},                               // overlong '/'
      {"\xE0\x80\xAF", false},                           // overlong '/'
      {"\xED\xA0\x80", false},                           // a surrogate
      {"\xF4\x90\x80\x80", false},                       // beyond U+10FFFF
      {"caf\xE9", false},                                // Windows-1252 e acute
      {"\xA0\xA0", false},                               // a lone continuation byte
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(TextEncodingTest, Windows1252Letters) {
  EXPECT_EQ(Windows1252ToUtf8("Gr\xFC\xDF" "e \x80\x99\x9F"), "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\xE2\x84\xA2\xC5\xB8");
  EXPECT_EQ(Windows1252ToUtf8("\x81\x9D\xFF"), "\xC2\x81\xC2\x9D\xC3\xBF");
}

}  // namespace
}  // namespace gravlin
