// The boundary of every command: running out of memory is a message and
// status 1, not an abort; a command's own status passes through.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "cli/command_guard.h"

namespace corvane {
namespace {

TEST(CommandGuard, OutOfMemoryBecomesAMessageAndStatusOne) {
  const struct {
    const char* what;
    std::function<int()> run;
    int status;
    const char* err;
  } cases[] = {
      {"finished", [] { return 0; }, 0, ""},
      {"usage", [] { return 2; }, 2, ""},
      {"bad_alloc", []() -> int { throw std::bad_alloc(); }, 1,
       "corvane-cli render: not enough memory to finish the command; it was stopped and wrote nothing\n"},
      {"length_error", []() -> int { throw std::length_error("vector::reserve"); }, 1,
       "corvane-cli render: not enough memory (a size beyond what can be held) to finish the command; it was "
       "stopped and wrote nothing\n"},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    const int status = RunCommandGuarded("render", c.run);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err) << c.what;
    EXPECT_EQ(status, c.status) << c.what;
  }
}

}  // namespace
}  // namespace corvane
