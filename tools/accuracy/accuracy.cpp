// How far to trust the calculator: compares the classic model's field
// strength, and that of the P.368 method's own implementation, with the
// ITU-R P.368 smooth-earth reference predictions, row by row, and writes a
// report (by ground and by distance relative to the radio horizon), a plot
// of field strength against distance, and the accuracy section of the
// README: the summary in words and the plot, the tables left to the report.
//
// The P.368 method is also compared, in both atmospheres, with GRWAVE's
// predictions in the exponential atmosphere.
//
//   accuracy [--reference FILE] [--exponential FILE] [--report FILE] [--svg FILE]
//            [--readme FILE]
#include "accuracy/comparison.h"
#include "accuracy/grounds.h"
#include "files/atomicfile.h"
#include "plot/svgplot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace pathcalc::accuracy;
namespace svgplot = pathcalc::svgplot;
namespace files = pathcalc::files;

namespace {

// Turns two sets of reference rows into Markdown text, a plot and a README section. Rows are first
// compared with the models, and the comparisons are then grouped by ground and distance band.
// Table functions format the grouped statistics, and summary functions put the same figures into
// sentences. A ground is identified throughout by its exact pair of permittivity and conductivity,
// so two rows belong together only if both doubles are equal. main runs the steps in order, writes
// the full section to standard output and the report, and cuts the summaries at a fixed phrase for
// the README.
const char* groundName(double eps, double sigma) {
    for (const ReferenceGround& g : referenceGrounds)
        if (g.permittivity == eps && g.conductivity == sigma) return g.name;
    return "ground";
}

// A pair that matches no reference ground is still told apart by its figures: it reads "ground (ε
// 12, σ 0.02 S/m)" for 12 and 0.02. Text beyond 127 bytes would be cut.
std::string groundLabel(double eps, double sigma) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s (ε %g, σ %g S/m)", groundName(eps, sigma), eps, sigma);
    return buf;
}

