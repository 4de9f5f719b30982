// The user's mapping file: well-formed lines pass, broken ones are skipped
// one by one with their line numbers, other platforms' lines are left out,
// GUIDs lose the name checksum SDL does not match on.
#include <gtest/gtest.h>

#include "shell/input/controller_db.h"

namespace gravlin {
namespace {

constexpr const char* Guid = "03000000de280000ff11000001000000";

TEST(GamepadMappingFile, LineFormat) {
  const std::string g = Guid;
  const struct {
    std::string line;
    bool ok;
  } cases[] = {
      {g + ",Steam pad,a:b0,b:b1,x:b2,y:b3,start:b7,back:b6,leftx:a0,lefty:a1,dpup:h0.1,platform:Linux,", true},
      {g + ",Half axes,+leftx:+a0,-leftx:-a0,righty:a3~,dpleft:h0.8", true},
      {"xinput,XInput Controller,a:b0,b:b1", true},
      {g + ",Only extras,platform:Linux,crc:1234,", false},  // nothing bound
      {g + ",,a:b0", false},                                 // no name
      {"0300de28,Short GUID,a:b0", false},
      {"03000000de280000ff1100000100000g,Not hex,a:b0", false},
      {g + ",Bad button,a:bx", false},
      {g + ",Bad hat,dpup:h0", false},
      {g + ",Bad axis sign,a:+b1", false},
      {g + ",No colon,a:b0,start", false},
      {g + ",Empty value,a:", false},
      {"just some words", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsMappingLine(c.line), c.ok) << c.line;
}

TEST(GamepadMappingFile, BrokenLinesAreSkippedAloneAndOtherPlatformsLeftOut) {
  const std::string g = Guid;
  const std::string text = "# my pads\n"                                              // 1
                           "\n"                                                       // 2
                           + g + ",Pad one,a:b0,dpup:h0.1,platform:Linux,\n"          // 3
                           "garbage line\n"                                           // 4
                           + g + ",Pad two,a:b0,platform:Windows,\n"                  // 5
                           + "0300c0de" + g.substr(8) + ",Pad three,a:b9,leftx:a0\r\n"  // 6: no platform
                           + g + ",Pad four,a:q0,platform:Linux,\n"                   // 7
                           + g + ",Pad five,b:b1,platform:Linux,";                    // 8: no final newline
  const MappingLines m = ReadMappingLines(text, "Linux");
  EXPECT_EQ(m.malformed, (std::vector<int>{4, 7}));
  ASSERT_EQ(m.mappings.size(), 3u);
  EXPECT_NE(m.mappings[0].find("Pad one"), std::string::npos);
  // The name checksum and the carriage return are gone.
  EXPECT_EQ(m.mappings[1], g + ",Pad three,a:b9,leftx:a0");
  EXPECT_NE(m.mappings[2].find("Pad five"), std::string::npos);
}

}  // namespace
}  // namespace gravlin
