#pragma once
#include <cstddef>
#include <string_view>

#include "news/list_items.h"
#include "time/regional_settings.h"

namespace stampwright {

// Gives a row the date text the user entered (called only when the dialog was
// confirmed). The row shows the text as typed; when it differs from the shown
// one its stamp becomes the text's stamp; then all rows are ordered newest first.
// Returns false when the text does not parse or the rows cannot be ordered;
// what was done up to that point stays.
bool ChangeArticleDate(TListItems& items, std::size_t row, std::string_view entered,
                       const RegionalSettings& settings, int currentYear);

}  // namespace stampwright