// The format must consume exactly one double, since nothing checks it against the argument.
// Results are cut at 63 characters.
std::string fmt(const char* format, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

using GroundKey = std::pair<double, double>;

// The grounds in the order of the table: the known ones wettest first, then
// any others of the file in their order.
template <class Row>
std::vector<GroundKey> groundOrder(const std::vector<Row>& rows) {
    // The known grounds go in whether or not a row uses them, so callers must skip those without
    // paths. Both table functions do, each in its own way.
    std::vector<GroundKey> order;
    for (const ReferenceGround& g : referenceGrounds)
        order.emplace_back(g.permittivity, g.conductivity);
    for (const Row& r : rows) {
        const GroundKey key{r.ref.permittivity, r.ref.conductivity};
        // The linear search keeps the order of first appearance, which a set would lose, and adds
        // a repeated ground once.
        if (std::find(order.begin(), order.end(), key) == order.end()) order.push_back(key);
    }
    return order;
}

// --- The classic model -------------------------------------------------

// A cell of the classic model: its statistics over the paths it does not
// flag, and the flagged ones counted apart.
struct ModelCell {
    // A count of 0 here beside a nonzero flagged count means that the model flagged every path of
    // the cell.
    Stats valid;
    int flagged = 0;
};

// Flagged paths are taken out before summarize sees the list, so their invalid fields cannot shift
// the median, the percentile or the mean. The two counts together make up the size of the input.
ModelCell modelCell(const std::vector<Comparison>& items) {
    std::vector<Comparison> valid;
    ModelCell cell;
    for (const Comparison& c : items) {
        if (c.flagged)
            ++cell.flagged;
        else
            valid.push_back(c);
    }
    cell.valid = summarize(valid);
    return cell;
}

// Gives "median / 90th percentile / mean (count)", followed by the flagged count if there is one.
// A cell with three flagged paths and no others reads "–; 3 flagged", and an empty cell is a dash
// alone.
std::string cellText(const ModelCell& c) {
    std::string text;
    if (c.valid.count == 0) {
        text = "–";
    } else {
        // With one decimal a mean of -0.03 would print as "-0.0". Set to zero first, it prints as
        // "+0.0".
        const double mean =
            std::fabs(c.valid.meanSigned) < 0.05 ? 0.0 : c.valid.meanSigned;  // no "-0.0"
        text = fmt("%.1f", c.valid.medianAbs) + " / " + fmt("%.1f", c.valid.p90Abs) + " / " +
               fmt("%+.1f", mean) + " (" + std::to_string(c.valid.count) + ")";
    }
    if (c.flagged > 0) text += "; " + std::to_string(c.flagged) + " flagged";
    return text;
}

// The classic model's table: one row per ground, one column per band, and
// all grounds.
std::string modelTable(const std::vector<Comparison>& all) {
    // The arrays are indexed by the numeric value of Band, so its enumerators have to run from 0
    // to bandCount - 1.
    std::map<GroundKey, std::vector<Comparison>> byGround[bandCount];
    std::vector<Comparison> byBand[bandCount];
    for (const Comparison& c : all) {
        byGround[static_cast<int>(c.band)][{c.ref.permittivity, c.ref.conductivity}].push_back(c);
        byBand[static_cast<int>(c.band)].push_back(c);
    }
    std::ostringstream out;
    out << "| Ground |";
    for (int b = 0; b < bandCount; ++b) out << ' ' << bandName(static_cast<Band>(b)) << " |";
    out << " flagged |\n|---|";
    for (int b = 0; b < bandCount; ++b) out << "---|";
    out << "---|\n";
    // The row is built in a stream of its own because only after all bands are counted is it known
    // whether the ground has any paths.
    for (const GroundKey& key : groundOrder(all)) {
        int flagged = 0, count = 0;
        std::ostringstream row;
        row << "| " << groundLabel(key.first, key.second) << " |";
        for (int b = 0; b < bandCount; ++b) {
            const auto it = byGround[b].find(key);
            // find leaves the map as it is, and a band without paths for this ground gets a
            // default cell, which prints as a dash.
            const ModelCell cell = it == byGround[b].end() ? ModelCell{} : modelCell(it->second);
            flagged += cell.flagged;
            // Flagged paths count here too, so a ground whose paths were all flagged keeps its
            // row.
            count += cell.valid.count + cell.flagged;
            row << ' ' << cellText(cell) << " |";
        }
        if (count == 0) continue;
        out << row.str() << ' ' << flagged << " |\n";
    }
    int flagged = 0;
    out << "| **all grounds** |";
    for (int b = 0; b < bandCount; ++b) {
        // The bottom row is computed from the pooled paths of the band, because medians and
        // percentiles cannot be combined from the cells above.
        const ModelCell cell = modelCell(byBand[b]);
        flagged += cell.flagged;
        out << " **" << cellText(cell) << "** |";
    }
    out << ' ' << flagged << " |\n";
    return out.str();
}

// Sentences a user can act on, with the figures of this comparison.
std::string modelAdvice(const std::vector<Comparison>& all) {
    std::vector<Comparison> byBand[bandCount];
    // The sentences below rely on the bands standing in this order: inside the horizon, one to two
    // horizons, two to five, and beyond five. Reordering Band would attach the figures to the
    // wrong distances.
    for (const Comparison& c : all) byBand[static_cast<int>(c.band)].push_back(c);
    const ModelCell in = modelCell(byBand[0]), near = modelCell(byBand[1]),
                    mid = modelCell(byBand[2]), far = modelCell(byBand[3]);
    // The closest and the loosest ground inside the horizon, and the grounds
    // the model reads least and most low on from two to five horizons.
    std::map<GroundKey, std::vector<Comparison>> inside, twoToFive;
    for (const Comparison& c : byBand[0])
        inside[{c.ref.permittivity, c.ref.conductivity}].push_back(c);
    for (const Comparison& c : byBand[2])
        twoToFive[{c.ref.permittivity, c.ref.conductivity}].push_back(c);
    GroundKey best{}, worst{}, leastLow{}, mostLow{};
    // Each start value lies beyond any real figure, so the first ground replaces it: a percentile
    // of absolute differences is never below 0, hence the -1.
    double bestP90 = 1e300, worstP90 = -1, leastMean = -1e300, mostMean = 1e300;
    for (const auto& [key, items] : inside) {
        const double p90 = modelCell(items).valid.p90Abs;
        // The comparisons are strict, so on a tie the ground that comes first in key order, by
        // permittivity and then conductivity, is kept.
        if (p90 < bestP90) bestP90 = p90, best = key;
        if (p90 > worstP90) worstP90 = p90, worst = key;
    }
    for (const auto& [key, items] : twoToFive) {
        const double mean = modelCell(items).valid.meanSigned;
        // The means are signed, so the least low ground has the largest one. With means of -1 and
        // -4 dB, the first is leastLow and the second mostLow.
        if (mean > leastMean) leastMean = mean, leastLow = key;
        if (mean < mostMean) mostMean = mean, mostLow = key;
    }
    int weaker = 0;  // unflagged paths beyond five horizons that read weaker
    // The condition adds 1 or 0. A negative delta means that the model's field is below the
    // reference's.
    for (const Comparison& c : byBand[3]) weaker += !c.flagged && c.delta() < 0;
    // The sign goes into the word and the figure is printed as an absolute value: a mean of -3.2
    // reads "3.2 dB low". Zero counts as high.
    const auto highLow = [](double mean) { return mean >= 0 ? "high" : "low"; };
    std::ostringstream out;
    // Only the figures and the words chosen by sign follow the data. Phrases such as "about a
    // decibel" and "the lower the drier the ground" are fixed text, so read them again against the
    // tables whenever the model or the reference changes.
    out << "Up to the radio horizon the model can be trusted to about a decibel: over every "
           "ground and frequency its field strength is within "
        << fmt("%.1f", in.valid.medianAbs) << " dB of P.368 in half the cases and within "
        << fmt("%.1f", in.valid.p90Abs) << " dB in nine out of ten, closest over "
        << groundName(best.first, best.second) << " (nine in ten within " << fmt("%.1f", bestP90)
        << " dB) and loosest over " << groundName(worst.first, worst.second) << " ("
        << fmt("%.1f", worstP90) << " dB). From one to two horizon distances it reads "
        << fmt("%.1f", std::fabs(near.valid.meanSigned)) << " dB " << highLow(near.valid.meanSigned)
        << " on average (90 % within " << fmt("%.1f", near.valid.p90Abs)
        << " dB); from two to five it reads " << fmt("%.1f", std::fabs(mid.valid.meanSigned))
        << " dB " << highLow(mid.valid.meanSigned) << " on average (90 % within "
        << fmt("%.1f", mid.valid.p90Abs) << " dB), the lower the drier the ground: from "
        << fmt("%+.1f", leastMean) << " dB (" << groundName(leastLow.first, leastLow.second)
        << ") to " << fmt("%+.1f", mostMean) << " dB (" << groundName(mostLow.first, mostLow.second)
        << "). Beyond five horizons the prediction departs completely. Of these "
        << far.valid.count + far.flagged << " paths the model flags " << far.flagged
        << ": it shows its overflow warning and declares those results invalid. The other "
        << far.valid.count << " read " << fmt("%.0f", std::fabs(far.valid.meanSigned)) << " dB "
        << (far.valid.meanSigned >= 0 ? "too strong" : "too weak") << " on average (median |ΔE| "
        << fmt("%.0f", far.valid.medianAbs) << " dB, nine in ten within "
        << fmt("%.0f", far.valid.p90Abs) << " dB; " << weaker
        << " of them weaker than the reference): there, take its figure as a lower bound at "
           "best. The P.368 method below follows the reference at every distance; remember that "
           "sky-wave may dominate anyway.\n";
    return out.str();
}

// --- The P.368 method --------------------------------------------------

std::string methodCell(const std::vector<MethodComparison>& items) {
    // An empty band returns before any statistics are taken, so the dash stands for no paths and
    // not for zero error.
    if (items.empty()) return "–";
    std::vector<double> differences;
    differences.reserve(items.size());
    // The differences go in signed; the three figures printed below are all of absolute size, so
    // the cell does not show the direction of an error.
    for (const MethodComparison& c : items) differences.push_back(c.delta());
    const Stats s = summarizeDifferences(differences);
    return fmt("%.3f", s.medianAbs) + " / " + fmt("%.3f", s.p90Abs) + " / " +
           fmt("%.3f", s.maxAbs) + " (" + std::to_string(s.count) + ")";
}

// The method's table: median, 90th percentile and largest |ΔE| per ground
// and band, and over all grounds and all bands.
std::string methodTable(const std::vector<MethodComparison>& all) {
    // Each comparison is filed three times: by band and ground for the cells, by ground for the
    // last column, and by band for the bottom row.
    std::map<GroundKey, std::vector<MethodComparison>> byGround[bandCount], byGroundAll;
    std::vector<MethodComparison> byBand[bandCount];
    for (const MethodComparison& c : all) {
        const GroundKey key{c.ref.permittivity, c.ref.conductivity};
        byGround[static_cast<int>(c.band)][key].push_back(c);
        byGroundAll[key].push_back(c);
        byBand[static_cast<int>(c.band)].push_back(c);
    }
    std::ostringstream out;
    out << "| Ground |";
    for (int b = 0; b < bandCount; ++b) out << ' ' << bandName(static_cast<Band>(b)) << " |";
    out << " all distances |\n|---|";
    // The loop runs one step past the bands to give the "all distances" column its separator.
    for (int b = 0; b <= bandCount; ++b) out << "---|";
    out << '\n';
    for (const GroundKey& key : groundOrder(all)) {
        // groundOrder lists known grounds even if this set has no paths over them; they are
        // dropped here.
        if (byGroundAll.find(key) == byGroundAll.end()) continue;
        out << "| " << groundLabel(key.first, key.second) << " |";
        for (int b = 0; b < bandCount; ++b) {
            const auto it = byGround[b].find(key);
            out << ' ' << (it == byGround[b].end() ? "–" : methodCell(it->second)) << " |";
        }
        // The subscript cannot insert an empty entry, as the check at the top of the loop has
        // already found the key.
        out << ' ' << methodCell(byGroundAll[key]) << " |\n";
    }
    out << "| **all grounds** |";
    for (int b = 0; b < bandCount; ++b) out << " **" << methodCell(byBand[b]) << "** |";
    out << " **" << methodCell(all) << "** |\n";
    return out.str();
}

std::string methodSummary(const std::vector<MethodComparison>& all) {
    std::vector<double> differences;
    differences.reserve(all.size());
    for (const MethodComparison& c : all) differences.push_back(c.delta());
    const Stats s = summarizeDifferences(differences);
    std::ostringstream out;
    // Keep the words " Each cell:" in this text, since main cuts the README version just before
    // them. The paragraph on raised antennas comes after them and so appears in the full report
    // only. Its decibel figures are fixed text and not computed from the rows, unlike the three
    // printed from s, of which the median is given to one significant digit.
    out << "The calculator's own implementation of the P.368 method (the library in `p368/`: the "
           "flat-earth Sommerfeld-Norton solution with its earth-curvature correction inside the "
           "horizon, the residue series of the curved earth beyond) follows the reference on every "
           "path: its field strength is within "
        << fmt("%.3f", s.maxAbs) << " dB of the reference everywhere, within "
        << fmt("%.1g", s.medianAbs) << " dB in half the cases and within " << fmt("%.3f", s.p90Abs)
        << " dB in nine out of ten. Each cell: median / 90th percentile / largest |ΔE|, in dB, and "
           "the count of paths.\n\n"
        << "The reference has both antennas on the ground. With raised antennas the method is held "
           "to GRWAVE, the program that drew the P.368 curves: to its manual's published figures "
           "(vertical, 6 MHz with antennas at 9 m and 2.5 m, and 30 MHz with both at 50 m) within "
           "0.1 dB, and, in an audit over random paths, in the flat-earth region to within about "
           "0.1 dB of it, where "
           "LFMF reads up to 7 dB above GRWAVE for such raised pairs; the method follows GRWAVE, "
           "not LFMF. A raised horizontal wave is reflected as over the plane of the ground's "
           "impedance, exactly: Norton's closed form of that reflection, which takes the image "
           "line's distance to second order and its amplitude as constant, reads 0.1 to 0.3 dB "
           "high at LF and MF, where the reflection all but cancels the direct wave.\n";
    return out.str();
}

// GRWAVE's predictions in the exponential atmosphere against the method in
// both atmospheres: the largest |ΔE| on the rows any receiver could use
// and down to -100 dB(uV/m), how many usable rows miss by more than 0.1 dB,
// and the mean by which the effective radius reads stronger, per distance.
std::string atmosphereSummary(const std::vector<MethodComparison>& exponential,
                              const std::vector<MethodComparison>& effective,
                              const std::vector<ReferenceRow>& grid) {
    // Index 0 is the exponential atmosphere and index 1 the effective radius, in both arrays and
    // in d below.
    double usable[2] = {0, 0}, weak[2] = {0, 0};
    int usableRows = 0, beyondTenth = 0;
    // The rows beyond 0.1 dB against the validation grid's figure for the
    // same path: how far the method is from it, how far GRWAVE.
    double fromGrid = 0, gridApart = 0;
    // The match is by exact equality of doubles, so both reference sets must state a path with the
    // same values. The returned pointer refers into grid, and it is null if the grid lacks the
    // path.
    const auto gridField = [&](const ReferenceRow& r) -> const ReferenceRow* {
        for (const ReferenceRow& g : grid)
            if (g.frequencyMHz == r.frequencyMHz && g.permittivity == r.permittivity &&
                g.conductivity == r.conductivity && g.distanceKm == r.distanceKm)
                return &g;
        return nullptr;
    };
    // The maps are ordered by distance, which puts the list at the end of the text in ascending
    // kilometres.
    std::map<double, std::pair<double, int>> excess;  // km: sum, count
    std::map<double, double> largestExcess;
    // The two vectors are read in step: entry i must be the same path in both, and effective must
    // be at least as long as exponential. main ensures this by building both from the same rows.
    for (std::size_t i = 0; i < exponential.size(); ++i) {
        const double e = exponential[i].ref.fieldDbuVm;
        const double d[2] = {std::fabs(exponential[i].delta()), std::fabs(effective[i].delta())};
        for (int k = 0; k < 2; ++k) {
            // A field of exactly -60 falls in the weak class, and one of exactly -100 in neither.
            if (e > -60) usable[k] = std::max(usable[k], d[k]);
            if (e > -100 && e <= -60) weak[k] = std::max(weak[k], d[k]);
        }
        if (e > -60) ++usableRows;
        if (e > -60 && d[0] > 0.1) {
            ++beyondTenth;
            // A path without a counterpart in the grid still counts as beyond 0.1 dB but adds
            // nothing to the two maxima.
            if (const ReferenceRow* g = gridField(exponential[i].ref)) {
                fromGrid =
                    std::max(fromGrid, std::fabs(exponential[i].methodDbuVm - g->fieldDbuVm));
                gridApart = std::max(gridApart, std::fabs(g->fieldDbuVm - e));
            }
        }
        if (e > -100) {
            const double km = exponential[i].ref.distanceKm;
            // This is signed, the method in the effective radius minus GRWAVE's field, so paths
            // where it reads weaker lower the average.
            const double more = effective[i].methodDbuVm - e;
            excess[km].first += more;
            excess[km].second += 1;
            largestExcess[km] = std::max(largestExcess[km], more);
        }
    }
    std::ostringstream out;
    out << "Against " << exponential.size()
        << " predictions of ITU's GRWAVE program, with which the curves of Recommendation "
           "ITU-R P.368 are drawn (`reference/p368-exponential-atmosphere.csv`: the same grounds, "
           "frequencies and distances, the troposphere's refractivity falling exponentially "
           "with height, Ns 315 N-units, scale height 7.35 km), the method in that atmosphere "
           "(`--atmosphere exponential`, the default of the table) is within "
        << fmt("%.2f", usable[0])
        << " dB on every path whose field is above -60 dB(µV/m) (within 0.1 dB on "
        << usableRows - beyondTenth << " of those " << usableRows;
    // The clause is left out when no path misses by more than 0.1 dB. The bracket opened in the
    // sentence above is closed after it, in either case.
    if (beyondTenth > 0)
        out << "; the others lie within " << fmt("%.2f", fromGrid)
            << " dB of the validation set's figure for the same path, from which GRWAVE "
               "departs there by up to "
            << fmt("%.2f", gridApart) << " dB";
    out << ") and within " << fmt("%.2f", weak[0])
        << " dB down to -100 dB(µV/m); in the effective radius it misses "
        << "the same paths by up to " << fmt("%.1f", usable[1]) << " and " << fmt("%.1f", weak[1])
        << " dB. The effective radius reads stronger than the Recommendation's curves by, on "
           "average (largest) over the paths above -100 dB(µV/m):";
    bool first = true;
    for (const auto& [km, sum] : excess) {
        // Shorter distances are skipped before first is cleared, so the first distance printed
        // still gets a space and not a comma.
        if (km < 200) continue;
        // The count is at least 1, because an entry comes into being only together with its first
        // path.
        out << (first ? " " : ", ") << fmt("%.1f", sum.first / sum.second) << " ("
            << fmt("%.1f", largestExcess[km]) << ") dB at " << fmt("%g", km) << " km";
        first = false;
    }
    // main cuts this text too at " Each cell:". The order named here, exponential first, has to
    // match the order in which main prints the two tables.
    out << ". Each cell: median / 90th percentile / largest |ΔE|, in dB, and the count of paths; "
           "first the exponential atmosphere, then the effective radius.\n";
    return out.str();
}

// --- The plot ------------------------------------------------------------

struct PlotPoint {
    double km, dbuVm;
};

// One frequency over one ground. The two model curves are sampled on a dense grid, while reference
// holds only the distances found in the reference set.
struct PlotSeries {
    double frequencyMHz = 0;
    std::vector<PlotPoint> model, method, reference;
    double horizonKm = 0;
};

struct PlotPanel {
    std::string title;
    std::vector<PlotSeries> series;
};

// The picture: field strength against distance, one panel per ground, one
// colour per frequency; the classic model and the P.368 method as lines,
// the reference as circles, the horizon as a dotted line. The figures come
// in the panels; the drawing is the SVG plotter's, as the path table's is.
std::string drawPlot(const std::vector<PlotPanel>& panels) {
    // A frequency takes its colour from its position in the panel; a fourth one would repeat the
    // first colour.
    const char* const colours[] = {"#1f77b4", "#d62728", "#2ca02c"};
    const auto points = [](const std::vector<PlotPoint>& from) {
        std::vector<svgplot::Point> to;
        to.reserve(from.size());
        for (const PlotPoint& p : from) to.push_back({p.km, p.dbuVm});
        return to;
    };
    svgplot::Figure figure;
    for (const PlotPanel& panel : panels) {
        svgplot::Panel p;
        p.title = panel.title;
        p.xLabel = "distance, km";
        p.yLabel = "field strength, dB(µV/m), 1 kW";
        // These limits match the distances that plotPanels computes, 1 to 10000 km. Change both
        // together.
        p.xLow = 1;
        p.xHigh = 10000;
        p.yLow = -40;
        p.yHigh = 130;
        p.yStep = 20;
        for (std::size_t i = 0; i < panel.series.size(); ++i) {
            const PlotSeries& s = panel.series[i];
            const std::string colour = colours[i % 3];
            // The three sets of points of a frequency share one colour and differ in style: a
            // solid line, a dashed line, and circles without a line.
            p.series.push_back({points(s.model), colour, true, "", svgplot::Marker::none, 1.8});
            p.series.push_back(
                {points(s.method), colour, true, svgplot::dashed, svgplot::Marker::none, 1.4});
            p.series.push_back(
                {points(s.reference), colour, false, "", svgplot::Marker::circle, 1.8});
            p.verticals.push_back({s.horizonKm, colour, svgplot::dotted, {}});
        }
        figure.panels.push_back(std::move(p));
    }
    // Legend: the frequencies, then what each mark is.
    const std::vector<PlotSeries>& first = panels.front().series;
    // The legend is taken from the first panel, so there must be at least one panel, and the
    // others must list the same frequencies in the same order for the colours to agree.
    for (std::size_t i = 0; i < first.size(); ++i)
        figure.legend.push_back({fmt("%g", first[i].frequencyMHz) + " MHz", colours[i % 3], true,
                                 "", svgplot::Marker::circle});
    figure.note =
        "solid: classic model · dashed: P.368 method · circles: ITU-R P.368 reference · dotted: "
        "radio horizon";
    return svgplot::render(figure);
}

// A path of the plot's grid, under the reference set's other conditions.
ReferenceRow gridRow(double f, double km, double eps, double sigma) {
    // Fields not set here keep the defaults of ReferenceRow. The row carries no reference field of
    // its own, so only the predictions made from it mean anything, not a delta.
    ReferenceRow r;
    r.frequencyMHz = f;
    r.distanceKm = km;
    r.permittivity = eps;
    r.conductivity = sigma;
    return r;
}

// The figures of the plot: both models on a fine grid of distances and the
// reference at its own, for sea water and medium dry ground at 0.15, 2 and
// 7.5 MHz.
std::vector<PlotPanel> plotPanels(const std::vector<Comparison>& all) {
    struct Panel {
        ReferenceGround ground;
        const char* title;
    };
    const Panel shown[] = {{seaWater, "sea water"}, {mediumDryGround, "medium dry ground"}};
    std::vector<PlotPanel> panels;
    for (const auto& [g, title] : shown) {
        PlotPanel panel;
        panel.title = std::string(title) + " (ε " + fmt("%g", g.permittivity) + ", σ " +
                      fmt("%g", g.conductivity) + " S/m)";
        for (const double f : {0.15, 2.0, 7.5}) {
            PlotSeries s;
            s.frequencyMHz = f;
            for (int k = 0; k <= 200; ++k) {
                // The 201 distances are evenly spaced on a logarithmic scale, 50 steps to a
                // decade: k = 0 gives 1 km, k = 100 gives 100 km and k = 200 gives 10000 km.
                const double km = std::pow(10.0, 4.0 * k / 200);
                const ReferenceRow r = gridRow(f, km, g.permittivity, g.conductivity);
                s.model.push_back({km, compareRow(r).modelDbuVm});
                s.method.push_back({km, compareMethod(r).methodDbuVm});
            }
            // Circles appear only for rows whose frequency and ground equal the plotted ones
            // exactly; a frequency absent from the reference set still gets its two curves.
            for (const Comparison& c : all)
                if (c.ref.frequencyMHz == f && c.ref.permittivity == g.permittivity &&
                    c.ref.conductivity == g.conductivity)
                    s.reference.push_back({c.ref.distanceKm, c.ref.fieldDbuVm});
            // This is the same horizon formula that the report states. It gives about 151 km at
            // 0.15 MHz, 63 km at 2 MHz and 41 km at 7.5 MHz.
            s.horizonKm = 80 / std::cbrt(f);
            panel.series.push_back(s);
        }
        panels.push_back(panel);
    }
    return panels;
}

bool writeFile(const std::string& path, const std::string& text) {
    // Opening discards the old content. If it fails, the stream is in a failed state, the output
    // below does nothing and the function returns false.
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out);
}

