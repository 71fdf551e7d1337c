// The program on a stalled, slow or busy terminal: termination signals end
// it while its output is blocked, with the terminal as it was; Ctrl-Z held
// down never ends it; escape sequences split anywhere stay one key, and an
// unfinished one is dropped whole;
// a Tab separates numbers; Ctrl-L repairs a screen something else wrote
// over; NO_COLOR; and what is left for the shell when a signal ends it.
#include "calcscreen.h"
#include "golden.h"
#include "pty/session.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/syscall.h>
#include <time.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace pathcalc::e2e {
namespace {

const std::string introPrompt = " E(nter data now),  N(otes),  Q(uit) ....   ";
const std::string pagePrompt = " N(otes) or Q(uit program) ....   ";
const std::string kmPrompt = " Enter ground path length, kilometres ....   ";
const std::string frequencyPrompt = " Enter Frequency, Megahertz ....   ";
constexpr std::string_view ctrlL = "\x0c";
constexpr std::string_view ctrlZ = "\x1a";
constexpr std::string_view xoff = "\x13";

bool introShown(const Session& s) { return s.line(25) == padded(introPrompt); }

// The frequency as the input panel shows it.
std::string frequencyShown(const Session& s) { return s.line(3).substr(27, 8); }

void toIntroduction(Session& s) {
    ASSERT_TRUE(s.waitFor([&] { return introShown(s); })) << s.screenText();
    s.settle(30);
}

void toKmPrompt(Session& s) {
    toIntroduction(s);
    s.send("e");
    ASSERT_TRUE(s.waitFor([&] { return s.line(25) == padded(kmPrompt); })) << s.screenText();
}

void toResults(Session& s) {
    toKmPrompt(s);
    s.send("20\r7\r1.8\r100\r10\r1\r");
    ASSERT_TRUE(s.waitFor([&] { return waitingForCommand(s); })) << s.screenText();
    s.settle(30);
}

// Polls without reading the terminal: for a program that must stay blocked
// on its output while the test looks at it.
bool soonWithoutReading(const std::function<bool()>& holds, int timeoutMs) {
    timespec start{}, now{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        if (holds()) return true;
        clock_gettime(CLOCK_MONOTONIC, &now);
        if ((now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000 >
            timeoutMs)
            return false;
        const timespec poll{0, 2000000L};
        nanosleep(&poll, nullptr);
    }
}

bool asleepInWrite(const Session& s) { return s.currentSyscall() == SYS_write; }

// The exit status once the program has ended, -1 if it is still running
// after `timeoutMs`, all without reading its output.
int exitWithoutReading(Session& s, int timeoutMs) {
    if (!soonWithoutReading([&] { return !s.running(); }, timeoutMs)) return -1;
    return s.waitExit(0);
}

// Two ways a terminal stops taking output: Ctrl-S, or nothing reading it
// (a frozen connection). Either way the program is left asleep in a write;
// or, after Ctrl-S alone, waiting for a key, with whatever it writes on its
// way out held.
enum class Stall { ctrlS, unread, ctrlSWhileWaiting };

const char* nameOf(Stall how) {
    switch (how) {
        case Stall::ctrlS:
            return "Ctrl-S, then a key";
        case Stall::unread:
            return "not read";
        case Stall::ctrlSWhileWaiting:
            return "Ctrl-S while waiting for a key";
    }
    return "";
}

void stall(Session& s, Stall how) {
    if (how == Stall::ctrlSWhileWaiting) {
        s.send(xoff);
        ASSERT_TRUE(soonWithoutReading([&] { return s.currentSyscall() != -1; }, 5000));
        return;
    }
    if (how == Stall::ctrlS) {
        s.send(xoff);
        s.send("2");  // a key whose new screen now cannot go out
    } else {
        // Full repaints, unread, until every buffer on the way is full.
        for (int i = 0; i < 400 && !asleepInWrite(s); ++i) {
            s.send(ctrlL);
            soonWithoutReading([&] { return asleepInWrite(s); }, 20);
        }
    }
    ASSERT_TRUE(soonWithoutReading([&] { return asleepInWrite(s); }, 5000))
        << "the program is not blocked on its output";
}

TEST(Robustness, TerminationSignalsEndAProgramBlockedOnOutput) {
    struct Row {
        int sig;
        int status;
    };
    const Row table[] = {{SIGTERM, 128 + SIGTERM}, {SIGHUP, 128 + SIGHUP},
                         {SIGQUIT, 128 + SIGQUIT}, {SIGINT, 255},
                         {SIGUSR1, 128 + SIGUSR1}, {SIGALRM, 128 + SIGALRM}};
    for (Stall how : {Stall::ctrlS, Stall::unread, Stall::ctrlSWhileWaiting}) {
        for (const Row& row : table) {
            SCOPED_TRACE(std::string(nameOf(how)) + ", signal " + std::to_string(row.sig));
            Session s(PATHCALC_BINARY);
            toResults(s);
            stall(s, how);
            s.signal(row.sig);
            EXPECT_EQ(exitWithoutReading(s, 1000), row.status) << "not ended within a second";
            EXPECT_EQ(s.modesChangedSinceStart(), "");
        }
    }
}

TEST(Robustness, EndsAtOnceWhenABlockedTerminalCloses) {
    for (bool nohup : {false, true}) {
        SCOPED_TRACE(nohup ? "hangup ignored" : "hangup");
        SessionOptions o;
        o.ignoreHangup = nohup;
        Session s(PATHCALC_BINARY, o);
        toResults(s);
        stall(s, Stall::ctrlS);
        s.hangUp();
        const int status = exitWithoutReading(s, 1000);
        EXPECT_NE(status, -1) << "still running a second after the terminal closed";
        EXPECT_NE(status, 0);
    }
}

TEST(Robustness, EverySignalThatEndsTheProgramRestoresTheTerminal) {
    for (int sig :
         {SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPIPE, SIGTERM}) {
        SCOPED_TRACE(sig);
        Session s(PATHCALC_BINARY);
        toKmPrompt(s);
        s.signal(sig);
        EXPECT_EQ(s.waitExit(), 128 + sig);
        EXPECT_EQ(s.modesChangedSinceStart(), "");
    }
}

TEST(Robustness, TerminationLeavesTheShellALineOfItsOwn) {
    // The shell's "Terminated" comes after the program ends, where the
    // cursor is and in the attributes the program left.
    for (int rows : {25, 30}) {
        for (int sig : {SIGTERM, SIGHUP, SIGQUIT}) {
            SCOPED_TRACE(std::to_string(rows) + " lines, signal " + std::to_string(sig));
            SessionOptions o;
            o.rows = rows;
            Session s(PATHCALC_BINARY, o);
            toKmPrompt(s);
            s.send("12");
            ASSERT_TRUE(s.waitForText(kmPrompt + "12"));
            s.signal(sig);
            EXPECT_EQ(s.waitExit(), 128 + sig);
            // The line below the prompt line: on 25 lines the screen moves
            // up one to make it.
            const int below = rows == 25 ? 25 : 26;
            EXPECT_EQ(s.cursorX(), 1);
            EXPECT_EQ(s.cursorY(), below);
            EXPECT_EQ(s.line(below - 1), padded(kmPrompt + "12"));
            s.writeAsOtherProcess("Terminated");
            ASSERT_TRUE(s.waitForText("Terminated"));
            EXPECT_EQ(s.line(below), padded("Terminated"));
            int styled = 0;
            for (int x = 1; x <= 80; ++x) {
                const ShownCell c = s.cell(x, below);
                if (c.fg != -1 || c.bg != -1 || c.blink || c.bold || c.reverse) ++styled;
            }
            EXPECT_EQ(styled, 0) << "cells of that line not in the terminal's own colours";
        }
    }
}

// A whole screen as shown: every cell's character, colours and attributes,
// and the cursor.
struct Shown {
    std::vector<ShownCell> cells;
    int cursorX = 0, cursorY = 0;
};

Shown shown(const Session& s) {
    Shown out;
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) out.cells.push_back(s.cell(x, y));
    out.cursorX = s.cursorX();
    out.cursorY = s.cursorY();
    return out;
}

// The first difference from a screen shown before, or "" when there is none.
std::string differenceFrom(const Session& s, const Shown& before) {
    const Shown now = shown(s);
    for (std::size_t i = 0; i < now.cells.size(); ++i) {
        const ShownCell &a = before.cells[i], &b = now.cells[i];
        if (a.ch != b.ch || a.fg != b.fg || a.bg != b.bg || a.blink != b.blink ||
            a.bold != b.bold || a.reverse != b.reverse)
            return "column " + std::to_string(i % 80 + 1) + ", line " + std::to_string(i / 80 + 1) +
                   ": '" + b.ch + "', was '" + a.ch + "'\n" + s.screenText();
    }
    if (now.cursorX != before.cursorX || now.cursorY != before.cursorY) return "the cursor";
    return "";
}

TEST(Robustness, CtrlZHeldDownNeverEndsTheProgram) {
    // As session leader (after exec, setsid, in a tmux pane, ssh -t) there
    // is no shell to stop for: each Ctrl-Z only takes the screen down and
    // puts it back.
    Session s(PATHCALC_BINARY);
    toIntroduction(s);
    const Shown intro = shown(s);
    for (int i = 0; i < 25; ++i) {
        s.send(ctrlZ);
        s.settle(33, 33);  // a key held down: 30 a second
    }
    EXPECT_TRUE(s.running());
    ASSERT_TRUE(s.waitFor([&] { return differenceFrom(s, intro).empty(); }))
        << differenceFrom(s, intro);
    s.send("q");
    EXPECT_EQ(s.waitExit(), 0);
    EXPECT_EQ(s.modesChangedSinceStart(), "");
}

// Q, then Ctrl-Z a moment later: the suspension lands while the program
// ends. Whatever moment it hits, the program ends as after Q and leaves the
// terminal's modes as it found them; the gaps span the teardown, from
// together in one write to a couple of milliseconds apart.
TEST(Robustness, CtrlZJustAfterQLeavesTheModesAsTheyWere) {
    for (const int gapUs : {0, 100, 200, 300, 400, 600, 1000, 2000}) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            SCOPED_TRACE("gap " + std::to_string(gapUs) + " us, attempt " +
                         std::to_string(attempt));
            Session s(PATHCALC_BINARY);
            toIntroduction(s);
            if (gapUs == 0) {
                s.send("q" + std::string(ctrlZ));
            } else {
                s.send("q");
                const timespec gap{0, gapUs * 1000L};
                nanosleep(&gap, nullptr);
                s.send(ctrlZ);
            }
            // Written together, the Ctrl-Z may make the terminal discard the
            // Q still waiting to be read (a signal key flushes the input);
            // then the program is still there, and a second Q ends it.
            int status = s.waitExit(300);
            if (status == -1) {
                s.send("q");
                status = s.waitExit();
            }
            EXPECT_EQ(status, 0);
            EXPECT_EQ(s.modesChangedSinceStart(), "");
        }
    }
}

