/*
 * Checks the conversions between calendar dates and day numbers counted from 1970-01-01: fixed
 * points at compile time, a walk through the days of years 1 to 9999, then the lengths of months.
 */
#include "time/civil.h"

#include <gtest/gtest.h>

using namespace stampwright;

static_assert(DaysFromCivil(1970, 1, 1) == 0);
// A date serial counted from 1899-12-30 is 25569 more than the day number of the same date.
static_assert(DaysFromCivil(1899, 12, 30) == -25569);
static_assert(WeekdayFromDays(0) == 4);  // Thursday

// Every day from 0001-01-01 to 9999-12-31 maps to the next date and back.
TEST(Civil, SweepsAllDaysOfYearsOneToNineThousandNineHundredNinetyNine) {
    const std::int64_t first = DaysFromCivil(1, 1, 1);
    const std::int64_t last = DaysFromCivil(9999, 12, 31);
    CivilDate prev = CivilFromDays(first);
    ASSERT_EQ(prev.year, 1);
    // Counted on by one a day from here, so later weekdays are checked against a plain count.
    unsigned weekday = WeekdayFromDays(first);
    for (std::int64_t z = first + 1; z <= last; ++z) {
        const CivilDate d = CivilFromDays(z);
        ASSERT_EQ(DaysFromCivil(d.year, d.month, d.day), z);
        const bool nextDay = d.year == prev.year && d.month == prev.month && d.day == prev.day + 1;
        const bool nextMonth = d.year == prev.year && d.month == prev.month + 1 && d.day == 1 &&
                               prev.day == LastDayOfMonth(prev.year, prev.month);
        const bool nextYear = d.year == prev.year + 1 && d.month == 1 && d.day == 1 && prev.month == 12 &&
                              prev.day == 31;
        // An assertion stops the sweep at the first wrong day; an expectation could report
        // millions.
        ASSERT_TRUE(nextDay || nextMonth || nextYear) << z;
        weekday = (weekday + 1) % 7;
        ASSERT_EQ(WeekdayFromDays(z), weekday);
        prev = d;
    }
    EXPECT_EQ(prev.year, 9999);
}

TEST(Civil, LastDaysOfMonths) {
    // 2000 is divisible by 400 and so a leap year; 1900 is divisible by 100 but not by 400, and is
    // none.
    EXPECT_EQ(LastDayOfMonth(2000, 2), 29u);
    EXPECT_EQ(LastDayOfMonth(1900, 2), 28u);
    EXPECT_EQ(LastDayOfMonth(2024, 2), 29u);
    EXPECT_EQ(LastDayOfMonth(2023, 2), 28u);
    const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (unsigned m = 1; m <= 12; ++m) EXPECT_EQ(LastDayOfMonth(2023, m), days[m - 1]) << m;
}
