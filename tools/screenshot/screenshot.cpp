// Draws the program's real screen as an SVG picture: runs pathcalc in a
// pseudo-terminal, enters one worked example, and writes the 80 x 25 cells
// the terminal emulator shows, in the console's colours.
//
//   screenshot OUTPUT.svg
#include "pty/session.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

using pathcalc::e2e::Session;
using pathcalc::e2e::ShownCell;

// The text console's palette, by console colour number.
const char* const palette[16] = {"#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa",
                                 "#aa5500", "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff",
                                 "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};
constexpr int cellW = 9, cellH = 18;

std::string escaped(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        default:
            return std::string(1, c);
    }
}

int colourOr(int c, int fallback) { return c < 0 ? fallback : c; }

std::string picture(const Session& s) {
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(80 * cellW) + "\" height=\"" + std::to_string(25 * cellH) +
                      "\" font-family=\"DejaVu Sans Mono, Menlo, Consolas, monospace\" "
                      "font-size=\"15\">\n";
    for (int y = 1; y <= 25; ++y) {
        // Backgrounds, one rectangle for each run of equal colour.
        for (int x = 1; x <= 80;) {
            const int bg = colourOr(s.cell(x, y).bg, 0);
            int end = x;
            while (end <= 80 && colourOr(s.cell(end, y).bg, 0) == bg) ++end;
            out += "<rect x=\"" + std::to_string((x - 1) * cellW) + "\" y=\"" +
                   std::to_string((y - 1) * cellH) + "\" width=\"" +
                   std::to_string((end - x) * cellW) + "\" height=\"" + std::to_string(cellH) +
                   "\" fill=\"" + palette[bg] + "\"/>\n";
            x = end;
        }
        // Characters, each placed in its own cell so that the grid holds.
        for (int x = 1; x <= 80; ++x) {
            const ShownCell c = s.cell(x, y);
            if (c.ch == ' ') continue;
            out += "<text x=\"" + std::to_string((x - 1) * cellW) + "\" y=\"" +
                   std::to_string(y * cellH - 5) + "\" fill=\"" + palette[colourOr(c.fg, 7)] +
                   "\">" + escaped(c.ch) + "</text>\n";
        }
    }
    return out + "</svg>\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: screenshot OUTPUT.svg\n";
        return 2;
    }
    Session s(PATHCALC_BINARY);
    if (!s.waitForText("E(nter data now)")) return 1;
    s.send("e");
    s.waitForText("Enter ground path length");
    // The first worked example: 20 km over flat marshy ground at 1.8 MHz.
    s.send("20\r7\r1.8\r100\r10\r1\r");
    if (!s.waitForText("Change data with keys")) return 1;
    s.settle(100);
    std::ofstream(argv[1]) << picture(s);
    s.send("q");
    return s.waitExit() == 0 ? 0 : 1;
}