TEST(Robustness, ManyQuickSuspensionsUnderAShell) {
    SessionOptions o;
    o.args = {"--norc", "--noprofile", "-i"};
    Session s("/bin/bash", o);
    s.send(std::string(PATHCALC_BINARY) + "\r");
    toIntroduction(s);
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        s.send(ctrlZ);
        ASSERT_TRUE(s.waitForText("Stopped")) << s.screenText();
        s.send("fg\r");
        ASSERT_TRUE(s.waitFor([&] {
            return introShown(s) && s.screenText().find("Stopped") == std::string::npos;
        })) << s.screenText();
    }
    s.send("q");
    ASSERT_TRUE(s.waitFor([&] { return !introShown(s); }));
    s.send("echo status $?\r");
    EXPECT_TRUE(s.waitForText("status 0")) << s.screenText();
}

// The state letter of process `pid` in /proc ('T' stopped), or 0.
char processState(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t paren = stat.rfind(')');
    return paren == std::string::npos || paren + 2 >= stat.size() ? '\0' : stat[paren + 2];
}

// The one child of process `pid`, or -1.
pid_t onlyChild(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    pid_t child = -1;
    in >> child;
    return child;
}

// Stops and continues sent from outside (a job-control tool, a debugger,
// a supervisor), fifty pairs of SIGTSTP and SIGCONT in a burst, to the
// P.368 panel run as a job of an interactive shell: each SIGCONT undoes any
// stop still pending, so that the program runs once the last has come, in
// the terminal's foreground, with its screen put back, and the shell never
// saw it stop. Brought back with `fg` after a stop of its own, it runs and
// stops no more.
TEST(Robustness, StopsAndContinuesFromOutsideLeaveItRunning) {
    SessionOptions o;
    o.args = {"--norc", "--noprofile", "-i"};
    Session s("/bin/bash", o);
    s.send(std::string(PATHCALC_BINARY) + " --model p368\r");
    ASSERT_NO_FATAL_FAILURE(enter(s, {"20", "7", "1.8", "100", "10", "1"}));
    const Shown panel = shown(s);
    const pid_t program = onlyChild(s.pid());
    ASSERT_GT(program, 0);
    for (int i = 0; i < 50; ++i) {
        kill(program, SIGTSTP);
        kill(program, SIGCONT);
    }
    s.settle(300);
    EXPECT_NE(processState(program), 'T') << "stopped after the last SIGCONT";
    EXPECT_EQ(s.screenText().find("Stopped"), std::string::npos) << s.screenText();
    ASSERT_TRUE(s.waitFor([&] { return differenceFrom(s, panel).empty(); }))
        << differenceFrom(s, panel);
    const std::string before = frequencyShown(s);
    s.send("2");  // it takes keys: 2 raises the frequency on the panel
    ASSERT_TRUE(s.waitFor([&] { return frequencyShown(s) != before; })) << s.screenText();

    // Stopped with Ctrl-Z while pairs keep coming, then brought back.
    s.send(ctrlZ);
    ASSERT_TRUE(s.waitForText("Stopped")) << s.screenText();
    for (int i = 0; i < 50; ++i) {
        kill(program, SIGTSTP);
        kill(program, SIGCONT);
    }
    s.settle(300);
    s.send("fg\r");
    ASSERT_TRUE(s.waitFor([&] { return s.screenText().find("Stopped") == std::string::npos; }))
        << s.screenText();
    s.settle(300);
    EXPECT_NE(processState(program), 'T') << "stopped again after fg";
    EXPECT_EQ(s.screenText().find("Stopped"), std::string::npos) << s.screenText();
    s.send("q");
    ASSERT_TRUE(s.waitFor([&] { return !waitingForCommand(s); }));
    s.send("echo status $?\r");
    EXPECT_TRUE(s.waitForText("status 0")) << s.screenText();
}

