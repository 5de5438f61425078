#include "zone_sweep.h"

#include <algorithm>
#include <sstream>

#include "time/date_parse.h"
#include "time/date_text.h"
#include "time/time_zone.h"

using namespace stampwright;
using zone_reference::Transition;

namespace zone_sweep {

namespace {

constexpr int kFaultsShown = 8;

// Collects fault descriptions, keeping the first few.
class Faults {
public:
    std::ostringstream& Add() {
        if (++count_ > kFaultsShown) return ignored_;
        text_ << "\n  ";
        return text_;
    }
    std::string Result(const std::string& zone) const {
        if (count_ == 0) return {};
        return zone + ": " + std::to_string(count_) + " faults" + text_.str();
    }

private:
    int count_ = 0;
    std::ostringstream text_, ignored_;
};

// The transition whose overlap holds the wall second, if any: the reference's
// own account of which wall times exist twice or not at all.
const Transition* Around(const std::vector<Transition>& transitions, std::int64_t wall, bool overlap) {
    const auto from = std::lower_bound(transitions.begin(), transitions.end(), wall - 2 * 86400,
                                       [](const Transition& t, std::int64_t s) { return t.stamp < s; });
    for (auto t = from; t != transitions.end() && t->stamp <= wall + 2 * 86400; ++t) {
        const std::int64_t low = t->stamp + std::min(t->before, t->after);
        const std::int64_t high = t->stamp + std::max(t->before, t->after);
        if (wall >= low && wall < high && (t->after < t->before) == overlap) return &*t;
    }
    return nullptr;
}

bool InRange(std::int64_t s) { return s >= kFirstStamp && s <= kLastStamp; }

RegionalSettings IsoSettings() {
    RegionalSettings iso;
    iso.shortDatePattern = "yyyy-mm-dd";
    iso.dateSeparator = "-";
    iso.twentyFourHour = true;
    return iso;
}

}  // namespace

std::vector<std::int64_t> SampleStamps(std::int64_t step, const std::vector<Transition>& transitions) {
    std::vector<std::int64_t> stamps;
    for (std::int64_t s = kFirstStamp; s <= kLastStamp; s += step) stamps.push_back(s);
    stamps.push_back(kLastStamp);
    for (const Transition& t : transitions)
        for (std::int64_t s = t.stamp - 2; s <= t.stamp + 2; ++s)
            if (InRange(s)) stamps.push_back(s);
    return stamps;
}

std::string CheckStamps(const std::string& zone, const std::vector<std::int64_t>& stamps,
                        const std::vector<Transition>& transitions, bool throughText) {
    const TimeZone tz = TimeZone::Named(zone);
    const std::vector<zone_reference::Reading> readings = zone_reference::DateReadings(zone, stamps);
    const RegionalSettings iso = IsoSettings();
    Faults faults;
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        const std::int64_t s = stamps[i];
        const zone_reference::Reading& r = readings[i];
        const std::int64_t wall = WallSeconds(tz, s);
        if (wall != r.wallSeconds || OffsetAt(tz, s) != r.offset || r.wallSeconds - s != r.offset) {
            faults.Add() << "stamp " << s << ": wall " << wall << " offset " << OffsetAt(tz, s) << ", date shows "
                         << r.wallSeconds << " offset " << r.offset;
            continue;
        }
        const TDateTime value = WallDateTime(tz, s);
        if (value != StampToDateTime(r.wallSeconds)) faults.Add() << "stamp " << s << ": value " << value;
        const WallTimeAnswer answer =
            ResolveWallTime(tz, throughText ? ParseDateTimeText(DateTimeText(value, iso, 2026), iso, 2026) : value);
        if (const Transition* t = Around(transitions, r.wallSeconds, true)) {
            const bool twoMoments = answer.kind == WallTimeAnswer::Kind::Ambiguous &&
                                    answer.moment.stamp == r.wallSeconds - t->before &&
                                    answer.moment.offset == t->before &&
                                    answer.later.stamp == r.wallSeconds - t->after && answer.later.offset == t->after;
            if (!twoMoments || (answer.moment.stamp != s && answer.later.stamp != s))
                faults.Add() << "stamp " << s << " in an overlap: answer " << static_cast<int>(answer.kind) << ' '
                             << answer.moment.stamp << ' ' << answer.later.stamp;
        } else if (Around(transitions, r.wallSeconds, false)) {
            faults.Add() << "date's wall time of stamp " << s << " falls in a gap zdump lists";
        } else if (answer.kind != WallTimeAnswer::Kind::Unique || answer.moment.stamp != s ||
                   answer.moment.offset != r.offset) {
            faults.Add() << "stamp " << s << " reads back as " << static_cast<int>(answer.kind) << ' '
                         << answer.moment.stamp;
        }
    }
    return faults.Result(zone);
}

std::string CheckGapsAndOverlaps(const std::string& zone, const std::vector<Transition>& transitions) {
    const TimeZone tz = TimeZone::Named(zone);
    Faults faults;
    const auto unique = [&](std::int64_t wall, std::int64_t stamp) {
        const WallTimeAnswer a = ResolveWallSeconds(tz, wall);
        if (a.kind != WallTimeAnswer::Kind::Unique || a.moment.stamp != stamp)
            faults.Add() << "wall " << wall << " beside a change: " << static_cast<int>(a.kind) << ' '
                         << a.moment.stamp << ", expected " << stamp;
    };
    for (const Transition& t : transitions) {
        if (!InRange(t.stamp)) continue;
        const std::int64_t low = t.stamp + std::min(t.before, t.after);
        const std::int64_t high = t.stamp + std::max(t.before, t.after);
        for (std::int64_t wall = low; wall < high; ++wall) {
            const WallTimeAnswer a = ResolveWallSeconds(tz, wall);
            if (t.after > t.before) {
                const WallTimeAnswer::Gap& g = a.gap;
                if (a.kind != WallTimeAnswer::Kind::Nonexistent || g.wallStart != low || g.wallEnd != high ||
                    g.offsetBefore != t.before || g.offsetAfter != t.after || g.stamp != t.stamp)
                    faults.Add() << "wall " << wall << " in the gap at " << t.stamp << ": " << static_cast<int>(a.kind)
                                 << " gap " << g.wallStart << ".." << g.wallEnd << " at " << g.stamp;
            } else if (a.kind != WallTimeAnswer::Kind::Ambiguous || a.moment.stamp != wall - t.before ||
                       a.later.stamp != wall - t.after || a.moment.offset != t.before || a.later.offset != t.after) {
                faults.Add() << "wall " << wall << " in the overlap at " << t.stamp << ": " << static_cast<int>(a.kind)
                             << ' ' << a.moment.stamp << ' ' << a.later.stamp;
            }
        }
        unique(low - 1, low - 1 - t.before);
        unique(high, high - t.after);
    }
    return faults.Result(zone);
}

}  // namespace zone_sweep
