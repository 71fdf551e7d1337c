// The options of `pathcalc table`: declared on the CLI11 parser, then read
// and checked against the ranges of the models asked for. Out of range is
// an error here, not a clamp, since nobody is there to see a clamped value.
#pragma once

#include "table/distances.h"
#include "table/rows.h"
#include "table/writers.h"

#include <CLI/CLI.hpp>

#include <string>

namespace pathcalc {

// The options as typed; CLI11 only splits the command line into them.
struct TableArguments {
    bool help = false;
    std::string frequency, distance = "1:10000:41", terrain, sigma, epsilon, power, txEfficiency,
                           rxEfficiency, txHeight, rxHeight, polarization, ns, model, format, svg;
};

// The options read and checked.
struct TableRequest {
    table::TableInputs inputs;
    table::DistanceList distances;
    table::Format format = table::Format::csv;
    std::string svg;  // empty: no picture
};

// Declares the options on `command` and ties them to `arguments`.
void declareTableOptions(CLI::App& command, TableArguments& arguments);

// Reads and checks the options; on failure returns false with one line
// naming the option and what it accepts in `error` (no line end).
bool readTableOptions(const CLI::App& command, const TableArguments& arguments,
                      TableRequest& request, std::string& error);

// What an option takes, for the message when its value is missing; empty
// for a name that is not one of the table's options.
std::string tableOptionAccepts(std::string_view name);

}  // namespace pathcalc