// Esc, then after `gapMs` the rest of a key's sequence, as a slow link
// delivers it.
void sendSplit(Session& s, const std::string& rest, int gapMs) {
    s.send(keys::escape);
    if (gapMs > 0) s.settle(gapMs, gapMs);
    s.send(rest);
    s.settle(200);  // past the longest wait after an Esc
}

constexpr int gapsMs[] = {0, 20, 40, 80};

TEST(Robustness, SplitSequencesAreNoCommandsInTheMainCycle) {
    struct Row {
        const char* rest;
        const char* name;
    };
    const Row table[] = {
        {"[B", "Down, not B (begin again)"},
        {"OP", "F1, not P (the power prompt)"},
        {"[1;5D", "Ctrl-Left, not D (the path-length prompt)"},
    };
    Session s(PATHCALC_BINARY);
    toResults(s);
    for (const Row& row : table) {
        for (int gap : gapsMs) {
            SCOPED_TRACE(std::string(row.name) + ", " + std::to_string(gap) + " ms after Esc");
            sendSplit(s, row.rest, gap);
            ASSERT_TRUE(waitingForCommand(s)) << s.screenText();
            // The next key is a command of the main cycle still.
            const std::string before = frequencyShown(s);
            s.send("2");
            ASSERT_TRUE(s.waitFor([&] {
                return waitingForCommand(s) && frequencyShown(s) != before;
            })) << s.screenText();
        }
    }
}

