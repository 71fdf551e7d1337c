// The ITU-R P.368 reference predictions: reading the table of paths and
// their predicted basic transmission loss, field strength and received
// power.
#pragma once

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
    double ns = 315;         // N-units
    double basicLossDb = 0;  // reference basic transmission loss
    double rxPowerDbm = 0;   // reference received power
    int method = -1;         // 0 flat-earth, 1 residue series, -1 not given
};

// Reads the reference table, vertical polarization only (the set's rows
// all are); on failure returns false with a message.
bool loadReference(const std::string& path, std::vector<ReferenceRow>& rows, std::string& error);

}  // namespace pathcalc::accuracy
