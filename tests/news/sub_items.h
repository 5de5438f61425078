#pragma once
#include <cstddef>
#include <string>

#include "news/list_items.h"
#include "news/news_errors.h"

namespace stampwright {

// A row's texts as the list once gave them: 0 the stamp text, 1 the tail
// from the first bar on; throws EStringListError past the row's SubItemCount().
inline std::string SubItems(const TListItems& items, std::size_t row, int index) {
    if (index < 0 || index >= items[row].SubItemCount()) throw EStringListError(index);
    StampScratch scratch;
    return std::string(index == 0 ? items.StampText(row, scratch) : items.Tail(row));
}

}  // namespace stampwright
