// Field strengths as users write them: in dB(uV/m), uV/m or mV/m, or as an
// S-meter reading. S-units are counted as the calculator's S-meter counts
// them: S9 is 50 uV across the receiver's 50 ohms, each S-unit below it a
// halving of the voltage (6 dB), and S9+X is X dB above S9; a reading lies
// on the meter's scale, S0 to S9+60. An S-reading
// becomes a field strength through the receiving antenna: the calculator's
// short vertical (gain 3) into its 50 ohm receiver, with the receiving
// efficiency, at the frequency of the path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pathcalc::planning {

enum class FieldUnit { dBuVm, uVm, mVm };

// "dBuV/m", "uV/m", "mV/m": as shown beside a number.
std::string_view unitName(FieldUnit unit);
// Reads a unit as people and the text table's heads write it, in any case,
// with either micro sign and with brackets or without: "dBuV/m", "dbuv/m",
// "dBµV/m", "dB(uV/m)", "uV/m", "mV/m", "MV/M".
bool parseFieldUnit(std::string_view text, FieldUnit& unit);

double toDbuVm(double value, FieldUnit unit);
double fromDbuVm(double dbuVm, FieldUnit unit);

struct Level {
    std::string text;     // as typed
    bool sMeter = false;  // an S-meter reading
    double value = 0;     // dB(uV/m); for an S-meter reading dB(uV) at the receiver
};

// Reads one level; a bare number is in `unit`, a number with its unit in
// that unit, spelt as parseFieldUnit takes it ("54dBµV/m", "54 dB(uV/m)",
// "0.5mv/m"). Blanks around it, and between the number and its unit, are
// set aside. On failure returns false
// and says why in `error`.
bool parseLevel(std::string_view typed, FieldUnit unit, Level& level, std::string& error);

// Reads levels separated by commas.
bool parseLevels(std::string_view text, FieldUnit unit, std::vector<Level>& levels,
                 std::string& error);

// The receiver voltage per field strength of the calculator's receiving
// antenna, in dB(uV per uV/m).
double receiverVoltagePerFieldDb(double frequencyMHz, double rxEfficiencyPercent);

// The level as a field strength, dB(uV/m).
double levelDbuVm(const Level& level, double frequencyMHz, double rxEfficiencyPercent);

// Whether the level's figures are finite numbers at that frequency and
// receiving efficiency: its field strength in dB(uV/m), and in `unit`, the
// unit it is shown in (1e300 dB(uV/m) is no number of uV/m; an S-reading's
// field grows with the frequency). On failure returns false and says why in
// `error`.
bool levelComputable(const Level& level, double frequencyMHz, double rxEfficiencyPercent,
                     FieldUnit unit, std::string& error);
bool levelsComputable(const std::vector<Level>& levels, double frequencyMHz,
                      double rxEfficiencyPercent, FieldUnit unit, std::string& error);

// What a level takes, for the messages and the help.
std::string_view levelsAccepted();

}  // namespace pathcalc::planning
