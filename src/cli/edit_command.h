#pragma once
// corvane-cli edit: a project edited by a script of mouse, key and command
// lines (cli/edit_script.h) carried out by the editor the window uses.

namespace corvane {

// Runs `corvane-cli edit FILE.lay [--board N] [--lang N] [-e LINE]...
// [--script FILE] [-o OUT.lay] [--dump]` with the whole command line (argv[1]
// is "edit"). Returns the exit status: 0 done; 1 a file that cannot be read or
// written, a question without a queued answer, an answer nothing asked for;
// 2 a usage error or a script line that cannot be read or carried out.
int EditMain(int argc, char** argv);

}  // namespace corvane
