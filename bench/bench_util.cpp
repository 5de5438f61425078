/*
 * Takes the process's memory figures from Linux's /proc and prints timings; a peak belongs to one
 * step only when it was reset right before that step.
 */
#include "bench_util.h"

#include <fstream>

namespace {
// A line of /proc/self/status, in KiB.
long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    const std::string name = std::string(field) + ':';
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name, 0) == 0) return std::stol(line.substr(name.size()));
    return -1;
}
}  // namespace

long PeakMemoryKiB() { return StatusKiB("VmHWM"); }

long ResidentKiB() { return StatusKiB("VmRSS"); }

bool ResetPeakMemory() {
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5\n";  // resets the peak resident size (Linux 4.0 on)
    // Closing flushes the buffered write, so a refusal by the system shows in the stream's state
    // below.
    refs.close();
    return static_cast<bool>(refs);
}

void Report(const char* phase, double seconds) { std::printf("%s %.4f\n", phase, seconds); }
