/*
 * Lifts the process's soft RLIMIT_NOFILE as far as the hard limit and the kernel allow, with one
 * read and at most one write of the limit.
 */
#include "app/OpenFileLimit.h"

#include <sys/resource.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace zt::app {

void RaiseOpenFileLimit(const char* program) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    rlim_t wanted = limit.rlim_max;
    unsigned long long kernelCeiling = 0;
    // If the file cannot be read, the condition is false and the hard limit stands unclamped.
    if (std::ifstream("/proc/sys/fs/nr_open") >> kernelCeiling &&
        (wanted == RLIM_INFINITY || wanted > static_cast<rlim_t>(kernelCeiling)))
        wanted = static_cast<rlim_t>(kernelCeiling);
    // A soft limit already at the target is left alone, so the call does not lower it.
    if (limit.rlim_cur >= wanted) return;
    const rlim_t before = limit.rlim_cur;
    limit.rlim_cur = wanted;
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
        std::fprintf(stderr, "%s: the open-file limit stays at %llu: %s\n", program,
                     static_cast<unsigned long long>(before), std::strerror(errno));
}

}  // namespace zt::app
