// The command line: --help, --version and the table subcommand. The
// calculator itself runs without arguments and never comes here.
#pragma once

namespace pathcalc {

// Handles a command line that has arguments; returns the exit status:
// 0 done, 1 the output could not be written, 2 a bad argument.
int runCommandLine(int argc, char** argv);

}  // namespace pathcalc
