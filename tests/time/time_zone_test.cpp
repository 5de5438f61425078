/*
 * Checks the conversion between stamps and the wall time of a zone, in both directions, and the
 * texts that name zones and offsets. A zone comes from a name, a setting or the system, and is
 * then passed to free functions that read a stamp's wall time or resolve a wall time to one
 * moment, two or none. STAMPWRIGHT_ZONE_DATABASE selects between the tests of real zones and a
 * single test that everything but UTC is refused; the tests outside that block run in both builds.
 */
#include "time/time_zone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "time/civil.h"
#include "time/date_parse.h"

using namespace stampwright;

// Seconds are written only when there are some: 20476 is 5 h 41 min 16 s. The sign stands on its
// own, so -1 keeps its minus even though its hours and minutes are zero.
TEST(TimeZone, OffsetTexts) {
    const struct {
        std::int32_t offset;
        const char* text;
    } cases[] = {
        {0, "UTC"},           {32400, "UTC+09:00"},    {-12600, "UTC-03:30"}, {20700, "UTC+05:45"},
        {19800, "UTC+05:30"}, {-36000, "UTC-10:00"},   {50400, "UTC+14:00"},  {20476, "UTC+05:41:16"},
        {-1, "UTC-00:00:01"}, {-43200, "UTC-12:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(OffsetText(c.offset), c.text) << c.offset;
}

// UTC is today's behaviour exactly, database or none.
TEST(TimeZone, UtcIsTheDefaultAndChangesNothing) {
    const TimeZone utc;
    EXPECT_EQ(utc.kind(), TimeZone::Kind::Utc);
    EXPECT_EQ(utc.Name(), "UTC");
    EXPECT_EQ(utc.Setting(), "UTC");
    // The caption is the bare name, without the offset that other zones add after a comma.
    EXPECT_EQ(ZoneCaption(utc, 1439650800), "UTC");
    for (const char* text : {"UTC", "utc", "Utc"}) EXPECT_EQ(TimeZone::FromSetting(text), utc) << text;
    EXPECT_EQ(TimeZone::Named("UTC"), utc);
    for (const std::int64_t s : {std::int64_t{INT32_MIN}, std::int64_t{-1}, std::int64_t{0}, std::int64_t{1067508039},
                                 std::int64_t{INT32_MAX}}) {
        EXPECT_EQ(OffsetAt(utc, s), 0);
        EXPECT_EQ(WallSeconds(utc, s), s);
        EXPECT_EQ(WallDateTime(utc, s), StampToDateTime(s));
        // Every wall time exists exactly once in UTC, so the answer is Unique and gives back the
        // same stamp.
        const WallTimeAnswer a = ResolveWallTime(utc, StampToDateTime(s));
        EXPECT_EQ(a.kind, WallTimeAnswer::Kind::Unique);
        EXPECT_EQ(a.moment.stamp, s);
    }
}

#ifdef STAMPWRIGHT_ZONE_DATABASE

namespace {

// Counts a date and time as seconds since 1970 with no offset applied. It serves both for UTC
// moments and for wall seconds, which are a zone's clock reading counted as if it were UTC.
std::int64_t Stamp(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

// Sets TZ for one test and puts the previous value back.
class ScopedTz {
public:
    explicit ScopedTz(const char* value) {
        // Copied before TZ is changed, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        if (value)
            setenv("TZ", value, 1);
        else
            unsetenv("TZ");
    }
    // TZ belongs to the whole process, so it is put back even when a failed assertion leaves the
    // test early.
    ~ScopedTz() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
    }

private:
    // Empty when TZ was not set. That differs from an empty string, which the tests below read as
    // UTC.
    std::optional<std::string> old_;
};

}  // namespace

TEST(TimeZone, NamedCases) {
    // The moment a Tokyo site shows as midnight of 16 August 2015.
    const TimeZone tokyo = TimeZone::Named("Asia/Tokyo");
    // The stamp is 15:00 UTC on 15 August; nine hours more make midnight of the 16th.
    EXPECT_EQ(WallSeconds(tokyo, 1439650800), Stamp(2015, 8, 16));
    EXPECT_EQ(WallDateTime(tokyo, 1439650800), StampToDateTime(Stamp(2015, 8, 16)));
    const WallTimeAnswer midnight = ResolveWallTime(tokyo, ParseDateTimeText("8/16/2015", {}, 2026));
    EXPECT_EQ(midnight.kind, WallTimeAnswer::Kind::Unique);
    EXPECT_EQ(midnight.moment.stamp, 1439650800);
    EXPECT_EQ(midnight.moment.offset, 32400);

    // Berlin's clocks went from 2:00 to 3:00 on 30 March 2025, at 01:00 UTC.
    const TimeZone berlin = TimeZone::Named("Europe/Berlin");
    // 2:30 lies in the skipped hour, so there is no moment to return. The answer describes the gap
    // instead: its two ends in wall seconds, the offsets on either side, and the UTC moment of the
    // change.
    const WallTimeAnswer gap = ResolveWallTime(berlin, ParseDateTimeText("3/30/2025 2:30", {}, 2026));
    ASSERT_EQ(gap.kind, WallTimeAnswer::Kind::Nonexistent);
    EXPECT_EQ(gap.gap.wallStart, Stamp(2025, 3, 30, 2));
    EXPECT_EQ(gap.gap.wallEnd, Stamp(2025, 3, 30, 3));
    EXPECT_EQ(gap.gap.offsetBefore, 3600);
    EXPECT_EQ(gap.gap.offsetAfter, 7200);
    EXPECT_EQ(gap.gap.stamp, Stamp(2025, 3, 30, 1));

    // And back from 3:00 to 2:00 on 26 October 2025: 2:30 came twice.
    const WallTimeAnswer twice = ResolveWallTime(berlin, ParseDateTimeText("10/26/2025 2:30", {}, 2026));
    ASSERT_EQ(twice.kind, WallTimeAnswer::Kind::Ambiguous);
    // moment holds the earlier of the two: 2:30 at +2 h is 00:30 UTC. The later one, after the
    // change to +1 h, is 01:30 UTC.
    EXPECT_EQ(twice.moment.stamp, Stamp(2025, 10, 26, 0, 30));
    EXPECT_EQ(twice.moment.offset, 7200);
    EXPECT_EQ(twice.later.stamp, Stamp(2025, 10, 26, 1, 30));
    EXPECT_EQ(twice.later.offset, 3600);
}

// Offsets that Debian 12's ICU data has wrong (Almaty, Nuuk) come from the system's database.
TEST(TimeZone, Captions) {
    const struct {
        const char* zone;
        std::int64_t stamp;
        const char* caption;
    } cases[] = {
        {"Asia/Tokyo", 1439650800, "Asia/Tokyo, UTC+09:00"},
        {"Asia/Kathmandu", Stamp(2020, 1, 1), "Asia/Kathmandu, UTC+05:45"},
        {"Asia/Kolkata", Stamp(2020, 1, 1), "Asia/Kolkata, UTC+05:30"},
        {"America/St_Johns", Stamp(2020, 1, 1), "America/St_Johns, UTC-03:30"},
        {"America/New_York", Stamp(2025, 7, 1), "America/New_York, UTC-04:00"},
        {"Europe/London", Stamp(2025, 1, 1), "Europe/London, UTC"},
        {"Asia/Almaty", Stamp(2025, 1, 1), "Asia/Almaty, UTC+05:00"},
        {"Asia/Almaty", Stamp(2024, 1, 1), "Asia/Almaty, UTC+06:00"},
        {"America/Nuuk", Stamp(2025, 1, 1), "America/Nuuk, UTC-02:00"},
    };
    // The offset is the one in force at the given stamp, which is why Almaty appears with two. An
    // offset of zero is written as plain UTC, as for London in winter.
    for (const auto& c : cases) EXPECT_EQ(ZoneCaption(TimeZone::Named(c.zone), c.stamp), c.caption);
}

TEST(TimeZone, NamesAndSettings) {
    const TimeZone sydney = TimeZone::FromSetting("Australia/Sydney");
    EXPECT_EQ(sydney.kind(), TimeZone::Kind::Named);
    EXPECT_EQ(sydney.Name(), "Australia/Sydney");
    // Setting gives text that FromSetting turns back into an equal zone, so a choice can be stored
    // and restored.
    EXPECT_EQ(TimeZone::FromSetting(sydney.Setting()), sydney);

    // A name in any case is the database's zone, named as the database spells it.
    const struct {
        const char* typed;
        const char* name;
    } spellings[] = {
        {"europe/berlin", "Europe/Berlin"}, {"ASIA/TOKYO", "Asia/Tokyo"}, {"america/st_johns", "America/St_Johns"},
        {"us/eastern", "US/Eastern"},  // a link keeps its own name
    };
    for (const auto& c : spellings) {
        const TimeZone zone = TimeZone::FromSetting(c.typed);
        EXPECT_EQ(zone.Name(), c.name) << c.typed;
        EXPECT_EQ(zone.Setting(), c.name) << c.typed;
        EXPECT_EQ(zone, TimeZone::Named(c.name)) << c.typed;
    }
    EXPECT_EQ(TimeZone::Named("utc"), TimeZone::Utc());

    // These include an empty name, a path leading out of the database, a folder of zones (Etc) and
    // a valid name with a letter too many. The error repeats the name as it was typed.
    for (const char* unknown : {"Asia/Nowhere", "", "localtime", "LocalTime", "../../etc/passwd", "Etc", "europe/berlinx"}) {
        try {
            TimeZone::FromSetting(unknown);
            ADD_FAILURE() << "accepted " << unknown;
        } catch (const TimeZoneError& e) {
            EXPECT_EQ(e.What(), TimeZoneError::Kind::UnknownZone) << unknown;
            EXPECT_EQ(e.Name(), unknown);
        }
    }

    const std::vector<std::string> names = ZoneNames();
    // binary_search below relies on this order.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const char* name : {"Asia/Tokyo", "Europe/Berlin", "America/Nuuk", "UTC"})
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << name;
    EXPECT_FALSE(std::binary_search(names.begin(), names.end(), "localtime"));
    // Each name offered in the list must also open.
    for (const std::string& name : names) ASSERT_NO_THROW(TimeZone::Named(name)) << name;
}

// TZ may hold a name, a name after a colon, or a full path into the zone folder, and all three
// lead to the database's name. An empty TZ means UTC.
TEST(TimeZone, LocalFollowsTz) {
    const struct {
        const char* tz;
        const char* name;  // nullptr: refused
    } cases[] = {
        {"Asia/Tokyo", "Asia/Tokyo"},
        {":Europe/Berlin", "Europe/Berlin"},
        {"/usr/share/zoneinfo/America/New_York", "America/New_York"},
        {"", "UTC"},
        {"JST-9", nullptr},  // a POSIX rule, which no database zone is named after
        {"Asia/Nowhere", nullptr},
    };
    for (const auto& c : cases) {
        // Made anew in each pass, so TZ is restored before the next case, also when continue ends
        // the pass early.
        const ScopedTz tz(c.tz);
        if (!c.name) {
            try {
                TimeZone::Local();
                ADD_FAILURE() << "accepted TZ=" << c.tz;
            } catch (const TimeZoneError& e) {
                EXPECT_EQ(e.What(), TimeZoneError::Kind::UnknownLocalZone);
                EXPECT_EQ(e.Name(), c.tz);
            }
            continue;
        }
        const TimeZone local = TimeZone::FromSetting("local");
        // The kind stays Local even where the zone found is UTC, and the setting stays "local"
        // rather than the name, so it keeps following the machine.
        EXPECT_EQ(local.kind(), TimeZone::Kind::Local) << c.tz;
        EXPECT_EQ(local.Name(), c.name) << c.tz;
        EXPECT_EQ(local.Setting(), "local");
        EXPECT_EQ(OffsetAt(local, 1439650800), OffsetAt(TimeZone::Named(c.name), 1439650800));
    }
}

// Without TZ, the zone the system's setting names, which the C library uses too.
TEST(TimeZone, LocalWithoutTzIsTheSystemsZone) {
    const ScopedTz tz(nullptr);
    // localtime_r isn't required to look at TZ again, so the C library is told here that it has
    // changed. This must come after ScopedTz has removed the variable.
    tzset();
    const TimeZone local = TimeZone::Local();
    // One moment in winter and one in summer, so that a zone with summer time is compared under
    // both offsets.
    for (const std::int64_t s : {Stamp(2025, 1, 15), Stamp(2025, 7, 15)}) {
        std::tm fields{};
        const std::time_t t = s;
        localtime_r(&t, &fields);
        EXPECT_EQ(OffsetAt(local, s), fields.tm_gmtoff) << local.Name();
    }
}

// A stamp's reading says it was shown twice exactly where the wall time reads back as two moments.
TEST(TimeZone, ReadingsShownTwiceAreTheAmbiguousWallTimes) {
    // Lord Howe moves its clocks by only half an hour, and Kolkata doesn't change them in these
    // years, so it serves as the case without repeats.
    for (const char* name : {"Europe/Berlin", "Europe/London", "Australia/Lord_Howe", "America/St_Johns",
                             "Pacific/Apia", "Asia/Kolkata"}) {
        const TimeZone zone = TimeZone::Named(name);
        int repeated = 0;
        // Steps of ten minutes are short enough to land several times even in Lord Howe's repeated
        // half hour.
        for (std::int64_t stamp = Stamp(2010, 1, 1); stamp < Stamp(2012, 1, 1); stamp += 600) {
            const WallReading reading = ReadWall(zone, stamp);
            ASSERT_EQ(reading.wallSeconds, WallSeconds(zone, stamp)) << name << " " << stamp;
            ASSERT_EQ(reading.offset, OffsetAt(zone, stamp)) << name << " " << stamp;
            // The two sides come by different ways: the reading starts from the stamp, this one
            // from the wall seconds alone. Both passes through a repeated hour must be marked, the
            // first as well as the second.
            const bool twice = ResolveWallSeconds(zone, reading.wallSeconds).kind == WallTimeAnswer::Kind::Ambiguous;
            ASSERT_EQ(reading.repeated, twice) << name << " " << stamp;
            repeated += reading.repeated;
        }
        // Without this count the loop could pass with no repeated time ever met.
        EXPECT_EQ(repeated > 0, std::string(name) != "Asia/Kolkata") << name;
    }
    // This is 00:30 UTC on 26 October 2025, the moment of Berlin's first 2:30; in UTC nothing
    // repeats.
    EXPECT_FALSE(ReadWall(TimeZone::Utc(), 1761438600).repeated);
}

#else

// The portable build has no database: UTC alone, and every other zone is refused.
TEST(TimeZone, WithoutADatabaseOnlyUtc) {
    EXPECT_TRUE(ZoneNames().empty());
    // Even "local" and Etc/UTC are refused, the latter although it names the same time as UTC. The
    // kind tells a build without a database from a misspelt name.
    for (const char* name : {"Asia/Tokyo", "local", "Etc/UTC"}) {
        try {
            TimeZone::FromSetting(name);
            ADD_FAILURE() << "accepted " << name;
        } catch (const TimeZoneError& e) {
            EXPECT_EQ(e.What(), TimeZoneError::Kind::NoDatabase) << name;
        }
    }
}

#endif

// Unlike OffsetText, a mark always has a sign, hours and minutes, so zero is +00:00.
// TakeOffsetMark reads it from the end of a text and shortens the view it is given, removing the
// space before the mark too.
TEST(TimeZone, OffsetMarksReadBack) {
    const struct {
        std::int32_t offset;
        const char* mark;
    } marks[] = {{7200, "+02:00"}, {0, "+00:00"}, {-12600, "-03:30"}, {37800, "+10:30"}, {20476, "+05:41:16"}};
    for (const auto& c : marks) {
        EXPECT_EQ(OffsetMark(c.offset), c.mark);
        const std::string text = std::string("10/26/25 2:30:00 am ") + c.mark;
        std::string_view rest = text;
        EXPECT_EQ(TakeOffsetMark(rest), c.offset) << text;
        EXPECT_EQ(rest, "10/26/25 2:30:00 am");
    }
    // Nothing is taken when the mark stands alone, lacks the space before it, has a one-digit
    // hour, or has minutes or hours out of range (60 and 30 here). The view must then be left as
    // it was, so the caller can still read the whole text.
    for (const char* plain : {"10/26/25 2:30:00 am", "+02:00", "10/26/25 2:30:00 am +2:00", "2:30 +02:60",
                              "10/26/25 2:30:00 am+02:00", "1/2/2025 -30:00"}) {
        std::string_view rest = plain;
        EXPECT_EQ(TakeOffsetMark(rest), std::nullopt) << plain;
        EXPECT_EQ(rest, plain);
    }
}
