#pragma once
#include <cstdint>

namespace stampwright {

// Days since 1899-12-30; the whole part is the day (floor), the fraction the time of day.
using TDateTime = double;

inline constexpr std::int64_t UnixEpochDay = 25569;   // 1970-01-01
inline constexpr std::int64_t SecondsPerDay = 86400;

inline constexpr std::int64_t MillisecondsPerDay = SecondsPerDay * 1000;

// A day number plus the milliseconds elapsed in it; days before day 0 keep a
// positive time fraction, so the value stays linear in time.
constexpr TDateTime EncodeDateTime(std::int64_t day, std::int64_t msOfDay) noexcept {
    return static_cast<double>(day) + static_cast<double>(msOfDay) / static_cast<double>(MillisecondsPerDay);
}

TDateTime StampToDateTime(std::int64_t stamp);
// To the nearest second, ties to even. A value of 2^46 days or more (far
// beyond year 9999) gives the nearest 64-bit limit, and NaN gives 0.
std::int64_t DateTimeToStamp(TDateTime value);

}  // namespace stampwright
