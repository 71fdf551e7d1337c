// The command line, parsed with CLI11: --help, --version and the
// calculator's --model at the top, and the table, reach and terrains subcommands. Every text goes
// to standard output through a checked write, so that `pathcalc --help > /dev/full` fails loudly; a
// bad argument is reported on standard error with exit status 2 before anything is written.
#include "run/commandline.h"

#include "files/atomicfile.h"
#include "model/state.h"
#include "numbers/decimal.h"
#include "numbers/quoted.h"
#include "path/distances.h"
#include "report/fieldplot.h"
#include "report/inputsjson.h"
#include "report/table.h"
#include "report/terrainlist.h"
#include "run/modelnotes.h"
#include "run/reachcommand.h"
#include "run/reachoptions.h"
#include "run/stdoutput.h"
#include "run/tableoptions.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cstdio>
#include <new>
#include <optional>
#include <string>

namespace pathcalc {

namespace {

constexpr const char* usage =
    "Usage: pathcalc [--model classic|p368]\n"
    "       pathcalc --help | --version\n"
    "       pathcalc table --frequency MHZ [options]\n"
    "       pathcalc reach --field LEVELS --frequency MHZ [options]\n"
    "       pathcalc terrains [--format text|csv|json]\n"
    "\n"
    "Full-screen calculator of ground-wave radio propagation between two short\n"
    "vertical antennas: path loss, field strength, receiver voltage and power,\n"
    "S-meter reading. Run it in a terminal of 80 x 24 or more; its keys (1 to 8\n"
    "step the inputs, D G F P T R enter one again, M the model, B, Q) are in\n"
    "man pathcalc.\n"
    "\n"
    "  -m, --model M  the results panel's model at start: classic (the default)\n"
    "                 or p368 (ITU-R P.368 for the same inputs); key M changes it\n"
    "  -h, --help     show this help and exit\n"
    "  --version      show the version and exit\n"
    "  table          write a table of field strength against distance, from the\n"
    "                 classic model and ITU-R P.368 (pathcalc table --help)\n"
    "  reach          write the distance at which the field strength falls to each\n"
    "                 level (pathcalc reach --help)\n"
    "  terrains       list the 18 terrain types and the 11 named grounds --path\n"
    "                 takes: name, description, sigma and epsilon, as text, csv\n"
    "                 or json (pathcalc terrains --help)\n";

constexpr const char* tableDescription =
    "Writes one row per distance to standard output: the field strength, losses and\n"
    "S-meter reading of the classic model, as the calculator shows them, and the\n"
    "field strength, basic transmission loss and received power of the ITU-R P.368\n"
    "ground-wave method, which takes the radiated power (power x Tx efficiency).\n"
    "With both models, a row outside one model's range has that model's cells empty.\n"
    "Both give the radiation field alone: a row nearer than a wavelength (where the\n"
    "induction field passes 1/(2 pi), 16 %, of it), or one receiving more power\n"
    "than is sent, is marked near_field.\n"
    "Over a --path of several grounds, P.368's fields over each are combined by\n"
    "Millington's method; the classic model knows one ground only.\n"
    "Power is a transmitter output with its efficiency, or one radiated form:\n"
    "EMRP = EIRP / 3 = ERP x 1.64 / 3, and 1000 W EMRP gives 300 mV/m at 1 km\n"
    "(--field-at-1km E: EMRP = E x E / 90 W).\n";

constexpr const char* reachDescription =
    "Writes one row per level to standard output: the distance beyond which each\n"
    "model's field strength stays below the level within the model's range, and\n"
    "every distance where the P.368 field crosses it (over a mixed path it recovers\n"
    "beyond a land-to-sea boundary; over raised antennas it has lobes). A level\n"
    "never reached, or above the field at the shortest distance, leaves its cell\n"
    "empty. Power as for pathcalc table: EMRP = EIRP / 3 = ERP x 1.64 / 3, and\n"
    "1000 W EMRP gives 300 mV/m at 1 km.\n";

constexpr const char* terrainsDescription =
    "Writes the calculator's terrain types to standard output, one a line: the\n"
    "number that pathcalc table --terrain takes, the description, and the ground\n"
    "constants both models take, conductivity sigma in S/m and relative\n"
    "permittivity epsilon; then the eleven grounds of the ITU-R P.368 curves by\n"
    "the names pathcalc table --path takes, with their constants.\n";

// The calculator's options, and the terrain list's.
const OptionDescriptor* const calculatorOptions[] = {&option::calculatorModel};
const OptionDescriptor* const terrainsOptions[] = {&option::listFormat};

int cannotWrite(const char* what, const StandardOutput& out) {
    std::fprintf(stderr, "pathcalc: cannot write %s to standard output: %s\n", what, out.error());
    return 1;
}

int say(std::string_view text, const char* what) {
    StandardOutput out;
    return out.write(text) ? 0 : cannotWrite(what, out);
}

int badArgument(const std::string& message) {
    std::fprintf(stderr, "pathcalc: %s\n%s", message.c_str(), usage);
    return 2;
}

int badOption(const char* command, const std::string& message) {
    std::fprintf(stderr, "pathcalc %s: %s\n", command, message.c_str());
    return 2;
}

int badTableOption(const std::string& message) { return badOption("table", message); }

// CLI11 gives an option the next argument whatever it is, so in
// `--frequency --svg plot.svg` the frequency would read "--svg": the option
// whose value is the name of another option has in truth no value.
const CLI::Option* withoutValue(const CLI::App& command) {
    for (const CLI::Option* o : command.get_options()) {
        if (o->get_type_size() == 0 || o->count() == 0) continue;
        const std::string& value = o->results().back();
        if (value.rfind('-', 0) == 0 && command.get_option_no_throw(value) != nullptr) return o;
    }
    return nullptr;
}

std::string missingValue(OptionList options, const std::string& name) {
    return name + " needs a value; it takes " + optionAccepts(options, name);
}

// CLI11's complaint turned into the command's one line: the option it names
// and what that option takes.
std::string parseError(const CLI::ParseError& e, const CLI::App& command, OptionList options) {
    if (const CLI::Option* o = withoutValue(command)) return missingValue(options, o->get_name());
    if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
        const std::vector<std::string> extras = command.remaining();
        const std::string first = extras.empty() ? std::string("?") : extras.front();
        return (first.rfind('-', 0) == 0 ? "unknown option '" : "unexpected argument '") + first +
               "'; see pathcalc " + command.get_name() + " --help";
    }
    if (std::string line = optionParseError(e, command, options); !line.empty()) return line;
    std::string what = e.what();
    const std::string name = what.substr(0, what.find(':'));
    const std::string accepts = optionAccepts(options, name);
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) && !accepts.empty())
        return missingValue(options, name);
    return what;
}

