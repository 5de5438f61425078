#pragma once
// The conversions as first written, in the x87 extended format, to compare the
// portable ones with bit for bit where the compiler still offers that format.
#include <cmath>
#include <cstdint>
#include <limits>

#include "time/stamp_conversion.h"

namespace stampwright::reference {

inline constexpr bool kAvailable = std::numeric_limits<long double>::digits == 64;

inline double StampToDateTime(std::int64_t stamp) {
    const long double days = static_cast<long double>(stamp) / static_cast<long double>(SecondsPerDay);
    return static_cast<double>(days + static_cast<long double>(UnixEpochDay));
}

inline std::int64_t DateTimeToStamp(double value) {
    const long double days = static_cast<long double>(value) - static_cast<long double>(UnixEpochDay);
    return static_cast<std::int64_t>(std::rint(days * static_cast<long double>(SecondsPerDay)));
}

}  // namespace stampwright::reference
