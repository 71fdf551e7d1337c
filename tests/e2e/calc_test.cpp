// The calculation screen end to end: a typical run step by step, a golden
// screen for a worked example, every command key, the limits the keys run
// into, keys that must do nothing, text that must not go stale, and inputs
// far outside the model's range.
#include "calcscreen.h"
#include "golden.h"
#include "pty/session.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace pathcalc::e2e {
namespace {

const std::string keyHelp23 =
    " Vary frequency with keys 1,2        Vary ground path distance with keys 3,4";
const std::string keyHelp24 =
    " Vary Tx power with keys 5,6       Cycle through terrain types with keys 7,8";

constexpr int terrainCount = 18;

// The terrain number shown in the input panel.
int shownTerrain(const Session& s) { return std::stoi(cols(s, 2, 28, 35)); }

// Presses a command key and waits until the pass after it has been drawn. A
// pass that changes nothing sends nothing, so the wait is on a probe that
// always answers: keys are acted on in order, so once 8 (next terrain) has
// shown, the key before it has been acted on; 7 then puts the terrain back.
void press(Session& s, const std::string& key) {
    s.send(key);
    int n = shownTerrain(s);
    if (key == "7") n = n == 1 ? terrainCount : n - 1;
    if (key == "8") n = n == terrainCount ? 1 : n + 1;
    const int probed = n == terrainCount ? 1 : n + 1;
    s.send("8");
    ASSERT_TRUE(s.waitFor([&] { return waitingForCommand(s) && shownTerrain(s) == probed; }))
        << s.screenText();
    s.send("7");
    ASSERT_TRUE(s.waitFor([&] { return waitingForCommand(s) && shownTerrain(s) == n; }))
        << s.screenText();
}

const Inputs example1Inputs = {"20", "7", "1.8", "100", "10", "1"};

Golden example1Screen() {
    Golden g;
    g.lines = {
        " D. Ground path, kilometres    20.0      P. Tx power output, watts ...    100.0",
        " G. Type of terrain .......       7      T. Tx antenna effncy, percent  10.0000",
        " F. Frequency, megahertz ..   1.800      R. Rx antenna effncy, percent   1.0000",
        "",
        " Terrain: Flat, marshy, slow streams, grasses, weeds, bushes.       R=150  K=15",
        "",
        "               Ground path distance     12.4  miles",
        "                 ..    ..     ..       120.0  wavelengths",
        "          Distance to radio horizon     65.8  kilometres",
        "      RF \"skin\" depth in the ground      5.1  metres",
        "",
        "               Basic spreading loss     54.0  dB incl ant gains rel isotropic",
        "      Additional loss in the ground     17.7  ..",
        "   Earth curvature diffraction loss      0.0  ..",
        "   Total path loss between antennas     71.8  ..",
        "",
        " Overall loss Tx output to Rx input    101.8  dB includes antenna efficiency",
        "   Field strength at receiving site   194.84  micro-volts per metre",
        "    Power input to matched receiver     6.68  nano-watts",
        "      50-ohm matched receiver input   577.82  micro-volts            S9 = 50uV",
        "           Receiver S-meter reading   S9 + 21  decibels       One S-unit = 6dB",
        "",
        keyHelp23,
        keyHelp24,
        keyHelp25,
    };
    g.colours = {
        {1, 3, 1, 80, 11, 1},    {1, 3, 28, 41, 10, 1},  {1, 3, 71, 79, 10, 1},
        {4, 4, 1, 80, 7, 0},     {5, 5, 1, 80, 10, 4},   {5, 5, 1, 10, 11, 4},
        {6, 22, 1, 80, 7, 0},    {7, 17, 36, 44, 14, 0}, {18, 20, 36, 69, 14, 0},
        {21, 21, 36, 62, 14, 0}, {23, 24, 1, 80, 7, 1},  {25, 25, 1, 80, 10, 4},
    };
    g.cursorX = 76;
    g.cursorY = 25;
    return g;
}

TEST(CalcScreen, WorkedExampleGolden) {
    Session s(PATHCALC_BINARY);
    enter(s, example1Inputs);
    expectScreen(s, example1Screen());
}

TEST(CalcScreen, TypicalRunStepByStep) {
    Session s(PATHCALC_BINARY);
    ASSERT_TRUE(s.waitForText("E(nter data now)"));
    s.send("E");
    ASSERT_TRUE(s.waitForText("Enter ground path length"));
    // The panels stand with their labels and no values.
    EXPECT_EQ(s.line(1),
              padded(" D. Ground path, kilometres              P. Tx power output, watts ..."));
    EXPECT_EQ(s.line(7), padded("               Ground path distance           miles"));
    EXPECT_EQ(s.line(5), padded(" Terrain:"));
    EXPECT_EQ(s.line(24), padded(" 1 mile = 1.609 kilometres.    1 Km = 0.6214 miles."));
    EXPECT_EQ(s.cursorX(), 46);
    // Each value appears in its field once it is read.
    struct Step {
        const char* typed;
        const char* nextPrompt;
        int line, x1, x2;
        const char* shown;
    };
    const Step steps[] = {
        {"50\r", "Select type of terrain", 1, 28, 35, "    50.0"},
        {"7\r", "Enter Frequency", 2, 28, 35, "       7"},
        {"3.5\r", "Enter transmitter power", 3, 28, 35, "   3.500"},
        {"100\r", "Enter transmitting antenna", 1, 71, 79, "    100.0"},
        {"20\r", "Enter receiving antenna", 2, 71, 79, "  20.0000"},
        {"2\r", "Change data with keys", 3, 71, 79, "   2.0000"},
    };
    for (const Step& st : steps) {
        s.send(st.typed);
        ASSERT_TRUE(s.waitForText(st.nextPrompt)) << s.screenText();
        EXPECT_EQ(cols(s, st.line, st.x1, st.x2), st.shown) << st.typed;
    }
    EXPECT_EQ(cols(s, 5, 1, 20), " Terrain: Flat, mars");
    ASSERT_TRUE(s.waitFor([&] { return waitingForCommand(s); }));
    EXPECT_EQ(s.line(23), padded(keyHelp23));
    EXPECT_EQ(s.line(24), padded(keyHelp24));

    press(s, "2");
    EXPECT_EQ(cols(s, 3, 28, 35), "   3.535");
    press(s, "8");
    EXPECT_EQ(cols(s, 2, 28, 35), "       8");
    EXPECT_EQ(cols(s, 5, 11, 30), "Undulating, drier bu");
    s.send("p");
    ASSERT_TRUE(s.waitForText(" Enter transmitter power output, watts ....   "));
    s.send("2000000\r");
    ASSERT_TRUE(s.waitFor([&] { return waitingForCommand(s); }));
    EXPECT_EQ(cols(s, 1, 71, 79), "1000000.0");
    s.send("b");
    ASSERT_TRUE(s.waitForText("E(nter data now)"));
    s.send("e");
    ASSERT_TRUE(s.waitForText("Enter ground path length"));
    EXPECT_EQ(s.line(1),
              padded(" D. Ground path, kilometres              P. Tx power output, watts ..."));
    EXPECT_EQ(
        s.line(20),
        padded("      50-ohm matched receiver input                                  S9 = 50uV"));
    s.send("20\r7\r1.8\r100\r10\r1\r");
    ASSERT_TRUE(s.waitFor([&] { return waitingForCommand(s); }));
    s.settle(30);
    expectScreen(s, example1Screen());  // the new inputs alone decide the results
    s.send("q");
    ASSERT_EQ(s.waitExit(), 0);
    for (int y = 1; y <= 25; ++y) EXPECT_EQ(s.line(y), std::string(80, ' ')) << "line " << y;
    EXPECT_EQ(s.cursorX(), 1);
    EXPECT_EQ(s.cursorY(), 1);
}

struct KeyCase {
    Inputs in;
    std::vector<std::string> keys;
    int line, x1, x2;
    const char* shown;
    const char* why;
};

TEST(CalcScreen, CommandKeysStepAndWrap) {
    const KeyCase table[] = {
        {example1Inputs, {"2"}, 3, 28, 35, "   1.818", "2 raises F by 1 %"},
        {example1Inputs, {"1"}, 3, 28, 35, "   1.782", "1 lowers F by 1 %"},
        {example1Inputs, {"4"}, 1, 28, 35, "    20.2", "4 raises KM by 1 %"},
        {example1Inputs, {"3"}, 1, 28, 35, "    19.8", "3 lowers KM by 1 %"},
        {example1Inputs, {"6"}, 1, 71, 79, "    105.0", "6 raises PT by 5 %"},
        {example1Inputs, {"5", "6"}, 1, 71, 79, "    100.0", "5 then 6 come back"},
        {{"20", "7", "0.001", "100", "10", "1"},
         {"1"},
         3,
         28,
         35,
         "   0.001",
         "F stays at its floor"},
        {{"19900", "7", "1.8", "100", "10", "1"},
         {"4"},
         1,
         28,
         35,
         " 20000.0",
         "KM capped at 20000"},
        {{"19900", "7", "1.8", "100", "10", "1"},
         {"4", "4"},
         1,
         28,
         35,
         " 20000.0",
         "and stays there"},
        {{"0.1", "7", "1.8", "100", "10", "1"}, {"3"}, 1, 28, 35, "     0.1", "KM floor"},
        {{"20", "7", "1.8", "1000000", "10", "1"}, {"6"}, 1, 71, 79, "1000000.0", "PT ceiling"},
        {{"20", "7", "1.8", "0.1", "10", "1"}, {"5"}, 1, 71, 79, "      0.1", "PT floor"},
        {example1Inputs, {"7"}, 2, 28, 35, "       6", "7 steps the terrain down"},
        {{"20", "1", "1.8", "100", "10", "1"},
         {"7"},
         2,
         28,
         35,
         "      18",
         "7 wraps from 1 to 18"},
        {{"20", "18", "1.8", "100", "10", "1"},
         {"8"},
         2,
         28,
         35,
         "       1",
         "8 wraps from 18 to 1"},
        {{"20", "1", "1.8", "100", "10", "1"},
         {"7"},
         5,
         1,
         79,
         " Terrain: Unpolluted deep fresh water lakes, weeds, fish, birds.   R=1000  K=80",
         "the terrain line follows"},
    };
    for (const KeyCase& c : table) {
        SCOPED_TRACE(c.why);
        Session s(PATHCALC_BINARY);
        enter(s, c.in);
        for (const std::string& k : c.keys) press(s, k);
        EXPECT_EQ(cols(s, c.line, c.x1, c.x2), c.shown);
    }
}

TEST(CalcScreen, FloorOfFrequencyChangesNothingOnScreen) {
    Session s(PATHCALC_BINARY);
    enter(s, {"20", "7", "0.001", "100", "10", "1"});
    const std::string before = s.screenText();
    press(s, "1");
    EXPECT_EQ(s.screenText(), before);
    press(s, " ");
    EXPECT_EQ(s.screenText(), before);
}

TEST(CalcScreen, KeysOutsideTheSetDoNothing) {
    Session s(PATHCALC_BINARY);
    enter(s, example1Inputs);
    const std::string before = s.screenText();
    const std::size_t bytes = s.bytesReceived();
    for (const char* k :
         {"x", "X", "9", "0", "\r", "\x1b", "e", "n", "\x1b[A", "\x1b[B", "\x1bOB", "\x1bOP",
          "\x1bOQ", "\x1b[1;5D", "\x1b[2~", "\x1b[15~", "\x1b[[A", "\x1bOq", "\x1b\x32"}) {
        s.send(k);
        s.settle(40);
    }
    EXPECT_EQ(s.screenText(), before);
    EXPECT_EQ(s.bytesReceived(), bytes) << "an ignored key redrew something";
}

TEST(CalcScreen, LowerCaseLettersOpenTheirPrompts) {
    // Each prompt is answered with the value it had, so the screen ends as it began.
    struct Row {
        const char* key;
        const char* prompt;
        const char* answer;
    };
    const Row table[] = {
        {"d", " Enter ground path length, kilometres ....   ", "20\r"},
        {"g", " Select type of terrain along ground path, from 1 to 18 ....  ", "7\r"},
        {"f", " Enter Frequency, Megahertz ....   ", "1.8\r"},
        {"p", " Enter transmitter power output, watts ....   ", "100\r"},
        {"t", " Enter transmitting antenna efficiency, percent ....   ", "10\r"},
        {"r", " Enter receiving antenna efficiency, percent ....   ", "1\r"},
    };
    Session s(PATHCALC_BINARY);
    enter(s, example1Inputs);
    for (const Row& row : table) {
        SCOPED_TRACE(row.key);
        s.send(row.key);
        ASSERT_TRUE(s.waitFor([&] { return s.line(25) == padded(row.prompt); })) << s.screenText();
        s.send(row.answer);
        ASSERT_TRUE(s.waitFor([&] { return waitingForCommand(s); }));
    }
    s.settle(30);
    expectScreen(s, example1Screen());
}

// D 0 (taken as 0.1 km) and F 0.001 MHz from the worked example: 0.0
// wavelengths, where the far-field formulas give the receiver 51 kW from
// 100 W. Every figure stands as computed; the warning line says what they
// are worth, in the overflow warning's place and colours.
TEST(CalcScreen, MoreReceivedThanSentGolden) {
    Session s(PATHCALC_BINARY);
    enter(s, example1Inputs);
    // The path length with D, then the frequency with F.
    const auto pathAndFrequency = [&](const std::string& km, const std::string& mhz) {
        for (const auto& [key, prompt, answer] :
             {std::tuple{"d", "Enter ground path length", km + "\r"},
              std::tuple{"f", "Enter Frequency", mhz + "\r"}}) {
            s.send(key);
            ASSERT_TRUE(s.waitForText(prompt));
            s.send(answer);
            ASSERT_TRUE(s.waitFor([&] { return waitingForCommand(s); }));
        }
        s.settle(30);
    };
    ASSERT_NO_FATAL_FAILURE(pathAndFrequency("0", "0.001"));
    Golden g = example1Screen();
    g.lines = {
        " D. Ground path, kilometres     0.1      P. Tx power output, watts ...    100.0",
        " G. Type of terrain .......       7      T. Tx antenna effncy, percent  10.0000",
        " F. Frequency, megahertz ..   0.001      R. Rx antenna effncy, percent   1.0000",
        "",
        " Terrain: Flat, marshy, slow streams, grasses, weeds, bushes.       R=150  K=15",
        "",
        "               Ground path distance      0.1  miles",
        "                 ..    ..     ..         0.0  wavelengths",
        "          Distance to radio horizon    800.0  kilometres",
        "      RF \"skin\" depth in the ground    195.2  metres",
        "",
        "               Basic spreading loss    -57.1  dB incl ant gains rel isotropic",
        "      Additional loss in the ground      0.0  ..",
        "   Earth curvature diffraction loss      0.0  ..",
        "   Total path loss between antennas    -57.1  ..",
        "",
        " Overall loss Tx output to Rx input    -27.1  dB includes antenna efficiency",
        "   Field strength at receiving site   300.00  milli-volts per metre",
        "    Power input to matched receiver 51293.85  watts",
        "      50-ohm matched receiver input  1601.47  volts                  S9 = 50uV",
        "           Receiver S-meter reading   S9 + 150  decibels      One S-unit = 6dB",
        " MORE POWER RECEIVED THAN SENT: NEARER THAN A WAVELENGTH. RESULTS INVALID.",
        keyHelp23,
        keyHelp24,
        keyHelp25,
    };
    g.colours.push_back({22, 22, 2, 75, 13, 0, true});
    expectScreen(s, g);

    // Back to the worked example's inputs: the line goes, the screen is the
    // example's cell for cell.
    ASSERT_NO_FATAL_FAILURE(pathAndFrequency("20", "1.8"));
    expectScreen(s, example1Screen());
}

TEST(CalcScreen, OverflowWarningBlinksAndGoes) {
    Session s(PATHCALC_BINARY);
    enter(s, {"2000", "2", "30", "100", "10", "1"});
    EXPECT_EQ(
        s.line(22),
        padded(" NUMERICAL OVERFLOW. RESULTS INVALID. REDUCE FREQ, PATH LENGTH OR GROUND LOSS."));
    const ShownCell warning = s.cell(2, 22);
    EXPECT_EQ(warning.fg, 13);
    EXPECT_TRUE(warning.blink);
    EXPECT_EQ(cols(s, 14, 36, 44), "    350.0");
    EXPECT_EQ(cols(s, 21, 36, 62), "      -62.2  S-units       ");
    s.send("d");
    ASSERT_TRUE(s.waitForText("Enter ground path length"));
    s.send("20\r");
    ASSERT_TRUE(s.waitFor([&] { return waitingForCommand(s); }));
    s.settle(30);
    EXPECT_EQ(s.line(22), std::string(80, ' '));
}

TEST(CalcScreen, ShorterTextsLeaveNothingBehind) {
    Session s(PATHCALC_BINARY);
    // The reference field: S9 + 110 decibels, then far away: S-units.
    enter(s, {"1", "1", "12345.678", "1000", "100", "100"});
    EXPECT_EQ(cols(s, 3, 28, 41), "12345.678     ");
    s.send("f");
    ASSERT_TRUE(s.waitForText("Enter Frequency"));
    s.send("1\r");
    ASSERT_TRUE(s.waitFor([&] { return waitingForCommand(s); }));
    s.settle(30);
    EXPECT_EQ(cols(s, 3, 28, 41), "   1.000      ");
    EXPECT_EQ(cols(s, 21, 36, 78), "   S9 + 110  decibels      One S-unit = 6dB");
    s.send("d");
    ASSERT_TRUE(s.waitForText("Enter ground path length"));
    s.send("20000\r");
    ASSERT_TRUE(s.waitFor([&] { return waitingForCommand(s); }));
    s.send("t");
    ASSERT_TRUE(s.waitForText("Enter transmitting"));
    s.send("0.0001\r");
    ASSERT_TRUE(s.waitFor([&] { return waitingForCommand(s); }));
    s.settle(30);
    const std::string reading = cols(s, 21, 36, 78);
    EXPECT_EQ(reading.find("decibels"), std::string::npos) << reading;
    EXPECT_EQ(reading.substr(reading.size() - 16), "One S-unit = 6dB");
    EXPECT_EQ(reading.find_last_not_of(' ', 26), reading.find("S-units") + 6) << reading;
}

// Every line keeps its place and every value is a printable number.
void expectSaneScreen(const Session& s) {
    const std::string text = s.screenText();
    for (const char* bad : {"nan", "NAN", "inf", "INF"})
        EXPECT_EQ(text.find(bad), std::string::npos) << text;
    EXPECT_EQ(cols(s, 1, 1, 27), " D. Ground path, kilometres");
    EXPECT_EQ(cols(s, 3, 42, 70), "R. Rx antenna effncy, percent");
    EXPECT_EQ(cols(s, 5, 1, 10), " Terrain: ");
    EXPECT_EQ(cols(s, 7, 1, 35), "               Ground path distance");
    EXPECT_EQ(cols(s, 17, 1, 35), " Overall loss Tx output to Rx input");
    EXPECT_EQ(cols(s, 20, 70, 78), "S9 = 50uV");
    EXPECT_EQ(cols(s, 21, 63, 78), "One S-unit = 6dB");
    EXPECT_EQ(s.line(23), padded(keyHelp23));
    EXPECT_EQ(s.line(25), padded(keyHelp25));
}

TEST(CalcScreen, ExtremeInputsKeepTheScreenInOrder) {
    const Inputs table[] = {
        {"20000", "17", "1e300", "1000000", "100", "100"},
        {"0.1", "1", "1e300", "0.1", "0.0001", "0.0001"},
        {"0.1", "1", "0.001", "1000000", "100", "100"},
        {"20000", "18", "0.001", "0.1", "0.0001", "0.0001"},
    };
    for (const Inputs& in : table) {
        SCOPED_TRACE(in.km + " " + in.terrain + " " + in.f);
        Session s(PATHCALC_BINARY);
        enter(s, in);
        expectSaneScreen(s);
    }
}

TEST(CalcScreen, FrequencyRaisedWithoutEnd) {
    Session s(PATHCALC_BINARY);
    enter(s, {"20000", "1", "1e306", "100", "10", "1"});
    // 1.01 ** 600 is about 4e2: far past the largest double.
    s.send(std::string(600, '2'));
    s.settle(200, 20000);
    ASSERT_TRUE(s.waitFor([&] { return waitingForCommand(s); }));
    EXPECT_EQ(cols(s, 3, 28, 37), "1.798E+308");
    expectSaneScreen(s);
    press(s, "1");
    EXPECT_EQ(cols(s, 3, 28, 37), "1.780E+308");
    expectSaneScreen(s);
}

}  // namespace
}  // namespace pathcalc::e2e
