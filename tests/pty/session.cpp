// The pseudo-terminal harness.
#include "pty/session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <utmp.h>

#include <vterm.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace pathcalc::e2e {

namespace {

long long nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// ANSI colour index to console colour number.
constexpr int consoleOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void answerTerminalQueries(const char* bytes, size_t len, void* user) {
    const int fd = *static_cast<int*>(user);
    while (len > 0) {
        const ssize_t n = ::write(fd, bytes, len);
        if (n <= 0) return;
        bytes += n;
        len -= static_cast<size_t>(n);
    }
}

}  // namespace

void RepeatExpander::expand(std::string_view bytes, std::string& out) {
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        switch (state_) {
            case State::ground:
                if (u == 0x1b) {
                    state_ = State::escape;
                    sequence_.assign(1, c);
                    continue;
                }
                if (u >= 0x20 && u < 0x7f)
                    last_ = c;
                else if (u >= 0x80)
                    last_ = 0;  // part of a multibyte character: not repeated here
                out += c;
                continue;
            case State::escape:
                sequence_ += c;
                if (c == '[') {
                    state_ = State::csi;
                    continue;
                }
                break;
            case State::csi:
                sequence_ += c;
                if (u < 0x40 || u > 0x7e) continue;  // parameters and intermediates
                if (c == 'b' && last_ != 0 &&
                    sequence_.find_first_not_of("0123456789", 2) == sequence_.size() - 1) {
                    const std::string count = sequence_.substr(2, sequence_.size() - 3);
                    out.append(count.empty() ? 1 : std::stoul(count), last_);
                    state_ = State::ground;
                    continue;
                }
                break;
        }
        out += sequence_;
        state_ = State::ground;
    }
}

Session::Session(const std::string& program, SessionOptions options)
    : cols_(options.cols), rows_(options.rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(cols_);
    size.ws_row = static_cast<unsigned short>(rows_);
    // As forkpty does, but with a look at the modes before the program runs.
    int slave = -1;
    if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0)
        throw std::runtime_error("openpty failed");
    tcgetattr(slave, &startModes_);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        close(master_);
        if (login_tty(slave) != 0) _exit(127);
        setenv("TERM", options.term.c_str(), 1);
        unsetenv("ESCDELAY");
        unsetenv("NO_COLOR");
        for (const auto& [name, value] : options.env) setenv(name.c_str(), value.c_str(), 1);
        if (options.ignoreHangup) ::signal(SIGHUP, SIG_IGN);
        // Tests end the program with signals that dump core: no core files.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (std::string& a : options.args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(slave);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    vt_ = vterm_new(rows_, cols_);
    vterm_set_utf8(vt_, 1);
    vterm_output_set_callback(vt_, answerTerminalQueries, &master_);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
}

Session::~Session() {
    if (!exited_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (vt_) vterm_free(vt_);
}

void Session::send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(master_, bytes.data(), bytes.size());
        if (n < 0 && errno == EAGAIN) {
            pump(10);
            continue;
        }
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

namespace {

VTermKey vtermKey(PressedKey key) {
    switch (key) {
        case PressedKey::enter:
            return VTERM_KEY_ENTER;
        case PressedKey::tab:
            return VTERM_KEY_TAB;
        case PressedKey::backspace:
            return VTERM_KEY_BACKSPACE;
        case PressedKey::escape:
            return VTERM_KEY_ESCAPE;
        case PressedKey::up:
            return VTERM_KEY_UP;
        case PressedKey::down:
            return VTERM_KEY_DOWN;
        case PressedKey::left:
            return VTERM_KEY_LEFT;
        case PressedKey::right:
            return VTERM_KEY_RIGHT;
        case PressedKey::insert:
            return VTERM_KEY_INS;
        case PressedKey::del:
            return VTERM_KEY_DEL;
        case PressedKey::home:
            return VTERM_KEY_HOME;
        case PressedKey::end:
            return VTERM_KEY_END;
        case PressedKey::pageUp:
            return VTERM_KEY_PAGEUP;
        case PressedKey::pageDown:
            return VTERM_KEY_PAGEDOWN;
        case PressedKey::kpPeriod:
            return VTERM_KEY_KP_PERIOD;
        case PressedKey::kpPlus:
            return VTERM_KEY_KP_PLUS;
        case PressedKey::kpMinus:
            return VTERM_KEY_KP_MINUS;
        case PressedKey::kpEnter:
            return VTERM_KEY_KP_ENTER;
        default:
            return static_cast<VTermKey>(
                VTERM_KEY_KP_0 + (static_cast<int>(key) - static_cast<int>(PressedKey::kp0)));
    }
}

}  // namespace

// The emulator hands what the key sends to the output callback, which
// writes it to the program.
void Session::press(PressedKey key, int modifiers) {
    vterm_keyboard_key(vt_, vtermKey(key), static_cast<VTermModifier>(modifiers));
}

void Session::pressFunction(int n, int modifiers) {
    vterm_keyboard_key(vt_, static_cast<VTermKey>(VTERM_KEY_FUNCTION(n)),
                       static_cast<VTermModifier>(modifiers));
}

bool Session::pump(int timeoutMs) {
    if (master_ < 0) return false;
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return false;
    char buf[8192];
    const ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) return false;
    bytes_ += static_cast<std::size_t>(n);
    expanded_.clear();
    repeats_.expand({buf, static_cast<std::size_t>(n)}, expanded_);
    vterm_input_write(vt_, expanded_.data(), expanded_.size());
    return true;
}

