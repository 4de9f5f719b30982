// The window tests share one application object, as the game does.
#include <gtest/gtest.h>

#include <cstdlib>

#include "shell/ui/error_event.h"

int main(int argc, char** argv) {
  // Listing the tests happens outside CTest's environment too.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  gravlin::GravlinApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
