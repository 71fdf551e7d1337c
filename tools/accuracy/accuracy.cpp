// How far to trust the model: compares its field strength with the ITU-R
// P.368 smooth-earth reference predictions, row by row, and writes a report
// (by ground and by distance relative to the radio horizon), a plot of field
// strength against distance, and the accuracy section of the README.
//
//   accuracy [--reference FILE] [--report FILE] [--svg FILE] [--readme FILE]
#include "accuracy/comparison.h"

#include "model/propagation.h"
#include "model/state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace pathcalc::accuracy;

namespace {

struct Ground {
    double eps, sigma;
    const char* name;
};

// The grounds of the reference set, wettest first.
const Ground grounds[] = {
    {70, 5, "sea water, average salinity"},
    {80, 1, "sea water, low salinity"},
    {80, 0.003, "fresh water"},
    {40, 0.03, "land"},
    {30, 0.01, "wet ground"},
    {22, 0.003, "land"},
    {15, 0.001, "medium dry ground"},
    {7, 0.0003, "dry ground"},
    {3, 0.0001, "very dry ground"},
    {3, 3e-5, "fresh water ice, -1 C"},
    {3, 1e-5, "fresh water ice, -10 C"},
};

const char* groundName(double eps, double sigma) {
    for (const Ground& g : grounds)
        if (g.eps == eps && g.sigma == sigma) return g.name;
    return "ground";
}

std::string groundLabel(double eps, double sigma) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s (ε %g, σ %g S/m)", groundName(eps, sigma), eps, sigma);
    return buf;
}

