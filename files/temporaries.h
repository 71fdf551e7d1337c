// Temporary files that must not outlive the program: a signal that ends it
// while one exists removes it first, then ends the program as that signal
// does. Signals the parent left ignored stay ignored.
#pragma once

#include "console/endingsignals.h"

#include <signal.h>

namespace pathcalc::files {

// Each of the signals that end the program (console/endingsignals.h)
// removes the temporaries before it does.

// Those signals held off while a temporary comes into being or goes, so
// that none lands between the file's creation (or rename) and its record.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t before_;
};

// Records `path` (already created, with the ending signals held) as a
// temporary to remove on an ending signal; returns the slot to release,
// or -1 when every slot is taken or the name is too long to keep.
int holdTemporary(const char* path);

// Forgets the temporary in `slot` (it has been renamed or removed).
void releaseTemporary(int slot);

}  // namespace pathcalc::files