TEST(Robustness, SplitSequencesAreNoChoicesOnTheHelpScreens) {
    // F2 and Shift-F2 end in Q, which quits from these screens.
    for (const char* rest : {"OQ", "[1;2Q"}) {
        for (int gap : gapsMs) {
            SCOPED_TRACE(std::string(rest) + ", " + std::to_string(gap) + " ms after Esc");
            Session s(PATHCALC_BINARY);
            toIntroduction(s);
            sendSplit(s, rest, gap);
            ASSERT_TRUE(s.running());
            s.send("n");
            ASSERT_TRUE(s.waitFor([&] { return s.line(25) == padded(pagePrompt); }))
                << s.screenText();
            sendSplit(s, rest, gap);
            ASSERT_TRUE(s.running());
            s.send("n");
            ASSERT_TRUE(s.waitForText("Terrain types with crude estimates")) << s.screenText();
        }
    }
}

// A key's sequence split after its introducer (ESC [ or ESC O) or inside
// its parameters: the program waits for the rest, and the whole is one key
// that the main cycle ignores. Each would act as a command if its last
// bytes were taken as typed keys: Q quits, R opens a prompt, 1 lowers the
// frequency.
TEST(Robustness, SequencesSplitAfterTheirIntroducerAreOneKey) {
    struct Row {
        const char* first;
        int gapMs;
        const char* rest;
        const char* name;
    };
    const Row table[] = {
        {"\x1bO", 100, "Q", "F2 split after ESC O: not Q (quit)"},
        {"\x1bO", 50, "R", "F3 split after ESC O: not R (the Rx-efficiency prompt)"},
        {"\x1b[", 100, "15~", "F5 split after ESC [: not 1 (lower the frequency)"},
        {"\x1b[", 130, "15~", "F5, the rest late but within the wait per byte"},
        {"\x1b[1", 100, "5~", "F5 split inside its parameters"},
        {"\x1b[", 300, "15~", "F5, the rest so late the sequence was dropped: the rest with it"},
        {"\x1bO", 250, "Q", "F2, the Q so late ESC O was dropped: not Q all the same"},
    };
    Session s(PATHCALC_BINARY);
    toResults(s);
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        const std::string before = frequencyShown(s);
        s.send(row.first);
        s.settle(row.gapMs, row.gapMs);
        s.send(row.rest);
        s.settle(200);
        ASSERT_TRUE(s.running());
        ASSERT_TRUE(waitingForCommand(s)) << s.screenText();
        EXPECT_EQ(frequencyShown(s), before);
    }
}

