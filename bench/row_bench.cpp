// The time of one row of a path in C++, which the Python module's calls are
// measured against (bench/python_bench.py): a row of a path set up once for
// all its distances, as a loop of calls over one path computes it, and a row
// of a path set up for it alone. Distances from 1 to 10,000 km at 1 MHz over
// terrain 7; the figure to read is ns_per_row. Arguments: the model (1
// classic, 2 P.368) and the atmosphere (0 exponential, 1 effective radius).
#include "path/distances.h"
#include "path/pathmodel.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace pathcalc::path;

constexpr int rows = 1000;

PathInputs inputs(const benchmark::State& state) {
    PathInputs in;
    in.frequencyMHz = 1;
    in.models = state.range(0) == 1 ? Models::classic : Models::p368;
    in.atmosphere = state.range(1) == 0 ? pathcalc::p368::Atmosphere::exponential
                                        : pathcalc::p368::Atmosphere::effectiveRadius;
    return in;
}

std::vector<double> distances() {
    std::vector<double> km;
    km.reserve(rows);
    for (int i = 0; i < rows; ++i) km.push_back(logSpaced(1, 10000, i, rows));
    return km;
}

void perRow(benchmark::State& state, long long done) {
    state.counters["ns_per_row"] =
        benchmark::Counter(static_cast<double>(done) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RowOfPreparedPath(benchmark::State& state) {
    const PathInputs in = inputs(state);
    const std::vector<double> km = distances();
    const PathModel model(in);
    for (const double d : km) benchmark::DoNotOptimize(model.row(d));  // the modes, found once
    long long done = 0;
    for (auto _ : state) {
        for (const double d : km) benchmark::DoNotOptimize(model.row(d));
        done += rows;
    }
    perRow(state, done);
}
BENCHMARK(BM_RowOfPreparedPath)->ArgsProduct({{1, 2}, {0, 1}})->ArgNames({"model", "effective"});

void BM_RowOfItsOwnPath(benchmark::State& state) {
    const PathInputs in = inputs(state);
    const std::vector<double> km = distances();
    long long done = 0;
    for (auto _ : state) {
        for (int i = 0; i < rows; i += 50) benchmark::DoNotOptimize(computeRow(in, km[i]));
        done += rows / 50;
    }
    perRow(state, done);
}
BENCHMARK(BM_RowOfItsOwnPath)
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->ArgNames({"model", "effective"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
