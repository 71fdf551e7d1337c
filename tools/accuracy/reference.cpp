// Reading the reference table: a header of column names, then one path a
// line; columns are found by name, the file's "sigma " with its trailing
// blank included.
#include "accuracy/reference.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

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
    const int htx = column("h_tx__meter"), hrx = column("h_rx__meter"), p = column("P_tx__watt"),
              ns = column("N_s"), loss = column("A_btl__db"), prx = column("P_rx__dbm"),
              method = column("method");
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
        const auto optional = [&](int c, double fallback) {
            return c < 0 ? fallback : std::stod(cells.at(static_cast<std::size_t>(c)));
        };
        try {
            if (pol >= 0 && std::stoi(cells.at(pol)) != 1) continue;  // vertical only
            ReferenceRow r;
            r.frequencyMHz = std::stod(cells.at(f));
            r.distanceKm = std::stod(cells.at(d));
            r.permittivity = std::stod(cells.at(eps));
            r.conductivity = std::stod(cells.at(sigma));
            r.fieldDbuVm = std::stod(cells.at(e));
            r.txHeightM = optional(htx, r.txHeightM);
            r.rxHeightM = optional(hrx, r.rxHeightM);
            r.powerW = optional(p, r.powerW);
            r.ns = optional(ns, r.ns);
            r.basicLossDb = optional(loss, r.basicLossDb);
            r.rxPowerDbm = optional(prx, r.rxPowerDbm);
            if (method >= 0) {
                // The file's method column: 0 flat earth, 1 residue series.
                const int m = std::stoi(cells.at(static_cast<std::size_t>(method)));
                if (m != 0 && m != 1) throw std::invalid_argument("method");
                r.method = m == 0 ? p368::Method::flatEarth : p368::Method::residueSeries;
            }
            rows.push_back(r);
        } catch (const std::exception&) {
            error = path + ", line " + std::to_string(lineNumber) + ": not a row of numbers";
            return false;
        }
    }
    return true;
}

p368::Path pathOf(const ReferenceRow& row) {
    p368::Path path;
    path.frequencyMHz = row.frequencyMHz;
    path.distanceKm = row.distanceKm;
    path.txHeightM = row.txHeightM;
    path.rxHeightM = row.rxHeightM;
    path.polarization = p368::Polarization::vertical;
    path.epsilon = row.permittivity;
    path.sigma = row.conductivity;
    path.ns = row.ns;
    path.powerW = row.powerW;
    path.atmosphere = p368::Atmosphere::effectiveRadius;
    return path;
}

}  // namespace pathcalc::accuracy
