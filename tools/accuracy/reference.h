// The ITU-R P.368 reference predictions: reading the table of paths and
// their predicted basic transmission loss, field strength and received
// power, and a row as the path the method takes.
#pragma once

#include "p368/p368.h"

#include <optional>
#include <string>
#include <vector>

namespace pathcalc::accuracy {

struct ReferenceRow {
    double frequencyMHz = 0;
    double distanceKm = 0;
    double permittivity = 0;
    double conductivity = 0;  // S/m
    double fieldDbuVm = 0;    // reference field strength, dB(uV/m)
    // The columns below are optional in the file; absent, they keep these
    // values (the conditions of the published set).
    double txHeightM = 0;
    double rxHeightM = 0;
    double powerW = 1000;
    double ns = p368::Path{}.ns;         // N-units
    double basicLossDb = 0;              // reference basic transmission loss
    double rxPowerDbm = 0;               // reference received power
    std::optional<p368::Method> method;  // the solution the reference used, when given
};

// Reads the reference table, vertical polarization only (the set's rows
// all are); on failure returns false with a message.
bool loadReference(const std::string& path, std::vector<ReferenceRow>& rows, std::string& error);

// The row's path, vertically polarized, over the effective radius (the
// validation set's atmosphere), as the P.368 method takes it.
p368::Path pathOf(const ReferenceRow& row);

}  // namespace pathcalc::accuracy
