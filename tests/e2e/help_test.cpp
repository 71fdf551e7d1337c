#include "tests/e2e/harness.h"
#include <gtest/gtest.h>
#include <cstdio>
using namespace pathcalc::e2e;
TEST(Smoke, Intro) {
    Session s(PATHCALC_BINARY);
    ASSERT_TRUE(s.waitForText("E(nter data now)"));
    s.settle();
    std::fputs(s.screenText().c_str(), stdout);
    for (int y : {1, 3, 6, 25}) { auto c = s.cell(2, y); std::printf("line %d fg %d bg %d bold %d\n", y, c.fg, c.bg, c.bold); }
    std::printf("cursor %d,%d\n", s.cursorX(), s.cursorY());
    s.send("q");
    EXPECT_EQ(s.waitExit(), 0);
    std::fputs(s.screenText().c_str(), stdout);
    std::printf("cursor %d,%d bytes %zu\n", s.cursorX(), s.cursorY(), s.bytesReceived());
}
