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

}  // namespace pathcalc
