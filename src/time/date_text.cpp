/*
 * Writes a date-time value as text in the user's regional form. The value is first split into
 * calendar date, weekday and clock fields; the date then follows the short date pattern part by
 * part, and the time is added after a space. Everything is appended to one caller-owned string, so
 * bulk callers can reuse its storage. The current year is passed along only to decide whether a
 * two-digit year is unambiguous.
 */
#include "time/date_text.h"

#include <cmath>
#include <cstdint>

#include "time/civil.h"
#include "time/convert_error.h"
#include "time/date_pattern.h"
#include "time/local_clock.h"
#include "time/year_window.h"

namespace stampwright {

namespace {

// Collects the digits last to first, pads with zeros and then writes them reversed. The sign does
// not count towards minDigits, so -5 with four digits becomes -0005.
void AppendNumber(std::string& out, std::int64_t value, int minDigits) {
    char digits[24];
    int n = 0;
    // Negating as unsigned keeps the lowest 64-bit value defined, since its magnitude has no
    // signed form.
    std::uint64_t v = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n < minDigits) digits[n++] = '0';
    if (value < 0) out += '-';
    while (n > 0) out += digits[--n];
}

struct Moment {
    CivilDate date;
    unsigned weekday;
    int hour, minute, second;
};

Moment Decompose(TDateTime value) {
    // About 27,000 years either way: beyond the calendar's years; no date the
    // program produces comes near it.
    if (!std::isfinite(value) || std::fabs(value) > 1.0e7)
        throw EConvertError("Invalid date-time value");
    // Whole milliseconds, ties to even; milliseconds are then dropped, not rounded.
    const auto ms = static_cast<std::int64_t>(
        std::rint(static_cast<long double>(value) * static_cast<long double>(MillisecondsPerDay)));
    std::int64_t day = ms / MillisecondsPerDay;
    std::int64_t msOfDay = ms % MillisecondsPerDay;
    // Division truncates towards zero, so a negative remainder belongs to the day below: -0.25
    // gives day 0 and -21,600,000 ms, which becomes day -1 and 64,800,000 ms, or 18:00.
    if (msOfDay < 0) {
        msOfDay += MillisecondsPerDay;
        --day;
    }
    const std::int64_t unixDay = day - UnixEpochDay;
    const auto secondOfDay = static_cast<int>(msOfDay / 1000);
    return {CivilFromDays(unixDay), WeekdayFromDays(unixDay), secondOfDay / 3600, secondOfDay / 60 % 60,
            secondOfDay % 60};
}

void AppendDate(std::string& out, const Moment& m, const RegionalSettings& s, int currentYear) {
    // A year that two digits would read back in another century is written whole.
    const bool twoDigitYear = InTwoDigitYearWindow(m.date.year, currentYear);
    // With pattern "m/d/yy" and current year 2024, 5 March 2024 gives "3/5/24", but the same day
    // in 1950 gives "3/5/1950".
    ForEachPatternPart(
        s.shortDatePattern, s.dateSeparator,
        [&](char field, std::size_t run) {
            if (field == 'y') {
                if (run <= 2 && twoDigitYear)
                    AppendNumber(out, (m.date.year % 100 + 100) % 100, 2);
                else
                    AppendNumber(out, m.date.year, 4);
            } else if (run <= 2) {
                AppendNumber(out, field == 'd' ? m.date.day : m.date.month, static_cast<int>(run));
            } else if (field == 'd') {
                out += (run == 3 ? s.shortDayNames : s.longDayNames)[m.weekday];
            } else {
                // Months count from 1 but the name arrays from 0; weekdays need no such shift.
                out += (run == 3 ? s.shortMonthNames : s.longMonthNames)[m.date.month - 1];
            }
        },
        [&](std::string_view literal) { out += literal; });
}

void AppendTime(std::string& out, const Moment& m, const RegionalSettings& s) {
    const bool twelve = !s.twentyFourHour;
    const std::string& designator = m.hour < 12 ? s.amDesignator : s.pmDesignator;
    int hour = m.hour;
    if (twelve) {
        // Hours 0 and 12 both leave 0 and are shown as 12, while 13 becomes 1.
        hour %= 12;
        if (hour == 0) hour = 12;
        if (s.designatorFirst) {
            out += designator;
            out += ' ';
        }
    }
    AppendNumber(out, hour, s.hourLeadingZero ? 2 : 1);
    out += s.timeSeparator;
    AppendNumber(out, m.minute, 2);
    out += s.timeSeparator;
    AppendNumber(out, m.second, 2);
    if (twelve && !s.designatorFirst) {
        out += ' ';
        out += designator;
    }
}

}  // namespace

void AppendDateTimeText(std::string& out, TDateTime value, const RegionalSettings& settings, int currentYear) {
    const Moment m = Decompose(value);
    AppendDate(out, m, settings, currentYear);
    // The fields hold whole seconds, so a value half a second past midnight also gets no time.
    if (m.hour != 0 || m.minute != 0 || m.second != 0) {
        out += ' ';
        AppendTime(out, m, settings);
    }
}

std::string DateTimeText(TDateTime value, const RegionalSettings& settings, int currentYear) {
    std::string out;
    out.reserve(32);
    AppendDateTimeText(out, value, settings, currentYear);
    return out;
}

std::string DateTimeText(TDateTime value) { return DateTimeText(value, CurrentRegionalSettings(), CurrentYear()); }

}  // namespace stampwright