// Replaces what stands between the two marker comments and keeps the markers, so that the next run
// finds them again. An unreadable file, a missing marker or an end before the begin returns false
// with the file unchanged.
bool updateReadme(const std::string& path, const std::string& section) {
    std::ifstream in(path);
    if (!in) return false;
    std::stringstream buf;
    buf << in.rdbuf();
    std::string text = buf.str();
    const std::string begin = "<!-- accuracy:begin -->\n", end = "<!-- accuracy:end -->";
    const auto b = text.find(begin), e = text.find(end);
    if (b == std::string::npos || e == std::string::npos || e < b) return false;
    // The begin marker is 24 characters long with its newline. With b = 100 and e = 500, the 376
    // characters from 124 on are replaced. The section should end in a newline to keep the end
    // marker on its own line.
    text.replace(b + begin.size(), e - b - begin.size(), section);
    return writeFile(path, text);
}

}  // namespace

int main(int argc, char** argv) {
    // The two inputs default to paths set at build time. The three output paths start empty, and
    // an empty one means that this output is not written.
    std::string reference = PATHCALC_REFERENCE_CSV, exponentialReference = PATHCALC_EXPONENTIAL_CSV,
                report, svgPath, readme;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Each option needs a value after it. Given as the last argument, it matches no branch and
        // ends in the usage text with exit code 2, as an unknown option does; later failures exit
        // with 1.
        if (i + 1 < argc && a == "--reference")
            reference = argv[++i];
        else if (i + 1 < argc && a == "--exponential")
            exponentialReference = argv[++i];
        else if (i + 1 < argc && a == "--report")
            report = argv[++i];
        else if (i + 1 < argc && a == "--svg")
            svgPath = argv[++i];
        else if (i + 1 < argc && a == "--readme")
            readme = argv[++i];
        else {
            std::cerr << "usage: accuracy [--reference FILE] [--exponential FILE] [--report FILE] "
                         "[--svg FILE] [--readme FILE]\n";
            return 2;
        }
    }
    std::vector<ReferenceRow> rows;
    std::string error;
    if (!loadReference(reference, rows, error)) {
        std::cerr << "accuracy: " << error << "\n";
        return 1;
    }
    std::vector<Comparison> all;
    std::vector<MethodComparison> methods;
    all.reserve(rows.size());
    for (const ReferenceRow& r : rows) {
        all.push_back(compareRow(r));
        const MethodComparison m = compareMethod(r);
        // One rejected path stops the run before anything is written, because the summary speaks
        // of every path and an invalid result would enter its statistics.
        if (!m.valid) {
            std::cerr << "accuracy: the P.368 method rejects a reference path (" << r.frequencyMHz
                      << " MHz, " << r.distanceKm << " km)\n";
            return 1;
        }
        methods.push_back(m);
    }

    std::vector<ReferenceRow> exponentialRows;
    if (!loadReference(exponentialReference, exponentialRows, error)) {
        std::cerr << "accuracy: " << error << "\n";
        return 1;
    }
    // Both runs take the same rows in the same order, which atmosphereSummary needs to pair them
    // by index.
    const std::vector<MethodComparison> inExponential =
        compareMethod(exponentialRows, pathcalc::p368::Atmosphere::exponential);
    const std::vector<MethodComparison> inEffective =
        compareMethod(exponentialRows, pathcalc::p368::Atmosphere::effectiveRadius);

    std::ostringstream section;
    section << "Each cell: median |ΔE| / 90th percentile |ΔE| / mean ΔE, in dB, and the count of "
               "paths; ΔE is the classic model's field strength minus the reference's, so a "
               "positive mean means the model predicts a stronger signal. Distances are counted in "
               "the model's radio horizons (80 / ∛F km). The statistics leave out the paths on "
               "which the model shows its overflow warning (its results then are declared invalid "
               "on screen): these are counted apart, *flagged*. "
            << rows.size() << " reference paths, 1 kW from a short vertical, both antennas at "
            << "ground level.\n\n"
            << modelTable(all) << "\n"
            << modelAdvice(all) << "\n"
            << methodSummary(methods) << "\n"
            << methodTable(methods) << "\n"
            << atmosphereSummary(inExponential, inEffective, rows) << "\n"
            << methodTable(inExponential) << "\n"
            << methodTable(inEffective) << "\n"
            << "![Field strength against distance: the classic model, the P.368 method and the "
               "ITU-R P.368 reference](docs/accuracy.svg)\n";
    // The section is printed before any file is written, so it is still on standard output if a
    // later step fails.
    std::cout << section.str();
    if (!report.empty() &&
        !writeFile(report, "# Accuracy against ITU-R P.368\n\n" + section.str())) {
        std::cerr << "accuracy: cannot write " << report << "\n";
        return 1;
    }
    // The plot is computed only when a path was given, as the test for an empty path comes first.
    std::string svgError;
    if (!svgPath.empty() &&
        !files::writeFileAtomically(svgPath, drawPlot(plotPanels(all)), svgError)) {
        std::cerr << "accuracy: " << svgError << "\n";
        return 1;
    }
    // The summaries without the tables, and where to find them.
    std::string headline = methodSummary(methods);
    // The cut also removes the closing newline, which is put back here. Without the phrase, find
    // would return npos and the whole text would stay.
    headline = headline.substr(0, headline.find(" Each cell:")) + "\n";
    std::string atmospheres = atmosphereSummary(inExponential, inEffective, rows);
    atmospheres = atmospheres.substr(0, atmospheres.find(" Each cell:")) + "\n";
    const std::string brief =
        modelAdvice(all) + "\n" + headline + "\n" + atmospheres + "\n" +
        "The tables, by ground and by distance in radio horizons, are in "
        "[docs/accuracy.md](docs/accuracy.md).\n\n" +
        "![Field strength against distance: the classic model, the P.368 method and the "
        "ITU-R P.368 reference](docs/accuracy.svg)\n";
    // The README comes last, so a failure to write the report or the plot leaves it as it was.
    if (!readme.empty() && !updateReadme(readme, brief)) {
        std::cerr << "accuracy: cannot update the accuracy section of " << readme << "\n";
        return 1;
    }
    return 0;
}
