// The introduction and the notes pages, end to end: every line and colour,
// the keys each screen takes and ignores, and quitting from each.
#include "golden.h"
#include "pty/session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pathcalc::e2e {
namespace {

const std::string introPrompt = " E(nter data now),  N(otes),  Q(uit) ....   ";
const std::string pagePrompt = " N(otes) or Q(uit program) ....   ";
const std::string lastPrompt = " E(nter data now), B(egin again) or Q(uit program) ....   ";

// The 25 lines are given without their trailing blanks; expectScreen pads each to 80 columns
// before comparing, so anything the program leaves to the right of the text fails the test.
Golden introduction() {
    Golden g;
    g.lines = {
        " PATHCALC  Ground-wave path loss, field strength and S-meter reading",
        "",
        "     GROUNDWAVE PROPAGATION vs PATHLENGTH & FREQUENCY FOR VARIOUS TERRAINS",
        "",
        "",
        "Both transmitting and receiving antennas are verticals, height = 1/4-wavelength",
        "or less, above a system of buried radial wires.  A 1/2-wave vertical has 1 dB",
        "more gain than a short vertical.  A 5/8-wave vertical has 1.6 dB more gain.",
        "",
        "Predictions are valid at frequencies up to 15 or 20 MHz and at higher freqs if",
        "there are not many obstructions along the path with heights of the order of 1/4",
        "wavelength or greater and the landscape is fairly flat, no steep hills.",
        "",
        "Total dB loss between Tx output and Rx input is the sum of the basic spreading",
        "loss along the path, loss due to currents induced in the ground by the passing",
        "wave, diffraction over the horizon due to Earth curvature and antenna radiating",
        "and receiving inefficiencies including feedline losses, etc.",
        "",
        "Distance to the radio horizon, approx 80/Cuberoot(MHz) Km, is where diffraction",
        "loss begins to take effect. Up to the horizon the Earth is assumed flat. Diff- ",
        "raction loss in dB increases in proportion to path length and to the cube-root",
        "of frequency. It is also affected by the type of terrain. This program assumes",
        "antennas are ground-mounted and only a small part of the path is line-of-sight.",
        "",
        introPrompt,
    };
    g.colours = {
        {1, 1, 1, 80, 10, 4}, {2, 4, 1, 80, 14, 1}, {5, 24, 1, 80, 11, 0}, {25, 25, 1, 80, 10, 4}};
    // The prompt is 44 characters long with its three trailing blanks, so the cursor waits in
    // column 45 of the last line. Columns and lines count from 1, and a cursorX of 0 would turn
    // the check off.
    g.cursorX = 45;
    g.cursorY = 25;
    return g;
}

// Builds the expected notes page for n from 1 to 4. Page 4 is the default branch, so any other
// number would also get its text, but with the cursor column of pages 1 to 3; the callers here
// keep to 1 to 4.
Golden page(int n) {
    Golden g;
    switch (n) {
        case 1:
            g.lines = {
                "",
                "Basic or spreading loss is proportional to path length measured in wavelengths.",
                "It increases by 6 dB, or 1 S-unit, each time the path length doubles. Computed",
                "basic loss in this program includes power gain of both Tx and Rx antennas rel-",
                "ative to isotropic.  Gain above isotropic = 3 times = 4.77 dB for each antenna.",
                "",
                "Impedance of the ground is measured in units of Ohm*metres. An ohm*metre is the",
                "resistance between opposite faces of a 1-metre cube of the soil. Soil has a -ve",
                "impedance angle which can be represented by a capacitance in parallel with the",
                "resistive component. The capacitance is that between 1 metre square plates, one",
                "metre apart, when the soil has a permittivity of K relative to air.",
                "",
                "Soil impedance decreases as the fraction of organic relative to rocky material",
                "increases. It decreases rapidly as the water content increases and as amounts",
                "of ionic salts disolved in the water increase.  It has a negative temperature",
                "coefficient and impedance rises to very high values as water content freezes.",
                "Impedance decreases with increasing frequency due to the shunt capacitance.",
                "",
                "It is not essential for the program user to know R and K of the ground - select",
                "the type of terrain from the list which best fits the average of the different",
                "types which may exist along a particular path.  Propagation below 1 MHz is very",
                "insensitive to the value of K. So below 1 MHz if the R value is known enter any",
                "type of terrain which has that R value.  K is of consequence above 3 or 4 MHz.",
                "",
                pagePrompt,
            };
            break;
        case 2:
            g.lines = {
                "",
                "Terrain types with crude estimates of ground resistivity and permittivity.",
                "",
                "1.  Perfectly conducting ground.                                R=0   K=1",
                "2.  Salt seas, oceans, remote from river estuaries.          R=0.22  K=80",
                "3.  Agricultural plains, warm, moist, dark fertile soil.       R=25  K=30",
                "4.  Temperate climate, rainfall, steppes, pampas, prairies.    R=40  K=25",
                "5.  Pastoral, undulating, damp, fertile soil, streams, trees.  R=60  K=20",
                "6.  Farmland, undulating, woods, fields, grasslands, cattle.  R=100  K=17",
                "7.  Flat, marshy, slow streams, grasses, weeds, bushes.       R=150  K=15",
                "8.  Undulating, drier but some streams, woods, medium soil.   R=200  K=14",
                "9.  Hilly, some forests, grasses, weeds, poor clay soil.      R=300  K=13",
                "10. Fairly dry climate, grasses, poor sandy stony soil.       R=500  K=12",
                "11. Dry climate, hilly, poor soil, towns and villages.        R=700  K=11",
                "12. Suburban, low-rise houses, roads, gardens, parks, pools. R=1000  K=10",
                "13. Hilly, rocky, semi-desert, small rainfall, some plants.   R=1500  K=8",
                "14. City blocks, roads, streets, industrial areas, rivers.    R=2000  K=6",
                "15. High-rise city blocks, spaghetti road systems, railways.  R=4000  K=5",
                "16. Mountainous regions, bare rock, vegetation in valleys.    R=6000  K=4",
                "17. Arid sand deserts, minimal plant and animal life.        R=15000  K=3",
                "18. Unpolluted deep fresh water lakes, weeds, fish, birds.   R=1000  K=80",
                "",
                "Note correlation between R and K except for freshwater lakes and estuaries.",
                "",
                pagePrompt,
            };
            break;
        case 3:
            g.lines = {
                "   Crude estimation of radiating efficiency of short vertical antennas at LF",
                "",
                "Radiating (and receiving) efficiency = Rr/(Rr+Rg+Rc)*100% where Rr = radiation",
                "resistance = 37*Square(Tangent(Phi/2)) ohms,  Phi = angular height of antenna,",
                "Rg = loss ohms looking into the ground radial system, Rc = the loss resistance",
                "of the tuning/matching coil = coil reactance divided by coil Q. Coil reactance",
                "= antenna capacitative reactance which increases as antenna height decreases.",
                "",
                "As the efficiency equation implies, in the most simple tuning/matching circuit",
                "Rr, Rg and Rc are effectively all in series. For a given antenna, Rx effncy = ",
                "Tx effncy. At LF, for a small Rx coil Q=25 to 70. Large Tx coil Q=150 to 400.",
                "",
                "A 1\" dia ground rod, 6-feet deep, in soil with resistivity 100 ohm*metres, Rg",
                "= 50 ohms.  For 8 radials, 10awg, 30 feet long, buried 4 inches, Rg = 5 ohms.",
                "For other soil resistivities loss resistance Rg varies directly in proportion.",
                "",
                "The input capacitance of an 8-foot vertical antenna, 1/3-inch dia, is 25pF with",
                "a reactance of 1680 ohms at 3.8 MHz and 47,000 ohms at 136 kHz.",
                "",
                "The efficiency of the 8-foot antenna when used for receiving at 3.8 MHz, tuned",
                "against the ground rod is approx 0.5 percent.  At 136 KHz it is only 0.00005 %",
                "For other lengths and frequencies vary the above in appropriate proportions.",
                "For more accurate efficiency estimates use other programs by the same author.",
                "",
                pagePrompt,
            };
            break;
        default:
            g.lines = {
                "",
                "Reference field strength for groundwave prediction is 300 milli-volts per metre",
                "at a distance of 1 km from a transmitter which radiates 1 kilowatt from a short",
                "vertical antenna over a flat lossless ground, subject to the condition that the",
                "groundpath distance is greater than 3 or 4 wavelengths.",
                "",
                "\"Short\" means 1/4-wave or less in height, ie., at heights at which radiation in",
                "the vertical plane is proportional to the cosine of the angle of elevation.",
                "",
                "Basic loss increases by exactly 6.01 dB each time path length doubles. Ground",
                "loss predictions as far as the radio horizon are accurate within the variations",
                "expected in field strength measurements between one location and another due to",
                "random variability in soil characteristics and undulations in the terrain.",
                "",
                "At distances 5 or 6 times greater than the radio horizon or when the total path",
                "loss exceeds 150 dB, the uncertainty in predicting field strength may be in the",
                "range +/- 15 dB. The most accurate predictions are below 2 MHz over oceanic and",
                "salt sea paths.  The least accurate are at HF over steep hills, mountainous or",
                "densely populated fully developed regions. The program is useful up to 30 MHz.",
                "",
                "Above 3.5 MHz in daylight and below 10 MHz at night, at distances greater than",
                "the radio horizon, ionospheric propagation may be as strong as or stronger than",
                "the groundwave. In multi-path conditions severe fading and distortion may occur.",
                "",
                lastPrompt,
            };
    }
    // One span for the text and one for the prompt line cover the whole screen on each page, so no
    // cell's background goes unchecked.
    g.colours = {{1, 24, 1, 80, 11, 0}, {25, 25, 1, 80, 10, 4}};
    if (n == 3) g.colours.push_back({1, 1, 1, 80, 10, 0});
    // The cursor stands one column past the prompt: lastPrompt has 58 characters, giving 59, and
    // pagePrompt has 34, giving 35.
    g.cursorX = (n == 4 ? 59 : 35);
    g.cursorY = 25;
    return g;
}

// The text that marks each screen as fully drawn: its prompt line.
bool showsIntroduction(const Session& s) { return s.line(25) == padded(introPrompt); }
bool showsPage(const Session& s, int n) {
    return s.line(25) == padded(n == 4 ? lastPrompt : pagePrompt) &&
           s.line(n == 3 ? 1 : 2) == padded(page(n).lines[n == 3 ? 0 : 1]);
}

// Starts the program and goes to notes page `n` (0: the introduction).
void goTo(Session& s, int n) {
    // Every walk starts from the introduction, so the session passed in must be freshly started. A
    // failed ASSERT leaves only this function and the calling test goes on, so the first failure
    // reported is the one to read, with the screen's text beside it.
    ASSERT_TRUE(s.waitFor([&] { return showsIntroduction(s); })) << s.screenText();
    for (int p = 1; p <= n; ++p) {
        // Pages 2 to 4 are reached with the capital here and with the small letter in
        // NotesPagesGolden, so between them pages 1 to 3 are shown to take the key in both cases.
        s.send(p == 1 ? "n" : "N");
        // Waiting for each page before the next key keeps the keys and screens in step, and makes
        // a failure name the page that did not come.
        ASSERT_TRUE(s.waitFor([&] { return showsPage(s, p); })) << "page " << p << "\n"
                                                                << s.screenText();
    }
    // The waits above look at no more than two lines, so they can succeed while other lines or the
    // cursor are still being drawn. The callers go on to compare whole screens or to count bytes,
    // which needs the output to have come to rest.
    s.settle(50);
}

// Quitting must end the program with status 0 and leave a cleared screen with the cursor at the
// top left. The exit is awaited first, so that the screen examined is the final one and not one
// still being cleared.
void expectQuitScreen(Session& s) {
    ASSERT_EQ(s.waitExit(), 0);
    for (int y = 1; y <= 25; ++y) {
        ASSERT_EQ(s.line(y), std::string(80, ' ')) << "line " << y;
        // The comparison of the line's text covers all 80 columns but not their colours, so the
        // background is sampled in every seventh column: 1, 8 and so on to 78, twelve cells a
        // line. That is enough to catch a coloured band left behind.
        for (int x = 1; x <= 80; x += 7) ASSERT_EQ(s.cell(x, y).bg, 0) << x << "," << y;
    }
    EXPECT_EQ(s.cursorX(), 1);
    EXPECT_EQ(s.cursorY(), 1);
}

// With page 0 the loop in goTo sends no key, so this is the screen exactly as the program first
// draws it.
TEST(HelpScreens, IntroductionGolden) {
    Session s(PATHCALC_BINARY);
    goTo(s, 0);
    expectScreen(s, introduction());
}

// One session walks through all four pages instead of starting anew for each, so every page is
// drawn over the one before. Since whole padded lines are compared, text left over from a longer
// line of the previous page shows up as a difference.
TEST(HelpScreens, NotesPagesGolden) {
    Session s(PATHCALC_BINARY);
    goTo(s, 0);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("page " + std::to_string(n));
        s.send("n");
        // A plain comparison straight after the key could still see the previous page, so the
        // page's own line is awaited first and the rest of the drawing given time to settle.
        ASSERT_TRUE(s.waitFor([&] { return showsPage(s, n); })) << s.screenText();
        s.settle(50);
        expectScreen(s, page(n));
    }
}