// The method's own word on the inputs, which the checks of the options
// should have caught already: empty when it takes them.
std::string p368Refuses(const Request& request) {
    if (request.inputs.models == path::Models::classic) return {};
    const std::string refusal = path::p368Refusal(request.inputs);
    return refusal.empty() ? std::string()
                           : "the P.368 method does not take " + std::string(refusal);
}

// The rows' warnings, in the order of the rows.
void sayRowWarnings(const Request& request, const path::RowWarnings& warnings) {
    for (const path::Warning& w : warnings.list()) {
        switch (w.kind) {
            case path::WarningKind::notConverged:
                std::fprintf(stderr,
                             "pathcalc table: warning: the P.368 residue series did not converge "
                             "at %.6g km; its cells in that row are left empty\n",
                             w.km);
                break;
            case path::WarningKind::nearField:
                std::fprintf(stderr,
                             "pathcalc table: note: rows marked near_field lie nearer than a "
                             "wavelength (%.6g km) or receive more power than is sent: their "
                             "figures are the radiation field alone\n",
                             path::nearFieldKm(request.inputs.frequencyMHz));
                break;
        }
    }
}

// With both models a row outside one model's range has that model's cells
// empty, which is right but easy to miss: a line on standard error for each
// model that has some, saying how many and why.
void sayWhichCellsAreEmpty(const Request& request) {
    const path::PathInputs& in = request.inputs;
    const path::EmptyCells empty = path::emptyCells(in, request.distances);
    const long long rows = empty.rows;
    const auto say = [rows](long long count, const char* model, const std::string& why) {
        if (count == 0) return;
        const std::string which = count == rows ? std::string("every row")
                                  : count == 1  ? std::string("1 row")
                                                : std::to_string(count) + " rows";
        std::fprintf(stderr, "pathcalc table: %s cells are empty in %s%s\n", model, which.c_str(),
                     why.c_str());
    };
    if (!path::p368FrequencyMHz.contains(in.frequencyMHz)) {
        say(empty.p368, "the ITU-R P.368",
            ": " + shortestDecimal(in.frequencyMHz) + " MHz is outside its range, " +
                optionRange(option::frequency, path::Models::p368) + " MHz");
    } else {
        say(empty.p368, "the ITU-R P.368",
            ", at distances outside its range, " +
                optionRange(option::distance, path::Models::p368) + " km");
    }
    say(empty.classic, "the classic model's",
        ", at distances outside its range, " +
            optionRange(option::distance, path::Models::classic) + " km");
}

