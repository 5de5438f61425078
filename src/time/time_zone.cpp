/*
 * Chooses a time zone and converts between Unix stamps and the wall clock there. A zone without
 * database rules is UTC and is answered directly with offset 0; other zones ask the database, with
 * the lookup time clamped but the arithmetic done on the original value. Going from stamp to wall
 * time has one answer, though the reading may occur twice; going back may give one moment, two, or
 * a gap. Offsets are seconds east of UTC throughout, so wall time is stamp plus offset.
 */
#include "time/time_zone.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "time/zone_database.h"

namespace stampwright {

namespace {

// Lookups stay within some four thousand years of 1970, where the database's
// calendar arithmetic holds; no zone's offset changes that far out.
constexpr std::int64_t kFarthestLookup = std::int64_t{1} << 37;

// Clamps only the time used to find an offset; results are still computed from the caller's own
// seconds.
std::int64_t ForLookup(std::int64_t seconds) { return std::clamp(seconds, -kFarthestLookup, kFarthestLookup); }

// Each limit is compared by subtraction before adding, because signed overflow is undefined.
// Stamps at the ends of the 64-bit range stay at the limit instead of wrapping.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max(), kMin = std::numeric_limits<std::int64_t>::min();
    if (b > 0 && a > kMax - b) return kMax;
    if (b < 0 && a < kMin - b) return kMin;
    return a + b;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::string ErrorMessage(TimeZoneError::Kind kind, const std::string& name) {
    switch (kind) {
        case TimeZoneError::Kind::UnknownZone:
            return "There is no time zone '" + name + "'";
        case TimeZoneError::Kind::NoDatabase:
            return "This system has no time-zone database, so only UTC is available";
        case TimeZoneError::Kind::UnknownLocalZone:
            break;
    }
    return "This computer's time zone '" + name + "' is not in the time-zone database";
}

// Needs a value from 0 to 99; anything else would give characters that are not digits.
void AppendTwoDigits(std::string& out, std::int32_t value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

}  // namespace

TimeZoneError::TimeZoneError(Kind kind, const std::string& name)
    : std::runtime_error(ErrorMessage(kind, name)), kind_(kind), name_(name) {}

TimeZone TimeZone::Named(std::string_view name) {
    // Answered before the database is consulted, so UTC works on systems that have none.
    if (name == "UTC") return Utc();
    if (!zone_database::Available()) throw TimeZoneError(TimeZoneError::Kind::NoDatabase, std::string(name));
    // Typed as people write it, named as the database spells it.
    std::string canonical(name);
    // The exact spelling is tried first; the slower search through all names runs only when that
    // fails.
    const zone_database::Zone* found = zone_database::Find(name);
    if (!found) {
        if (std::optional<std::string> spelled = zone_database::NameIgnoringCase(name)) {
            canonical = std::move(*spelled);
            // Another casing of the name must also end in the plain UTC zone, not in a database
            // zone called UTC.
            if (canonical == "UTC") return Utc();
            found = zone_database::Find(canonical);
        }
    }
    // The database lists "localtime", which is this computer's zone under another name.
    if (canonical == "localtime") found = nullptr;
    if (!found) throw TimeZoneError(TimeZoneError::Kind::UnknownZone, std::string(name));
    TimeZone zone;
    zone.kind_ = Kind::Named;
    zone.name_ = std::move(canonical);
    zone.zone_ = found;
    return zone;
}

TimeZone TimeZone::Local() {
    if (!zone_database::Available()) throw TimeZoneError(TimeZoneError::Kind::NoDatabase, "local");
    const std::optional<std::string> name = zone_database::LocalName();
    const zone_database::Zone* found = name ? zone_database::Find(*name) : nullptr;
    // Without a known name the error carries an empty one; otherwise it carries the name that the
    // database lacks.
    if (!found) throw TimeZoneError(TimeZoneError::Kind::UnknownLocalZone, name.value_or(""));
    TimeZone zone;
    zone.kind_ = Kind::Local;
    // The real name is kept for captions, while the kind makes the saved setting "local", so a
    // reloaded setting follows the computer's zone.
    zone.name_ = *name;
    zone.zone_ = found;
    return zone;
}

// The two keywords are matched in any ASCII case before database names. Reads back what Setting
// writes.
TimeZone TimeZone::FromSetting(std::string_view text) {
    if (EqualsIgnoringAsciiCase(text, "UTC")) return Utc();
    if (EqualsIgnoringAsciiCase(text, "local")) return Local();
    return Named(text);
}

std::string TimeZone::Setting() const {
    switch (kind_) {
        case Kind::Utc:
            return "UTC";
        case Kind::Local:
            return "local";
        case Kind::Named:
            break;
    }
    return name_;
}

std::int32_t OffsetAt(const TimeZone& zone, std::int64_t stamp) {
    const zone_database::Zone* rules = zone.DatabaseZone();
    // Null rules mean UTC.
    return rules ? zone_database::SpanAt(*rules, ForLookup(stamp)).offset : 0;
}

std::int64_t WallSeconds(const TimeZone& zone, std::int64_t stamp) {
    return SaturatingAdd(stamp, OffsetAt(zone, stamp));
}

TDateTime WallDateTime(const TimeZone& zone, std::int64_t stamp) { return StampToDateTime(WallSeconds(zone, stamp)); }

// Besides the wall time, tells whether the same reading occurs at a second moment because the
// clock was set back. That takes a look at the spans on either side, but only when the stamp lies
// within a day of the change.
WallReading ReadWall(const TimeZone& zone, std::int64_t stamp) {
    const zone_database::Zone* rules = zone.DatabaseZone();
    if (!rules) return {stamp, 0, false};
    // Offsets differ by a day at most (Samoa's leap over the date line).
    constexpr std::int64_t kNear = 86400;
    const std::int64_t at = ForLookup(stamp);
    const zone_database::Span span = zone_database::SpanAt(*rules, at);
    WallReading reading{SaturatingAdd(stamp, span.offset), span.offset, false};
    // Shown before too: the span before ended on a later clock that had passed this reading.
    if (at - span.begin < kNear && span.begin > -kFarthestLookup) {
        // One second before the begin is the last second of the previous span.
        const zone_database::Span before = zone_database::SpanAt(*rules, span.begin - 1);
        // If the clock falls from +02:00 to +01:00 at moment T, the stamps T to T+3599 repeat the
        // hour already shown; T+3600 reads 03:00, which is new, hence the strict comparison.
        reading.repeated = before.offset > span.offset && at - span.begin < before.offset - span.offset;
    }
    // Shown again: the span after starts on an earlier clock that comes back to it.
    if (!reading.repeated && span.end - at <= kNear && span.end <= kFarthestLookup) {
        const zone_database::Span after = zone_database::SpanAt(*rules, span.end);
        // In the same change, T-3600 to T-1 are the first showing of that hour. T-3600 reads
        // 02:00, as T does, so equality counts here.
        reading.repeated = after.offset < span.offset && span.end - at <= span.offset - after.offset;
    }
    return reading;
}

// Zero needs its own case because its offset text is just "UTC", which would leave nothing after
// the cut; 7200 gives "UTC+02:00" and so "+02:00".
std::string OffsetMark(std::int32_t offsetSeconds) {
    const std::string text = OffsetText(offsetSeconds);
    return offsetSeconds == 0 ? "+00:00" : text.substr(3);  // past "UTC"
}

// Takes an offset mark off the end of text, with the spaces before it: "10:00 +02:00" leaves
// "10:00" and returns 7200. Without a valid mark the text is left untouched.
std::optional<std::int32_t> TakeOffsetMark(std::string_view& text) {
    const auto digits = [](std::string_view t, std::size_t at) {
        return at + 1 < t.size() && t[at] >= '0' && t[at] <= '9' && t[at + 1] >= '0' && t[at + 1] <= '9';
    };
    const auto value = [](std::string_view t, std::size_t at) { return (t[at] - '0') * 10 + (t[at + 1] - '0'); };
    for (const std::size_t length : {std::size_t{7}, std::size_t{10}}) {  // " +hh:mm", " +hh:mm:ss"
        // A text that is nothing but a mark is refused, since no time would remain.
        if (text.size() <= length) continue;
        // The short form cannot match the tail of a long one: the last seven characters of "
        // +01:02:03" start with "1", not with a space.
        const std::string_view mark = text.substr(text.size() - length);
        if (mark[0] != ' ' || (mark[1] != '+' && mark[1] != '-') || !digits(mark, 2) || mark[4] != ':' ||
            !digits(mark, 5) || (length == 10 && (mark[7] != ':' || !digits(mark, 8))))
            continue;
        const std::int32_t seconds =
            value(mark, 2) * 3600 + value(mark, 5) * 60 + (length == 10 ? value(mark, 8) : 0);
        // Exactly 26 hours still passes; "+26:01" does not.
        if (value(mark, 5) > 59 || (length == 10 && value(mark, 8) > 59) || seconds > 26 * 3600) continue;
        text.remove_suffix(length);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        return mark[1] == '-' ? -seconds : seconds;
    }
    return std::nullopt;
}

// Finds which moment, or moments, a wall-clock time stands for. An ambiguous time gives both, the
// earlier one first; a time the clock skipped gives only the gap, and the moment is not filled in.
WallTimeAnswer ResolveWallSeconds(const TimeZone& zone, std::int64_t wallSeconds) {
    WallTimeAnswer answer;
    const zone_database::Zone* rules = zone.DatabaseZone();
    if (!rules) {
        answer.moment = {wallSeconds, 0};
        return answer;
    }
    const zone_database::WallLookup lookup = zone_database::LookUpWall(*rules, ForLookup(wallSeconds));
    const auto moment = [wallSeconds](const zone_database::Span& span) {
        // The inverse of WallSeconds: the offset is subtracted, again stopping at the 64-bit
        // limits.
        return ZonedMoment{SaturatingAdd(wallSeconds, -std::int64_t{span.offset}), span.offset};
    };
    switch (lookup.result) {
        case zone_database::WallLookup::Result::Unique:
            answer.moment = moment(lookup.first);
            break;
        case zone_database::WallLookup::Result::Ambiguous:
            answer.kind = WallTimeAnswer::Kind::Ambiguous;
            answer.moment = moment(lookup.first);
            answer.later = moment(lookup.second);
            break;
        case zone_database::WallLookup::Result::Nonexistent: {
            answer.kind = WallTimeAnswer::Kind::Nonexistent;
            const std::int64_t jump = lookup.second.begin;
            // The gap's edges are the jump read with the old and the new offset. Going from +01:00
            // to +02:00 at 01:00 UTC, the clock skips from 02:00 to 03:00.
            answer.gap = {jump + lookup.first.offset, jump + lookup.second.offset, lookup.first.offset,
                          lookup.second.offset, jump};
            break;
        }
    }
    return answer;
}

// The value is rounded to the nearest whole second before the lookup.
WallTimeAnswer ResolveWallTime(const TimeZone& zone, TDateTime wall) {
    return ResolveWallSeconds(zone, DateTimeToStamp(wall));
}

std::string OffsetText(std::int32_t offsetSeconds) {
    // Zero has no sign or digits, which OffsetMark has to allow for.
    if (offsetSeconds == 0) return "UTC";
    const std::int32_t magnitude = std::abs(offsetSeconds);
    std::string text = offsetSeconds < 0 ? "UTC-" : "UTC+";
    AppendTwoDigits(text, magnitude / 3600);
    text += ':';
    AppendTwoDigits(text, magnitude / 60 % 60);
    // Seconds appear only when the offset has them, so 3600 gives "UTC+01:00" and 3208 gives
    // "UTC+00:53:28".
    if (magnitude % 60 != 0) {
        text += ':';
        AppendTwoDigits(text, magnitude % 60);
    }
    return text;
}

// The offset shown is the one in force at the stamp, so one zone's caption can change between
// summer and winter.
std::string ZoneCaption(const TimeZone& zone, std::int64_t stamp) {
    if (zone.kind() == TimeZone::Kind::Utc) return "UTC";
    return zone.Name() + ", " + OffsetText(OffsetAt(zone, stamp));
}

std::vector<std::string> ZoneNames() {
    std::vector<std::string> names = zone_database::Names();
    // Named refuses this entry, so it must not be offered as a choice.
    std::erase(names, "localtime");
    return names;
}

}  // namespace stampwright