// Keys that each screen must ignore: other letters, digits, Enter, Esc, and
// special keys in both their forms, whose escape bytes hold the very letters
// the screens accept (ESC O N, ESC [ E ...).
const std::vector<std::string>& ignoredEverywhere() {
    // Built once and handed out by reference, so a test that wants more keys must add them to a
    // copy. The letter e after an escape byte is written \x65 because a hex escape takes every hex
    // digit that follows: "\x1be" would be read as one oversized character, not as ESC and e. The
    // n is written the same way, though it is no hex digit.
    static const std::vector<std::string> keys = {
        "x",      "1",         "\r",       " ",         "\x1b",    "\x1b[A", "\x1b[B",
        "\x1bOP", "\x1bOQ",    "\x1b[15~", "\x1b[1;5C", "\x1bON",  "\x1bOE", "\x1b[E",
        "\x1bOB", "\x1b[1;2Q", "\x1b\x65", "\x1b\x6e",  "\x1b[[E", "\x1bOq"};
    return keys;
}

// Sends each screen every key it must not react to and requires that the screen stays the same,
// that no output at all arrives and that the program still runs.
TEST(HelpScreens, IgnoredKeysChangeNothing) {
    struct ScreenKeys {
        int page;
        std::vector<std::string> alsoIgnored;  // letters accepted elsewhere
    };
    // The letters follow the prompts. The introduction takes E, N and Q, so B is ignored there;
    // pages 1 to 3 take N and Q, so E and B are; page 4 takes E, B and Q, so N is. A key added to
    // a screen has to leave its row here.
    const ScreenKeys table[] = {
        {0, {"b", "B", "d"}}, {1, {"e", "E", "b", "B"}}, {2, {"e", "E", "b"}},
        {3, {"E", "B"}},      {4, {"n", "N"}},
    };
    for (const ScreenKeys& row : table) {
        SCOPED_TRACE("page " + std::to_string(row.page));
        // A new session for each row, because goTo expects to find the introduction.
        Session s(PATHCALC_BINARY);
        goTo(s, row.page);
        const std::string before = s.screenText();
        std::vector<std::string> keys = ignoredEverywhere();
        keys.insert(keys.end(), row.alsoIgnored.begin(), row.alsoIgnored.end());
        // The count is taken after goTo has settled, since late bytes of the page itself would
        // otherwise be put down to the keys. It catches what the text comparison cannot: a screen
        // redrawn with the same contents.
        const std::size_t bytesBefore = s.bytesReceived();
        for (const std::string& k : keys) {
            s.send(k);
            // The pause keeps the keys apart. Without it the bytes of one key could run into the
            // next, so that a lone ESC followed by another sequence would be read as something
            // different from either.
            s.settle(40);
        }
        // The checks come once, after all the keys, so a failure names the page but not the key
        // that caused it.
        EXPECT_EQ(s.screenText(), before);
        EXPECT_EQ(s.bytesReceived(), bytesBefore) << "an ignored key redrew something";
        EXPECT_TRUE(s.running());
    }
}

