// Signal handlers: the recording one, the emergency way out, and the
// watchdog that takes that way out when the orderly exit cannot finish.
#include "console/signals.h"

#include "console/endingsignals.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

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

struct termios savedModes;
bool haveSavedModes = false;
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

void catchSignal(int sig, void (*handler)(int), int flags) {
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) return;  // as under nohup: leave it ignored
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;  // no SA_RESTART: a waiting read returns at once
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
}

void holdSuspension() {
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
