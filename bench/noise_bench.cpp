// Time of the radio noise. The figure to read is time_per_evaluation: of one
// frequency from a reception prepared once (what a table or a sweep of
// frequencies costs a row), of a checked evaluation on its own (the
// reception prepared anew each time), and of 100,000 frequencies from 10 kHz
// to 30 MHz at one place and time, prepared once, with time_per_sweep.
// And time_per_preparation: the local time and the two time blocks' 1 MHz
// world maps of one reception. Last the rows of `pathcalc noise` for the
// 100,000 frequencies, written as CSV into an output that discards them:
// time_per_sweep is the command's time less its start.
#include "noise/noise.h"
#include "report/noisetable.h"

#include "discard.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using pathcalc::bench::Discard;

using namespace pathcalc::noise;

// London at 23 UTC in June: between two time blocks, so that every
// evaluation blends them (the dearer case).
constexpr Reception london{51.5, -0.13, 6, 23};

std::vector<double> frequencies(int n) {
    std::vector<double> f(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) f[i] = 0.01 * std::pow(3000.0, i / (n - 1.0));
    return f;
}

void perEvaluation(benchmark::State& state, double evaluations) {
    state.counters["time_per_evaluation"] =
        benchmark::Counter(evaluations, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Preparation(benchmark::State& state) {
    for (auto _ : state) {
        const PreparedReception p(london);
        benchmark::DoNotOptimize(p);
    }
    state.counters["time_per_preparation"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Preparation);

void BM_PreparedFrequency(benchmark::State& state) {
    const PreparedReception p(london);
    const std::vector<double> f = frequencies(1000);
    std::size_t i = 0;
    for (auto _ : state) {
        const Noise n = p.at(f[i], Environment::rural);
        benchmark::DoNotOptimize(n.total.medianDb);
        i = (i + 1) % f.size();
    }
    perEvaluation(state, static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PreparedFrequency);

void BM_CheckedEvaluation(benchmark::State& state) {
    const std::vector<double> f = frequencies(1000);
    std::size_t i = 0;
    for (auto _ : state) {
        const Evaluation e = evaluate(london, f[i], Environment::rural, 2500);
        benchmark::DoNotOptimize(e.fieldDbuVm);
        i = (i + 1) % f.size();
    }
    perEvaluation(state, static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CheckedEvaluation);

void BM_Sweep100000Frequencies(benchmark::State& state) {
    const std::vector<double> f = frequencies(100000);
    for (auto _ : state) {
        const PreparedReception p(london);
        for (const double mhz : f) {
            const Noise n = p.at(mhz, Environment::rural);
            benchmark::DoNotOptimize(noiseFieldDbuVm(n.total.medianDb, mhz, 2500));
        }
    }
    const auto sweeps = static_cast<double>(state.iterations());
    perEvaluation(state, sweeps * static_cast<double>(f.size()));
    state.counters["time_per_sweep"] =
        benchmark::Counter(sweeps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Sweep100000Frequencies)->Unit(benchmark::kMillisecond);

void BM_NoiseRows100000Frequencies(benchmark::State& state) {
    const std::vector<double> f = frequencies(100000);
    for (auto _ : state) {
        Discard out;
        pathcalc::report::NoiseWriter writer(pathcalc::report::Format::csv, out);
        const PreparedReception p(london);
        bool ok = writer.header();
        for (const double mhz : f)
            ok = ok && writer.row(pathcalc::report::noiseRow(p, mhz, Environment::rural, 2500));
        if (!(ok && writer.end())) state.SkipWithError("the output failed");
        benchmark::DoNotOptimize(out.written);
    }
    state.counters["time_per_sweep"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NoiseRows100000Frequencies)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
