#include "bench_util.h"

#include <sys/resource.h>

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void Report(const char* phase, double seconds) { std::printf("%s %.4f\n", phase, seconds); }
