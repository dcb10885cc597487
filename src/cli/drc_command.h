#pragma once
// corvane-cli drc: the design rule check of one board, one line per violation.

#include <string>

#include "drc/drc_check.h"

namespace corvane {

// Runs `corvane-cli drc FILE.lay [--board N] [--window L,T,R,B] [--no RULE]...
// [--set RULE=MM]... [--lang N]` with the whole command line (argv[1] is
// "drc"). Returns the exit status: 0 the run completed (whatever it found),
// 1 the file cannot be read or has no such board, 2 a usage error.
int DrcMain(int argc, char** argv);

// One list line: the finding in the current language, the layer and the
// marker's left, top, right and bottom (world units), separated by tabs.
std::string DrcViolationLine(const TDrcViolation& violation);

}  // namespace corvane
