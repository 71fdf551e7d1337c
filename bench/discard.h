// An output that takes every byte the writers give it and keeps only their
// count, so that a benchmark times the rows and not a disk.
#pragma once

#include "report/writers.h"

#include <string_view>

namespace pathcalc::bench {

class Discard final : public report::Output {
public:
    bool write(std::string_view bytes) override {
        written += static_cast<long long>(bytes.size());
        return true;
    }
    long long written = 0;
};

}  // namespace pathcalc::bench
