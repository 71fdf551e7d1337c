// Reach: the fields sampled once, every level searched, the rows written,
// and one line on standard error for each kind of level left without a
// distance.
#include "run/reachcommand.h"

#include "numbers/decimal.h"
#include "path/reachsearch.h"
#include "report/inputsjson.h"
#include "report/reachwriter.h"
#include "run/modelnotes.h"
#include "run/stdoutput.h"

#include <cstdio>
#include <string>
#include <vector>

namespace pathcalc {

namespace {

// The levels one model misses in one way, "54, S9".
struct Misses {
    std::string levels;
    void add(const planning::Level& l) { levels += (levels.empty() ? "" : ", ") + l.text; }
};

void noteMisses(const char* model, InputRange rangeKm, const Misses& neverBelow,
                const Misses& belowAtShortest) {
    if (!neverBelow.levels.empty())
        std::fprintf(stderr,
                     "pathcalc reach: the %s field is still above %s at %s km, the end of its "
                     "range; no distance\n",
                     model, neverBelow.levels.c_str(), significantDecimal(rangeKm.high, 6).c_str());
    if (!belowAtShortest.levels.empty())
        std::fprintf(stderr,
                     "pathcalc reach: the %s field is below %s already at %s km, its shortest "
                     "distance; no distance\n",
                     model, belowAtShortest.levels.c_str(),
                     significantDecimal(rangeKm.low, 6).c_str());
}

}  // namespace

int runReach(const Request& request) {
    noteClassicModel(request, "reach");
    const path::ReachSearch search(request.inputs);
    StandardOutput out;
    report::ReachWriter writer(request.format, request.inputs.models, request.fieldUnit, out);
    Misses classicAbove, classicBelow, p368Above, p368Below;
    bool ok = request.format != report::Format::json ||
              out.write(report::inputsJsonLine("reach", request.inputs, request.fieldUnit));
    ok = ok && writer.header();
    for (const planning::Level& level : request.levels) {
        const path::ReachRow row = search.row(level);
        if (row.hasClassic && row.classic.miss == planning::Miss::neverBelow)
            classicAbove.add(level);
        if (row.hasClassic && row.classic.miss == planning::Miss::belowAtShortest)
            classicBelow.add(level);
        if (row.hasP368 && row.p368.miss == planning::Miss::neverBelow) p368Above.add(level);
        if (row.hasP368 && row.p368.miss == planning::Miss::belowAtShortest) p368Below.add(level);
        ok = ok && writer.row(row);
    }
    if (!(ok && writer.finish())) {
        std::fprintf(stderr, "pathcalc: cannot write the distances to standard output: %s\n",
                     out.error());
        return 1;
    }
    noteMisses("classic", pathRangeKm, classicAbove, classicBelow);
    noteMisses("P.368", path::p368DistanceKm, p368Above, p368Below);
    return 0;
}

}  // namespace pathcalc