std::string fmt(const char* format, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

std::string cell(const Stats& s) {
    if (s.count == 0) return "–";
    const double mean = std::fabs(s.meanSigned) < 0.05 ? 0.0 : s.meanSigned;  // no "-0.0"
    return fmt("%.1f", s.medianAbs) + " / " + fmt("%.1f", s.p90Abs) + " / " + fmt("%+.1f", mean) +
           " (" + std::to_string(s.count) +
           (s.flagged > 0 ? ", " + std::to_string(s.flagged) + " flagged" : std::string()) + ")";
}

// The table: one row per ground, one column per band, and all grounds.
std::string table(const std::vector<Comparison>& all) {
    std::map<std::pair<double, double>, std::vector<Comparison>> byGround[bandCount];
    std::vector<Comparison> byBand[bandCount];
    std::vector<std::pair<double, double>> order;
    for (const Ground& g : grounds) order.push_back({g.eps, g.sigma});
    for (const Comparison& c : all) {
        const std::pair<double, double> key{c.ref.permittivity, c.ref.conductivity};
        if (std::find(order.begin(), order.end(), key) == order.end()) order.push_back(key);
        byGround[static_cast<int>(c.band)][key].push_back(c);
        byBand[static_cast<int>(c.band)].push_back(c);
    }
    std::ostringstream out;
    out << "| Ground |";
    for (int b = 0; b < bandCount; ++b) out << ' ' << bandName(static_cast<Band>(b)) << " |";
    out << " flagged |\n|---|";
    for (int b = 0; b < bandCount; ++b) out << "---|";
    out << "---|\n";
    for (const auto& key : order) {
        int flagged = 0, count = 0;
        std::ostringstream row;
        row << "| " << groundLabel(key.first, key.second) << " |";
        for (int b = 0; b < bandCount; ++b) {
            const auto it = byGround[b].find(key);
            const Stats s = it == byGround[b].end() ? Stats{} : summarize(it->second);
            flagged += s.flagged;
            count += s.count;
            row << ' ' << cell(s) << " |";
        }
        if (count == 0) continue;
        out << row.str() << ' ' << flagged << " |\n";
    }
    int flagged = 0;
    out << "| **all grounds** |";
    for (int b = 0; b < bandCount; ++b) {
        const Stats s = summarize(byBand[b]);
        flagged += s.flagged;
        out << " **" << cell(s) << "** |";
    }
    out << ' ' << flagged << " |\n";
    return out.str();
}

// Sentences a user can act on, with the figures of this comparison.
std::string advice(const std::vector<Comparison>& all) {
    std::vector<Comparison> byBand[bandCount];
    for (const Comparison& c : all) byBand[static_cast<int>(c.band)].push_back(c);
    const Stats in = summarize(byBand[0]), near = summarize(byBand[1]), mid = summarize(byBand[2]),
                far = summarize(byBand[3]);
    // The closest and the loosest ground inside the horizon.
    std::map<std::pair<double, double>, std::vector<Comparison>> inside;
    for (const Comparison& c : byBand[0])
        inside[{c.ref.permittivity, c.ref.conductivity}].push_back(c);
    std::pair<double, double> best{}, worst{};
    double bestP90 = 1e300, worstP90 = -1;
    for (const auto& [key, items] : inside) {
        const double p90 = summarize(items).p90Abs;
        if (p90 < bestP90) bestP90 = p90, best = key;
        if (p90 > worstP90) worstP90 = p90, worst = key;
    }
    std::ostringstream out;
    out << "Up to the radio horizon the model can be trusted to about a decibel: over every "
           "ground and frequency its field strength is within "
        << fmt("%.1f", in.medianAbs) << " dB of P.368 in half the cases and within "
        << fmt("%.1f", in.p90Abs) << " dB in nine out of ten, closest over "
        << groundName(best.first, best.second) << " (nine in ten within " << fmt("%.1f", bestP90)
        << " dB) and loosest over " << groundName(worst.first, worst.second) << " ("
        << fmt("%.1f", worstP90) << " dB). From one to two horizon "
        << "distances it reads " << fmt("%.1f", std::fabs(near.meanSigned)) << " dB "
        << (near.meanSigned >= 0 ? "high" : "low") << " on average (90 % within "
        << fmt("%.1f", near.p90Abs) << " dB); from two to five it reads "
        << fmt("%.1f", std::fabs(mid.meanSigned)) << " dB "
        << (mid.meanSigned >= 0 ? "high" : "low") << " on average (90 % within "
        << fmt("%.1f", mid.p90Abs)
        << " dB), the more so the drier the ground. Beyond five horizons the prediction "
        << "departs completely (median " << fmt("%.0f", far.medianAbs) << " dB, reading "
        << (far.meanSigned >= 0 ? "far too strong" : "far too weak") << "; " << far.flagged
        << " of these " << far.count
        << " paths raise the overflow warning): there, take the figure as a rough upper "
           "bound at best, and remember that sky-wave may dominate anyway.\n";
    return out.str();
}

// --- The plot ------------------------------------------------------------

constexpr double plotW = 420, plotH = 300, left = 60, top = 40, gap = 70;
constexpr double eMin = -40, eMax = 130, dMin = 1, dMax = 10000;
const char* const colours[] = {"#1f77b4", "#d62728", "#2ca02c"};
const double plotFrequencies[] = {0.15, 2, 7.5};

double modelField(double f, double km, double eps, double sigma) {
    ReferenceRow r{f, km, eps, sigma, 0};
    return compareRow(r).modelDbuVm;
}

std::string svg(const std::vector<Comparison>& all) {
    const Ground panels[] = {{70, 5, "sea water"}, {15, 0.001, "medium dry ground"}};
    std::ostringstream out;
    const double width = left + 2 * plotW + gap + 30, height = top + plotH + 90;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    for (int p = 0; p < 2; ++p) {
        const double x0 = left + p * (plotW + gap), y0 = top;
        const auto X = [&](double km) {
            return x0 + plotW * (std::log10(km) - std::log10(dMin)) /
                            (std::log10(dMax) - std::log10(dMin));
        };
        const auto Y = [&](double e) { return y0 + plotH * (eMax - e) / (eMax - eMin); };
        out << "<clipPath id=\"c" << p << "\"><rect x=\"" << x0 << "\" y=\"" << y0 << "\" width=\""
            << plotW << "\" height=\"" << plotH << "\"/></clipPath>\n";
        out << "<text x=\"" << x0 + plotW / 2 << "\" y=\"" << y0 - 14
            << "\" text-anchor=\"middle\" font-size=\"14\">" << panels[p].name << " (ε "
            << panels[p].eps << ", σ " << panels[p].sigma << " S/m)</text>\n";
        for (double km = 1; km <= dMax; km *= 10) {
            out << "<line x1=\"" << X(km) << "\" y1=\"" << y0 << "\" x2=\"" << X(km) << "\" y2=\""
                << y0 + plotH << "\" stroke=\"#ddd\"/>\n<text x=\"" << X(km) << "\" y=\""
                << y0 + plotH + 16 << "\" text-anchor=\"middle\">" << km << "</text>\n";
        }
        for (double e = eMin; e <= eMax; e += 20) {
            out << "<line x1=\"" << x0 << "\" y1=\"" << Y(e) << "\" x2=\"" << x0 + plotW
                << "\" y2=\"" << Y(e) << "\" stroke=\"#ddd\"/>\n<text x=\"" << x0 - 6 << "\" y=\""
                << Y(e) + 4 << "\" text-anchor=\"end\">" << e << "</text>\n";
        }
        out << "<rect x=\"" << x0 << "\" y=\"" << y0 << "\" width=\"" << plotW << "\" height=\""
            << plotH << "\" fill=\"none\" stroke=\"black\"/>\n";
        out << "<text x=\"" << x0 + plotW / 2 << "\" y=\"" << y0 + plotH + 34
            << "\" text-anchor=\"middle\">distance, km</text>\n";
        out << "<text transform=\"translate(" << x0 - 42 << "," << y0 + plotH / 2
            << ") rotate(-90)\" text-anchor=\"middle\">field strength, dB(µV/m), 1 kW</text>\n";
        for (int i = 0; i < 3; ++i) {
            const double f = plotFrequencies[i];
            const char* colour = colours[i];
            // This model: a line on a fine grid of distances.
            out << "<polyline clip-path=\"url(#c" << p << ")\" fill=\"none\" stroke=\"" << colour
                << "\" stroke-width=\"1.8\" points=\"";
            for (int k = 0; k <= 200; ++k) {
                const double km = std::pow(10.0, 4.0 * k / 200);
                out << X(km) << ',' << Y(modelField(f, km, panels[p].eps, panels[p].sigma)) << ' ';
            }
            out << "\"/>\n";
            // The reference: a marker at each of its distances.
            for (const Comparison& c : all) {
                if (c.ref.frequencyMHz != f || c.ref.permittivity != panels[p].eps ||
                    c.ref.conductivity != panels[p].sigma)
                    continue;
                out << "<circle clip-path=\"url(#c" << p << ")\" cx=\"" << X(c.ref.distanceKm)
                    << "\" cy=\"" << Y(c.ref.fieldDbuVm) << "\" r=\"3.5\" fill=\"white\" stroke=\""
                    << colour << "\" stroke-width=\"1.5\"/>\n";
            }
            // The radio horizon of this model.
            const double horizon = 80 / std::cbrt(f);
            out << "<line x1=\"" << X(horizon) << "\" y1=\"" << y0 << "\" x2=\"" << X(horizon)
                << "\" y2=\"" << y0 + plotH << "\" stroke=\"" << colour
                << "\" stroke-dasharray=\"4 3\"/>\n";
        }
    }
    // Legend.
    double lx = left, ly = top + plotH + 60;
    for (int i = 0; i < 3; ++i) {
        out << "<line x1=\"" << lx << "\" y1=\"" << ly << "\" x2=\"" << lx + 24 << "\" y2=\"" << ly
            << "\" stroke=\"" << colours[i] << "\" stroke-width=\"1.8\"/>\n<circle cx=\"" << lx + 12
            << "\" cy=\"" << ly << "\" r=\"3.5\" fill=\"white\" stroke=\"" << colours[i]
            << "\"/>\n<text x=\"" << lx + 30 << "\" y=\"" << ly + 4 << "\">" << plotFrequencies[i]
            << " MHz</text>\n";
        lx += 110;
    }
    out << "<text x=\"" << lx + 10 << "\" y=\"" << ly + 4
        << "\">line: this model · circles: ITU-R P.368 · dashed: this model's radio horizon"
           "</text>\n</svg>\n";
    return out.str();
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out);
}

