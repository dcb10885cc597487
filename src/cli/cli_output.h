#pragma once
// What every corvane-cli command writes besides its results: its messages on
// stderr and, for a usage error or --help, its usage text.

#include <cstdio>
#include <string>
#include <string_view>

#include "io/io_error.h"

namespace corvane {

// A read or write error on stderr, its lines separated for a terminal.
void PrintIoError(const IoError& error);

// Where the usage texts go: standard error for a usage error (exit 2),
// standard output after --help (exit 0).
std::FILE* UsageStream();
void SetUsageStream(std::FILE* stream);

// "corvane-cli COMMAND: MESSAGE" on stderr, the line of every command's own
// messages (COMMAND: "render", "export gerber", ...).
void PrintCommandMessage(std::string_view command, const std::string& message);

// That line for an error; returns the exit status `status` (1: an error, 2: a
// usage error).
int Fail(std::string_view command, const std::string& message, int status = 1);

}  // namespace corvane
