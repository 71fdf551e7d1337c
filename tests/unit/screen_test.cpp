// The in-memory console: windows, clearing, wrap and scroll, colours, and
// numbers written in fields.
#include "console/screen.h"
#include "console/console.h"
#include "console/format.h"
#include "screens/regions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace pathcalc {
namespace {

std::string trimmed(const Screen& s, int y) {
    std::string t = s.lineText(y);
    return t.substr(0, t.find_last_not_of(' ') + 1);
}

TEST(Screen, ResetIsBlankLightGreyOnBlackWithCursorHome) {
    Screen s;
    s.write("x");
    s.reset();
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) ASSERT_EQ(s.at(x, y), (Cell{' ', 7, 0, false}));
    EXPECT_EQ(s.cursorX(), 1);
    EXPECT_EQ(s.cursorY(), 1);
}

TEST(Screen, ClearFillsOnlyTheWindowInTheCurrentColours) {
    Screen s;
    s.window(1, 23, 80, 24);
    s.textColor(7);
    s.textBackground(1);
    s.clrscr();
    EXPECT_EQ(s.at(1, 22).bg, 0);
    EXPECT_EQ(s.at(1, 23).bg, 1);
    EXPECT_EQ(s.at(80, 24).bg, 1);
    EXPECT_EQ(s.at(1, 25).bg, 0);
    EXPECT_EQ(s.cursorY(), 23);
}

TEST(Screen, WindowsOutsideTheScreenOrEmptyAreIgnored) {
    Screen s;
    s.window(1, 5, 80, 10);
    s.gotoxy(3, 2);
    struct Bad {
        int x1, y1, x2, y2;
        const char* why;
    };
    const Bad bad[] = {
        {0, 1, 80, 25, "left of the screen"},       {1, 0, 80, 25, "above the screen"},
        {1, 1, 81, 25, "right of the screen"},      {1, 1, 80, 26, "below the screen"},
        {10, 1, 9, 25, "empty: right before left"}, {1, 10, 80, 9, "empty: bottom above top"},
    };
    for (const Bad& b : bad) {
        s.window(b.x1, b.y1, b.x2, b.y2);
        EXPECT_EQ(s.windowTop(), 5) << b.why;
        EXPECT_EQ(s.cursorX(), 3) << b.why;  // nothing moved
        EXPECT_EQ(s.cursorY(), 6) << b.why;
    }
}

TEST(Screen, GotoOutsideTheWindowIsIgnored) {
    Screen s;
    s.window(1, 23, 80, 24);
    s.gotoxy(5, 2);
    s.gotoxy(81, 1);
    s.gotoxy(1, 3);
    s.gotoxy(0, 1);
    EXPECT_EQ(s.cursorX(), 5);
    EXPECT_EQ(s.cursorY(), 24);
}

TEST(Screen, WritingWrapsAfterTheLastColumn) {
    Screen s;
    s.window(1, 2, 80, 4);
    s.write(std::string(79, 'a'));
    EXPECT_EQ(s.cursorX(), 80);
    s.write("bc");
    EXPECT_EQ(s.at(80, 2).ch, 'b');
    EXPECT_EQ(s.at(1, 3).ch, 'c');
    EXPECT_EQ(s.cursorX(), 2);
    EXPECT_EQ(s.cursorY(), 3);
}

TEST(Screen, EightiethCharacterOnTheLastLineScrollsTheWindow) {
    // A one-line region: 80 characters fill it, and the wrap scrolls it blank.
    Screen s;
    s.window(1, 25, 80, 25);
    s.textColor(10);
    s.textBackground(4);
    s.write(std::string(79, 'x'));
    EXPECT_EQ(s.at(79, 25).ch, 'x');
    s.putChar('y');
    EXPECT_EQ(trimmed(s, 25), "");
    EXPECT_EQ(s.at(80, 25), (Cell{' ', 10, 4, false}));
    EXPECT_EQ(s.cursorX(), 1);
    EXPECT_EQ(s.at(1, 24).bg, 0);  // nothing outside the window moved
}

TEST(Screen, LineEndOnTheLastLineScrollsUpInTheCurrentColours) {
    Screen s;
    s.window(1, 2, 80, 4);
    s.textBackground(1);
    s.clrscr();
    s.write("one");
    s.lineEnd();
    s.write("two");
    s.lineEnd();
    s.write("three");
    s.textBackground(4);
    s.lineEnd();  // scrolls: "one" goes, the new line is red
    EXPECT_EQ(trimmed(s, 1), "");
    EXPECT_EQ(trimmed(s, 2), "two");
    EXPECT_EQ(trimmed(s, 3), "three");
    EXPECT_EQ(trimmed(s, 4), "");
    EXPECT_EQ(s.at(1, 4).bg, 4);
    EXPECT_EQ(s.at(1, 3).bg, 1);
    EXPECT_EQ(s.cursorY(), 4);
    EXPECT_EQ(s.cursorX(), 1);
}

TEST(Screen, TextColourWithBlink) {
    Screen s;
    s.textColor(141);         // blinking light magenta
    s.textBackground(8 + 4);  // backgrounds are 0..7: 12 is red
    s.write("!");
    EXPECT_EQ(s.at(1, 1), (Cell{'!', 13, 4, true}));
}

