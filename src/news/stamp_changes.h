#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "news/list_items.h"

namespace stampwright {

// A new stamp for each of several rows, worked out from its old one.
using NewStamp = std::function<std::int64_t(std::int64_t old)>;

// What giving rows new stamps would do, before anything is changed.
struct StampChangeCheck {
    std::size_t count = 0;         // rows that would take a new stamp
    std::size_t changed = 0;       // of them, those whose stamp would differ from the old one
    std::int64_t earliest = 0;     // the smallest and largest new stamp
    std::int64_t latest = 0;
    std::size_t outOfRange = 0;    // rows whose new stamp a news file cannot hold
    std::size_t firstOutOfRange = 0;  // the first of them in the list
    std::int64_t firstOutOfRangeStamp = 0;
    std::size_t withoutStamp = 0;  // rows never read whole, which cannot take a stamp
};

// rows: indexes in ascending order, each once.
StampChangeCheck CheckNewStamps(const TListItems& items, const RowIndexes& rows, const NewStamp& newStamp);

}  // namespace stampwright
