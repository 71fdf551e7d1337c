// Time and heap allocations per row of the path table: distances from 1 to
// 10,000 km at 1.8 MHz over average ground, written into an output that
// discards them. The figures to read are ns_per_row (printed with an "s"
// after the figure in nanoseconds), which stays the same from 10,000 to
// 100,000 rows as the work grows linearly, and allocations_per_row, which
// should be 0: a row allocates nothing beyond the writer's one buffer.
// Arguments: the models (0 both, 1 classic, 2 P.368), the format (0 CSV,
// 1 text), the number of rows, and whether the rows have the noise at the
// receiver and their signal-to-noise ratios (1), the noise worked out once
// before the rows as the table does.
#include "path/distances.h"
#include "path/row.h"
#include "report/table.h"
#include "report/writers.h"

#include "allocations.h"
#include "discard.h"

#include <benchmark/benchmark.h>

#include <string>

using pathcalc::bench::allocations;
using pathcalc::bench::counting;

namespace {

using pathcalc::bench::Discard;

using namespace pathcalc::path;
using namespace pathcalc::report;

void BM_Table(benchmark::State& state) {
    const Models models[] = {Models::both, Models::classic, Models::p368};
    PathInputs in;
    in.frequencyMHz = 1.8;
    in.terrain = 7;
    in.models = models[state.range(0)];
    const Format format = state.range(1) == 0 ? Format::csv : Format::text;
    // A summer night's noise at 1.8 MHz in 2500 Hz, with its upper decile.
    if (state.range(3) == 1) in.noise = ReceiverNoise{.fieldDbuVm = 12.3, .upperFieldDbuVm = 24.6};
    DistanceList distances;
    std::string error;
    if (!distances.parse("1:10000:" + std::to_string(state.range(2)), error))
        state.SkipWithError(error.c_str());
    long long rows = 0, bytes = 0;
    allocations = 0;
    for (auto _ : state) {
        Discard out;
        TableWriter writer(format, in.models, out, pathcalc::planning::FieldUnit::dBuVm,
                           tableNoiseOf(in.noise));
        counting = true;
        const bool ok = writeTable(in, distances, writer, nullptr);
        counting = false;
        if (!ok) state.SkipWithError("the output failed");
        rows += distances.size();
        bytes += out.written;
    }
    state.counters["ns_per_row"] =
        benchmark::Counter(static_cast<double>(rows) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_row"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(rows));
    state.counters["bytes_per_row"] =
        benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(rows));
    state.SetItemsProcessed(rows);
}
BENCHMARK(BM_Table)
    ->ArgsProduct({{0, 1, 2}, {0}, {100000}, {0}})
    ->Args({0, 1, 100000, 0})
    ->Args({0, 0, 10000, 0})
    ->Args({0, 0, 100000, 1})
    ->ArgNames({"models", "text", "rows", "noise"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
