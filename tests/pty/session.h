// End-to-end harness: runs a program in a pseudo-terminal whose output is
// read by libvterm, a real terminal emulator, and lets a test type keys and
// read back the screen (text, colours, blink, cursor) and the exit status,
// the terminal's modes, and what the program is doing in the kernel.
// Waits poll the emulated screen until a condition holds or it is still;
// they never sleep for fixed times.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace pathcalc::e2e {

struct SessionOptions {
    int cols = 80;
    int rows = 25;
    std::string term = "xterm-256color";
    std::vector<std::string> args;  // after the program name
    bool ignoreHangup = false;      // start as under nohup
    // Set in the program's environment (NO_COLOR and ESCDELAY are unset
    // unless given here).
    std::vector<std::pair<std::string, std::string>> env;
};

// One screen cell as the emulator shows it, in console colour numbers
// (a bright text colour shown as bold counts as bright).
struct ShownCell {
    char ch = ' ';
    int fg = -1;  // -1: the terminal's default colour
    int bg = -1;
    bool blink = false;
    bool bold = false;
    bool reverse = false;  // in reverse video (fg and bg are as seen)
};

// libvterm 0.1.4 leaves the cursor one column too far after REP (CSI n b,
// "repeat the preceding character"), which xterm's terminfo offers and
// curses uses for runs of blanks in reverse video: the next character then
// lands on the following line, where xterm puts it in the right place.
// The session hands libvterm the repeated characters themselves.
class RepeatExpander {
public:
    // Appends `bytes` to `out`, each REP replaced by its characters.
    void expand(std::string_view bytes, std::string& out);

private:
    enum class State : unsigned char { ground, escape, csi };
    State state_ = State::ground;
    std::string sequence_;  // the escape sequence read so far
    char last_ = 0;         // the last graphic character, 0 if none
};

// Keys of the emulated keyboard that send escape sequences. What they send
// depends on the modes the program has set (normal or application cursor
// keys and keypad), as on a real terminal.
enum class PressedKey {
    enter,
    tab,
    backspace,
    escape,
    up,
    down,
    left,
    right,
    insert,
    del,
    home,
    end,
    pageUp,
    pageDown,
    kp0,
    kp1,
    kp2,
    kp3,
    kp4,
    kp5,
    kp6,
    kp7,
    kp8,
    kp9,
    kpPeriod,
    kpPlus,
    kpMinus,
    kpEnter,
};

// Modifiers held with a key, to be or-ed together.
inline constexpr int withShift = 1, withAlt = 2, withCtrl = 4;

class Session {
public:
    explicit Session(const std::string& program, SessionOptions options = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void send(std::string_view bytes);
    // A key pressed on the emulator's keyboard, and function key Fn.
    void press(PressedKey key, int modifiers = 0);
    void pressFunction(int n, int modifiers = 0);

    // Reads output until `done` holds (true) or `timeoutMs` passes (false);
    // once it holds, reads on until the output pauses, so that a whole frame
    // has arrived.
    bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000);
    // Until the text appears anywhere on the screen.
    bool waitForText(std::string_view text, int timeoutMs = 5000);
    // Reads output until none has come for `quietMs`.
    void settle(int quietMs = 100, int maxMs = 5000);

    std::string line(int y) const;  // 1-based, 80 characters (the width)
    std::string screenText() const;
    ShownCell cell(int x, int y) const;  // 1-based
    int cursorX() const;                 // 1-based
    int cursorY() const;

    // Waits for the program to end: its exit status, 128 + n if killed by
    // signal n, or -1 if it is still running after `timeoutMs`.
    int waitExit(int timeoutMs = 5000);
    bool running();

    void resize(int cols, int rows);
    void signal(int sig);
    // Closes the terminal's master side, as when a terminal window is closed.
    void hangUp();

    // Echo, canonical input and signal keys of the terminal, read from the
    // master side (Linux shares the modes of both sides).
    struct Modes {
        bool echo, canonical, signals;
    };
    Modes modes() const;
    // The terminal's modes compared with those it had before the program
    // started, every flag, control character and speed: the names of those
    // that differ, or "" when all are the same.
    std::string modesChangedSinceStart() const;

    // Writes to the terminal as another process would (wall, a background
    // job): through the slave side, past the program.
    void writeAsOtherProcess(std::string_view bytes);

    // The system call the program is asleep in, by number (SYS_write...),
    // or -1 while it runs or once it has ended.
    long currentSyscall() const;
    // The program's processor time so far (user and system), and its
    // resident memory.
    double cpuSeconds() const;
    long residentKb() const;

    std::size_t bytesReceived() const { return bytes_; }
    pid_t pid() const { return pid_; }

private:
    bool pump(int timeoutMs);  // one read; false on timeout or end

    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    int master_ = -1;
    pid_t pid_ = -1;
    int status_ = -1;
    bool exited_ = false;
    int cols_, rows_;
    termios startModes_{};
    std::size_t bytes_ = 0;
    RepeatExpander repeats_;
    std::string expanded_;
};

// Control and escape sequences, by name.
namespace keys {
inline constexpr std::string_view enter = "\r";
inline constexpr std::string_view escape = "\x1b";
inline constexpr std::string_view backspace = "\x7f";
inline constexpr std::string_view ctrlC = "\x03";
}  // namespace keys

}  // namespace pathcalc::e2e
