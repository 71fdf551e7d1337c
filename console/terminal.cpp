// The terminal backend, the only file that includes curses.
//
// Drawing: every cell of the screen model is written into curses' screen and
// curses sends only what changed, once, when the program waits for a key.
// Colours: console numbers are not ANSI numbers (console blue 1 is ANSI 4,
// red 4 is ANSI 1, cyan 3 is ANSI 6, brown 6 is ANSI 3). With 16 colours the
// bright ones 8..15 are real colours; with 8 they are bold; without colours
// the text is still shown, with reverse video for coloured backgrounds, and
// so it is when NO_COLOR asks for no colours.
// Keys: curses decodes what terminfo knows; the key decoder takes whatever
// else arrives after an ESC, so no escape sequence leaks out as letters,
// even when a slow link splits it. Ctrl-L repaints the whole
// terminal and is no key to the program.
// Signals (signals.cpp): one that comes while the loop waits for a key is
// acted on here, in order; at any other time the handler itself restores
// the terminal and ends the program. The terminal is taken as gone only
// when the system says so, never from how often the wait is woken: a held
// Ctrl-Z wakes it many times a second. Ctrl-Z (and any stop from outside)
// is the program's own, not curses': the handler gives the terminal back
// and stops, and on the way back the screen is drawn whole. Once the
// program begins to end, Ctrl-Z is held off until it is gone (the way back
// would put the program's modes on again), and the modes of before the
// start are set last.
#include "console/terminal.h"

#include "console/console.h"
#include "console/keys.h"
#include "console/screen.h"
#include "console/signals.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <curses.h>
#include <term.h>

namespace pathcalc {

namespace {

// How long after an ESC curses waits for more before it hands the ESC over
// alone, which then erases a typed line: short, so that Esc acts at once;
// how long after an ESC a [ or O still begins a sequence, and how long each
// further byte of a begun sequence may take, for links that split a key's
// sequence anywhere (a sequence still unfinished then is dropped whole);
// and how long a key read blocks before it looks at the signal flags and
// the terminal again.
constexpr int escapeMs = 25;
constexpr int sequenceByteMs = 150;
// How long after a sequence was dropped unfinished its late rest is still
// taken as its rest, not as keys: a link that held back the rest of F5
// (ESC [ ... 15~) for 300 ms must not lower the frequency.
constexpr int lateRestMs = 250;
constexpr int idleMs = 1000;

// Ctrl-L, the repaint key of curses programs.
constexpr unsigned char repaintByte = 12;

// terminfo answers (char*)-1 for a name that is not a string capability.
bool isString(const char* capability) {
    return capability != nullptr && reinterpret_cast<std::intptr_t>(capability) != -1;
}

void appendReset(const char* capability) {
    if (isString(capability)) appendResetSequence(capability);
}

long long nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// NO_COLOR set to anything: the user asks for no colours at all.
bool coloursRefused() {
    const char* noColour = std::getenv("NO_COLOR");
    return noColour != nullptr && *noColour != '\0';
}

bool isControllingTerminal() { return tcgetsid(STDIN_FILENO) == getsid(0); }

enum class ColourMode { sixteen, eight, none };

// The colour pair that shows text colour fg on background bg (0..15 on 0..7
// with sixteen colours, 0..7 on 0..7 with eight). Pair 0 holds the
// terminal's own default colours, which no cell may use. With sixteen
// colours every combination has a pair of its own. With eight a terminal
// often has 64 pairs, pair 0 among them, for 64 combinations: black on light
// grey is then drawn as light grey on black reversed, and the pair that
// combination would take shows black on black.
struct PairOf {
    short pair;
    bool reverse;
};

PairOf pairOf(ColourMode mode, int fg, int bg) {
    if (mode == ColourMode::sixteen) return {static_cast<short>(1 + fg * 8 + bg), false};
    if (fg == 0 && bg == 7) return {7 * 8 + 0, true};
    if (fg == 0 && bg == 0) return {0 * 8 + 7, false};
    return {static_cast<short>(fg * 8 + bg), false};
}

constexpr short ansiColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

class CursesTerminal final : public Terminal {
public:
    void start();
    Key readKey(const Screen& screen) override;
    void finish(const Screen& screen) override;
    void release();

private:
    void present(const Screen& screen);
    int terminalRow(const Screen& screen, int y) const;
    chtype attributesOf(const Cell& cell) const;
    int waitMs(long long now) const;
    bool terminalGone(int readError) const;
    [[noreturn]] void actOnSignal(const Screen& screen, int sig);
    void restore();

