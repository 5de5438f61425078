#include "zone_reference.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace zone_reference {

namespace {

// Civil date to days since 1970-01-01 (H. Hinnant's days_from_civil, written
// out here so the readings do not go through the library's calendar).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct PipeCloser {
    void operator()(std::FILE* f) const { pclose(f); }
};

// The program's standard output, line by line; C locale, so numbers and month names are plain.
std::vector<std::string> OutputLines(const std::string& command) {
    const std::string full = "LC_ALL=C " + command;
    std::unique_ptr<std::FILE, PipeCloser> pipe(popen(full.c_str(), "r"));
    if (!pipe) throw std::runtime_error("cannot run " + full);
    std::vector<std::string> lines;
    std::string line;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) {
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            lines.push_back(std::move(line));
            line.clear();
        }
    }
    return lines;
}

// Zone names are letters, digits, "/", "_", "-" and "+": safe in a shell word.
void CheckZoneName(const std::string& zone) {
    for (const char c : zone)
        if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr("/_-+", c))
            throw std::invalid_argument("unexpected zone name " + zone);
}

}  // namespace

std::vector<Reading> DateReadings(const std::string& zone, const std::vector<std::int64_t>& stamps) {
    CheckZoneName(zone);
    char path[] = "/tmp/zone_reference_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) throw std::runtime_error("cannot make a temporary file");
    close(fd);
    {
        std::ofstream out(path);
        for (const std::int64_t s : stamps) out << '@' << s << '\n';
    }
    const std::vector<std::string> lines =
        OutputLines("TZ=" + zone + " date -f " + path + " '+%Y %m %d %H %M %S %::z'");
    std::remove(path);
    if (lines.size() != stamps.size()) throw std::runtime_error("date gave " + std::to_string(lines.size()) + " lines");
    std::vector<Reading> readings;
    readings.reserve(lines.size());
    for (const std::string& line : lines) {
        long long y = 0;
        unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0, oh = 0, om = 0, os = 0;
        char sign = 0;
        if (std::sscanf(line.c_str(), "%lld %u %u %u %u %u %c%u:%u:%u", &y, &mo, &d, &h, &mi, &s, &sign, &oh, &om,
                        &os) != 10)
            throw std::runtime_error("cannot read date's line " + line);
        const std::int32_t offset = static_cast<std::int32_t>((oh * 3600 + om * 60 + os) * (sign == '-' ? -1 : 1));
        readings.push_back({DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s, offset});
    }
    return readings;
}

std::vector<Transition> ZdumpTransitions(const std::string& zone) {
    CheckZoneName(zone);
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    struct Point {
        std::int64_t stamp;
        std::int32_t offset;
    };
    std::vector<Point> points;
    // "Europe/Berlin  Sun Mar 30 00:59:59 2025 UT = Sun Mar 30 01:59:59 2025 CET isdst=0 gmtoff=3600"
    const std::vector<std::string> lines = OutputLines("zdump -v -c 1901,2039 " + zone);
    if (lines.empty()) throw std::runtime_error("zdump said nothing of " + zone);
    for (const std::string& line : lines) {
        char month[4] = {};
        unsigned d = 0, h = 0, mi = 0, s = 0;
        long long y = 0;
        const std::size_t after = line.find("  ");
        const std::size_t gmtoff = line.find("gmtoff=");
        if (after == std::string::npos || gmtoff == std::string::npos) continue;  // the "= NULL" lines
        if (std::sscanf(line.c_str() + after, " %*s %3s %u %u:%u:%u %lld UT", month, &d, &h, &mi, &s, &y) != 6)
            throw std::runtime_error("cannot read zdump's line " + line);
        unsigned m = 0;
        while (m < 12 && std::strcmp(kMonths[m], month) != 0) ++m;
        if (m == 12) throw std::runtime_error("no month in " + line);
        points.push_back({DaysFromCivil(y, m + 1, d) * 86400 + h * 3600 + mi * 60 + s,
                          static_cast<std::int32_t>(std::atol(line.c_str() + gmtoff + 7))});
    }
    // zdump writes each change as the second before it and the second it takes effect.
    std::vector<Transition> transitions;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].stamp == points[i - 1].stamp + 1 && points[i].offset != points[i - 1].offset)
            transitions.push_back({points[i].stamp, points[i - 1].offset, points[i].offset});
    return transitions;
}

}  // namespace zone_reference