// The program ends with each quit, so every pairing of screen and letter needs a session of its
// own: five screens in two cases make ten runs.
TEST(HelpScreens, QuitFromEveryScreenInBothCases) {
    for (int n = 0; n <= 4; ++n) {
        for (const char* q : {"q", "Q"}) {
            SCOPED_TRACE("page " + std::to_string(n) + " key " + q);
            Session s(PATHCALC_BINARY);
            goTo(s, n);
            s.send(q);
            expectQuitScreen(s);
        }
    }
}

// Covers the ways out of the last page other than quitting, each in both cases, and then the
// direct way from the introduction to the data entry.
TEST(HelpScreens, LastPageBeginsAgainOrEntersData) {
    for (const char* b : {"b", "B"}) {
        Session s(PATHCALC_BINARY);
        goTo(s, 4);
        s.send(b);
        // The introduction's prompt differs from the last page's, so this wait cannot be met by
        // the screen that was there before the key.
        ASSERT_TRUE(s.waitFor([&] { return showsIntroduction(s); }));
        s.settle(50);
        // The full comparison shows that coming back gives the same introduction as a fresh start,
        // with nothing of the notes left on it.
        expectScreen(s, introduction());
    }
    for (const char* e : {"e", "E"}) {
        Session s(PATHCALC_BINARY);
        goTo(s, 4);
        s.send(e);
        ASSERT_TRUE(s.waitForText(" Enter ground path length, kilometres ....   "))
            << s.screenText();
    }
    // The introduction offers the same E key, which must lead to the same first question without
    // passing through the notes.
    Session s(PATHCALC_BINARY);
    goTo(s, 0);
    s.send("e");
    ASSERT_TRUE(s.waitForText(" Enter ground path length, kilometres ....   "));
}

}  // namespace
}  // namespace pathcalc::e2e