// A sequence that never ends is dropped whole once no byte has come for a
// while (150 ms), and what follows soon after (within 250 ms more) is taken
// as its late rest: none of its bytes acts, and the next key after that is
// a command again.
TEST(Robustness, UnfinishedSequenceIsDroppedWhole) {
    Session s(PATHCALC_BINARY);
    toResults(s);
    for (const char* unfinished : {"\x1b[", "\x1bO", "\x1b[1;5", "\x1b[15"}) {
        SCOPED_TRACE(unfinished + 1);
        const std::string before = frequencyShown(s);
        s.send(unfinished);
        s.settle(500, 500);
        ASSERT_TRUE(waitingForCommand(s)) << s.screenText();
        EXPECT_EQ(frequencyShown(s), before);
        s.send("2");
        ASSERT_TRUE(s.waitFor([&] { return waitingForCommand(s) && frequencyShown(s) != before; }))
            << s.screenText();
    }
}

// Several tokens that are not numbers on one line bring the prompt back
// once, on a blank prompt line; a number after them on the line is read.
TEST(Robustness, BadTokensOnOneLineAskOnce) {
    Session s(PATHCALC_BINARY);
    toKmPrompt(s);
    s.send("x y z\r");
    s.settle(100);
    EXPECT_EQ(s.line(25), padded(kmPrompt));
    EXPECT_EQ(s.cursorX(), 46);
    EXPECT_EQ(s.cursorY(), 25);
    s.send("a 1.2.3 35\r");  // the 35 answers the prompt
    ASSERT_TRUE(s.waitForText("Select type of terrain")) << s.screenText();
    EXPECT_NE(s.line(1).find("    35.0"), std::string::npos) << s.line(1);
}

