// Signal handlers that only record, and the restoring handler for crashes.
#include "console/signals.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <initializer_list>

namespace pathcalc {

namespace {

volatile sig_atomic_t received = 0;

struct termios savedModes;
bool haveSavedModes = false;
char resetSequence[128];
std::size_t resetLength = 0;

void onSignal(int sig) {
    if (received == 0 || sig == SIGINT) received = sig;
}

// tcsetattr and write are async-signal-safe.
void onFatalSignal(int sig) {
    if (haveSavedModes) tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
    if (resetLength > 0) {
        const ssize_t ignored = write(STDOUT_FILENO, resetSequence, resetLength);
        (void)ignored;
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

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
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) catchSignal(sig, onSignal, 0);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        catchSignal(sig, onFatalSignal, SA_RESETHAND | SA_NODEFER);
}

int pendingSignal() { return received; }

}  // namespace pathcalc
