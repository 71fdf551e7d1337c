// Signal handlers: the recording one, the emergency way out, the watchdog
// that takes that way out when the orderly exit cannot finish, and the
// stop and continue of job control.
#include "console/signals.h"

#include "console/endingsignals.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <initializer_list>

namespace pathcalc {

namespace {

// How long the key loop has to end the program in order after a signal:
// plenty for the last few bytes, and short of the second in which a
// termination signal must end the program whatever the terminal does.
constexpr long orderlyExitNs = 300L * 1000 * 1000;

volatile sig_atomic_t received = 0;
volatile sig_atomic_t waitingForKey = 0;
// The SIGCONTs received, counted by their handler; and whether the screen
// is to be drawn again since one came.
volatile sig_atomic_t continues = 0;
volatile sig_atomic_t toRedraw = 0;
// Set once the program begins to end: the terminal is then no longer taken
// back on a SIGCONT, for the modes of before the start are to stay.
volatile sig_atomic_t ending = 0;

struct termios savedModes;
bool haveSavedModes = false;
struct termios programModes;
bool haveProgramModes = false;
char resetSequence[128];
std::size_t resetLength = 0;

// Fires once, orderlyExitNs after a signal was left to the key loop.
timer_t watchdog;
bool haveWatchdog = false;

// The reset string, only if it can go without waiting: a terminal that has
// stopped taking output (Ctrl-S, a frozen connection) must not hold the
// program. O_NONBLOCK belongs to the file the shell shares, so it is put
// back at once.
void writeResetWithoutBlocking() {
    if (resetLength == 0) return;
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    if (flags < 0) return;
    if (fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK) != 0) return;
    const ssize_t ignored = write(STDOUT_FILENO, resetSequence, resetLength);
    (void)ignored;
    fcntl(STDOUT_FILENO, F_SETFL, flags);
}

// fcntl, write, tcsetattr (TCSANOW: no wait for output to drain),
// sigaction, sigprocmask, raise and _exit are all async-signal-safe.
[[noreturn]] void leaveNow(int sig) {
    holdSuspension();
    writeResetWithoutBlocking();
    if (haveSavedModes) tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
    endAsSignalled(sig);
}

void armWatchdog() {
    if (!haveWatchdog) return;
    itimerspec once{};
    once.it_value.tv_sec = orderlyExitNs / 1000000000L;
    once.it_value.tv_nsec = orderlyExitNs % 1000000000L;
    timer_settime(watchdog, 0, &once, nullptr);
}

void onTerminationSignal(int sig) {
    if (received == 0 || sig == SIGINT) received = sig;
    if (waitingForKey != 0) {
        armWatchdog();
        return;
    }
    leaveNow(received);
}

void onWatchdog(int) {
    if (received != 0) leaveNow(received);
}

void onFatalSignal(int sig) { leaveNow(sig); }

bool inForeground() { return tcgetpgrp(STDIN_FILENO) == getpgrp(); }

// Back from a stop, or continued without one: the program's modes again
// (the shell had the terminal meanwhile, with its own), and the screen to
// be drawn whole. Only in the foreground: from the background the
// terminal is the shell's.
void takeTerminalBack() {
    if (ending != 0) return;
    if (haveProgramModes && inForeground()) tcsetattr(STDIN_FILENO, TCSANOW, &programModes);
    toRedraw = 1;
}

void onContinue(int) {
    const int savedErrno = errno;  // the key loop reads the errno of its wait
    continues = continues + 1;
    takeTerminalBack();
    errno = savedErrno;
}

// Sets the plain action of `sig`, SIG_DFL or SIG_IGN; the one it had in `old`.
void setAction(int sig, void (*handler)(int), struct sigaction* old = nullptr) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, old);
}

void setMask(int how, int sig) {
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    sigprocmask(how, &only, nullptr);
}

// Stops the process as SIGTSTP does by default, unless a SIGCONT has come
// since `seen` was counted. The stop is a SIGTSTP sent to the process while
// it is held (it is, in its handler), so that the kernel, which discards a
// pending stop when a SIGCONT is sent, drops it for any SIGCONT that comes
// from then on; one that came before it was sent is seen in the count (its
// handler runs on the way back from kill) and the stop dropped by ignoring
// it a moment. Released with the default action, it stops the process; in
// a process group no shell watches over (an orphaned one, the session
// leader's) the kernel discards it, as it would the user's Ctrl-Z. The
// handler is put back before the signal is held no more.
void stopUnlessContinued(sig_atomic_t seen) {
    if (continues != seen) return;
    struct sigaction handler {};
    setAction(SIGTSTP, SIG_DFL, &handler);
    kill(getpid(), SIGTSTP);
    if (continues != seen) {
        setAction(SIGTSTP, SIG_IGN);  // a pending signal ignored is discarded
        setAction(SIGTSTP, SIG_DFL);
    }
    setMask(SIG_UNBLOCK, SIGTSTP);  // the stop, if it still stands
    setMask(SIG_BLOCK, SIGTSTP);
    sigaction(SIGTSTP, &handler, nullptr);
}

