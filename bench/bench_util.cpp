#include "bench_util.h"

#include <fstream>

long PeakMemoryKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

bool ResetPeakMemory() {
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5\n";  // resets the peak resident size (Linux 4.0 on)
    refs.close();
    return static_cast<bool>(refs);
}

void Report(const char* phase, double seconds) { std::printf("%s %.4f\n", phase, seconds); }
