#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace ember {

// The most memory that this process has held so far.
inline long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

inline long ResidentMegabytes() {
    long mappedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

}  // namespace ember
