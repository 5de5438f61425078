#pragma once
// Proleptic Gregorian calendar arithmetic on plain integers, over the standard
// library's calendar. Day 0 is 1970-01-01; years must lie within +-32767.
#include <chrono>
#include <cstdint>

namespace stampwright {

struct CivilDate {
    std::int64_t year;
    unsigned month;  // 1..12
    unsigned day;    // 1..31
};

constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) noexcept {
    using namespace std::chrono;
    return sys_days{year{static_cast<int>(y)} / month{m} / day{d}}.time_since_epoch().count();
}

constexpr CivilDate CivilFromDays(std::int64_t z) noexcept {
    using namespace std::chrono;
    const year_month_day date{sys_days{days{z}}};
    return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())};
}

// 0 = Sunday .. 6 = Saturday.
constexpr unsigned WeekdayFromDays(std::int64_t z) noexcept {
    using namespace std::chrono;
    return weekday{sys_days{days{z}}}.c_encoding();
}

constexpr unsigned LastDayOfMonth(std::int64_t y, unsigned m) noexcept {
    using namespace std::chrono;
    return static_cast<unsigned>((year{static_cast<int>(y)} / month{m} / last).day());
}

}  // namespace stampwright
