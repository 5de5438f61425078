#include "news/article_rows.h"

#include <limits>

#include "time/convert_error.h"
#include "time/stamp_text.h"

namespace stampwright {

void AppendArticleRows(TListItems& items, NewsLines&& lines, const RegionalSettings& settings, int currentYear,
                       const RowProgress& progress) {
    const std::string_view text = lines.Text();
    items.AdoptBuffer(std::move(lines.bytes));
    items.SetCaptionFormat({settings, currentYear});
    items.Reserve(items.Count() + text.size() / 300);  // articles run to a few hundred bytes
    ForEachLine(text, [&](std::string_view line) {
        const std::size_t bar = line.find('|');
        // A line without a bar has an empty stamp text, which fails below.
        const std::string_view stampText = bar == std::string_view::npos ? std::string_view{} : line.substr(0, bar);
        const std::size_t row = items.Add();
        if (row % 65536 == 0 && progress) progress(row);
        // Gigabytes of zeros before a number are not a stamp a row can keep.
        if (stampText.size() > std::numeric_limits<std::uint32_t>::max())
            throw EConvertError(EConvertError::Kind::NotAnInteger, std::string(stampText.substr(0, 64)));
        items.SetLine(row, line, stampText.size(), ParseStampText(stampText));
    });
}

}  // namespace stampwright
