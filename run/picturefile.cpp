// The picture's file, checked before the rows and written after them.
#include "run/picturefile.h"

#include "numbers/quoted.h"
#include "run/command.h"

#include <unistd.h>

#include <cstdio>

namespace pathcalc {

// Gives 0 once the file is open, else what badArgument returns; the name is compared with standard
// output first, so a clash is refused before file_.open is tried.
int PictureFile::open(std::string_view command, const std::string& name, std::string_view output) {
    if (files::namesFileOf(name, STDOUT_FILENO))
        return badArgument(command, "--svg: " + inQuotes(name) +
                                        " is where standard output goes; the picture would "
                                        "overwrite " +
                                        std::string(output));
    std::string error;
    if (!file_.open(name, error)) return badArgument(command, "--svg: " + error);
    return 0;
}

// A failure here is reported directly and gives 1, not through badArgument as in `open`.
int PictureFile::commit(std::string_view command, std::string_view svg) {
    std::string error;
    if (file_.commit(svg, error)) return 0;
    // A string_view need not end in a null, so the precision, which must be an int, bounds what is
    // read.
    std::fprintf(stderr, "pathcalc %.*s: %s\n", static_cast<int>(command.size()), command.data(),
                 error.c_str());
    return 1;
}

}  // namespace pathcalc
