// The options of the commands, one descriptor each: its names, its value,
// its help, its default, how it is checked and which model takes it. The
// CLI11 declarations, the help text, the checks and their messages all come
// from the descriptors, so that an option is written once and a command
// names the descriptors it takes. Out of range is an error here, not a
// clamp, since nobody is there to see a clamped value.
#pragma once

#include "path/distances.h"
#include "path/row.h"
#include "planning/levels.h"
#include "planning/power.h"
#include "report/terrainlist.h"
#include "report/writers.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pathcalc {

// What the options of a command fill in; what is not given keeps the
// option's default.
struct Request {
    path::PathInputs inputs;
    path::DistanceList distances;
    report::Format format = report::Format::csv;
    std::string svg;                                           // empty: no picture
    report::ListFormat listFormat = report::ListFormat::text;  // pathcalc terrains
    planning::FieldUnit fieldUnit = planning::FieldUnit::dBuVm;
    std::vector<planning::Level> levels;  // the levels of `reach`
};

enum class OptionKind {
    real,       // a number within its range
    whole,      // a whole number within its range
    distances,  // a list of distances and ranges A:B:N
    word,       // one of a few words
    file,       // the name of a file to write
    list,       // a list the descriptor's own reader takes apart
};

struct OptionWord {
    std::string_view name;
    int value;                // what the option's `set` is given
    std::string_view help{};  // said after the word in the help, in brackets
};

struct OptionDescriptor {
    std::string_view shortName{};  // "-f", or empty
    std::string_view name{};       // "--frequency"
    std::string_view valueName{};  // "MHZ", in the help
    OptionKind kind = OptionKind::real;
    // The models that take it: both for an option every model takes.
    path::Models model = path::Models::both;
    std::string help{};            // what it is, in the help: "transmitter power in W"
    std::string_view takes{};      // what it is, in a message: "the transmitter power in W";
                                   // for a word, what the word names: "model"
    std::string_view takesMore{};  // said after the range in a message
    std::string_view note{};       // said after the range in the help
    bool required = false;
    // The values a number takes, the lowest excluded when `aboveLow`; a
    // P.368 range that differs from the classic model's makes the range
    // depend on the models asked for.
    InputRange range{};
    bool aboveLow = false;
    std::optional<InputRange> p368Range{};
    std::span<const OptionWord> words{};
    std::span<const std::string_view> excludes{};  // other options that cannot go with this one
    // What the message says when an excluded option is given too, in place
    // of "give THAT or THIS, not both".
    std::string_view excludesAdvice{};
    std::string_view needs{};  // another option that must go with this one
    // The value taken when the option is not given (a number, or a word's
    // value), and the text of a default list; NaN and empty: none.
    double byDefault = NAN;
    std::string_view defaultText{};
    // real: reads the number, where it may carry a unit; plain decimals
    // when null.
    bool (*number)(std::string_view text, double& value) = nullptr;
    // Where the value goes.
    void (*set)(Request&, double) = nullptr;      // real, whole, word
    path::DistanceList Request::*list = nullptr;  // distances
    std::string Request::*text = nullptr;         // file
    // list: reads the text into the request, or returns false with what is
    // wrong in `why` (without the option's name).
    bool (*read)(Request&, const std::string& text, std::string& why) = nullptr;
};

// The descriptors, one per option, which the commands share.
namespace option {
extern const OptionDescriptor frequency, distance, terrain, sigma, epsilon, path, power, emrp, erp,
    eirp, fieldAt1km, txEfficiency, rxEfficiency, txHeight, rxHeight, polarization, ns, atmosphere,
    scaleHeight, model, format, svg, field, fieldUnit;
// The calculator's --model (the results panel's model at start: classic or
// p368, not both) and the --format of the terrain list.
extern const OptionDescriptor calculatorModel, listFormat;
}  // namespace option

using OptionList = std::span<const OptionDescriptor* const>;

// The help text of an option, its default included, wrapped to the width
// beside the option column of --help.
std::string optionHelp(const OptionDescriptor& d);

// What an option takes, for a message, with the models asked for.
std::string optionTakes(const OptionDescriptor& d, path::Models models);

// The values a number or a distance takes with the models asked for:
// "0.1 to 1000000", "more than 0", "0.001 or more (P.368 0.01 to 30)".
std::string optionRange(const OptionDescriptor& d, path::Models models);

// What the option `name` among `options` takes, for the message when its
// value is missing; empty for a name that is not one of them.
std::string optionAccepts(OptionList options, std::string_view name);

// The descriptor of `name` ("--power") among `options`, or nullptr.
const OptionDescriptor* findOption(OptionList options, std::string_view name);

// Declares `options` on `command`, with their help texts and CLI11's checks
// of the words and of the options that exclude or need each other.
void declareOptions(CLI::App& command, OptionList options);

// Reads the options given into `request`, the others at their defaults;
// on failure returns false with one line naming the option and what it
// accepts in `error` (no line end).
bool readOptions(const CLI::App& command, OptionList options, Request& request, std::string& error);

// The one line for CLI11's complaint about an option of `options`, or
// empty when the complaint is about none of them.
std::string optionParseError(const CLI::ParseError& e, const CLI::App& command, OptionList options);

// A command's help: its usage line and description, then the options, each
// with its value name and the help its descriptor gives.
class CommandHelp final : public CLI::Formatter {
public:
    explicit CommandHelp(std::string usage);
    std::string make_usage(const CLI::App* app, std::string) const override;
    std::string make_description(const CLI::App*) const override { return {}; }
    std::string make_option_opts(const CLI::Option* o) const override;

private:
    std::string usage_;
};

}  // namespace pathcalc
