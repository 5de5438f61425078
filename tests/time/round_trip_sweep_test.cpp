#include <gtest/gtest.h>

#include <cstdint>

#include "settings_fixtures.h"
#include "time/civil.h"
#include "time/date_parse.h"
#include "time/date_text.h"
#include "time/stamp_conversion.h"

using namespace stampwright;

namespace {
// Numeric four-digit-year patterns in each field order, 12- and 24-hour.
std::vector<RegionalSettings> NumericFourDigitYearSettings() {
    RegionalSettings mdy;
    mdy.shortDatePattern = "m/d/yyyy";
    RegionalSettings ymd;
    ymd.shortDatePattern = "yyyy-mm-dd";
    ymd.dateSeparator = "-";
    ymd.designatorFirst = true;
    ymd.amDesignator = "AM";
    ymd.pmDesignator = "PM";
    return {mdy, GermanStyleSettings(), ymd};
}
}  // namespace

// Every day of years 1..9999 at a few times of day reads back to the second.
TEST(RoundTripSweep, DateTextReadsBackForEveryDay) {
    const std::int64_t seconds[] = {0, 1, 11 * 3600 + 59 * 60 + 59, 12 * 3600, 86399};
    const std::int64_t first = DaysFromCivil(1, 1, 1) + UnixEpochDay;
    const std::int64_t last = DaysFromCivil(9999, 12, 31) + UnixEpochDay;
    for (const RegionalSettings& s : NumericFourDigitYearSettings()) {
        for (std::int64_t day = first; day <= last; ++day) {
            for (std::int64_t sec : seconds) {
                const TDateTime v = EncodeDateTime(day, sec * 1000);
                const std::string text = DateTimeText(v, s, 2026);
                ASSERT_EQ(DateTimeToStamp(ParseDateTimeText(text, s, 2026)), DateTimeToStamp(v)) << text;
            }
        }
    }
}

// Every 257th stamp of the 32-bit range, and every stamp near its ends and near 0.
TEST(RoundTripSweep, StampsSurviveTheDateTimeValue) {
    auto check = [](std::int64_t s) { ASSERT_EQ(DateTimeToStamp(StampToDateTime(s)), s); };
    for (std::int64_t s = INT32_MIN; s <= INT32_MAX; s += 257) check(s);
    for (std::int64_t s = INT32_MIN; s < INT32_MIN + 200000; ++s) check(s);
    for (std::int64_t s = INT32_MAX - 200000; s <= INT32_MAX; ++s) check(s);
    for (std::int64_t s = -200000; s <= 200000; ++s) check(s);
    const RegionalSettings mdy = NumericFourDigitYearSettings().front();
    for (std::int64_t s = INT32_MIN; s <= INT32_MAX; s += 65537) {
        ASSERT_EQ(DateTimeToStamp(ParseDateTimeText(DateTimeText(StampToDateTime(s), mdy, 2026), mdy, 2026)), s);
    }
}

namespace {
// Two- and four-digit years in each field order, 12- and 24-hour.
std::vector<RegionalSettings> NewsRangeSettings() {
    std::vector<RegionalSettings> all = NumericFourDigitYearSettings();
    all.push_back(RegionalSettings{});  // m/d/yy, 12-hour
    RegionalSettings dmy = GermanStyleSettings();
    dmy.shortDatePattern = "dd.mm.yy";
    all.push_back(dmy);
    RegionalSettings ymd;
    ymd.shortDatePattern = "yy/mm/dd";
    ymd.twentyFourHour = true;
    all.push_back(ymd);
    RegionalSettings single;
    single.shortDatePattern = "d-m-y";
    single.dateSeparator = "-";
    single.designatorFirst = true;
    all.push_back(single);
    return all;
}
}  // namespace

// Every day a news file can hold, shown under any numeric pattern in any
// current year, reads back to the same second.
TEST(RoundTripSweep, EveryNewsDateReadsBackInAnyYear) {
    const std::int64_t first = DaysFromCivil(1901, 12, 13) + UnixEpochDay;
    const std::int64_t last = DaysFromCivil(2038, 1, 19) + UnixEpochDay;
    for (const int currentYear : {2026, 2090}) {
        for (const RegionalSettings& s : NewsRangeSettings()) {
            for (std::int64_t day = first; day <= last; ++day) {
                for (const std::int64_t sec : {std::int64_t{12 * 3600}, std::int64_t{86399}}) {
                    const TDateTime v = EncodeDateTime(day, sec * 1000);
                    const std::string text = DateTimeText(v, s, currentYear);
                    ASSERT_EQ(DateTimeToStamp(ParseDateTimeText(text, s, currentYear)), DateTimeToStamp(v))
                        << text << " in " << currentYear << " under " << s.shortDatePattern;
                }
            }
        }
    }
}

// Two digits stay wherever they read back; the year is written whole just
// past either end of the hundred years they read into.
TEST(RoundTripSweep, TwoDigitYearsStayInsideTheirWindow) {
    const RegionalSettings d;
    const auto newYear = [&](int year, int currentYear) {
        return DateTimeText(EncodeDateTime(DaysFromCivil(year, 1, 1) + UnixEpochDay, 0), d, currentYear);
    };
    EXPECT_EQ(newYear(1975, 2026), "1/1/1975");
    EXPECT_EQ(newYear(1976, 2026), "1/1/76");
    EXPECT_EQ(newYear(2075, 2026), "1/1/75");
    EXPECT_EQ(newYear(2076, 2026), "1/1/2076");
    EXPECT_EQ(newYear(2003, 2090), "1/1/2003");
    EXPECT_EQ(newYear(2040, 2090), "1/1/40");
}