// `--svg -` draws the picture on standard output in place of the table:
// the rows are computed for the picture and their text goes nowhere.
class NoOutput final : public report::Output {
public:
    bool write(std::string_view) override { return true; }
};

int drawOnStandardOutput(const Request& request) {
    NoOutput nowhere;
    report::TableWriter writer(request.format, request.inputs.models, nowhere);
    report::FieldPlot plot(request.inputs);
    path::RowWarnings warnings;
    report::writeTable(request.inputs, request.distances, writer, &plot, &warnings);
    sayRowWarnings(request, warnings);
    if (const int status = say(plot.svg(), "the picture"); status != 0) return status;
    sayWhichCellsAreEmpty(request);
    return 0;
}

int runTable(const Request& request) {
    if (const std::string refusal = p368Refuses(request); !refusal.empty())
        return badTableOption(refusal);
    if (request.svg == "-") {
        noteClassicModel(request, "table");
        return drawOnStandardOutput(request);
    }
    // The picture's file is checked, and its temporary made, before the
    // first row: a name that cannot be written is a bad argument.
    files::FileReplacement picture;
    if (!request.svg.empty()) {
        if (files::namesFileOf(request.svg, STDOUT_FILENO))
            return badTableOption("--svg: '" + request.svg +
                                  "' is where standard output goes; the picture would "
                                  "overwrite the table");
        std::string error;
        if (!picture.open(request.svg, error)) return badTableOption("--svg: " + error);
    }
    noteClassicModel(request, "table");

    StandardOutput out;
    if (request.format == report::Format::json &&
        !out.write(report::inputsJsonLine("table", request.inputs, request.fieldUnit)))
        return cannotWrite("the table", out);
    report::TableWriter writer(request.format, request.inputs.models, out, request.fieldUnit);
    std::optional<report::FieldPlot> plot;
    if (!request.svg.empty()) plot.emplace(request.inputs);
    path::RowWarnings warnings;
    const bool written = report::writeTable(request.inputs, request.distances, writer,
                                            plot ? &*plot : nullptr, &warnings);
    sayRowWarnings(request, warnings);
    if (!written) return cannotWrite("the table", out);
    if (plot) {
        std::string error;
        if (!picture.commit(plot->svg(), error)) {
            std::fprintf(stderr, "pathcalc table: %s\n", error.c_str());
            return 1;
        }
    }
    sayWhichCellsAreEmpty(request);
    return 0;
}

// CLI11's complaint about the terrain list's arguments, in one line.
std::string terrainsParseError(const CLI::ParseError& e, const CLI::App& command) {
    if (!command.remaining().empty())
        return "unexpected argument '" + command.remaining().front() +
               "'; see pathcalc terrains --help";
    if (std::string line = optionParseError(e, command, terrainsOptions); !line.empty())
        return line;
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e))
        return "--format needs a value; it takes " +
               optionTakes(option::listFormat, path::Models::both);
    return e.what();
}

// CLI11's complaint about the arguments before any subcommand.
std::string topParseError(const CLI::ParseError& e, const CLI::App& app) {
    if (std::string line = optionParseError(e, app, calculatorOptions); !line.empty()) return line;
    const std::string what = e.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
        const OptionDescriptor* d = findOption(calculatorOptions, what.substr(0, what.find(':')));
        if (d)
            return std::string(d->name) + " needs a value; it takes " +
                   optionTakes(*d, path::Models::both);
    }
    const std::vector<std::string> extras = app.remaining();
    return "unknown argument " + inQuotes(extras.empty() ? what : extras.front());
}

