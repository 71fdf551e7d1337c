// The keywords of the module's functions as the command line's options: each
// keyword stands for one option descriptor, its value is written as the
// option's text would be typed, and the command line's own reader checks it,
// so that a call takes what the command takes and is refused with the
// command's message, the option's name turned into the keyword's.
#pragma once

#include "run/options.h"

#include "path/pathmodel.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pathcalc::python {

struct Keyword {
    std::string_view name;  // "frequency_mhz"
    const OptionDescriptor* option = nullptr;
};

// The path of a request, set up once and kept with it for the calls that
// come back to it, as a loop over distances does: its modes are then found
// once for them all. A call takes it while no other thread has it.
struct KeptPath {
    std::mutex inUse;
    std::optional<path::PathModel> model;  // made by the first call that computes
};

// The options of a call read, and its path.
struct ReadRequest {
    Request request;
    std::shared_ptr<KeptPath> path = std::make_shared<KeptPath>();
};

// The options of one command as a function's keywords, with the command's
// reader: a CLI11 command declared once from the descriptors, parsed anew
// for each call.
class Command {
public:
    // `keywords` name the options of `options` that the function takes;
    // `fixed` are given on every call, as "--model=p368".
    Command(OptionList options, std::span<const Keyword> keywords,
            std::vector<std::string> fixed = {});
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    // The keyword that stands for the option `name` ("--frequency").
    const Keyword* keywordOf(std::string_view name) const;
    const Keyword& keyword(std::string_view name) const;

    // The request of the options given as "--name=text", each once, checked
    // as the command checks them, and the method's word on the path; on
    // failure none, with the message in `error`. The last few requests are
    // kept, with their paths, so that a call with the same options reads
    // nothing again; what is returned stands until the next read.
    const ReadRequest* read(const std::vector<std::string>& given, std::string& error);

    // The command's message with each option's name turned into the name of
    // its keyword.
    std::string inKeywords(std::string_view message) const;

private:
    OptionList options_;
    std::span<const Keyword> keywords_;
    std::vector<std::string> fixed_;
    CLI::App app_;
    struct Kept {
        std::vector<std::string> given;
        ReadRequest read;
    };
    std::vector<Kept> kept_;
    std::size_t next_ = 0;  // the entry of kept_ to replace next
};

// "--name=text".
std::string given(const Keyword& k, std::string_view text);

// Whether the option takes the number `v` with the models asked for, as its
// reader would take the number's shortest decimal: within the range (above
// its low end where the range excludes it), a whole number where it takes
// one. A distance is an option of kind distances.
bool takesNumber(const OptionDescriptor& d, path::Models models, double v);

// The inputs the method refuses, as the command says so; empty when it takes them.
std::string p368Refuses(const path::PathInputs& in);

}  // namespace pathcalc::python
