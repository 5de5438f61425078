#include "news/date_edit.h"

#include <exception>

#include "news/newest_first.h"
#include "time/date_parse.h"
#include "time/stamp_conversion.h"

namespace stampwright {

bool ChangeArticleDate(TListItems& items, std::size_t row, std::string_view entered,
                       const RegionalSettings& settings, int currentYear) {
    try {
        // An unchanged text keeps the stamp text as read: re-deriving it could
        // move a two-digit year by a century or drop a sign or leading blanks.
        if (entered != items[row].Caption()) {
            items.SetCaption(row, entered);
            items.SetStamp(row, DateTimeToStamp(ParseDateTimeText(entered, settings, currentYear)));
        }
        SortNewestFirst(items);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace stampwright
