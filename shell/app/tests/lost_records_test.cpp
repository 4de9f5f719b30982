#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/app/session_host.h"
#include "shell/app/tests/app_fixture.h"

namespace gravlin {
namespace {

// A write of the set that fails tells the player what was lost and why.
TEST(LostRecordsTest, AFailedWriteNamesWhatWasLostAndWhy) {
  struct Case {
    LostRecord what;
    const char* text;
  };
  const Case cases[] = {{LostRecord::HighScore, "The high score could not be stored: "},
                        {LostRecord::Demo, "The recorded demo could not be stored: "}};
  for (const Case& c : cases) {
    test::AppFixture f;
    f.StartWithSet();
    ASSERT_TRUE(f.s.document.Present());
    std::filesystem::remove_all(f.dir / "Levels");  // the medium is gone
    SessionHost host(f.s);
    ASSERT_FALSE(host.WriteCaveSetFile());
    host.RecordNotStored(c.what);
    ASSERT_FALSE(f.window.log.empty());
    const std::string& shown = f.window.log.back();
    EXPECT_EQ(shown.rfind(std::string("problem: ") + c.text, 0), 0u) << shown;
    EXPECT_NE(shown.find("Test.gvc"), std::string::npos) << shown << ": the reason names the file";
    EXPECT_TRUE(f.s.document.Present()) << "the game goes on with the set in memory";
  }
}

}  // namespace
}  // namespace gravlin
