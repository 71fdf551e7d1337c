// Signals while the program owns the terminal. The handlers do no more than
// is safe in a handler: a termination signal or the break key is recorded
// for the key loop to act on; a fatal one (a crash) puts the terminal modes
// and attributes back at once and re-raises itself.
#pragma once

namespace pathcalc {

// Remembers the terminal modes as they are, for a fatal signal to restore.
void saveTerminalModes();
// Adds to what a fatal signal writes to the terminal (attributes off,
// cursor shown); texts that would not fit are left out.
void appendResetSequence(const char* text);
// Installs the handlers; a signal ignored at start (as under nohup) stays
// ignored.
void catchSignals();
// The termination signal received and not yet acted on, or 0. The break
// key (SIGINT) wins over the others.
int pendingSignal();

}  // namespace pathcalc
