#pragma once
#include "news/list_items.h"

namespace stampwright {

// Orders all rows by their whole 64-bit stamp, largest first; rows with equal
// stamps keep their order. A row without a stamp text throws EStringListError
// and leaves the order as it was.
void SortNewestFirst(TListItems& items);

// Whether all rows but one are newest first already, so that ordering them
// moves that one row alone.
bool NewestFirstExcept(const TListItems& items, std::size_t row);
inline bool IsNewestFirst(const TListItems& items) { return NewestFirstExcept(items, items.Count()); }

}  // namespace stampwright
