/*
 * Checks the parser that turns typed dates and times into serials: days since 1899-12-30, with the
 * time of day as the fraction. Where whole seconds are enough, the tests go through ParsedStamp,
 * which converts the serial to seconds since 1970, and compare with Stamp, which counts the same
 * seconds from the calendar date. Tables cover accepted texts, two-digit years, regional patterns
 * and refusals. The current year is passed in and not read from the clock, so the results do not
 * depend on the day of the run.
 */
#include "time/date_parse.h"

#include <gtest/gtest.h>

#include "settings_fixtures.h"
#include "time/civil.h"
#include "time/convert_error.h"

using namespace stampwright;

namespace {
constexpr int kYear = 2026;

// The stamp of a civil date and time, independent of the code under test.
std::int64_t Stamp(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    // 2003-10-30 is day 12355, so with 10:00:39 this gives 12355 * 86400 + 36039 = 1067508039.
    return DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

std::int64_t ParsedStamp(const char* text, const RegionalSettings& s = {}, int year = kYear) {
    return DateTimeToStamp(ParseDateTimeText(text, s, year));
}
}  // namespace

// The default settings read month, day, year with "/" between them. A time alone falls on day 0,
// so "10:00" is -25569 * 86400 + 36000 = -2209125600, and a lone "10" is an hour. Digits after the
// seconds count milliseconds, so ".5" is 5 ms. "0:05:37.500" is 337.5 s and rounds to the even
// 338, while "0:16:52.500" is 1012.5 s and rounds to 1012.
TEST(ParseDateTimeText, DefaultSettings) {
    struct Case {
        const char* text;
        std::int64_t stamp;
    } const cases[] = {
        {"10/30/03 10:00:39 am", 1067508039},
        {"10/30/2003 10:00:39", 1067508039},
        {" 10 / 30 / 2003   10 : 00 : 39  AM ", 1067508039},
        {"10/30/2003/ 10:00:39", 1067508039},
        {"10/30/2003/", Stamp(2003, 10, 30)},
        {"10/30/2003", Stamp(2003, 10, 30)},
        {"1/1/1970", 0},
        {"10/30/2003 10 pm", Stamp(2003, 10, 30, 22)},
        {"10/30/2003 10 Pm", Stamp(2003, 10, 30, 22)},
        {"10/30/2003 12 am", Stamp(2003, 10, 30, 0)},
        {"10/30/2003 12:15 PM", Stamp(2003, 10, 30, 12, 15)},
        {"10/30/2003 pm 1:02:03", Stamp(2003, 10, 30, 13, 2, 3)},
        {"10/30/2003 aM 1:02", Stamp(2003, 10, 30, 1, 2)},
        {"10/30/2003 0:30", Stamp(2003, 10, 30, 0, 30)},
        {"10/30/2003 23:59:59", Stamp(2003, 10, 30, 23, 59, 59)},
        {"10/30/2003 10:00:39 abc", 1067508039},          // text after a complete time is ignored
        {"10/30/2003 10:00:39.5", 1067508039},            // 5 ms
        {"1/1/1970 0:05:37.500", 338},                    // 337.5 s, tie to even
        {"1/1/1970 0:16:52.500", 1012},
        {"2/29/2024", Stamp(2024, 2, 29)},
        {"12/31/9999 23:59:59", Stamp(9999, 12, 31, 23, 59, 59)},
        {"1/1/0001", Stamp(1, 1, 1)},
        {"1/1/100", Stamp(100, 1, 1)},
        {"3/4", Stamp(kYear, 3, 4)},                      // month and day in the current year
        {"10:00", -2209125600},                           // time alone: day 0
        {"10", -2209125600},
        {"  7 pm ", -2209161600 + 19 * 3600},
        {"am 12:00:01", -2209161600 + 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParsedStamp(c.text), c.stamp) << c.text;
    }
}

// 337.5 s is 1/256 of a day and 1012.5 s is 3/256. Both are exact in binary, so the doubles can be
// compared with EXPECT_EQ, and the halves in the table above are true ties.
TEST(ParseDateTimeText, ReadsHalfSecondsExactly) {
    EXPECT_EQ(ParseDateTimeText("1/1/1970 0:05:37.500", {}, kYear), 25569.00390625);
    EXPECT_EQ(ParseDateTimeText("1/1/1970 0:16:52.500", {}, kYear), 25569.01171875);
}

// A year of one or two digits becomes the one that lies at most 49 years after and 50 years before
// the current year: in 2021 "70" is 2070, but in 2020 that would be 50 years ahead, so it is 1970.
// Three digits are taken as they stand, so "070" is the year 70.
TEST(ParseDateTimeText, TwoDigitYearsFallInTheWindow) {
    struct Case {
        const char* text;
        int currentYear;
        int year;
    } const cases[] = {
        {"1/1/70", 2021, 2070}, {"1/1/70", 2026, 2070}, {"1/1/70", 2020, 1970}, {"1/1/76", 2026, 1976},
        {"1/1/75", 2026, 2075}, {"1/1/0", 2026, 2000},  {"1/1/99", 2026, 1999}, {"1/1/1970", 2026, 1970},
        {"1/1/070", 2026, 70},  {"1/1/48", 1999, 2048}, {"1/1/49", 1999, 1949},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParsedStamp(c.text, {}, c.currentYear), Stamp(c.year, 1, 1)) << c.text << " in " << c.currentYear;
    }
    // 100 years with 25 leap days are 36525 days, times 86400; the result is beyond a signed
    // 32-bit integer.
    EXPECT_EQ(ParsedStamp("1/1/70", {}, 2021), 3155760000);
}

