#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "news/large_memory.h"
#include "news/list_items.h"

namespace stampwright {

// One row's texts before and after a change, and where it stood.
struct RowChange {
    std::size_t before = 0;  // its index before the change
    std::size_t after = 0;   // and after it
    RowTexts was;
    RowTexts now;
};

// What one change did to a document, enough to take it back and to make it
// again exactly: the rows whose texts changed, and how the order changed,
// never as a copy of the list.
struct EditRecord {
    // On huge pages where the system has them: a shift of a million rows records a million.
    std::vector<RowChange, HugePageAllocator<RowChange>> rows;
    // The usual edit: the one changed row moved from its place before to its
    // place after, and every other row kept its place relative to the rest.
    bool oneRowMoved = false;
    // Otherwise the stretch of rows whose order changed, as row ids before and after.
    std::size_t orderStart = 0;
    std::vector<std::uint32_t> orderBefore;
    std::vector<std::uint32_t> orderAfter;
};

}  // namespace stampwright
