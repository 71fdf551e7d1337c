// The section list of a mixed path: what it reads and what it refuses.
#include "planning/sections.h"

#include "planning/grounds.h"

#include <gtest/gtest.h>

namespace pathcalc::planning {
namespace {

TEST(Sections, ReadsLengthsAndEveryFormOfGround) {
    std::vector<Section> s;
    std::string error;
    ASSERT_TRUE(parseSections("30:7,45:sea,0.005/15", 1, s, error)) << error;
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].lengthKm, 30);
    EXPECT_EQ(s[0].ground.terrain, 7);
    EXPECT_EQ(s[1].lengthKm, 45);
    EXPECT_EQ(s[1].ground.terrain, 0);
    EXPECT_EQ(s[1].ground.sigma, 5);
    EXPECT_EQ(s[1].ground.epsilon, 70);
    EXPECT_EQ(s[1].ground.label, "sea");
    EXPECT_EQ(s[2].lengthKm, openEnded);
    EXPECT_EQ(s[2].ground.sigma, 0.005);
    EXPECT_EQ(s[2].ground.epsilon, 15);

    // Blanks, as a quoted list may hold them.
    ASSERT_TRUE(parseSections(" 30 : 7, 45:sea ,\tland", 1, s, error)) << error;
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].lengthKm, 30);
    EXPECT_EQ(s[0].ground.terrain, 7);
    EXPECT_EQ(s[1].ground.label, "sea");
    EXPECT_EQ(s[2].ground.label, "land");

    // A ground's name in any case, labelled as the list of grounds names it.
    ASSERT_TRUE(parseSections("30:Sea,10:LAND,Medium-Dry-Ground", 1, s, error)) << error;
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].ground.sigma, 5);
    EXPECT_EQ(s[0].ground.label, "sea");
    EXPECT_EQ(s[1].ground.epsilon, 22);
    EXPECT_EQ(s[2].ground.label, "medium-dry-ground");

    ASSERT_TRUE(parseSections("12.5:land,+3:18", 1, s, error)) << error;
    EXPECT_EQ(s[0].ground.sigma, 0.003);
    EXPECT_EQ(s[0].ground.epsilon, 22);
    EXPECT_EQ(s[1].lengthKm, 3);
    EXPECT_EQ(s[1].ground.terrain, 18);
}

TEST(Sections, RefusesWhatIsNotASectionList) {
    const struct {
        const char* text;
        const char* says;  // a part of the message
    } cases[] = {
        {"", "empty"},
        {"sea,30:land", "only the last section"},
        {"30:land,,sea", "empty section"},
        {"0:sea", "more than 0 km"},
        {"-5:sea", "more than 0 km"},
        {"x:sea", "'x' is not a length"},
        {"30:", "without a ground"},
        {"30:mud", "'mud' is not a ground"},
        {"30:19", "1 to 18"},
        {"30:0", "1 to 18"},
        {"30:0/15", "more than 0 S/m"},
        {"30:0.01/0.5", "permittivity must be 1 or more"},
        {"30:0.01/", "two numbers"},
        {"30:1e999/1", "'1e999' is out of range"},
        {"30:0.01/1e-999", "'1e-999' is out of range"},
        {"inf:sea", "not a length"},
        {"30:sea,", "without a ground"},
    };
    for (const auto& c : cases) {
        std::vector<Section> s;
        std::string error;
        EXPECT_FALSE(parseSections(c.text, 1, s, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << ": " << error;
    }
}

TEST(Sections, TheElevenGroundsOfTheCurvesHaveDistinctNames) {
    for (const NamedGround& g : namedGrounds) {
        EXPECT_EQ(findGround(g.name), &g) << g.name;
        std::vector<Section> s;
        std::string error;
        EXPECT_TRUE(parseSections(g.name, 1, s, error)) << g.name << ": " << error;
    }
    // In any case, as people type a name; and nothing that is no name.
    EXPECT_EQ(findGround("Sea"), findGround("sea"));
    EXPECT_EQ(findGround("DRY-GROUND"), findGround("dry-ground"));
    EXPECT_EQ(findGround("mud"), nullptr);
    EXPECT_EQ(findGround("sea "), nullptr);
}

}  // namespace
}  // namespace pathcalc::planning
