// Typed lines and the number reads that take their tokens from them.
#include "console/console.h"
#include "screens/regions.h"
#include "scripted_terminal.h"

#include <gtest/gtest.h>

#include <string>

namespace pathcalc {
namespace {

using testing::ScriptedTerminal;

class LineInput : public ::testing::Test {
protected:
    void SetUp() override {
        clearTypedLine();
        console.reset();
        W25();
        writeText(" Enter ....   ");
    }
    std::string prompt() const { return console.lineText(25); }
    ScriptedTerminal term;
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

}  // namespace
}  // namespace pathcalc
