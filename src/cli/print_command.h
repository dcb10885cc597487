#pragma once
// corvane-cli print: a board of a project printed at true scale into a PDF file.

namespace corvane {

// Runs `corvane-cli print FILE.lay -o OUT.pdf [--board N] [--layers LIST]
// [--mask1] [--mask2] [--drills] [--mirror] [--invert] [--targets]
// [--outline] [--scan] [--no-info] [--scale PCT] [--fx F] [--fy F]
// [--copies NXxNY] [--gap MM] [--offset X,Y] [--centre] [--paper A4|Letter]
// [--lang N]` with the whole command line (argv[1] is "print"). Makes its own
// application object, as drawing needs fonts. Returns the exit status: 0
// written, 1 an error (message on stderr), 2 a usage error.
int PrintMain(int argc, char** argv);

}  // namespace corvane
