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
                const std::string text = DateTimeText(v, s);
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
        ASSERT_EQ(DateTimeToStamp(ParseDateTimeText(DateTimeText(StampToDateTime(s), mdy), mdy, 2026)), s);
    }
}
