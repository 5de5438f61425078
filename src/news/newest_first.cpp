#include "news/newest_first.h"

#include <algorithm>

#include "news/news_errors.h"


namespace stampwright {

void SortNewestFirst(RowVector& rows) {
    // A natural merge sort: the list is nearly always in order already with one
    // row moved, which makes two or three runs and one short merge.
    const auto newer = [](const TListItem& a, const TListItem& b) { return a.Stamp() > b.Stamp(); };
    std::vector<std::size_t> bounds{0};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // a row without a stamp text stops the sort before anything moves
        if (rows[i].SubItemCount() == 0) throw EStringListError(0);
        if (i > 0 && newer(rows[i], rows[i - 1])) bounds.push_back(i);
    }
    bounds.push_back(rows.size());

    const auto at = [&](std::size_t i) { return rows.begin() + static_cast<std::ptrdiff_t>(i); };
    // Taken before the first merge, so that nothing fails once rows move: a
    // merge that finds no memory merges in place, more slowly.
    std::vector<std::size_t> merged;
    merged.reserve(bounds.size());
    while (bounds.size() > 2) {
        merged.assign(1, 0);
        for (std::size_t k = 0; k + 2 < bounds.size(); k += 2) {
            // Only the rows between the first one the second run overtakes and
            // the last one of it that overtakes the first run need to move.
            const auto first = std::upper_bound(at(bounds[k]), at(bounds[k + 1]), rows[bounds[k + 1]], newer);
            const TListItem& lastOfFirst = rows[bounds[k + 1] - 1];
            const auto last = std::partition_point(at(bounds[k + 1]), at(bounds[k + 2]),
                                                   [&](const TListItem& r) { return newer(r, lastOfFirst); });
            std::inplace_merge(first, at(bounds[k + 1]), last, newer);
            merged.push_back(bounds[k + 2]);
        }
        if (bounds.size() % 2 == 0) merged.push_back(bounds.back());  // odd run count: the last run waits
        bounds.swap(merged);
    }
}

std::optional<std::size_t> PlaceAmongOrdered(const TListItems& items, std::size_t row) {
    const std::int64_t stamp = row < items.Count() ? items[row].Stamp() : 0;
    const TListItem* previous = nullptr;
    std::size_t place = 0;
    for (std::size_t i = 0; i < items.Count(); ++i) {
        if (items[i].SubItemCount() == 0) return std::nullopt;
        if (i == row) continue;
        if (previous && items[i].Stamp() > previous->Stamp()) return std::nullopt;
        previous = &items[i];
        // The sort is stable: an equal stamp above the row stays above it.
        if (items[i].Stamp() > stamp || (items[i].Stamp() == stamp && i < row)) ++place;
    }
    return place;
}

std::optional<std::vector<std::size_t>> PlacesAmongOrdered(const TListItems& items,
                                                           const std::vector<std::size_t>& rows) {
    // The moving rows in the order they will stand: newest first, and of
    // equal stamps the one above first, as the stable sort has it.
    const auto precedes = [&](std::size_t a, std::size_t b) {
        return items[a].Stamp() > items[b].Stamp() || (items[a].Stamp() == items[b].Stamp() && a < b);
    };
    std::vector<std::size_t> moving(rows.size());
    for (std::size_t k = 0; k < moving.size(); ++k) moving[k] = k;
    std::sort(moving.begin(), moving.end(), [&](std::size_t a, std::size_t b) { return precedes(rows[a], rows[b]); });
    // Merged with the others, which keep their order: each moving row goes
    // in front of the first other row it comes before.
    std::vector<std::size_t> places(rows.size());
    const TListItem* previous = nullptr;
    std::size_t next = 0;   // in moving
    std::size_t skip = 0;   // in rows: the next moving row's own place, passed over
    std::size_t place = 0;  // in the new order
    for (std::size_t i = 0; i < items.Count(); ++i) {
        if (items[i].SubItemCount() == 0) return std::nullopt;
        if (skip < rows.size() && rows[skip] == i) {
            ++skip;
            continue;
        }
        if (previous && items[i].Stamp() > previous->Stamp()) return std::nullopt;
        previous = &items[i];
        for (; next < moving.size() && precedes(rows[moving[next]], i); ++next) places[moving[next]] = place++;
        ++place;
    }
    for (; next < moving.size(); ++next) places[moving[next]] = place++;
    return places;
}

bool NewestFirstExcept(const TListItems& items, std::size_t row) {
    const TListItem* previous = nullptr;
    for (std::size_t i = 0; i < items.Count(); ++i) {
        if (i == row) continue;
        if (previous && items[i].Stamp() > previous->Stamp()) return false;
        previous = &items[i];
    }
    return true;
}

}  // namespace stampwright
