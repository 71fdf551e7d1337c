// The keywords read through the command line's own descriptors.
#include "python/keywords.h"

#include "path/inputs.h"

#include <algorithm>
#include <cmath>

namespace pathcalc::python {

namespace {

// Enough for a loop over one path's inputs with a few other paths between.
constexpr std::size_t keptRequests = 8;

}  // namespace

Command::Command(OptionList options, std::span<const Keyword> keywords,
                 std::vector<std::string> fixed)
    : options_(options), keywords_(keywords), fixed_(std::move(fixed)), app_("", "pathcalc") {
    app_.set_help_flag();
    declareOptions(app_, options_);
}

const Keyword* Command::keywordOf(std::string_view name) const {
    for (const Keyword& k : keywords_)
        if (k.option->name == name) return &k;
    return nullptr;
}

const Keyword& Command::keyword(std::string_view name) const {
    for (const Keyword& k : keywords_)
        if (k.name == name) return k;
    throw std::logic_error("no keyword " + std::string(name));
}

const ReadRequest* Command::read(const std::vector<std::string>& given, std::string& error) {
    for (const Kept& k : kept_)
        if (k.given == given) return &k.read;
    // CLI11 takes the arguments last first, without the program's name.
    std::vector<std::string> args(given.rbegin(), given.rend());
    args.insert(args.end(), fixed_.rbegin(), fixed_.rend());
    Request request;
    try {
        app_.parse(args);
    } catch (const CLI::ParseError& e) {
        error = optionParseError(e, app_, options_);
        if (error.empty()) error = e.what();
        error = inKeywords(error);
        return nullptr;
    }
    if (!readOptions(app_, options_, request, error)) {
        error = inKeywords(error);
        return nullptr;
    }
    if (error = p368Refuses(request.inputs); !error.empty()) return nullptr;
    Kept kept{given, {std::move(request)}};
    if (kept_.size() < keptRequests) {
        kept_.push_back(std::move(kept));
        return &kept_.back().read;
    }
    Kept& replaced = kept_[next_];
    next_ = (next_ + 1) % keptRequests;
    replaced = std::move(kept);
    return &replaced.read;
}

std::string Command::inKeywords(std::string_view message) const {
    std::string out;
    for (std::size_t i = 0; i < message.size();) {
        if (message.compare(i, 2, "--") != 0) {
            out += message[i++];
            continue;
        }
        std::size_t end = i + 2;
        while (end < message.size() && (std::islower(static_cast<unsigned char>(message[end])) ||
                                        std::isdigit(static_cast<unsigned char>(message[end])) ||
                                        message[end] == '-'))
            ++end;
        const Keyword* k = keywordOf(message.substr(i, end - i));
        out += k ? k->name : message.substr(i, end - i);
        i = end;
    }
    return out;
}

std::string given(const Keyword& k, std::string_view text) {
    return std::string(k.option->name) + "=" + std::string(text);
}

bool takesNumber(const OptionDescriptor& d, path::Models models, double v) {
    if (!std::isfinite(v)) return false;
    InputRange r = d.range;
    if (d.p368Range && models == path::Models::p368) r = *d.p368Range;
    if (d.p368Range && models == path::Models::both)
        r = {std::fmin(r.low, d.p368Range->low), std::fmax(r.high, d.p368Range->high)};
    switch (d.kind) {
        case OptionKind::whole:
            return v == std::trunc(v) && r.contains(v);
        case OptionKind::distances:
            return v > 0 && r.contains(v);
        case OptionKind::real:
            return (d.aboveLow ? v > r.low : v >= r.low) && v <= r.high;
        case OptionKind::word:
        case OptionKind::file:
        case OptionKind::list:
            break;
    }
    return false;
}

std::string p368Refuses(const path::PathInputs& in) {
    if (in.models == path::Models::classic) return {};
    const std::string_view refusal = path::p368Refusal(in);
    return refusal.empty() ? std::string()
                           : "the P.368 method does not take " + std::string(refusal);
}

}  // namespace pathcalc::python