bool Session::waitFor(const std::function<bool()>& done, int timeoutMs) {
    const long long deadline = nowMs() + timeoutMs;
    while (!done()) {
        const long long left = deadline - nowMs();
        if (left <= 0) return false;
        if (!pump(static_cast<int>(std::min<long long>(left, 20))) && !running()) {
            while (pump(0)) {
            }
            return done();
        }
    }
    // The condition may hold in the middle of a frame: read the rest of it.
    settle(20, 1000);
    return true;
}

bool Session::waitForText(std::string_view text, int timeoutMs) {
    return waitFor([&] { return screenText().find(text) != std::string::npos; }, timeoutMs);
}

void Session::settle(int quietMs, int maxMs) {
    const long long deadline = nowMs() + maxMs;
    long long lastOutput = nowMs();
    while (nowMs() < deadline && nowMs() - lastOutput < quietMs) {
        if (pump(10)) lastOutput = nowMs();
    }
}

ShownCell Session::cell(int x, int y) const {
    VTermScreenCell c{};
    vterm_screen_get_cell(screen_, VTermPos{y - 1, x - 1}, &c);
    ShownCell out;
    out.ch = (c.chars[0] > 0 && c.chars[0] < 128) ? static_cast<char>(c.chars[0]) : ' ';
    out.blink = c.attrs.blink;
    out.bold = c.attrs.bold;
    out.reverse = c.attrs.reverse;
    VTermColor fg = c.fg, bg = c.bg;
    if (c.attrs.reverse) std::swap(fg, bg);
    const auto console = [](const VTermColor& colour, bool isDefault) {
        if (isDefault || !VTERM_COLOR_IS_INDEXED(&colour) || colour.indexed.idx > 15) return -1;
        const int idx = colour.indexed.idx;
        return consoleOfAnsi[idx & 7] + (idx & 8);
    };
    out.fg = console(fg, VTERM_COLOR_IS_DEFAULT_FG(&fg));
    out.bg = console(bg, VTERM_COLOR_IS_DEFAULT_BG(&bg));
    if (out.bold && out.fg >= 0 && out.fg < 8) out.fg += 8;
    return out;
}

std::string Session::line(int y) const {
    std::string s;
    for (int x = 1; x <= cols_; ++x) s += cell(x, y).ch;
    return s;
}

std::string Session::screenText() const {
    std::string s;
    for (int y = 1; y <= rows_; ++y) s += line(y) + "\n";
    return s;
}

int Session::cursorX() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.col + 1;
}

int Session::cursorY() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.row + 1;
}

bool Session::running() {
    if (exited_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !exited_;
}

int Session::waitExit(int timeoutMs) {
    const long long deadline = nowMs() + timeoutMs;
    while (running()) {
        if (nowMs() >= deadline) return -1;
        pump(10);
    }
    while (pump(0)) {
    }
    return status_;
}

void Session::resize(int cols, int rows) {
    cols_ = cols;
    rows_ = rows;
    vterm_set_size(vt_, rows, cols);
    winsize size{};
    size.ws_col = static_cast<unsigned short>(cols);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &size);
}

Session::Modes Session::modes() const {
    termios t{};
    tcgetattr(master_, &t);
    return {(t.c_lflag & ECHO) != 0, (t.c_lflag & ICANON) != 0, (t.c_lflag & ISIG) != 0};
}

void Session::signal(int sig) { kill(pid_, sig); }

void Session::hangUp() {
    if (master_ >= 0) close(master_);
    master_ = -1;
}

}  // namespace pathcalc::e2e

namespace pathcalc::e2e {

std::string Session::modesChangedSinceStart() const {
    termios now{};
    if (tcgetattr(master_, &now) != 0) return "unreadable";
    std::string changed;
    const auto differs = [&](bool d, const char* name) {
        if (d) changed += changed.empty() ? name : std::string(", ") + name;
    };
    differs(now.c_iflag != startModes_.c_iflag, "c_iflag");
    differs(now.c_oflag != startModes_.c_oflag, "c_oflag");
    differs(now.c_cflag != startModes_.c_cflag, "c_cflag");
    differs(now.c_lflag != startModes_.c_lflag, "c_lflag");
    differs(std::memcmp(now.c_cc, startModes_.c_cc, sizeof now.c_cc) != 0, "c_cc");
    differs(cfgetispeed(&now) != cfgetispeed(&startModes_), "input speed");
    differs(cfgetospeed(&now) != cfgetospeed(&startModes_), "output speed");
    return changed;
}

void Session::writeAsOtherProcess(std::string_view bytes) {
    const char* name = ptsname(master_);
    if (name == nullptr) return;
    const int fd = open(name, O_WRONLY | O_NOCTTY);
    if (fd < 0) return;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n <= 0) break;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    close(fd);
}

long Session::currentSyscall() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/syscall");
    std::string first;
    if (!(in >> first) || first == "running") return -1;
    char* end = nullptr;
    const long number = std::strtol(first.c_str(), &end, 10);
    return end != first.c_str() && *end == '\0' ? number : -1;
}

double Session::cpuSeconds() const {
    // /proc/<pid>/schedstat: nanoseconds on a processor, first of three.
    std::ifstream in("/proc/" + std::to_string(pid_) + "/schedstat");
    double ns = -1;
    if (!(in >> ns)) return -1;
    return ns / 1e9;
}

long Session::residentKb() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    std::string name;
    while (in >> name) {
        if (name == "VmRSS:") {
            long kb = -1;
            in >> kb;
            return kb;
        }
        in.ignore(1 << 16, '\n');
    }
    return -1;
}

}  // namespace pathcalc::e2e