TEST(ParseDateTimeText, OrderFollowsThePattern) {
    RegionalSettings dmy = GermanStyleSettings();
    EXPECT_EQ(ParsedStamp("30.10.2003 10:00:39", dmy), 1067508039);
    EXPECT_EQ(ParsedStamp("30.10.2003 10:00:39,5", dmy), 1067508039);
    // A trailing separator is allowed, and the missing year is the current one.
    EXPECT_EQ(ParsedStamp("4.3.", dmy), Stamp(kYear, 3, 4));
    EXPECT_EQ(ParsedStamp("30.10.2003 10:00:39 PM", dmy), Stamp(2003, 10, 30, 22, 0, 39));  // designators in 24-hour settings too
    EXPECT_THROW(ParseDateTimeText("30/10/2003", dmy, kYear), EConvertError);             // only the regional separator

    RegionalSettings ymd;
    ymd.shortDatePattern = "'Day' yyyy-mm-dd";  // quoted letters are not fields
    ymd.dateSeparator = "-";
    EXPECT_EQ(ParsedStamp("2003-10-30", ymd), Stamp(2003, 10, 30));
    // With no year given, the two numbers keep the pattern's order of month and day.
    EXPECT_EQ(ParsedStamp("10-30", ymd), Stamp(kYear, 10, 30));
    RegionalSettings none;
    // A pattern without a field falls back to month, day, year.
    none.shortDatePattern = "#";
    EXPECT_EQ(ParsedStamp("10/30/03", none), Stamp(2003, 10, 30));

    RegionalSettings words;  // designators of the region, longest match first
    words.amDesignator = "a.m.";
    words.pmDesignator = "p.m.";
    EXPECT_EQ(ParsedStamp("1/2/2003 1:00 P.M.", words), Stamp(2003, 1, 2, 13));
    // The Latin "pm" still works beside the region's own designator.
    EXPECT_EQ(ParsedStamp("1/2/2003 1:00 pm", words), Stamp(2003, 1, 2, 13));
}

TEST(ParseDateTimeText, RejectsWithTheTextInTheMessage) {
    // "0 am" and "13:00 pm" fail because a designator needs an hour from 1 to 12, while "0:30"
    // without one is accepted above. Text after a time is refused when no date comes first, as in
    // "10:00 abc". The year in the last text is too long for 64 bits and must be refused, not
    // wrapped round to some other year.
    const char* const bad[] = {
        "", " ", "abc", "10/30/2003 abc", "10/30/2003 13:00 pm", "10/30/2003 0 am", "10/30/2003 24:00",
        "10/30/2003 10:60", "10/30/2003 10:00:60", "10/30/2003 10:00:00.1000", "10/30/2003 10:", "10/30/2003 10:00:",
        "2/29/2023", "13/1/2003", "0/1/2003", "1/0/2003", "1/32/2003", "1/1/10000", "1/1/0000", "10:00 abc",
        "10/", "-1/1/2003", "1//2003", "10/30/2003 pm", "1/1/99999999999999999999",
    };
    for (const char* text : bad) {
        try {
            ParseDateTimeText(text, {}, kYear);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid date and time");
        }
    }
}

