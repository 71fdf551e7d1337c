// Key prompts of the help screens.
#include "help/keyprompt.h"

#include "model/state.h"
#include "screens/console.h"

namespace pathcalc {

void awaitChoice(std::string_view accepted) {
    do {
        CS.CHOICE = UPCASE(READKEY());
    } while (accepted.find(CS.CHOICE) == std::string_view::npos);
}

}  // namespace pathcalc
