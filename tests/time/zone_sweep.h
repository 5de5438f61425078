#pragma once
// Checks the library's zone conversions against the independent readers of
// zone_reference.h, zone by zone.
#include <cstdint>
#include <string>
#include <vector>

#include "zone_reference.h"

namespace zone_sweep {

// Daylight saving in both hemispheres, half-hour and 45-minute offsets, and
// zones whose rules changed (Moscow 2011 and 2014, Almaty 2024, Nuuk 2023).
inline const std::vector<std::string> kZones = {
    "Europe/Berlin",  "America/New_York", "Australia/Sydney", "Asia/Kolkata", "Asia/Kathmandu",
    "Europe/Moscow", "Asia/Almaty",      "America/Nuuk",     "UTC",
};

inline constexpr std::int64_t kFirstStamp = INT32_MIN;  // 1901-12-13 20:45:52
inline constexpr std::int64_t kLastStamp = INT32_MAX;   // 2038-01-19 03:14:07

// The stamps from first on in steps of step within the 32-bit range, the
// range's ends, and the two seconds either side of each transition.
std::vector<std::int64_t> SampleStamps(std::int64_t step, const std::vector<zone_reference::Transition>& transitions);

// Each stamp's wall time and offset are date's, and the wall time read back
// gives the stamp: one answer, or, in an overlap, two of which it is one.
// throughText: the wall time goes through its date text and back, as typed.
// Returns a description of the first faults found; empty when all agree.
std::string CheckStamps(const std::string& zone, const std::vector<std::int64_t>& stamps,
                        const std::vector<zone_reference::Transition>& transitions, bool throughText);

// Every wall second of every gap is nonexistent, naming that gap; every one
// of every overlap has the two stamps; the seconds just outside each are unique.
std::string CheckGapsAndOverlaps(const std::string& zone, const std::vector<zone_reference::Transition>& transitions);

}  // namespace zone_sweep
