#pragma once
#include <functional>

#include "news/list_items.h"
#include "news/news_lines.h"
#include "time/regional_settings.h"

namespace stampwright {

// Appends one row per line: its stamp, read from the stamp text (before the
// first bar), and the tail (from that bar on); the list shows the date texts
// of settings and currentYear from then on. Stops at the first stamp text
// that is not a 32-bit integer, leaving that line's row empty, and throws its
// EConvertError. The list takes over the lines' bytes either way.
// progress, when given, hears now and then how many rows there are.
using RowProgress = std::function<void(std::size_t rows)>;
void AppendArticleRows(TListItems& items, NewsLines&& lines, const RegionalSettings& settings, int currentYear,
                       const RowProgress& progress = {});

}  // namespace stampwright
