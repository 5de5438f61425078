#include "news/newest_first.h"

#include <algorithm>

#include "news/news_errors.h"

namespace stampwright {

void SortNewestFirst(TListItems& items) {
    for (const TListItem& row : items) (void)row.SubItems(0);

    // A natural merge sort: the list is nearly always in order already with one
    // row moved, which makes a handful of runs and a linear-time sort.
    std::vector<TListItem>& rows = items.Rows();
    const auto newer = [](const TListItem& a, const TListItem& b) { return a.Stamp() > b.Stamp(); };
    std::vector<std::size_t> bounds{0};
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (newer(rows[i], rows[i - 1])) bounds.push_back(i);
    bounds.push_back(rows.size());

    while (bounds.size() > 2) {
        std::vector<std::size_t> merged{0};
        for (std::size_t k = 0; k + 2 < bounds.size(); k += 2) {
            std::inplace_merge(rows.begin() + static_cast<std::ptrdiff_t>(bounds[k]),
                               rows.begin() + static_cast<std::ptrdiff_t>(bounds[k + 1]),
                               rows.begin() + static_cast<std::ptrdiff_t>(bounds[k + 2]), newer);
            merged.push_back(bounds[k + 2]);
        }
        if (bounds.size() % 2 == 0) merged.push_back(bounds.back());  // odd run count: the last run waits
        bounds = std::move(merged);
    }
}

}  // namespace stampwright