CommandLineResult parseAndRun(int argc, char** argv) {
    CLI::App app("ground-wave radio propagation", "pathcalc");
    app.set_help_flag();  // --help and --version are plain flags, answered below
    bool help = false, version = false;
    app.add_flag("-h,--help", help);
    app.add_flag("--version", version);
    declareOptions(app, calculatorOptions);

    CLI::App* command = app.add_subcommand("table", "write a table of field strength");
    command->set_help_flag();
    command->formatter(
        std::make_shared<CommandHelp>("Usage: pathcalc table --frequency MHZ [options]"));
    command->description(tableDescription);
    bool tableHelp = false;
    declareOptions(*command, tableOptions());
    command->add_flag("-h,--help", tableHelp, "show this help and exit");

    CLI::App* reach = app.add_subcommand("reach", "write the distance to each field strength");
    reach->set_help_flag();
    reach->formatter(std::make_shared<CommandHelp>(
        "Usage: pathcalc reach --field LEVELS --frequency MHZ [options]"));
    reach->description(reachDescription);
    bool reachHelp = false;
    declareOptions(*reach, reachOptions());
    reach->add_flag("-h,--help", reachHelp, "show this help and exit");

    CLI::App* terrains = app.add_subcommand("terrains", "list the terrain types");
    terrains->set_help_flag();
    terrains->formatter(std::make_shared<CommandHelp>("Usage: pathcalc terrains [options]"));
    terrains->description(terrainsDescription);
    bool terrainsHelp = false;
    declareOptions(*terrains, terrainsOptions);
    terrains->add_flag("-h,--help", terrainsHelp, "show this help and exit");

    const auto exitWith = [](int status) { return CommandLineResult{.status = status}; };
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (command->parsed())
            return exitWith(badTableOption(parseError(e, *command, tableOptions())));
        if (reach->parsed())
            return exitWith(badOption("reach", parseError(e, *reach, reachOptions())));
        if (terrains->parsed())
            return exitWith(badOption("terrains", terrainsParseError(e, *terrains)));
        return exitWith(badArgument(topParseError(e, app)));
    }
    if (help && version)
        return exitWith(badArgument("only one of --help and --version is accepted"));
    const bool subcommand = command->parsed() || reach->parsed() || terrains->parsed();
    const bool modelGiven = app.count(std::string(option::calculatorModel.name)) > 0;
    if (help || version) {
        if (subcommand || modelGiven)
            return exitWith(badArgument("--help and --version take nothing else"));
        return exitWith(help ? say(usage, "the help")
                             : say("pathcalc " PATHCALC_VERSION "\n", "the version"));
    }
    if (modelGiven && subcommand)
        return exitWith(badArgument(std::string("--model before a subcommand is the calculator's; "
                                                "pathcalc ") +
                                    (reach->parsed() ? "reach" : "table") +
                                    " takes its own --model after it"));

    if (terrains->parsed()) {
        if (terrainsHelp) return exitWith(say(terrains->help(), "the help"));
        Request request;
        std::string error;
        if (!readOptions(*terrains, terrainsOptions, request, error))
            return exitWith(badOption("terrains", error));
        return exitWith(say(report::terrainList(request.listFormat), "the terrain list"));
    }
    if (reach->parsed()) {
        if (const CLI::Option* o = withoutValue(*reach))
            return exitWith(badOption("reach", missingValue(reachOptions(), o->get_name())));
        if (reachHelp) return exitWith(say(reach->help(), "the help"));
        Request request;
        std::string error;
        if (!readOptions(*reach, reachOptions(), request, error))
            return exitWith(badOption("reach", error));
        if (const std::string refusal = p368Refuses(request); !refusal.empty())
            return exitWith(badOption("reach", refusal));
        return exitWith(runReach(request));
    }
    if (!command->parsed()) {
        Request request;
        std::string error;
        if (!readOptions(app, calculatorOptions, request, error))
            return exitWith(badArgument(error));
        return {.startCalculator = true, .p368 = request.inputs.models == path::Models::p368};
    }

    if (const CLI::Option* o = withoutValue(*command))
        return exitWith(badTableOption(missingValue(tableOptions(), o->get_name())));
    if (tableHelp) return exitWith(say(command->help(), "the help"));

    Request request;
    std::string error;
    if (!readOptions(*command, tableOptions(), request, error))
        return exitWith(badTableOption(error));
    return exitWith(runTable(request));
}

}  // namespace

CommandLineResult runCommandLine(int argc, char** argv) {
    try {
        return parseAndRun(argc, argv);
    } catch (const std::bad_alloc&) {
        // Whatever was being made is dropped on the way here, temporaries
        // removed; the old files stand.
        std::fputs("pathcalc: out of memory\n", stderr);
        return {.status = 1};
    }
}

}  // namespace pathcalc