TEST(Screen, EraseBackStaysOnTheLine) {
    Screen s;
    s.window(1, 25, 80, 25);
    s.write("ab");
    s.eraseBack();
    EXPECT_EQ(trimmed(s, 25), "a");
    EXPECT_EQ(s.cursorX(), 2);
    s.eraseBack();
    s.eraseBack();  // at column 1: nothing more to erase
    EXPECT_EQ(s.cursorX(), 1);
}

struct RealCase {
    double value;
    int decimals;
    const char* shown;
    const char* why;
};

TEST(Format, RealsRoundHalfAwayFromZeroOnTheStoredValue) {
    const RealCase table[] = {
        {0.25, 1, "0.3", "exact tie rounds up (printf would give 0.2)"},
        {2.5, 0, "3", "exact tie at no decimals"},
        {3.5, 0, "4", "exact tie to an even neighbour still rounds away"},
        {-0.25, 1, "-0.3", "negative tie rounds away from zero"},
        {-2.5, 0, "-3", "negative tie at no decimals"},
        {0.125, 2, "0.13", "tie at two decimals"},
        {9.5, 0, "10", "tie carrying into a new digit"},
        {-99.95, 1, "-100.0", "not a tie in binary: 99.95 is stored just above"},
        {999.5, 0, "1000", "carry through every digit"},
        {2.675, 2, "2.67", "stored just below the tie: rounds down"},
        {1.005, 2, "1.00", "stored just below the tie: rounds down"},
        {0.35, 1, "0.3", "stored just below 0.35"},
        {0.45, 1, "0.5", "stored just above 0.45"},
        {-0.04, 1, "-0.0", "negative rounding to zero keeps its sign"},
        {-0.0, 1, "0.0", "a zero has no sign"},
        {0.0, 0, "0", "zero without decimals"},
        {1000000.0, 1, "1000000.0", "seven digits"},
        {12345.678, 3, "12345.678", "frequency echo"},
        {0.0001, 4, "0.0001", "smallest efficiency"},
        {7.009e-54 * 1e12, 2, "0.00", "a tiny value"},
        {9.99999999e35, 1, "999999998999999980149506325444820992.0",
         "just below 1E36: fixed, every digit of the stored value"},
        {1e36, 1, "1.0E+36", "1E36 takes the exponent form"},
        {-1e36, 2, "-1.00E+36", "so does a negative one"},
        {1.79e308, 2, "1.79E+308", "the largest doubles fit nine columns"},
        {5e300, 0, "5.0E+300", "exponent form keeps at least one decimal"},
    };
    char buf[numberBuffer];
    for (const RealCase& c : table) {
        const int n = formatReal(buf, c.value, c.decimals);
        EXPECT_EQ(std::string(buf, static_cast<std::size_t>(n)), c.shown) << c.why;
    }
}

TEST(Format, FieldsAreRightAlignedAndNeverCut) {
    Screen s;
    s.writeReal(3.5, 8, 3);
    s.writeInt(7, 8);
    s.writeReal(12345.678, 8, 3);
    s.writeInt(-32768, 3);
    EXPECT_EQ(s.lineText(1).substr(0, 31), "   3.500       712345.678-32768");
}

TEST(Format, IntegersAndExtremes) {
    char buf[numberBuffer];
    struct IntCase {
        long long v;
        const char* shown;
    };
    for (const IntCase& c :
         {IntCase{0, "0"}, IntCase{-1, "-1"}, IntCase{2147483647, "2147483647"},
          IntCase{std::numeric_limits<long long>::min(), "-9223372036854775808"}}) {
        EXPECT_EQ(std::string(buf, static_cast<std::size_t>(formatInteger(buf, c.v))), c.shown);
    }
    // The largest value in fixed form fills its buffer without overflowing it.
    const int n = formatReal(buf, -9.99e35, 60);
    EXPECT_LT(n, numberBuffer);
}

TEST(Regions, OpeningSetsWindowColoursAndClearsAsTheyShould) {
    console.reset();
    W3();
    writeText("label");
    W4();
    writeText("result");
    // Opening the two panels again keeps what they hold.
    W3();
    W4();
    EXPECT_EQ(console.lineText(1).substr(0, 5), "label");
    EXPECT_EQ(console.lineText(4).substr(0, 6), "result");
    W23();
    W24();
    W25();
    for (int x = 1; x <= 80; ++x) {
        EXPECT_EQ(console.at(x, 23), (Cell{' ', 7, 1, false}));
        EXPECT_EQ(console.at(x, 24), (Cell{' ', 7, 1, false}));
        EXPECT_EQ(console.at(x, 25), (Cell{' ', 10, 4, false}));
    }
    EXPECT_EQ(console.cursorX(), 1);
    EXPECT_EQ(console.cursorY(), 25);
    struct Region {
        void (*open)();
        int top, bottom, fg, bg;
    };
    const Region cleared[] = {{W1, 1, 24, 11, 0}, {W2, 2, 4, 14, 1},  {W5, 5, 5, 11, 4},
                              {W6, 1, 1, 10, 4},  {W7, 2, 24, 11, 0}, {W8, 1, 1, 10, 0}};
    for (const Region& r : cleared) {
        console.reset();
        r.open();
        EXPECT_EQ(console.windowTop(), r.top);
        EXPECT_EQ(console.windowBottom(), r.bottom);
        EXPECT_EQ(console.at(80, r.bottom), (Cell{' ', static_cast<std::uint8_t>(r.fg),
                                                  static_cast<std::uint8_t>(r.bg), false}));
        writeText("x");
        EXPECT_EQ(console.at(1, r.top).fg, r.fg);
    }
}

}  // namespace
}  // namespace pathcalc