    ColourMode mode_ = ColourMode::none;
    KeyDecoder decoder_;
    long long lastByteAt_ = 0;  // when the last input code came, in ms
    long long escapeAt_ = 0;    // when curses handed over the last ESC
    long long droppedAt_ = 0;   // when the last unfinished sequence was dropped
    bool tooSmall_ = false;
    int shownLines_ = 0;  // lines of the screen shown last: 25, or 24 without the spare one
    bool active_ = false;
    bool controlling_ = false;  // the terminal was the controlling one at start
};

CursesTerminal backend;

void CursesTerminal::start() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("pathcalc: needs a terminal: standard input and output must both be one.\n",
                   stderr);
        std::exit(1);
    }
    const char* term = std::getenv("TERM");
    int status = 0;
    if (term == nullptr || *term == '\0' || setupterm(term, STDOUT_FILENO, &status) != OK) {
        std::fprintf(stderr, "pathcalc: needs a terminal type it knows; TERM is %s%s%s.\n",
                     term ? "\"" : "", term ? term : "not set", term ? "\" and unknown" : "");
        std::exit(1);
    }
    const bool addressable = cursor_address != nullptr && !hard_copy && !generic_type;
    // What a signal's handler writes: attributes off, cursor shown, then the
    // start of the line below the prompt line, so that what the shell says
    // next ("Terminated") stands on a line of its own.
    appendReset(exit_attribute_mode);
    appendReset(cursor_normal);
    if (addressable) {
        appendReset(tiparm(cursor_address, Screen::rows - 1, 0));
        appendResetSequence("\r\n");
    }
    del_curterm(cur_term);
    if (!addressable) {
        std::fprintf(stderr,
                     "pathcalc: TERM \"%s\" cannot place the cursor; a full-screen "
                     "terminal is needed.\n",
                     term);
        std::exit(1);
    }
    saveTerminalModes();
    controlling_ = isControllingTerminal();
    // Caught before curses starts, so that curses keeps its hands off them
    // and no signal can find the terminal half set up.
    catchSignals();

    set_escdelay(escapeMs);
    if (newterm(term, stdout, stdin) == nullptr) {
        std::fprintf(stderr, "pathcalc: could not set up the terminal \"%s\".\n", term);
        std::exit(1);
    }
    active_ = true;
    // Stay on the normal screen, so that what the program drew last stays
    // after it ends; and keep the keypad in its normal mode, so that keypad
    // digits type digits. curses has already queued the switch to the
    // alternate screen: it is sent, then undone at once. Emptying the
    // capabilities in place stops curses from sending them later (when it
    // ends, or after a suspension).
    char leaveAlternate[64] = "";
    if (const char* rmcup = tigetstr("rmcup"); isString(rmcup))
        std::snprintf(leaveAlternate, sizeof leaveAlternate, "%s", rmcup);
    for (const char* name : {"smcup", "rmcup", "smkx", "rmkx"}) {
        char* capability = tigetstr(name);
        if (isString(capability)) *capability = '\0';
    }
    refresh();
    if (leaveAlternate[0] != '\0') {
        putp(leaveAlternate);
        std::fflush(stdout);
    }

    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    curs_set(1);
    clearok(curscr, TRUE);
    saveProgramModes();

