#include "app/StandardStreams.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace StandardStreams {

namespace {
std::array<bool, 3> closedAtStart{};
}

void Claim() noexcept
{
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        closedAtStart[descriptor] = true;
        // Not close-on-exec: a program started from this one gets /dev/null there too.
        const int null = ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        // The lowest free number, so this one; moved there should something else hold it.
        if (null >= 0 && null != descriptor) {
            ::dup2(null, descriptor);
            ::close(null);
        }
    }
}

bool WasClosed(int descriptor) noexcept
{
    return descriptor >= 0 && descriptor < int(closedAtStart.size()) && closedAtStart[descriptor];
}

} // namespace StandardStreams
