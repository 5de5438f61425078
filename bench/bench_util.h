#pragma once
#include <chrono>
#include <cstdio>
#include <string>

// Seconds since the last lap, and the process's peak resident memory.
class Stopwatch {
public:
    double Lap() {
        const auto now = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return s;
    }
    double Elapsed() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - last_).count(); }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// VmHWM: the most of the process's memory that was resident at once.
long PeakMemoryKiB();
// The resident size now (VmRSS), in KiB.
long ResidentKiB();
// Starts VmHWM afresh from what is resident now, so that the next peak is of
// what follows; false where the system does not let it.
bool ResetPeakMemory();
// One "name seconds" line that bench/run.sh collects.
void Report(const char* phase, double seconds);
