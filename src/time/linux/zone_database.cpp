/*
 * Answers time-zone questions from the date/tz library, keeping its types out of the callers'
 * sight. The database is loaded once, on the first availability check, and a failed load makes
 * name lookups come back empty instead of throwing. A zone found here is handed out as an opaque
 * pointer, which the span and wall-clock lookups turn back into the library's zone. The computer's
 * own zone is worked out separately, from the environment and the system's files.
 */
#include "time/zone_database.h"

#include <date/tz.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace stampwright::zone_database {

namespace {

// Zone is only ever a date::time_zone seen from outside this file.
const date::time_zone& Rules(const Zone& zone) { return reinterpret_cast<const date::time_zone&>(zone); }

// Begin and end become Unix seconds, and the offset seconds east of UTC.
Span SpanOf(const date::sys_info& info) {
    return {info.begin.time_since_epoch().count(), info.end.time_since_epoch().count(),
            static_cast<std::int32_t>(info.offset.count())};
}

// "Europe/Berlin" from ".../zoneinfo/Europe/Berlin" (also posix/Europe/Berlin).
std::optional<std::string> NameInZoneinfo(std::string_view path) {
    constexpr std::string_view folder = "zoneinfo/";
    // The last "zoneinfo/" counts, so a folder of that name higher up in the path does no harm.
    const std::size_t at = path.rfind(folder);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view name = path.substr(at + folder.size());
    if (name.starts_with("posix/")) name.remove_prefix(6);
    if (name.empty()) return std::nullopt;
    return std::string(name);
}

std::optional<std::string> SystemSetting() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path localtime = "/etc/localtime";
    const fs::path target = fs::read_symlink(localtime, error);
    // Reading the link fails both when the file is missing and when it is a regular file; the
    // steps below tell these apart.
    if (!error) return NameInZoneinfo(target.string());
    // Without /etc/localtime the C library keeps UTC.
    if (!fs::exists(fs::symlink_status(localtime, error))) return "UTC";
    // A copied file does not say its name; Debian writes it here too.
    std::ifstream file("/etc/timezone");
    std::string name;
    if (file >> name && !name.empty()) return name;
    return std::nullopt;
}

}  // namespace

bool Available() {
    // The static runs the load once and keeps the outcome for the life of the process, so a
    // database installed later is not noticed.
    static const bool available = [] {
        try {
            date::get_tzdb();
            return true;
        } catch (const std::exception&) {  // no zoneinfo folder, or none the library can read
            return false;
        }
    }();
    return available;
}

const Zone* Find(std::string_view name) {
    if (!Available()) return nullptr;
    try {
        // The result points into the library's own database; callers must not delete it.
        return reinterpret_cast<const Zone*>(date::locate_zone(name));
    } catch (const std::runtime_error&) {
        // The library throws for an unknown name, which callers here receive as null.
        return nullptr;
    }
}

// A linear search over all zones, folding only ASCII letters; it returns the database's spelling,
// such as "Europe/Berlin" for "europe/berlin".
std::optional<std::string> NameIgnoringCase(std::string_view name) {
    if (!Available()) return std::nullopt;
    const auto same = [name](const std::string& candidate) {
        return std::equal(name.begin(), name.end(), candidate.begin(), candidate.end(), [](char a, char b) {
            const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
            return lower(a) == lower(b);
        });
    };
    // Built on the system's zoneinfo, the library lists every file, links too, as a zone.
    for (const date::time_zone& zone : date::get_tzdb().zones)
        if (same(zone.name())) return zone.name();
    return std::nullopt;
}

// The span includes its begin and excludes its end, so looking up the end gives the following
// span.
Span SpanAt(const Zone& zone, std::int64_t stamp) {
    return SpanOf(Rules(zone).get_info(date::sys_seconds{std::chrono::seconds{stamp}}));
}

// For a wall time that occurs twice or not at all, first is the span before the clock change and
// second the one after it. A unique time repeats its one span in both.
WallLookup LookUpWall(const Zone& zone, std::int64_t wallSeconds) {
    const date::local_info info = Rules(zone).get_info(date::local_seconds{std::chrono::seconds{wallSeconds}});
    switch (info.result) {
        case date::local_info::unique:
            return {WallLookup::Result::Unique, SpanOf(info.first), SpanOf(info.first)};
        case date::local_info::nonexistent:
            return {WallLookup::Result::Nonexistent, SpanOf(info.first), SpanOf(info.second)};
        case date::local_info::ambiguous:
            break;
    }
    return {WallLookup::Result::Ambiguous, SpanOf(info.first), SpanOf(info.second)};
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    if (!Available()) return names;
    for (const date::time_zone& zone : date::get_tzdb().zones) names.push_back(zone.name());
    std::sort(names.begin(), names.end());
    return names;
}

// TZ takes precedence over the system files, as in the C library. A value that is not a path is
// returned unchecked, so the caller still has to look it up.
std::optional<std::string> LocalName() {
    const char* tz = std::getenv("TZ");
    if (!tz) return SystemSetting();
    std::string_view value = tz;
    if (value.starts_with(':')) value.remove_prefix(1);
    if (value.empty()) return "UTC";  // as the C library reads an empty TZ
    if (value == "/etc/localtime") return SystemSetting();
    if (value.starts_with('/')) return NameInZoneinfo(value);
    return std::string(value);
}

}  // namespace stampwright::zone_database
