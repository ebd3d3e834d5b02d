#pragma once

#include <sys/resource.h>

namespace ember {

// The most memory that this process has held so far.
inline long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace ember
