// The signals whose default action ends the process, but for SIGKILL and
// the crashes: the terminal catches each to leave itself as it found it,
// and the temporary files catch each to remove themselves, before the
// program ends as the signal would have ended it.
#pragma once

#include <signal.h>

namespace pathcalc {

inline constexpr int endingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,
                                        SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ, SIGPROF, SIGVTALRM};

}  // namespace pathcalc
