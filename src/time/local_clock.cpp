/*
 * Reads the system clock, either as local calendar time or as plain Unix seconds. Local values
 * pass through the broken-down fields, so they already include the zone's offset.
 */
#include "time/local_clock.h"

#include <chrono>
#include <ctime>

#include "time/civil.h"
#include "time/local_fields.h"

namespace stampwright {

namespace {
struct LocalMoment {
    std::tm fields{};
    long long milliseconds = 0;
};

// One reading supplies both the fields and the milliseconds; two readings could straddle a second
// and disagree.
LocalMoment ReadLocalClock() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    LocalMoment moment;
    moment.fields = LocalFields(seconds);
    moment.milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return moment;
}
}  // namespace

TDateTime LocalNow() {
    const LocalMoment m = ReadLocalClock();
    // tm_year counts from 1900 and tm_mon from 0, hence the additions; UnixEpochDay then shifts
    // the count from 1970 to the date-time origin.
    const std::int64_t day = DaysFromCivil(m.fields.tm_year + 1900, static_cast<unsigned>(m.fields.tm_mon + 1),
                                           static_cast<unsigned>(m.fields.tm_mday)) +
                             UnixEpochDay;
    const long long ms = ((m.fields.tm_hour * 60LL + m.fields.tm_min) * 60LL + m.fields.tm_sec) * 1000LL + m.milliseconds;
    return EncodeDateTime(day, ms);
}

int CurrentYear() { return ReadLocalClock().fields.tm_year + 1900; }

std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace stampwright
