#pragma once
// The system's time-zone database, behind the system seam: the Linux build
// reads /usr/share/zoneinfo through the date/tz library, the portable build
// has none. Used by time_zone.cpp only; the window uses time_zone.h.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stampwright::zone_database {

// One zone of the database; the database owns it for the whole run.
struct Zone;

// The offset (seconds east of UTC) in force for the stamps [begin, end).
struct Span {
    std::int64_t begin;
    std::int64_t end;
    std::int32_t offset;
};

// Which stamps show a wall-clock time. Unique: first. Nonexistent: first is
// the span before the gap, second the one after. Ambiguous: first is the
// earlier span, second the later.
struct WallLookup {
    enum class Result { Unique, Nonexistent, Ambiguous };
    Result result;
    Span first;
    Span second;
};

// False where there is no database; it is looked for once, on first use.
bool Available();
// nullptr for a name the database does not have, and when there is none.
const Zone* Find(std::string_view name);
// The database's spelling of a zone or link name given in any case of its
// ASCII letters ("europe/berlin": "Europe/Berlin"); nullopt when none has it.
std::optional<std::string> NameIgnoringCase(std::string_view name);
Span SpanAt(const Zone& zone, std::int64_t stamp);
// wallSeconds: seconds since 1970-01-01 00:00 on the zone's clock.
WallLookup LookUpWall(const Zone& zone, std::int64_t wallSeconds);
// Every zone's name, sorted; empty when there is no database.
std::vector<std::string> Names();
// This computer's zone as the system names it (TZ, else its own setting);
// nullopt when it cannot be named. The name may still be missing from the database.
std::optional<std::string> LocalName();

}  // namespace stampwright::zone_database
