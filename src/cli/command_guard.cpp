/*
 * Runs a command and turns out-of-memory exceptions into a message on stderr and status 1; other
 * exceptions pass through.
 */
#include "cli/command_guard.h"

#include <cstdio>
#include <new>
#include <stdexcept>

namespace corvane {

int RunCommandGuarded(const std::string& command, const std::function<int()>& run) {
  const char* what = nullptr;
  try {
    return run();
  } catch (const std::bad_alloc&) {
    what = "not enough memory";
  } catch (const std::length_error&) {
    what = "not enough memory (a size beyond what can be held)";
  }
  // stdout is flushed first, so what the command already printed comes before the message.
  std::fflush(stdout);
  std::fprintf(stderr, "corvane-cli %s: %s to finish the command; it was stopped and wrote nothing\n",
               command.c_str(), what);
  return 1;
}

}  // namespace corvane
