#include "news/article_rows.h"

#include "time/date_text.h"
#include "time/stamp_conversion.h"
#include "time/stamp_text.h"

namespace stampwright {

void AppendArticleRows(TListItems& items, NewsLines&& lines, const RegionalSettings& settings, int currentYear,
                       const RowProgress& progress) {
    const std::string_view text = lines.Text();
    items.AdoptBuffer(std::move(lines.bytes));
    items.Reserve(items.Count() + text.size() / 300);  // articles run to a few hundred bytes
    std::string caption;
    ForEachLine(text, [&](std::string_view line) {
        const std::size_t bar = line.find('|');
        // A line without a bar has an empty stamp text, which fails below.
        const std::string_view stampText = bar == std::string_view::npos ? std::string_view{} : line.substr(0, bar);
        const std::string_view tail = bar == std::string_view::npos ? std::string_view{} : line.substr(bar);
        const std::size_t row = items.Add();
        if (row % 65536 == 0 && progress) progress(row);
        const std::int64_t stamp = ParseStampText(stampText);
        caption.clear();
        AppendDateTimeText(caption, StampToDateTime(stamp), settings, currentYear);
        items.SetCaption(row, caption);
        items.AddSubItemsInBuffer(row, stampText, tail, stamp);
    });
}

}  // namespace stampwright