bool updateReadme(const std::string& path, const std::string& section) {
    std::ifstream in(path);
    if (!in) return false;
    std::stringstream buf;
    buf << in.rdbuf();
    std::string text = buf.str();
    const std::string begin = "<!-- accuracy:begin -->\n", end = "<!-- accuracy:end -->";
    const auto b = text.find(begin), e = text.find(end);
    if (b == std::string::npos || e == std::string::npos || e < b) return false;
    text.replace(b + begin.size(), e - b - begin.size(), section);
    return writeFile(path, text);
}

}  // namespace

int main(int argc, char** argv) {
    std::string reference = PATHCALC_REFERENCE_CSV, report, svgPath, readme;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 < argc && a == "--reference")
            reference = argv[++i];
        else if (i + 1 < argc && a == "--report")
            report = argv[++i];
        else if (i + 1 < argc && a == "--svg")
            svgPath = argv[++i];
        else if (i + 1 < argc && a == "--readme")
            readme = argv[++i];
        else {
            std::cerr << "usage: accuracy [--reference FILE] [--report FILE] [--svg FILE] "
                         "[--readme FILE]\n";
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
    all.reserve(rows.size());
    for (const ReferenceRow& r : rows) all.push_back(compareRow(r));

    std::ostringstream section;
    section << "Each cell: median |ΔE| / 90th percentile |ΔE| / mean ΔE, in dB, and the count of "
               "paths (and how many of them the model flags); ΔE is this model's field strength "
               "minus the reference's, so a positive "
               "mean means the model predicts a stronger signal. Distances are counted in "
               "this model's radio horizons (80 / ∛F km). *flagged*: paths on which the model "
               "shows its overflow warning, in all. "
            << rows.size() << " reference paths, 1 kW from a short vertical, both antennas at "
            << "ground level.\n\n"
            << table(all) << "\n"
            << advice(all) << "\n"
            << "![Field strength against distance, this model and ITU-R P.368]"
               "(docs/accuracy.svg)\n";
    std::cout << section.str();
    if (!report.empty() &&
        !writeFile(report, "# Accuracy against ITU-R P.368\n\n" + section.str())) {
        std::cerr << "accuracy: cannot write " << report << "\n";
        return 1;
    }
    if (!svgPath.empty() && !writeFile(svgPath, svg(all))) {
        std::cerr << "accuracy: cannot write " << svgPath << "\n";
        return 1;
    }
    if (!readme.empty() && !updateReadme(readme, section.str())) {
        std::cerr << "accuracy: cannot update the accuracy section of " << readme << "\n";
        return 1;
    }
    return 0;
}
