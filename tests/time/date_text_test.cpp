/*
 * Checks the text that DateTimeText gives for a day value under chosen regional settings. Expected
 * strings stand in tables beside their values, many of them built by Oct30 from a fixed day number
 * and a time in milliseconds. The current year is passed in as 2026, so results don't depend on
 * the clock; it decides which years may be shown with two digits.
 */
#include "time/date_text.h"

#include <gtest/gtest.h>

#include "settings_fixtures.h"
#include "time/civil.h"
#include "time/convert_error.h"

#include <limits>

using namespace stampwright;

namespace {
// 2003-10-30 plus a time of day given in milliseconds.
TDateTime Oct30(long long ms) { return EncodeDateTime(37924, ms); }
constexpr long long H = 3600000, M = 60000, S = 1000;
}  // namespace

// At exact midnight the time is left out. The value is first taken to the nearest millisecond and
// then cut to the whole second, so 0.4 ms before midnight becomes the next day, while a full
// millisecond before it stays 11:59:59 pm. -1.25 is day -2 (1899-12-28) plus 0.75 of a day, hence
// 6 pm.
TEST(DateTimeText, DefaultSettings) {
    const RegionalSettings d;
    struct Case {
        TDateTime value;
        const char* text;
    } const cases[] = {
        {StampToDateTime(1067508039), "10/30/03 10:00:39 am"},
        {StampToDateTime(0), "1/1/1970"},  // outside the hundred years a two-digit year reads into
        {Oct30(0), "10/30/03"},
        {Oct30(30 * M), "10/30/03 12:30:00 am"},
        {Oct30(12 * H), "10/30/03 12:00:00 pm"},
        {Oct30(13 * H + 5 * S), "10/30/03 1:00:05 pm"},
        {Oct30(23 * H + 59 * M + 59 * S), "10/30/03 11:59:59 pm"},
        {Oct30(11 * H + 59 * M), "10/30/03 11:59:00 am"},
        {Oct30(10 * H + 39 * S + 999), "10/30/03 10:00:39 am"},   // milliseconds dropped
        {Oct30(24 * H - 1) + 0.4 / 86400000.0, "10/30/03 11:59:59 pm"},
        {Oct30(24 * H) - 0.4 / 86400000.0, "10/31/03"},              // rounds to midnight
        {StampToDateTime(-2147483648LL), "12/13/1901 8:45:52 pm"},
        {-1.25, "12/28/1899 6:00:00 pm"},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTimeText(c.value, d, 2026), c.text);
}

TEST(DateTimeText, FourDigitYearTwentyFourHour) {
    const RegionalSettings g = GermanStyleSettings();
    EXPECT_EQ(DateTimeText(StampToDateTime(1067508039), g, 2026), "30.10.2003 10:00:39");
    EXPECT_EQ(DateTimeText(Oct30(5 * M), g, 2026), "30.10.2003 00:05:00");
    EXPECT_EQ(DateTimeText(Oct30(23 * H), g, 2026), "30.10.2003 23:00:00");
    // Year 99 is padded to four digits, so it can't be taken for a two-digit year.
    EXPECT_EQ(DateTimeText(EncodeDateTime(DaysFromCivil(99, 1, 1) + UnixEpochDay, 0), g, 2026), "01.01.0099");
}

TEST(DateTimeText, PatternsNamesAndDesignators) {
    struct Case {
        const char* pattern;
        const char* separator;
        const char* text;
    } const cases[] = {
        {"dddd, d mmmm yyyy", "/", "Thursday, 30 October 2003"},
        {"ddd dd-MMM-YY", "/", "Thu 30-Oct-03"},
        {"d 'de' mmmm \"y\"", "/", "30 de October y"},
        {"m/d/yy", "-", "10-30-03"},
        {"yyyy/mm/dd", "/", "2003/10/30"},
        {"y", "/", "03"},
    };
    // A slash in the pattern gives way to dateSeparator, so m/d/yy with a hyphen becomes 10-30-03,
    // but the hyphens written in dd-MMM-YY stay. Quoted text is copied without its quotes.
    for (const auto& c : cases) {
        RegionalSettings s;
        s.shortDatePattern = c.pattern;
        s.dateSeparator = c.separator;
        EXPECT_EQ(DateTimeText(Oct30(0), s, 2026), c.text) << c.pattern;
    }
    RegionalSettings first;
    first.designatorFirst = true;
    first.hourLeadingZero = true;
    first.amDesignator = "AM";
    first.timeSeparator = ".";
    EXPECT_EQ(DateTimeText(Oct30(9 * H + 8 * M + 7 * S), first, 2026), "10/30/03 AM 09.08.07");
}

TEST(DateTimeText, RejectsValuesNoCalendarHolds) {
    EXPECT_THROW(DateTimeText(1.0e300, RegionalSettings{}, 2026), EConvertError);
    // NaN needs its own case because every ordered comparison with it is false, so a range check
    // that only looks for too small or too large lets it pass.
    EXPECT_THROW(DateTimeText(std::numeric_limits<double>::quiet_NaN(), RegionalSettings{}, 2026), EConvertError);
}
