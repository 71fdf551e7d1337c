// Standard output written with every error seen: the command line's texts
// and tables go through here so that a full disk or a closed pipe is
// reported, never passed over.
#pragma once

#include "report/writers.h"

#include <string_view>

namespace pathcalc {

class StandardOutput final : public report::Output {
public:
    bool write(std::string_view bytes) override;
    // The reason of the first failure, as strerror gives it.
    const char* error() const { return error_; }

private:
    const char* error_ = "";
};

// Takes everything and keeps nothing: `--svg -` draws the picture on
// standard output in place of the rows, which are computed for the picture
// and whose text goes nowhere.
class NoOutput final : public report::Output {
public:
    bool write(std::string_view) override { return true; }
};

// "pathcalc: cannot write WHAT to standard output: REASON" on standard
// error; returns the exit status, 1.
int cannotWrite(const char* what, const StandardOutput& out);

// Writes `text` to standard output; returns the exit status, 0 or 1 with
// the line of cannotWrite.
int say(std::string_view text, const char* what);

}  // namespace pathcalc
