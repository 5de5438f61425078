#pragma once
// Readers of the system's zone database that share no code with the library
// under test: coreutils' date and the C library's zdump, run as programs.
#include <cstdint>
#include <string>
#include <vector>

namespace zone_reference {

// A stamp's wall-clock reading: seconds since 1970-01-01 00:00 on the zone's
// clock, and the offset date names with it.
struct Reading {
    std::int64_t wallSeconds;
    std::int32_t offset;
};

// What `TZ=<zone> date` shows for each stamp, in order.
std::vector<Reading> DateReadings(const std::string& zone, const std::vector<std::int64_t>& stamps);

// A change of offset: from `before` to `after` at the stamp.
struct Transition {
    std::int64_t stamp;
    std::int32_t before;
    std::int32_t after;
};

// Every change of offset zdump lists from 1901 to 2038, in order; changes of
// a zone's abbreviation or daylight flag alone are left out.
std::vector<Transition> ZdumpTransitions(const std::string& zone);

}  // namespace zone_reference
