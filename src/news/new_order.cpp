/*
 * Sorts a copy of the rows newest first and records the narrowest stretch where it differs from
 * the list. Describe must come before Commit, which swaps the two orders.
 */
#include "news/new_order.h"

#include "news/newest_first.h"

namespace stampwright {

NewOrder::NewOrder(const TListItems& items) : rows_(items.begin(), items.end()) { SortNewestFirst(rows_); }

void NewOrder::Describe(const TListItems& items, EditRecord& record) const {
    const std::size_t n = rows_.size();
    std::size_t first = 0;
    while (first < n && items[first].Id() == rows_[first].Id()) ++first;
    if (first == n) return;
    std::size_t end = n;
    while (end > first && items[end - 1].Id() == rows_[end - 1].Id()) --end;
    // Ids 4 1 2 3 becoming 4 2 1 3 give first 1, end 3.
    std::vector<std::uint32_t> after(end - first);
    for (std::size_t k = 0; k < after.size(); ++k) after[k] = rows_[first + k].Id();
    std::vector<std::uint32_t> before = items.IdsInOrder(first, end - first);
    record.orderStart = first;
    record.orderBefore = std::move(before);
    record.orderAfter = std::move(after);
}

}  // namespace stampwright
