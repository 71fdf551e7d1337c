// `pathcalc reach`: for each level, the distance at which each model's
// field strength falls to it, written to standard output.
#pragma once

#include "planning/levels.h"
#include "run/command.h"
#include "run/noiseoptions.h"

#include <string>
#include <vector>

namespace pathcalc {

struct ReachRequest final : PathRequest, WithNoise {
    std::vector<planning::Level> levels;
    // The signal-to-noise ratios to reach, dB in the bandwidth, as typed.
    std::vector<std::string> snrTexts;
    std::vector<double> snrDb;
    std::string svg;  // empty: no picture
};

namespace option {
// Reach's own: the levels to reach, field strengths and signal-to-noise
// ratios over the noise, and the picture's file.
extern const OptionDescriptor field, snr, reachSvg;
}  // namespace option

// The options of reach, in the order of its help: the table's for the path,
// the power and the models, less the distances, with the levels to reach
// and their unit, and the picture of the field and the levels.
OptionList reachOptions();

const Command& reachCommand();

// Runs reach for options already read and checked; returns the exit
// status: 0 done, 1 the output could not be written, 2 inputs the P.368
// method refuses.
int runReach(const ReachRequest& given);

}  // namespace pathcalc
