// The comparison with the reference method.
#include "accuracy/comparison.h"

#include "model/propagation.h"
#include "model/state.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace pathcalc::accuracy {

namespace {

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) cells.push_back(trim(cell));
    return cells;
}

}  // namespace

bool loadReference(const std::string& path, std::vector<ReferenceRow>& rows, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the reference file " + path + ": " + std::strerror(errno);
        return false;
    }
    std::string line;
    if (!std::getline(in, line)) {
        error = "the reference file " + path + " is empty";
        return false;
    }
    const std::vector<std::string> header = split(line);
    const auto column = [&](const char* name) {
        const auto it = std::find(header.begin(), header.end(), name);
        return it == header.end() ? -1 : static_cast<int>(it - header.begin());
    };
    const int f = column("f__mhz"), d = column("d__km"), eps = column("epsilon"),
              sigma = column("sigma"), e = column("E_dBuVm"), pol = column("pol");
    if (f < 0 || d < 0 || eps < 0 || sigma < 0 || e < 0) {
        error = "the reference file " + path +
                " lacks one of the columns "
                "f__mhz, d__km, epsilon, sigma, E_dBuVm";
        return false;
    }
    int lineNumber = 1;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (trim(line).empty()) continue;
        const std::vector<std::string> cells = split(line);
        try {
            if (pol >= 0 && std::stoi(cells.at(pol)) != 1) continue;  // vertical only
            ReferenceRow r;
            r.frequencyMHz = std::stod(cells.at(f));
            r.distanceKm = std::stod(cells.at(d));
            r.permittivity = std::stod(cells.at(eps));
            r.conductivity = std::stod(cells.at(sigma));
            r.fieldDbuVm = std::stod(cells.at(e));
            rows.push_back(r);
        } catch (const std::exception&) {
            error = path + ", line " + std::to_string(lineNumber) + ": not a row of numbers";
            return false;
        }
    }
    return true;
}

const char* bandName(Band b) {
    switch (b) {
        case Band::Inside:
            return "inside the horizon";
        case Band::OneToTwo:
            return "1 to 2 horizons";
        case Band::TwoToFive:
            return "2 to 5 horizons";
        case Band::BeyondFive:
            return "beyond 5 horizons";
    }
    return "";
}

Comparison compareRow(const ReferenceRow& row) {
    CS.F = row.frequencyMHz;
    CS.KM = row.distanceKm;
    CS.R = 1 / row.conductivity;
    CS.K = row.permittivity;
    CS.PT = 1000;
    CS.ET = 100;
    CS.ER = 100;
    COMPUTE();
    Comparison c;
    c.ref = row;
    c.modelDbuVm = 20 * std::log10(CS.FS);
    c.horizonKm = CS.DRH;
    c.flagged = CS.FLAG == 'B';
    const double ratio = row.distanceKm / CS.DRH;
    c.band = row.distanceKm <= CS.DRH ? Band::Inside
             : ratio <= 2             ? Band::OneToTwo
             : ratio <= 5             ? Band::TwoToFive
                                      : Band::BeyondFive;
    return c;
}

Stats summarize(const std::vector<Comparison>& items) {
    Stats s;
    s.count = static_cast<int>(items.size());
    if (items.empty()) return s;
    std::vector<double> magnitudes;
    double sum = 0;
    for (const Comparison& c : items) {
        magnitudes.push_back(std::fabs(c.delta()));
        sum += c.delta();
        s.flagged += c.flagged;
    }
    std::sort(magnitudes.begin(), magnitudes.end());
    const std::size_t n = magnitudes.size();
    s.medianAbs = n % 2 ? magnitudes[n / 2] : (magnitudes[n / 2 - 1] + magnitudes[n / 2]) / 2;
    const auto rank = static_cast<std::size_t>(std::ceil(0.9 * static_cast<double>(n)));
    s.p90Abs = magnitudes[std::max<std::size_t>(rank, 1) - 1];
    s.meanSigned = sum / static_cast<double>(n);
    return s;
}

}  // namespace pathcalc::accuracy
