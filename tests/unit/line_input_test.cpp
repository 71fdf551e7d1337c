// Typed lines and the number reads that take their tokens from them.
#include "console/console.h"
#include "screens/regions.h"
#include "scripted_terminal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace pathcalc {
namespace {

using testing::ScriptedTerminal;

// The prompt line and the cursor's column as one frame showed them.
struct Frame {
    std::string line;
    int cursorX = 0;
};

std::string padded(std::string text) {
    text.resize(Screen::cols, ' ');
    return text;
}

class LineInput : public ::testing::Test {
protected:
    void SetUp() override {
        term.onFrame = [this](const Screen& s) { shown.push_back({s.lineText(25), s.cursorX()}); };
        ask(" Enter ....   ");
    }
    // A fresh line after `text` on the prompt line, with nothing typed yet.
    void ask(std::string_view text) {
        clearTypedLine();
        term.keys.clear();
        shown.clear();
        console.reset();
        W25();
        writeText(text);
    }
    std::string prompt() const { return console.lineText(25); }
    ScriptedTerminal term;
    std::vector<Frame> shown;  // shown[i]: the screen after i keys
};

TEST_F(LineInput, EnterScrollsTheOneLineRegionBlank) {
    term.type("12.6");
    term.press(Key::special());  // ignored while typing
    term.type(
        "\x7f"
        "5\r");
    double v = 0;
    ASSERT_TRUE(readReal(v));
    EXPECT_EQ(v, 12.5);
    EXPECT_EQ(prompt(), std::string(80, ' '));
    EXPECT_EQ(console.cursorX(), 1);
    EXPECT_EQ(console.at(1, 25).bg, 4);
}

TEST_F(LineInput, TypedTextStandsAfterThePrompt) {
    term.type("3x");
    // Read nothing yet: type the line and look before Enter arrives.
    try {
        double v = 0;
        readReal(v);
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(prompt().substr(0, 17), " Enter ....   3x ");
    EXPECT_EQ(console.cursorX(), 17);
}

TEST_F(LineInput, BackspaceErasesTheLastEscapeErasesAll) {
    term.type("123\b4");  // ^H
    term.type("\x7f");    // ^?
    try {
        double v = 0;
        readReal(v);
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(prompt().substr(14, 4), "12  ");
    clearTypedLine();
    term.type(
        "99\x1b"
        "7\r");
    std::int32_t n = 0;
    ASSERT_TRUE(readInt(n));
    EXPECT_EQ(n, 7);
}

TEST_F(LineInput, SeveralNumbersOnOneLineAnswerSeveralReads) {
    term.type("10 7  3.5\r");
    double a = 0, c = 0;
    std::int32_t b = 0;
    ASSERT_TRUE(readReal(a));
    const int framesAfterFirst = term.frames;
    ASSERT_TRUE(readInt(b));
    ASSERT_TRUE(readReal(c));
    EXPECT_EQ(term.frames, framesAfterFirst);  // the later reads did not wait
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(c, 3.5);
}

TEST_F(LineInput, EmptyAndBlankLinesAskForAnother) {
    term.type("\r   \r 42\r");
    double v = 0;
    ASSERT_TRUE(readReal(v));
    EXPECT_EQ(v, 42);
    // Each line that held no number brings the prompt back, cursor after it.
    for (const int after : {1, 5}) {
        SCOPED_TRACE(after);
        ASSERT_LT(after, static_cast<int>(shown.size()));
        EXPECT_EQ(shown[after].line, padded(" Enter ....   "));
        EXPECT_EQ(shown[after].cursorX, 15);
    }
}

TEST_F(LineInput, BadTokenFailsAndTheRestOfTheLineStays) {
    term.type("abc 5\r");
    double v = 1;
    EXPECT_FALSE(readReal(v));
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(readReal(v));
    EXPECT_EQ(v, 5);
}

TEST_F(LineInput, AtMost126CharactersAreKept) {
    term.type(std::string(130, '1') + "\r");
    double v = 0;
    ASSERT_TRUE(readReal(v));
    EXPECT_EQ(v, std::stod(std::string(126, '1')));
}

TEST_F(LineInput, TabSeparatesLikeABlank) {
    term.type("20\t7");
    try {
        double v = 0;
        readReal(v);
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(prompt().substr(0, 19), " Enter ....   20 7 ");
    term.type("\r");
    double km = 0;
    std::int32_t terrain = 0;
    ASSERT_TRUE(readReal(km));
    ASSERT_TRUE(readInt(terrain));
    EXPECT_EQ(km, 20);
    EXPECT_EQ(terrain, 7);
}

TEST_F(LineInput, ControlCharactersAreNotTyped) {
    term.type(
        std::string("\t4\x01"
                    "2\r"));
    double v = 0;
    ASSERT_TRUE(readReal(v));
    EXPECT_EQ(v, 42);
}

// The path-length prompt: 45 columns, which leave 34 for the typed text
// with the cursor after it in the last column.
const std::string kmPrompt = " Enter ground path length, kilometres ....   ";
constexpr std::size_t room = 34;

// What the typed line holds after `keys`, as the reads are to take it.
std::string typedAfter(std::string_view keys) {
    std::string text;
    for (const char c : keys) {
        if (c == '\x7f') {
            if (!text.empty()) text.pop_back();
        } else if (c == '\x1b') {
            text.clear();
        } else if (text.size() < 126) {
            text += c;
        }
    }
    return text;
}

std::string repeated(std::string_view part, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += part;
    return s;
}

// After every key the prompt line shows the prompt, then the end of what
// Enter would hand to the read, as much as fits; Enter at that key reads
// exactly that text. Typed past the right edge and erased back across it,
// the screen once showed "7" and the read took 17.
TEST_F(LineInput, ThePromptLineShowsThePromptAndTheEndOfWhatIsRead) {
    const struct {
        const char* what;
        std::string keys;
        std::string atEnd;  // the typed text last shown, and read
    } scripts[] = {
        {"past the edge and back across it", repeated("1234567890", 4) + repeated("\x7f", 39) + "7",
         "17"},
        {"past the 126-character limit and back",
         repeated("1234567890", 13) + repeated("\x7f", 100) + "5", "123456789012345678901234565"},
    };
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.what);
        double read = 0;
        for (std::size_t k = 1; k <= script.keys.size() && !HasFailure(); ++k) {
            SCOPED_TRACE(k);
            ask(kmPrompt);
            const std::string text = typedAfter(std::string_view(script.keys).substr(0, k));
            const std::string end = text.substr(text.size() - std::min(text.size(), room));
            term.type(script.keys.substr(0, k) + "\r");
            ASSERT_TRUE(readReal(read));
            EXPECT_EQ(read, std::stod(text));
            ASSERT_EQ(shown.size(), k + 1);
            EXPECT_EQ(shown[k].line, padded(kmPrompt + end));
            EXPECT_EQ(shown[k].cursorX, static_cast<int>(kmPrompt.size() + end.size()) + 1);
        }
        EXPECT_EQ(shown.back().line, padded(kmPrompt + script.atEnd));
        EXPECT_EQ(read, std::stod(script.atEnd));
    }
}

TEST_F(LineInput, EscapeOnALineTypedPastTheEdgeLeavesThePrompt) {
    ask(kmPrompt);
    term.type(repeated("1234567890", 4) + "\x1b" + "5\r");
    double v = 0;
    ASSERT_TRUE(readReal(v));
    EXPECT_EQ(v, 5);
    ASSERT_GT(shown.size(), 41U);
    EXPECT_EQ(shown[41].line, padded(kmPrompt));
    EXPECT_EQ(shown[41].cursorX, 46);
    EXPECT_EQ(console.at(46, 25).bg, 4);  // still the prompt line's colours
}

}  // namespace
}  // namespace pathcalc
