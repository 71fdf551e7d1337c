// The noise's picture, drawn with the SVG plotter.
#include "report/noiseplot.h"

#include <algorithm>
#include <cmath>

namespace pathcalc::report {

namespace {

constexpr const char* atmosphericColour = "#1f77b4";
constexpr const char* galacticColour = "#2ca02c";
constexpr const char* manMadeColour = "#ff7f0e";
constexpr const char* totalColour = "black";

svgplot::Series curve(const svgplot::ThinnedCurve& points, const char* colour,
                      const char* dashes = "", double width = 1.8) {
    svgplot::Series s;
    s.points = points.points();
    s.colour = colour;
    s.dashes = dashes;
    s.width = width;
    s.marker = s.points.size() == 1 ? svgplot::Marker::circle : svgplot::Marker::none;
    return s;
}

}  // namespace

NoisePlot::NoisePlot(std::vector<std::string> inputsTitle) : inputsTitle_(std::move(inputsTitle)) {}

void NoisePlot::add(const NoiseRow& row) {
    const double f = row.frequencyMHz;
    const noise::Noise& n = row.noise;
    atmospheric_.add({f, n.atmospheric.medianDb});
    galactic_.add({f, n.galactic.medianDb});
    if (n.manMade) manMade_.add({f, n.manMade->medianDb});
    total_.add({f, n.total.medianDb});
    upper_.add({f, n.total.medianDb + n.total.upperDb});
    lower_.add({f, n.total.medianDb - n.total.lowerDb});
    lowMHz_ = std::min(lowMHz_, f);
    highMHz_ = std::max(highMHz_, f);
}

std::string NoisePlot::svg() const {
    svgplot::Figure f;
    f.title = {"Radio noise by ITU-R P.372 against frequency"};
    for (const std::string& line : inputsTitle_) f.title.push_back(line);
    f.panelWidth = 640;
    f.panelHeight = 380;
    svgplot::Panel p;
    p.xLabel = "frequency, MHz";
    p.yLabel = "noise figure Fa, dB above kT₀b";
    // The axis spans the frequencies asked for; one frequency alone, its decade.
    if (lowMHz_ < highMHz_) {
        p.xLow = lowMHz_;
        p.xHigh = highMHz_;
    }
    // The total under its components, which lie on it where they make it.
    p.series.push_back(curve(upper_, totalColour, svgplot::dotted, 1.2));
    p.series.push_back(curve(lower_, totalColour, svgplot::dotted, 1.2));
    p.series.push_back(curve(total_, totalColour, "", 3));
    p.series.push_back(curve(atmospheric_, atmosphericColour));
    f.legend.push_back({"atmospheric", atmosphericColour, true, "", svgplot::Marker::none});
    p.series.push_back(curve(galactic_, galacticColour));
    f.legend.push_back(
        {"galactic (no ionospheric screening)", galacticColour, true, "", svgplot::Marker::none});
    if (!manMade_.empty()) {
        p.series.push_back(curve(manMade_, manMadeColour));
        f.legend.push_back({"man-made", manMadeColour, true, "", svgplot::Marker::none});
    }
    f.legend.push_back({"total, median", totalColour, true, "", svgplot::Marker::none});
    f.legend.push_back({"total, upper and lower deciles", totalColour, true, svgplot::dotted,
                        svgplot::Marker::none});
    f.panels.push_back(std::move(p));
    return svgplot::render(f);
}

}  // namespace pathcalc::report
