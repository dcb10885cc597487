#pragma once
// The boundary of every corvane-cli command: an allocation that fails
// anywhere in a command ends it with a message and status 1 instead of an
// abort. Files are written through the safe writer, whose unfinished new
// file goes as the exception passes: nothing half-written is left.

#include <functional>
#include <string>

namespace corvane {

int RunCommandGuarded(const std::string& command, const std::function<int()>& run);

}  // namespace corvane