    if (!coloursRefused() && has_colors() && start_color() == OK) {
        // Every cell gets an explicit pair; the terminal's own default colours
        // are left alone, also on the line curses clears when it ends.
        use_default_colors();
        if (COLORS >= 16 && COLOR_PAIRS > 128) {
            mode_ = ColourMode::sixteen;
            for (int fg = 0; fg < 16; ++fg)
                for (int bg = 0; bg < 8; ++bg)
                    init_pair(pairOf(mode_, fg, bg).pair,
                              static_cast<short>(ansiColour[fg & 7] + (fg & 8)), ansiColour[bg]);
        } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
            mode_ = ColourMode::eight;
            for (int fg = 0; fg < 8; ++fg)
                for (int bg = 0; bg < 8; ++bg)
                    if (const PairOf p = pairOf(mode_, fg, bg); !p.reverse)
                        init_pair(p.pair, ansiColour[fg], ansiColour[bg]);
        }
    }

    setTerminal(this);
}

chtype CursesTerminal::attributesOf(const Cell& cell) const {
    chtype a = cell.blink ? A_BLINK : A_NORMAL;
    switch (mode_) {
        case ColourMode::sixteen:
            return a | COLOR_PAIR(pairOf(mode_, cell.fg, cell.bg).pair);
        case ColourMode::eight: {
            const PairOf p = pairOf(mode_, cell.fg & 7, cell.bg);
            return a | COLOR_PAIR(p.pair) | (p.reverse ? A_REVERSE : A_NORMAL) |
                   ((cell.fg & 8) ? A_BOLD : A_NORMAL);
        }
        case ColourMode::none:
            return a | ((cell.fg & 8) ? A_BOLD : A_NORMAL) | (cell.bg != 0 ? A_REVERSE : A_NORMAL);
    }
    return a;
}

// A terminal of 24 lines shows the screen without its spare line (a line
// the screen keeps blank at every moment), the lines below it one up.
int CursesTerminal::terminalRow(const Screen& screen, int y) const {
    const int spare = shownLines_ < Screen::rows ? screen.spareRow() : 0;
    return spare != 0 && y > spare ? y - 2 : y - 1;
}

void CursesTerminal::present(const Screen& screen) {
    // Back from a stop: whatever the shell wrote meanwhile goes.
    if (redrawAfterStop()) clearok(curscr, TRUE);
    const bool small = LINES < Screen::rows - 1 || COLS < Screen::cols;
    if (small) {
        erase();
        attrset(A_NORMAL);
        char size[64];
        std::snprintf(size, sizeof size, "this one is %d x %d. Ctrl-C quits.", COLS, LINES);
        mvaddnstr(0, 0, "PATHCALC needs a terminal of 80 x 24 or more;", COLS);
        mvaddnstr(1, 0, size, COLS);
        refresh();
        tooSmall_ = true;
        shownLines_ = 0;
        return;
    }
    // (term.h takes the name "lines" for the capability.)
    const int shownLines = LINES < Screen::rows ? Screen::rows - 1 : Screen::rows;
    if (tooSmall_ || shownLines != shownLines_) {
        erase();  // the message, and anything beyond 80 x 25, goes
        clearok(curscr, TRUE);
        tooSmall_ = false;
        shownLines_ = shownLines;
    }
    const int spare = shownLines < Screen::rows ? screen.spareRow() : 0;
    for (int y = 1; y <= Screen::rows; ++y) {
        if (y == spare) continue;
        const int row = terminalRow(screen, y);
        for (int x = 1; x <= Screen::cols; ++x) {
            const Cell& cell = screen.at(x, y);
            const unsigned char ch = static_cast<unsigned char>(cell.ch);
            mvaddch(row, x - 1, (ch >= ' ' && ch < 127 ? ch : ' ') | attributesOf(cell));
        }
    }
    move(terminalRow(screen, screen.cursorY()), screen.cursorX() - 1);
    refresh();
}

// How long the next key read may wait: not at all for the rest of a
// sequence curses has begun, until the pause that ends a sequence or the
// window after a lone Esc, or else the idle time.
int CursesTerminal::waitMs(long long now) const {
    if (decoder_.afterEscape()) return 0;
    long long until = 0;
    if (decoder_.pending()) {
        until = lastByteAt_ + sequenceByteMs;
    } else if (decoder_.afterLoneEscape()) {
        // curses held a lone ESC for escapeMs before it handed it over.
        until = escapeAt_ - escapeMs + sequenceByteMs;
    } else if (decoder_.afterDroppedSequence()) {
        until = droppedAt_ + lateRestMs;
    } else {
        return idleMs;
    }
    return until > now ? static_cast<int>(until - now) : 0;
}

