#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "news/edit_record.h"
#include "news/list_items.h"

namespace stampwright {

// The rows newest first, worked out on a copy of them: the list itself changes
// only in Commit, which cannot fail, so an edit that runs out of memory before
// then leaves the order as it was.
class NewOrder {
public:
    // Throws EStringListError for a row without a stamp text.
    explicit NewOrder(const TListItems& items);

    // Puts into record the stretch of rows whose order changes, if any.
    void Describe(const TListItems& items, EditRecord& record) const;
    // Where the rows with these ids stand in the new order.
    std::vector<std::size_t> IndexesOf(const std::vector<std::uint32_t>& ids) const { return IndexesOfIds(rows_, ids); }
    void Commit(TListItems& items) noexcept { items.Rows().swap(rows_); }

private:
    RowVector rows_;
};

}  // namespace stampwright
