#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "news/large_memory.h"
#include "news/list_items.h"

namespace stampwright {

// One row's stamp and texts before and after a change, and where it stood.
// Rows number fewer than 2^32: their ids are 32 bits.
struct RowChange {
    std::uint32_t before = 0;  // its index before the change
    std::uint32_t after = 0;   // and after it
    RowState was;
    RowState now;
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
    // Or the changed rows moved, each from its place before to its place
    // after, and every other row kept its order.
    bool changedRowsMoved = false;
    // Otherwise the stretch of rows whose order changed, as row ids before and after.
    std::size_t orderStart = 0;
    std::vector<std::uint32_t> orderBefore;
    std::vector<std::uint32_t> orderAfter;

    // What the record holds in memory.
    std::size_t Bytes() const {
        return sizeof(*this) + rows.capacity() * sizeof(RowChange) +
               (orderBefore.capacity() + orderAfter.capacity()) * sizeof(std::uint32_t);
    }
};

}  // namespace stampwright
