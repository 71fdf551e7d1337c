// The distances at which each model's field falls to given levels: both
// fields sampled once over their models' ranges, then each level searched.
#pragma once

#include "path/pathmodel.h"
#include "planning/levels.h"
#include "planning/reach.h"

#include <optional>

namespace pathcalc::path {

struct ReachRow {
    planning::Level level;
    double levelDbuVm = 0;
    bool hasClassic = false;
    planning::Reach classic;
    bool hasP368 = false;
    planning::Reach p368;
    // The inputs' noise at the receiver, the same on every row.
    std::optional<ReceiverNoise> noise;
};

class ReachSearch {
public:
    explicit ReachSearch(const PathInputs& in);
    ReachSearch(const ReachSearch&) = delete;
    ReachSearch& operator=(const ReachSearch&) = delete;

    ReachRow row(const planning::Level& level) const;

private:
    PathInputs in_;
    PathModel path_;
    std::optional<planning::FieldProfile> classic_, p368_;
};

}  // namespace pathcalc::path