TEST(Robustness, SplitSequenceInATypedLineTypesNothing) {
    // A whole Down key is ignored; split after its ESC, the Esc erases the
    // line and the rest types nothing.
    struct Row {
        int gapMs;
        const char* km;
    };
    for (const Row& row : {Row{0, "   125.0"}, Row{40, "     5.0"}, Row{80, "     5.0"}}) {
        SCOPED_TRACE(std::to_string(row.gapMs) + " ms after Esc");
        Session s(PATHCALC_BINARY);
        toKmPrompt(s);
        s.send("12");
        ASSERT_TRUE(s.waitForText(kmPrompt + "12"));
        sendSplit(s, "[B", row.gapMs);
        s.send("5\r");
        ASSERT_TRUE(s.waitForText("Select type of terrain")) << s.screenText();
        EXPECT_NE(s.line(1).find(row.km), std::string::npos) << s.line(1);
    }
}

TEST(Robustness, TabSeparatesNumbersInATypedLine) {
    Session s(PATHCALC_BINARY);
    toKmPrompt(s);
    s.send("20\t7");
    ASSERT_TRUE(s.waitForText(kmPrompt + "20 7")) << s.line(25);
    s.send("\r");  // 20 km, and the terrain prompt takes the 7 without asking
    ASSERT_TRUE(s.waitFor([&] { return s.line(25) == padded(frequencyPrompt); })) << s.screenText();
    EXPECT_NE(s.line(1).find("    20.0"), std::string::npos) << s.line(1);
    EXPECT_EQ(s.line(2).substr(0, 35), " G. Type of terrain .......       7") << s.line(2);
}

