#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "news/list_items.h"

namespace stampwright {

// Orders all rows by their whole 64-bit stamp, largest first; rows with equal
// stamps keep their order. A row without a stamp text throws EStringListError;
// like a want of memory, it is found before any row moves.
void SortNewestFirst(RowVector& rows);
inline void SortNewestFirst(TListItems& items) { SortNewestFirst(items.Rows()); }

// Whether all rows but one are newest first already, so that ordering them
// moves that one row alone.
bool NewestFirstExcept(const TListItems& items, std::size_t row);
inline bool IsNewestFirst(const TListItems& items) { return NewestFirstExcept(items, items.Count()); }

// Where ordering the rows would put row, when every other row is newest first
// already and every row has a stamp text; nothing otherwise. With row past the
// end: whether the whole list is so.
std::optional<std::size_t> PlaceAmongOrdered(const TListItems& items, std::size_t row);
// The same for several rows (ascending, distinct): where ordering would put
// each, when all the others are newest first, in one pass and without a copy
// of the list.
std::optional<std::vector<std::size_t>> PlacesAmongOrdered(const TListItems& items,
                                                           const std::vector<std::size_t>& rows);

}  // namespace stampwright
