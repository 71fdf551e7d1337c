// The time a mixed path costs: per row of the table over three sections
// (land, sea, land), where P.368's field comes from Millington's method over
// each section's homogeneous field, beside the same rows over one ground;
// and `reach` over that path, the sampling of the field once and then each
// level searched, for one level and for ten. The figures to read are
// ns_per_row and ms_per_search (printed with an "s" after the figure).
// Then the cost of a path of many sections, alternating land and sea over
// its first 100 km: one row at 300 km from a path set up for it alone, and
// the whole search of reach for one level, over 1, 10, 1,000 and 10,000
// sections; ms_per_row and ms_per_search should grow no faster than the
// sections do.
#include "path/distances.h"
#include "path/reachsearch.h"
#include "planning/levels.h"
#include "planning/sections.h"
#include "report/table.h"
#include "report/writers.h"

#include "discard.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using pathcalc::bench::Discard;

using namespace pathcalc;
using namespace pathcalc::path;
using namespace pathcalc::report;

PathInputs coastal(bool mixed) {
    PathInputs in;
    in.frequencyMHz = 1;
    in.models = Models::p368;
    std::string error;
    if (mixed) planning::parseSections("30:land,45:sea,land", 1, in.sections, error);
    return in;
}

// The rows of the table at `list` over the path, once an iteration; the
// number of rows written.
long long writeTables(benchmark::State& state, const PathInputs& in, const std::string& list) {
    DistanceList distances;
    std::string error;
    distances.parse(list, error);
    long long rows = 0;
    for (auto _ : state) {
        Discard out;
        TableWriter writer(Format::csv, in.models, out);
        benchmark::DoNotOptimize(writeTable(in, distances, writer, nullptr));
        rows += distances.size();
    }
    return rows;
}

void BM_MixedPathRow(benchmark::State& state) {
    const long long rows = writeTables(state, coastal(state.range(0) == 1), "1:1000:1000");
    state.counters["ns_per_row"] =
        benchmark::Counter(static_cast<double>(rows) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixedPathRow)->Arg(0)->Arg(1)->ArgName("sections3")->Unit(benchmark::kMillisecond);

void BM_Reach(benchmark::State& state) {
    PathInputs in = coastal(true);
    in.models = state.range(1) == 1 ? Models::both : Models::p368;
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<planning::Level> levels;
    std::string error;
    const char* const texts[] = {"80", "70", "66", "60", "54", "50", "46", "40", "34", "20"};
    for (std::size_t i = 0; i < count; ++i) {
        planning::Level l;
        planning::parseLevel(texts[i], planning::FieldUnit::dBuVm, l, error);
        levels.push_back(l);
    }
    long long searches = 0;
    for (auto _ : state) {
        const ReachSearch search(in);
        for (const planning::Level& l : levels) benchmark::DoNotOptimize(search.row(l));
        ++searches;
    }
    state.counters["ms_per_search"] =
        benchmark::Counter(static_cast<double>(searches) * 1e-3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Reach)
    ->Args({1, 0})
    ->Args({10, 0})
    ->ArgNames({"levels", "classic"})
    ->Unit(benchmark::kMillisecond);

// 1 section of land, or `count` sections of 100/count km alternating land
// and sea, the last one running on.
PathInputs alternating(long count) {
    PathInputs in;
    in.frequencyMHz = 1;
    in.models = Models::p368;
    std::string text;
    const std::string km = std::to_string(100.0 / static_cast<double>(count));
    for (long i = 0; i < count; ++i)
        text += (i == 0 ? "" : ",") + (i + 1 < count ? km + ":" : "") + (i % 2 ? "sea" : "land");
    std::string error;
    planning::parseSections(text, 1, in.sections, error);
    return in;
}

// The figure per call, in ms, of `calls` calls.
benchmark::Counter msPerCall(long long calls) {
    return benchmark::Counter(static_cast<double>(calls) * 1e-3,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void overSections(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(10)->Arg(1000)->Arg(10000)->ArgName("sections")->Unit(benchmark::kMillisecond);
}

void BM_ManySectionsRow(benchmark::State& state) {
    state.counters["ms_per_row"] =
        msPerCall(writeTables(state, alternating(state.range(0)), "300"));
}
BENCHMARK(BM_ManySectionsRow)->Apply(overSections);

void BM_ManySectionsReach(benchmark::State& state) {
    const PathInputs in = alternating(state.range(0));
    planning::Level level;
    std::string error;
    planning::parseLevel("50", planning::FieldUnit::dBuVm, level, error);
    long long searches = 0;
    for (auto _ : state) {
        const ReachSearch search(in);
        benchmark::DoNotOptimize(search.row(level));
        ++searches;
    }
    state.counters["ms_per_search"] = msPerCall(searches);
}
BENCHMARK(BM_ManySectionsReach)->Apply(overSections);

}  // namespace

BENCHMARK_MAIN();
