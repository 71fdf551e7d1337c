// The classic model's notes. It computes over one ground from an output and
// an antenna efficiency: over several grounds it gives nothing, and a
// radiated power reaches it as the same output at 100 % efficiency.
#include "run/modelnotes.h"

#include "model/state.h"
#include "numbers/decimal.h"
#include "path/pathmodel.h"
#include "run/options.h"

#include <cstdio>
#include <string>

namespace pathcalc {

void noteClassicModel(const PathRequest& r, const char* command) {
    if (r.inputs.models == path::Models::p368) return;
    const std::size_t grounds = path::pathSections(r.inputs).size();
    if (grounds > 1)
        std::fprintf(stderr,
                     "pathcalc %s: the classic model knows one ground only; its cells are empty "
                     "over this path of %zu grounds\n",
                     command, grounds);
    if (r.inputs.powerForm != planning::PowerForm::transmitterOutput) {
        const std::string outside = powerRangeW.contains(r.inputs.powerW)
                                        ? std::string()
                                        : ", outside its " + shortestDecimal(powerRangeW.low) +
                                              " to " + shortestDecimal(powerRangeW.high) +
                                              " W; its cells are empty";
        std::fprintf(stderr,
                     "pathcalc %s: the classic model takes %s %s as a transmitter output of %s W "
                     "at 100 %% efficiency%s\n",
                     command, std::string(powerFormOption(r.inputs.powerForm)).c_str(),
                     significantDecimal(r.inputs.powerValue, 6).c_str(),
                     significantDecimal(r.inputs.powerW, 6).c_str(), outside.c_str());
    }
}

std::string p368Refuses(const PathRequest& request) {
    if (request.inputs.models == path::Models::classic) return {};
    const std::string refusal = path::p368Refusal(request.inputs);
    return refusal.empty() ? std::string()
                           : "the P.368 method does not take " + std::string(refusal);
}

}  // namespace pathcalc