// What the system says about a terminal that has gone away: a read failing
// with EIO, a hang-up, or the terminal no longer this session's own.
bool CursesTerminal::terminalGone(int readError) const {
    if (readError == EIO) return true;
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
    return controlling_ && !isControllingTerminal();
}

Key CursesTerminal::readKey(const Screen& screen) {
    present(screen);
    for (;;) {
        if (pendingSignal() != 0) actOnSignal(screen, pendingSignal());
        timeout(waitMs(nowMs()));
        errno = 0;
        setWaitingForKey(true);
        const int c = getch();
        setWaitingForKey(false);
        const int readError = errno;
        if (pendingSignal() != 0) actOnSignal(screen, pendingSignal());
        if (c == ERR) {
            if (decoder_.pending() || decoder_.afterLoneEscape() ||
                decoder_.afterDroppedSequence()) {
                // A signal may end the wait early; only a real pause counts.
                if (waitMs(nowMs()) > 0) continue;
                const auto key = decoder_.paused();
                if (decoder_.afterDroppedSequence()) droppedAt_ = nowMs();
                if (key && !tooSmall_) return *key;
                continue;
            }
            // Woken without a key: a signal, the idle time, or a terminal
            // that has gone away (which must not make this loop spin).
            if (redrawDue()) {
                present(screen);
                continue;
            }
            if (terminalGone(readError)) {
                restore();
                restoreTerminalModes();
                std::_Exit(1);
            }
            continue;
        }
        if (c == KEY_RESIZE) {
            present(screen);
            continue;
        }
        int code = c;
        if (c == KEY_BACKSPACE)
            code = 8;
        else if (c == KEY_ENTER)
            code = '\r';
        else if (c >= KEY_MIN)
            code = KeyDecoder::specialCode;
        lastByteAt_ = nowMs();
        if (code == escByte) escapeAt_ = lastByteAt_;
        const auto key = decoder_.feed(code);
        if (key == Key::character(repaintByte)) {
            // Whatever else wrote to the terminal goes: curses forgets what
            // it believes is shown and draws every cell again.
            clearok(curscr, TRUE);
            present(screen);
            continue;
        }
        if (key && !tooSmall_) return *key;
    }
}

void CursesTerminal::actOnSignal(const Screen& screen, int sig) {
    holdSuspension();
    if (sig == SIGINT) {
        // The break key: "^C" where the cursor stands, then a line end on
        // the terminal, which keeps it in view.
        Screen shown = screen;
        shown.write("^C");
        finish(shown);
        std::fputs("\r\n", stdout);
        std::fflush(stdout);
        std::_Exit(255);
    }
    // Any other: the last screen, then, with the attributes reset (endwin),
    // the start of the line below the prompt line, where the shell's
    // "Terminated" does not land on leftover prompt text.
    if (!tooSmall_) present(screen);
    restore();
    if (cursor_address != nullptr)
        putp(tiparm(cursor_address, (LINES < Screen::rows ? LINES : Screen::rows) - 1, 0));
    std::fputs("\r\n", stdout);
    std::fflush(stdout);
    restoreTerminalModes();
    endAsSignalled(sig);
}

void CursesTerminal::restore() {
    if (!active_) return;
    holdSuspension();
    active_ = false;
    endwin();
}

void CursesTerminal::finish(const Screen& screen) {
    if (!active_) return;
    holdSuspension();
    if (!tooSmall_) present(screen);
    restore();
    // endwin leaves the cursor on the bottom line; put it back where the
    // screen has it, so that what follows starts there.
    if (!tooSmall_ && cursor_address != nullptr) {
        putp(tiparm(cursor_address, terminalRow(screen, screen.cursorY()), screen.cursorX() - 1));
    }
    std::fflush(stdout);
    restoreTerminalModes();
}

void CursesTerminal::release() {
    if (!active_) return;
    restore();
    std::fflush(stdout);
    restoreTerminalModes();
}

}  // namespace

void startTerminal() { backend.start(); }

void releaseTerminal() { backend.release(); }

}  // namespace pathcalc
