// The 16 text-console colours by number: 0..7 the dark ones, which may also
// be backgrounds, 8..15 their bright forms; 128 added to a text colour
// makes it blink.
#pragma once

namespace pathcalc {

// Console colour numbers, named by hue.
enum Colour : int {
    black = 0,
    blue = 1,
    green = 2,
    cyan = 3,
    red = 4,
    magenta = 5,
    brown = 6,
    lightGray = 7,
    darkGray = 8,
    lightBlue = 9,
    lightGreen = 10,
    lightCyan = 11,
    lightRed = 12,
    lightMagenta = 13,
    yellow = 14,
    white = 15,
    blink = 128,
};

}  // namespace pathcalc