// Ctrl-Z, or a SIGTSTP from outside, at any moment: the terminal as it was
// before the program (the reset string, the saved modes), the stop, and on
// the way back the program's modes and a redraw. A SIGCONT that comes
// before the stop takes hold undoes it, so that a burst of stops and
// continues leaves the program running whatever their timing, and no stop
// is left over to land after the last SIGCONT or after `fg`.
void onStop(int) {
    // SIGCONT is held from the moment the kernel took the SIGTSTP for this
    // handler: one that came since, even before the handler's first step,
    // waits, and is counted only once `seen` is.
    const sig_atomic_t seen = continues;
    const int savedErrno = errno;
    if (inForeground()) {
        if (tcgetattr(STDIN_FILENO, &programModes) == 0) haveProgramModes = true;
        writeResetWithoutBlocking();
        if (haveSavedModes) tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
    }
    setMask(SIG_UNBLOCK, SIGCONT);
    stopUnlessContinued(seen);
    takeTerminalBack();
    errno = savedErrno;
}

void catchSignal(int sig, void (*handler)(int), int flags, int alsoHeld = 0) {
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) return;  // as under nohup: leave it ignored
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // The terminal's job-control signals held in every handler: one that
    // sets the modes from the background must not be stopped for it.
    sigaddset(&action.sa_mask, SIGTTOU);
    sigaddset(&action.sa_mask, SIGTTIN);
    if (alsoHeld != 0) sigaddset(&action.sa_mask, alsoHeld);
    // Without SA_RESTART a waiting read returns at once, as it must for a
    // termination signal.
    action.sa_flags = flags;
    sigaction(sig, &action, nullptr);
}

}  // namespace

void saveTerminalModes() { haveSavedModes = tcgetattr(STDIN_FILENO, &savedModes) == 0; }

void appendResetSequence(const char* text) {
    const std::size_t n = std::strlen(text);
    if (resetLength + n >= sizeof resetSequence) return;
    for (std::size_t i = 0; i < n; ++i) resetSequence[resetLength++] = text[i];
}

void catchSignals() {
    // The watchdog's signal is one of the real-time ones, which nothing else
    // here uses, so that an outside SIGALRM is still just a termination.
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGRTMIN;
    haveWatchdog = timer_create(CLOCK_MONOTONIC, &event, &watchdog) == 0;
    if (haveWatchdog) catchSignal(SIGRTMIN, onWatchdog, 0);
    for (int sig : endingSignals) catchSignal(sig, onTerminationSignal, 0);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        catchSignal(sig, onFatalSignal, SA_RESETHAND | SA_NODEFER);
    // Restarting: a stop must not fail a write or a read in progress.
    catchSignal(SIGTSTP, onStop, SA_RESTART, SIGCONT);
    catchSignal(SIGCONT, onContinue, SA_RESTART);
}

void saveProgramModes() { haveProgramModes = tcgetattr(STDIN_FILENO, &programModes) == 0; }

bool redrawDue() { return toRedraw != 0; }

bool redrawAfterStop() {
    if (toRedraw == 0) return false;
    toRedraw = 0;
    return true;
}

void holdSuspension() {
    ending = 1;
    sigset_t jobControl;
    sigemptyset(&jobControl);
    for (int sig : {SIGTSTP, SIGTTIN, SIGTTOU}) sigaddset(&jobControl, sig);
    sigprocmask(SIG_BLOCK, &jobControl, nullptr);
}

void restoreTerminalModes() {
    if (haveSavedModes) tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
}

void setWaitingForKey(bool waiting) { waitingForKey = waiting ? 1 : 0; }

int pendingSignal() { return received; }

void endAsSignalled(int sig) {
    if (sig == SIGINT) _exit(255);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(sig, &byDefault, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);  // raised from its own handler
    raise(sig);
    _exit(128 + sig);
}

}  // namespace pathcalc
