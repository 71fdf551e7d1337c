// Writes to file descriptor 1 directly: no stdio buffer can hide an error
// until exit. A write cut short by a signal is carried on.
#include "run/stdoutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pathcalc {

bool StandardOutput::write(std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = n < 0 ? std::strerror(errno) : "nothing written";
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace pathcalc
