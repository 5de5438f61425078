#pragma once
#include <climits>
#include <cstddef>
#include <functional>
#include <stdexcept>

#include "news/list_items.h"
#include "news/news_lines.h"
#include "time/regional_settings.h"

namespace stampwright {

// The most rows a list holds: the window counts them in an int.
inline constexpr std::size_t kMostArticles = INT_MAX;

// A file of more lines than a list can hold.
class ETooManyArticles : public std::length_error {
public:
    explicit ETooManyArticles(std::size_t most) : std::length_error("too many articles"), most_(most) {}
    std::size_t Most() const { return most_; }

private:
    std::size_t most_;
};

// Appends one row per line: its stamp, read from the stamp text (before the
// first bar), and the tail (from that bar on); the list shows the date texts
// of settings and currentYear from then on. Stops at the first stamp text
// that is not a 32-bit integer, leaving that line's row empty, and throws its
// EConvertError. The list takes over the lines' bytes either way.
// progress, when given, hears now and then how many rows there are.
// A list of more than most rows throws ETooManyArticles.
using RowProgress = std::function<void(std::size_t rows)>;
void AppendArticleRows(TListItems& items, NewsLines&& lines, const RegionalSettings& settings, int currentYear,
                       const RowProgress& progress = {}, std::size_t most = kMostArticles);

}  // namespace stampwright