TEST(ParseDateTimeText, RegionsBeyondAscii) {
    RegionalSettings greek;  // designators compared by Unicode's case folding
    greek.shortDatePattern = "d/m/yy";
    greek.amDesignator = "π.μ.";
    greek.pmDesignator = "μ.μ.";
    // A copy, so the date pattern stays d/m/yy and the designators alone differ.
    RegionalSettings russian = greek;
    russian.amDesignator = "ДП";
    russian.pmDesignator = "ПП";
    RegionalSettings blank;  // a blank alone between the fields
    blank.shortDatePattern = "d/m/yyyy";
    blank.dateSeparator = " ";
    RegionalSettings arabic;  // right-to-left marks before each separator
    arabic.shortDatePattern = "d\u200F/m\u200F/yyyy";
    RegionalSettings bulgarian;  // text the pattern writes after the date
    bulgarian.shortDatePattern = "d.mm.yy '\u0433'.";
    bulgarian.dateSeparator = ".";
    bulgarian.twentyFourHour = true;
    RegionalSettings mixed;  // two kinds of separator in one pattern
    // A "/" may also stand where this pattern has the blank, but some separator must be there.
    mixed.shortDatePattern = "dd/mm yyyy";
    RegionalSettings names;  // a month's name, in any case
    names.shortDatePattern = "d mmm yyyy";
    RegionalSettings longNames = names;
    longNames.shortDatePattern = "mmmm d, yyyy";
    longNames.dateSeparator = ",";
    struct Case {
        const char* name;
        // A reference, so the settings above must live as long as the table.
        const RegionalSettings& settings;
        const char* text;
        std::int64_t stamp;  // -1: refused
    } const cases[] = {
        {"greek pm", greek, "15/12/19 10:00 μ.μ.", Stamp(2019, 12, 15, 22)},
        {"greek PM upper", greek, "15/12/19 10:00 Μ.Μ.", Stamp(2019, 12, 15, 22)},
        {"greek am mixed", greek, "15/12/19 π.Μ. 10:00", Stamp(2019, 12, 15, 10)},
        {"greek, latin PM", greek, "15/12/19 10:00 pM", Stamp(2019, 12, 15, 22)},
        {"russian pm lower", russian, "15/12/19 10:00 пп", Stamp(2019, 12, 15, 22)},
        {"russian am mixed", russian, "15/12/19 10:00 Дп", Stamp(2019, 12, 15, 10)},
        {"russian, no such designator", russian, "15/12/19 10:00 ПД", Stamp(2019, 12, 15, 10)},  // a complete time: the rest is ignored
        {"russian, 13 pm", russian, "15/12/19 13:00 пп", -1},
        {"blank", blank, "15 12 2019 19:07:07", Stamp(2019, 12, 15, 19, 7, 7)},
        {"blank, more blanks", blank, "15   12  2019", Stamp(2019, 12, 15)},
        {"blank, none", blank, "15122019", -1},
        {"blank, slash", blank, "15/12/2019", -1},
        {"arabic", arabic, "15\u200F/12\u200F/2019 7:07:07 pm", Stamp(2019, 12, 15, 19, 7, 7)},
        {"arabic, marks left out", arabic, "15/12/2019", Stamp(2019, 12, 15)},
        {"bulgarian", bulgarian, "15.10.99 \u0433. 18:27:07", Stamp(1999, 10, 15, 18, 27, 7)},
        {"bulgarian, date alone", bulgarian, "15.10.99 \u0433.", Stamp(1999, 10, 15)},
        {"bulgarian, other text", bulgarian, "15.10.99 x.", -1},
        {"mixed", mixed, "04/02 1989 18:31:23", Stamp(1989, 2, 4, 18, 31, 23)},
        {"mixed, one kind", mixed, "04/02/1989", Stamp(1989, 2, 4)},
        {"mixed, no separator", mixed, "04/021989", -1},
        {"short month name", names, "30 Oct 2003 10:00:39 am", 1067508039},
        {"month name in capitals", names, "30 OCT 2003", Stamp(2003, 10, 30)},
        {"long month name", longNames, "october 30, 2003", Stamp(2003, 10, 30)},
        {"no such month", names, "30 Okt 2003", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // As a stamp, -1 would be the second before 1970, so no row can expect that time.
        if (c.stamp == -1) {
            EXPECT_THROW(ParsedStamp(c.text, c.settings), EConvertError);
        } else {
            EXPECT_EQ(ParsedStamp(c.text, c.settings), c.stamp);
        }
    }
}
