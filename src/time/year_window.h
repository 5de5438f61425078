#pragma once
#include <cstdint>

namespace stampwright {

// One- and two-digit years are read into the hundred years that begin fifty
// years before the current year. The writer needs the same window, so that a
// year outside it is written whole and reads back as itself.
constexpr std::int64_t TwoDigitYearWindowStart(int currentYear) { return std::int64_t{currentYear} - 50; }

constexpr bool InTwoDigitYearWindow(std::int64_t year, int currentYear) {
    const std::int64_t start = TwoDigitYearWindowStart(currentYear);
    return year >= start && year < start + 100;
}

}  // namespace stampwright
