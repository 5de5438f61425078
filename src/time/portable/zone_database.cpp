#include "time/zone_database.h"

// The standard library of this build has no time-zone database, and the
// date/tz library reads one only on Unix systems: UTC alone.
namespace stampwright::zone_database {

bool Available() { return false; }
const Zone* Find(std::string_view) { return nullptr; }
std::optional<std::string> NameIgnoringCase(std::string_view) { return std::nullopt; }
Span SpanAt(const Zone&, std::int64_t) { return {0, 0, 0}; }
WallLookup LookUpWall(const Zone&, std::int64_t) { return {WallLookup::Result::Unique, {0, 0, 0}, {0, 0, 0}}; }
std::vector<std::string> Names() { return {}; }
std::optional<std::string> LocalName() { return std::nullopt; }

}  // namespace stampwright::zone_database
