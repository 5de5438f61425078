#include "time/stamp_conversion.h"

#include <cmath>
#include <limits>

namespace stampwright {

// Both conversions are defined in 80-bit extended precision with its roundings.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format (64-bit significand)");

TDateTime StampToDateTime(std::int64_t stamp) {
    const long double days = static_cast<long double>(stamp) / static_cast<long double>(SecondsPerDay);
    const long double value = days + static_cast<long double>(UnixEpochDay);
    return static_cast<double>(value);  // round to nearest, ties to even
}

std::int64_t DateTimeToStamp(TDateTime value) {
    const long double days = static_cast<long double>(value) - static_cast<long double>(UnixEpochDay);
    const long double seconds = days * static_cast<long double>(SecondsPerDay);
    // The default rounding mode is to nearest with ties to even (rint skips
    // nearbyint's saving of the floating-point state, which costs more than the rest).
    return static_cast<std::int64_t>(std::rint(seconds));
}

}  // namespace stampwright
