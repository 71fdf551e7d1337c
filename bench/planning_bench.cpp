// The time a mixed path costs: per row of the table over three sections
// (land, sea, land), where P.368's field comes from Millington's method over
// each section's homogeneous field, beside the same rows over one ground;
// and `reach` over that path, the sampling of the field once and then each
// level searched, for one level and for ten. The figures to read are
// ns_per_row and ms_per_search (printed with an "s" after the figure).
#include "path/distances.h"
#include "path/reachsearch.h"
#include "planning/levels.h"
#include "planning/sections.h"
#include "report/table.h"
#include "report/writers.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace pathcalc;
using namespace pathcalc::path;
using namespace pathcalc::report;

class Discard final : public Output {
public:
    bool write(std::string_view) override { return true; }
};

PathInputs coastal(bool mixed) {
    PathInputs in;
    in.frequencyMHz = 1;
    in.models = Models::p368;
    std::string error;
    if (mixed) planning::parseSections("30:land,45:sea,land", 1, in.sections, error);
    return in;
}

void BM_MixedPathRow(benchmark::State& state) {
    const PathInputs in = coastal(state.range(0) == 1);
    DistanceList distances;
    std::string error;
    distances.parse("1:1000:1000", error);
    long long rows = 0;
    for (auto _ : state) {
        Discard out;
        TableWriter writer(Format::csv, in.models, out);
        benchmark::DoNotOptimize(writeTable(in, distances, writer, nullptr));
        rows += distances.size();
    }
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

}  // namespace

BENCHMARK_MAIN();
