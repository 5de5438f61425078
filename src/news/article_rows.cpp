#include "news/article_rows.h"

#include "time/stamp_text.h"

namespace stampwright {

void AppendArticleRows(TListItems& items, NewsLines&& lines, const RegionalSettings& settings, int currentYear,
                       const RowProgress& progress, std::size_t most) {
    const std::string_view text = lines.Text();
    items.AdoptBuffer(std::move(lines.bytes));
    items.SetCaptionFormat({settings, currentYear});
    items.Reserve(items.Count() + text.size() / 300);  // articles run to a few hundred bytes
    ForEachLine(text, [&](std::string_view line) {
        const std::size_t bar = line.find('|');
        // A line without a bar has an empty stamp text, which fails below.
        const std::string_view stampText = bar == std::string_view::npos ? std::string_view{} : line.substr(0, bar);
        if (items.Count() >= most) throw ETooManyArticles(most);
        const std::size_t row = items.Add();
        if (row % 65536 == 0 && progress) progress(row);
        items.SetLine(row, line, ParseStampText(stampText));
    });
}

}  // namespace stampwright
