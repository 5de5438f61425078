#include "time/time_zone.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "time/zone_database.h"

namespace stampwright {

namespace {

// Lookups stay within some four thousand years of 1970, where the database's
// calendar arithmetic holds; no zone's offset changes that far out.
constexpr std::int64_t kFarthestLookup = std::int64_t{1} << 37;

std::int64_t ForLookup(std::int64_t seconds) { return std::clamp(seconds, -kFarthestLookup, kFarthestLookup); }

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

void AppendTwoDigits(std::string& out, std::int32_t value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

}  // namespace

TimeZoneError::TimeZoneError(Kind kind, const std::string& name)
    : std::runtime_error(ErrorMessage(kind, name)), kind_(kind), name_(name) {}

TimeZone TimeZone::Named(std::string_view name) {
    if (name == "UTC") return Utc();
    if (!zone_database::Available()) throw TimeZoneError(TimeZoneError::Kind::NoDatabase, std::string(name));
    // The database lists "localtime", which is this computer's zone under another name.
    const zone_database::Zone* found = name == "localtime" ? nullptr : zone_database::Find(name);
    if (!found) throw TimeZoneError(TimeZoneError::Kind::UnknownZone, std::string(name));
    TimeZone zone;
    zone.kind_ = Kind::Named;
    zone.name_ = std::string(name);
    zone.zone_ = found;
    return zone;
}

TimeZone TimeZone::Local() {
    if (!zone_database::Available()) throw TimeZoneError(TimeZoneError::Kind::NoDatabase, "local");
    const std::optional<std::string> name = zone_database::LocalName();
    const zone_database::Zone* found = name ? zone_database::Find(*name) : nullptr;
    if (!found) throw TimeZoneError(TimeZoneError::Kind::UnknownLocalZone, name.value_or(""));
    TimeZone zone;
    zone.kind_ = Kind::Local;
    zone.name_ = *name;
    zone.zone_ = found;
    return zone;
}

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
    return rules ? zone_database::SpanAt(*rules, ForLookup(stamp)).offset : 0;
}

std::int64_t WallSeconds(const TimeZone& zone, std::int64_t stamp) {
    return SaturatingAdd(stamp, OffsetAt(zone, stamp));
}

TDateTime WallDateTime(const TimeZone& zone, std::int64_t stamp) { return StampToDateTime(WallSeconds(zone, stamp)); }

WallTimeAnswer ResolveWallSeconds(const TimeZone& zone, std::int64_t wallSeconds) {
    WallTimeAnswer answer;
    const zone_database::Zone* rules = zone.DatabaseZone();
    if (!rules) {
        answer.moment = {wallSeconds, 0};
        return answer;
    }
    const zone_database::WallLookup lookup = zone_database::LookUpWall(*rules, ForLookup(wallSeconds));
    const auto moment = [wallSeconds](const zone_database::Span& span) {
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
            answer.gap = {jump + lookup.first.offset, jump + lookup.second.offset, lookup.first.offset,
                          lookup.second.offset, jump};
            break;
        }
    }
    return answer;
}

WallTimeAnswer ResolveWallTime(const TimeZone& zone, TDateTime wall) {
    return ResolveWallSeconds(zone, DateTimeToStamp(wall));
}

std::string OffsetText(std::int32_t offsetSeconds) {
    if (offsetSeconds == 0) return "UTC";
    const std::int32_t magnitude = std::abs(offsetSeconds);
    std::string text = offsetSeconds < 0 ? "UTC-" : "UTC+";
    AppendTwoDigits(text, magnitude / 3600);
    text += ':';
    AppendTwoDigits(text, magnitude / 60 % 60);
    if (magnitude % 60 != 0) {
        text += ':';
        AppendTwoDigits(text, magnitude % 60);
    }
    return text;
}

std::string ZoneCaption(const TimeZone& zone, std::int64_t stamp) {
    if (zone.kind() == TimeZone::Kind::Utc) return "UTC";
    return zone.Name() + ", " + OffsetText(OffsetAt(zone, stamp));
}

std::vector<std::string> ZoneNames() {
    std::vector<std::string> names = zone_database::Names();
    std::erase(names, "localtime");
    return names;
}

}  // namespace stampwright
