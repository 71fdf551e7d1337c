// Signals while the program owns the terminal. A termination signal that
// comes while the key loop waits for a key is recorded for the loop to act
// on in order ("^C" at the cursor, the last screen, curses ended). At any
// other moment (drawing, computing, or asleep in a write to a terminal that
// takes no output) the handler itself restores the terminal and ends the
// program at once, with only async-signal-safe calls: the reset string
// written if that does not block, the saved modes set, the signal raised
// again. A crash (SIGSEGV and the like) takes that way out too.
#pragma once

namespace pathcalc {

// Remembers the terminal modes as they are, for the handlers to restore.
void saveTerminalModes();
// Adds to what a handler writes before it restores the modes (attributes
// off, cursor shown, cursor to a line of its own); texts that would not fit
// are left out.
void appendResetSequence(const char* text);
// Installs the handlers; a signal ignored at start (as under nohup) stays
// ignored. SIGTSTP (Ctrl-Z) and SIGCONT are the program's own, not curses':
// the stop gives the terminal back as it was, a SIGCONT that comes before
// the stop takes hold undoes it, and on the way back the program's modes
// are set again and the screen is to be drawn whole.
void catchSignals();
// Remembers the modes curses has set, for the way back from a stop.
void saveProgramModes();
// Whether the screen is to be drawn whole, after a stop or a SIGCONT: due
// says so, and after says so once, for the drawing that does it.
bool redrawDue();
bool redrawAfterStop();
// From the moment the program begins to end: Ctrl-Z and the other job
// control signals are held until the process is gone, so that no
// suspension (whose return puts curses' modes back) comes after the
// teardown, and restoring the modes from the background is not stopped.
void holdSuspension();
// Sets the modes the terminal had before the program started; the last
// thing done to the terminal on the way out.
void restoreTerminalModes();
// The key loop says when it waits for a key, the one time a termination
// signal is left to it.
void setWaitingForKey(bool waiting);
// The termination signal received and not yet acted on, or 0. The break
// key (SIGINT) wins over the others.
int pendingSignal();
// Ends the process as `sig` would, once the terminal is restored: SIGINT
// with status 255, any other by raising it again with its default action.
[[noreturn]] void endAsSignalled(int sig);

}  // namespace pathcalc
