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
};

namespace option {
// The levels to reach, reach's own options: field strengths, and
// signal-to-noise ratios over the noise.
extern const OptionDescriptor field, snr;
}  // namespace option

// The options of reach, in the order of its help: the table's for the path,
// the power and the models, less the distances and the picture, with the
// levels to reach and their unit.
OptionList reachOptions();

const Command& reachCommand();

// Runs reach for options already read and checked; returns the exit
// status: 0 done, 1 the output could not be written, 2 inputs the P.368
// method refuses.
int runReach(const ReachRequest& given);

}  // namespace pathcalc
