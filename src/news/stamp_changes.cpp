/*
 * Tries a stamp function on the chosen rows without changing them; each row is counted once, as
 * lacking a stamp, out of range or accepted.
 */
#include "news/stamp_changes.h"

#include <algorithm>

#include "news/date_edit.h"

namespace stampwright {

StampChangeCheck CheckNewStamps(const TListItems& items, const RowIndexes& rows,
                                const NewStamp& newStamp) {
    StampChangeCheck check;
    for (const std::size_t row : rows) {
        if (items[row].SubItemCount() == 0) {
            ++check.withoutStamp;
            continue;
        }
        const std::int64_t stamp = newStamp(items[row].Stamp());
        if (stamp < kFirstStamp || stamp > kLastStamp) {
            if (check.outOfRange++ == 0) {
                check.firstOutOfRange = row;
                check.firstOutOfRangeStamp = stamp;
            }
            continue;
        }
        // The count still excludes this row, so 0 marks the first accepted stamp, which sets both
        // ends; the default 0 would otherwise stay as earliest for 500 to 900.
        check.earliest = check.count == 0 ? stamp : std::min(check.earliest, stamp);
        check.latest = check.count == 0 ? stamp : std::max(check.latest, stamp);
        ++check.count;
        if (stamp != items[row].Stamp()) ++check.changed;
    }
    return check;
}

}  // namespace stampwright