TEST(Robustness, CtrlLRepaintsWhatAnotherProcessWroteOver) {
    // As wall or a background job would: colours, a cleared line, text.
    const std::string garbage =
        "\x1b[H\x1b[41;33mGARBAGE\x1b[0m\x1b[12;30H#### message from root ####"
        "\x1b[25;1H\x1b[2K\x1b[1;5mJOB DONE\x1b[0m";
    struct Row {
        const char* where;
        std::function<void(Session&)> reach;
        // The screen goes on as it was; `intro` is the introduction as first shown.
        std::function<void(Session&, const Shown& intro)> after;
    };
    const Row table[] = {
        {"the introduction", [](Session&) {},
         [](Session& s, const Shown&) {
             s.send("n");
             EXPECT_TRUE(s.waitFor([&] { return s.line(25) == padded(pagePrompt); }));
         }},
        {"a notes page",
         [](Session& s) {
             s.send("n");
             ASSERT_TRUE(s.waitFor([&] { return s.line(25) == padded(pagePrompt); }));
         },
         [](Session& s, const Shown&) {
             s.send("n");
             EXPECT_TRUE(s.waitForText("Terrain types with crude estimates"));
         }},
        {"a typed line",
         [](Session& s) {
             s.send("e");
             ASSERT_TRUE(s.waitForText(kmPrompt));
             s.send("12");
             ASSERT_TRUE(s.waitForText(kmPrompt + "12"));
         },
         [](Session& s, const Shown&) {
             s.send("5\r");  // Ctrl-L was not typed
             ASSERT_TRUE(s.waitForText("Select type of terrain"));
             EXPECT_NE(s.line(1).find("   125.0"), std::string::npos) << s.line(1);
         }},
        {"the results", toResults,
         [](Session& s, const Shown& intro) {
             // The next screen is drawn whole, not only where curses
             // believed it had to change.
             s.send("b");
             ASSERT_TRUE(s.waitFor([&] { return introShown(s); }));
             s.settle(30);
             EXPECT_EQ(differenceFrom(s, intro), "");
         }},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.where);
        Session s(PATHCALC_BINARY);
        toIntroduction(s);
        const Shown intro = shown(s);
        row.reach(s);
        s.settle(30);
        const Shown before = shown(s);
        s.writeAsOtherProcess(garbage);
        ASSERT_TRUE(s.waitForText("GARBAGE"));
        s.send(ctrlL);
        ASSERT_TRUE(s.waitFor([&] { return differenceFrom(s, before).empty(); }))
            << differenceFrom(s, before);
        row.after(s, intro);
    }
}

TEST(Robustness, TooSmallSaysHowToLeaveAndCtrlLRepaintsIt) {
    SessionOptions o;
    o.cols = 60;
    o.rows = 20;
    Session s(PATHCALC_BINARY, o);
    ASSERT_TRUE(s.waitForText("this one is 60 x 20")) << s.screenText();
    EXPECT_EQ(s.line(2).substr(0, 34), "this one is 60 x 20. Ctrl-C quits.");
    const std::string before = s.screenText();
    s.writeAsOtherProcess("\x1b[5;5Hsomething else");
    ASSERT_TRUE(s.waitForText("something else"));
    s.send(ctrlL);
    ASSERT_TRUE(s.waitFor([&] { return s.screenText() == before; })) << s.screenText();
    s.send(keys::ctrlC);
    EXPECT_EQ(s.waitExit(), 255);
    EXPECT_EQ(s.modesChangedSinceStart(), "");
}

TEST(Robustness, NoColourDrawsAsOnAMonochromeTerminal) {
    struct Row {
        const char* value;
        bool colours;
    };
    for (const Row& row : {Row{"1", false}, Row{"", true}}) {
        SCOPED_TRACE(std::string("NO_COLOR=\"") + row.value + "\"");
        SessionOptions o;
        o.env = {{"NO_COLOR", row.value}};
        Session s(PATHCALC_BINARY, o);
        toKmPrompt(s);
        EXPECT_EQ(s.line(25), padded(kmPrompt));
        const ShownCell title = s.cell(2, 1), body = s.cell(1, 6), prompt = s.cell(2, 25);
        if (row.colours) {
            EXPECT_EQ(title.bg, 1);
            EXPECT_EQ(prompt.fg, 10);
            EXPECT_EQ(prompt.bg, 4);
            continue;
        }
        int coloured = 0;
        for (int y = 1; y <= 25; ++y)
            for (int x = 1; x <= 80; ++x)
                if (s.cell(x, y).fg != -1 || s.cell(x, y).bg != -1) ++coloured;
        EXPECT_EQ(coloured, 0) << "cells in colour";
        // Coloured backgrounds in reverse video, bright text bold.
        EXPECT_TRUE(title.reverse && title.bold);
        EXPECT_TRUE(prompt.reverse && prompt.bold);
        EXPECT_TRUE(!body.reverse && !body.bold);
    }
}

}  // namespace
}  // namespace pathcalc::e2e
