#pragma once
// The time zone in which stamps are shown and typed dates are read. A stamp is
// a moment and never changes with the zone; only its wall-clock reading does.
//
// The rules come from the system's IANA database (/usr/share/zoneinfo, which
// Debian's tzdata keeps current), read through Howard Hinnant's date/tz
// library, with each zone's historical offsets for every stamp a news file can
// hold (1901-12-13 20:45:52 to 2038-01-19 03:14:07 UTC).
//
// Without a database (a machine without tzdata, and the portable build, which
// has no date/tz library) UTC alone works: ZoneNames() is empty, and Local()
// and Named() of any name but "UTC" throw TimeZoneError::Kind::NoDatabase.
//
// The first use of the database reads its folder, and each zone's first
// conversion reads that zone's file (small local files, a few milliseconds);
// after that every function here is pure arithmetic and may run on any thread.
//
// Wall seconds: the seconds since 1970-01-01 00:00 on the zone's clock, so
// StampToDateTime and DateTimeToStamp convert them to and from date-time values
// exactly as they do UTC stamps. In UTC the wall seconds are the stamp.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "time/stamp_conversion.h"

namespace stampwright {

namespace zone_database {
struct Zone;
}

class TimeZoneError : public std::runtime_error {
public:
    enum class Kind {
        UnknownZone,       // the database has no zone of that name
        NoDatabase,        // this system has no zone database: only UTC
        UnknownLocalZone,  // this computer's zone (TZ, /etc/localtime) cannot be found in the database
    };
    TimeZoneError(Kind kind, const std::string& name);
    Kind What() const { return kind_; }
    // The zone name asked for, or the local setting that could not be used.
    const std::string& Name() const { return name_; }

private:
    Kind kind_;
    std::string name_;
};

class TimeZone {
public:
    enum class Kind { Utc, Local, Named };

    TimeZone() = default;  // UTC
    static TimeZone Utc() { return {}; }
    // This computer's zone, read when called: TZ when set (a zone name, ":name"
    // or a path into a zoneinfo folder; empty means UTC), else the zone that
    // the link /etc/localtime names, or /etc/timezone where it is a copy, and
    // UTC where there is no /etc/localtime, as for the C library. Throws
    // TimeZoneError UnknownLocalZone when that is no zone of the database (a
    // POSIX rule such as TZ=JST-9), or NoDatabase.
    static TimeZone Local();
    // A zone of the database by its name, as ZoneNames() lists it ("Asia/Tokyo"),
    // in any case of its letters; Name() is then the database's spelling.
    // "UTC" gives Utc(). Throws TimeZoneError UnknownZone or NoDatabase.
    static TimeZone Named(std::string_view name);
    // What Setting() wrote, also as typed on a command line: "UTC" or "local"
    // in any case, else a zone's name. Throws as Local() and Named() do.
    static TimeZone FromSetting(std::string_view text);

    Kind kind() const { return kind_; }
    // "UTC", "local" or the zone's name: to remember the choice and read it back.
    std::string Setting() const;
    // "UTC", or the zone's database name; for Local() the local zone's ("Europe/Berlin").
    const std::string& Name() const { return name_; }

    bool operator==(const TimeZone& other) const { return kind_ == other.kind_ && name_ == other.name_; }

    // The database's zone, null for UTC: for the conversions below.
    const zone_database::Zone* DatabaseZone() const { return zone_; }

private:
    Kind kind_ = Kind::Utc;
    std::string name_ = "UTC";
    const zone_database::Zone* zone_ = nullptr;  // null for UTC
};

// The zone's offset from UTC at the stamp, in seconds east (Tokyo +32400).
std::int32_t OffsetAt(const TimeZone& zone, std::int64_t stamp);
// The stamp plus its offset.
std::int64_t WallSeconds(const TimeZone& zone, std::int64_t stamp);
// The stamp's wall-clock date and time in the zone; in UTC exactly StampToDateTime(stamp).
TDateTime WallDateTime(const TimeZone& zone, std::int64_t stamp);

// A stamp on the zone's clock: the wall seconds, the offset, and whether the
// clock showed that reading twice (an autumn overlap: the two moments are
// told apart by their offsets).
struct WallReading {
    std::int64_t wallSeconds = 0;
    std::int32_t offset = 0;
    bool repeated = false;
};
// One lookup, as WallSeconds makes; a second only for a stamp within a day of
// a change of offset, where an overlap may be.
WallReading ReadWall(const TimeZone& zone, std::int64_t stamp);

// The offset as written after a time the clock showed twice: "+02:00",
// "-03:30", "+00:00", with seconds when there are some ("+05:41:16").
std::string OffsetMark(std::int32_t offsetSeconds);
// A text that ends in a space and an offset mark: the offset, and the text
// without them; nullopt and the text unchanged otherwise.
std::optional<std::int32_t> TakeOffsetMark(std::string_view& text);

// A moment with the offset the zone's clock had then.
struct ZonedMoment {
    std::int64_t stamp = 0;
    std::int32_t offset = 0;
};

// What a wall-clock time is in a zone.
struct WallTimeAnswer {
    enum class Kind {
        Unique,       // one moment: `moment`
        Nonexistent,  // skipped by the clocks (a spring gap): `gap`
        Ambiguous,    // shown twice (an autumn overlap): `moment`, then `later`
    };
    Kind kind = Kind::Unique;
    ZonedMoment moment;  // Unique: the moment; Ambiguous: the earlier of the two
    ZonedMoment later;   // Ambiguous: the later one
    struct Gap {
        std::int64_t wallStart = 0;  // the first wall second that does not exist
        std::int64_t wallEnd = 0;    // the first one that exists again
        std::int32_t offsetBefore = 0;
        std::int32_t offsetAfter = 0;
        std::int64_t stamp = 0;      // the moment the clocks jumped: wallStart on the old clock, wallEnd on the new
    } gap;                           // Nonexistent only
};

WallTimeAnswer ResolveWallSeconds(const TimeZone& zone, std::int64_t wallSeconds);
// A typed date-time value (as ParseDateTimeText gives it), to the nearest second.
WallTimeAnswer ResolveWallTime(const TimeZone& zone, TDateTime wall);

// "UTC" for 0, else "UTC+09:00", "UTC-03:30", "UTC+05:45"; seconds only when
// there are some (a local mean time of 1901: "UTC+05:41:16"). ASCII signs.
std::string OffsetText(std::int32_t offsetSeconds);
// "UTC" for the UTC zone, else the name and the offset at the stamp:
// "Asia/Tokyo, UTC+09:00", "Europe/London, UTC".
std::string ZoneCaption(const TimeZone& zone, std::int64_t stamp);

// Every zone name of the database, sorted, for a searchable list; empty without one.
std::vector<std::string> ZoneNames();

}  // namespace stampwright
