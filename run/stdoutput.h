// Standard output written with every error seen: the command line's texts
// and tables go through here so that a full disk or a closed pipe is
// reported, never passed over.
#pragma once

#include "files/atomicfile.h"
#include "report/writers.h"

#include <string>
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

// "pathcalc: cannot write WHAT to standard output: REASON" on standard
// error; returns the exit status, 1.
int cannotWrite(const char* what, const StandardOutput& out);

// Writes `text` to standard output; returns the exit status, 0 or 1 with
// the line of cannotWrite.
int say(std::string_view text, const char* what);

// Opens the file of a picture that --svg names, before the first row, so
// that a name that cannot be written is a bad argument: empty when it is
// open, else the one line "--svg: ..." saying why. The file standard output
// goes to is refused, since the picture would overwrite the rows.
std::string openPicture(const std::string& name, files::FileReplacement& picture);

}  // namespace pathcalc
