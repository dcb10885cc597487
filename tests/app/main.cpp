// Test main for the widgets: offscreen unless a platform is set, one
// application object, the program's own, for every test.
#include <gtest/gtest.h>

#include "app/corvane_application.h"
#include <cstdlib>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  corvane::CorvaneApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
