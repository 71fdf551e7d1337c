// The console procedures, and the typed line that number reads take their
// tokens from. A line holds at most 126 characters; printable characters are
// echoed and kept, Backspace erases the last, Esc all, Enter ends the line
// with a line end. Tokens are separated by blanks; what is left of a line
// feeds the next read, so several numbers on one line answer several prompts.
#include "screens/console.h"

#include "model/state.h"
#include "screens/tokens.h"

#include <cstdlib>

namespace pathcalc {

Screen CONSOLE;

namespace {

Terminal* activeTerminal = nullptr;

constexpr int MAX_LINE = 126;

struct TypedLine {
    char text[MAX_LINE];
    int length = 0;
    int next = 0;  // first character not yet read
};
TypedLine typed;

bool isSeparator(char c) { return static_cast<unsigned char>(c) <= ' '; }

void typeLine() {
    if (!activeTerminal) ENDPROGRAM(1);
    typed.length = 0;
    typed.next = 0;
    for (;;) {
        const Key key = activeTerminal->readKey(CONSOLE);
        if (key.kind != Key::Kind::Char) continue;
        const unsigned char c = key.ch;
        if (c == '\r' || c == '\n') {
            CONSOLE.lineEnd();
            return;
        }
        if (c == 8 || c == 127) {
            if (typed.length > 0) {
                --typed.length;
                CONSOLE.eraseBack();
            }
        } else if (c == ESC) {
            for (; typed.length > 0; --typed.length) CONSOLE.eraseBack();
        } else if (c >= ' ' && c < 127 && typed.length < MAX_LINE) {
            typed.text[typed.length++] = static_cast<char>(c);
            CONSOLE.putChar(static_cast<char>(c));
        }
    }
}

std::string_view nextToken() {
    for (;;) {
        while (typed.next < typed.length && isSeparator(typed.text[typed.next])) ++typed.next;
        if (typed.next < typed.length) break;
        typeLine();
    }
    const int begin = typed.next;
    while (typed.next < typed.length && !isSeparator(typed.text[typed.next])) ++typed.next;
    return {typed.text + begin, static_cast<std::size_t>(typed.next - begin)};
}

}  // namespace

void setTerminal(Terminal* terminal) { activeTerminal = terminal; }

void WINDOW(int x1, int y1, int x2, int y2) { CONSOLE.window(x1, y1, x2, y2); }
void CLRSCR() { CONSOLE.clrscr(); }
void GOTOXY(int x, int y) { CONSOLE.gotoxy(x, y); }
void TEXTCOLOR(int colour) { CONSOLE.textColor(colour); }
void TEXTBACKGROUND(int colour) { CONSOLE.textBackground(colour); }
void WRITE(std::string_view text) { CONSOLE.write(text); }
void WRITELN(std::string_view text) {
    CONSOLE.write(text);
    CONSOLE.lineEnd();
}
void WRITEINT(long long value, int width) { CONSOLE.writeInt(value, width); }
void WRITEREAL(double value, int width, int decimals) { CONSOLE.writeReal(value, width, decimals); }

char READKEY() {
    if (!activeTerminal) ENDPROGRAM(1);
    const Key key = activeTerminal->readKey(CONSOLE);
    return key.kind == Key::Kind::Char ? static_cast<char>(key.ch) : '\0';
}

char UPCASE(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

void awaitChoice(std::string_view accepted) {
    do {
        CS.CHOICE = UPCASE(READKEY());
    } while (accepted.find(CS.CHOICE) == std::string_view::npos);
}

bool READREAL(double& value) { return parseReal(nextToken(), value); }
bool READINT(std::int32_t& value) { return parseInteger(nextToken(), value); }

void clearTypedLine() { typed = TypedLine{}; }

void ENDPROGRAM(int status) {
    if (activeTerminal) activeTerminal->finish(CONSOLE);
    std::exit(status);
}

}  // namespace pathcalc
