// The file of a command's --svg picture: its name checked, and the way it
// will be written decided, before the first row, so that a name that cannot
// take the picture is a bad argument and no work is lost to it; and the
// picture put in place whole once the rows are done.
#pragma once

#include "files/atomicfile.h"

#include <string>
#include <string_view>

namespace pathcalc {

class PictureFile {
public:
    // Checks `name` for `command` ("table"), whose standard output holds
    // `output` ("the table"); returns 0, or 2 after the one line of a bad
    // argument.
    int open(std::string_view command, const std::string& name, std::string_view output);
    // Writes the picture in place; returns 0, or 1 after the line that says why.
    int commit(std::string_view command, std::string_view svg);

private:
    files::FileReplacement file_;
};

}  // namespace pathcalc
