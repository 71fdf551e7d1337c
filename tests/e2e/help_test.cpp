#include "tests/e2e/harness.h"
#include <gtest/gtest.h>
#include <cstdio>
using namespace pathcalc::e2e;
TEST(Smoke, Run) {
    Session s(PATHCALC_BINARY);
    ASSERT_TRUE(s.waitForText("E(nter data now)"));
    s.send("e");
    ASSERT_TRUE(s.waitForText("Enter ground path"));
    s.send("20\r7\r1.8\r100\r10\r1\r");
    ASSERT_TRUE(s.waitForText("Change data"));
    s.settle();
    std::fputs(s.screenText().c_str(), stdout);
    std::printf("cursor %d,%d\n", s.cursorX(), s.cursorY());
    std::size_t before = s.bytesReceived();
    s.send("2"); s.settle();
    std::printf("bytes for key 2: %zu\n", s.bytesReceived() - before);
    s.send("q");
    EXPECT_EQ(s.waitExit(), 0);
}
