#include "news/date_edit.h"

#include <algorithm>

#include "news_fixture.h"
#include "time/date_parse.h"
#include "time/stamp_conversion.h"
#include "sub_items.h"

using namespace stampwright;

namespace {
struct Row {
    std::string caption, stamp;
};
std::vector<Row> Rows(const TListItems& items) {
    std::vector<Row> rows;
    for (std::size_t r = 0; r < items.Count(); ++r)
        rows.push_back({items.Caption(r), items[r].SubItemCount() ? SubItems(items, r, 0) : "<none>"});
    return rows;
}
bool operator==(const Row& a, const Row& b) { return a.caption == b.caption && a.stamp == b.stamp; }
void PrintTo(const Row& r, std::ostream* os) { *os << r.caption << " / " << r.stamp; }
}  // namespace

using DateEdit = NewsFolder;

TEST_F(DateEdit, EditsReorderAndRefuseWhatTheFileCannotHold) {
    Put(Path("news.txt"), "300|c\n 200|b\n100|a\n");
    const RegionalSettings d;
    TListItems items;
    Load(items, Path("news.txt"));
    const std::vector<Row> loaded = Rows(items);

    // Unchanged text: the stamp text stays as read (leading blank kept).
    ASSERT_EQ(ChangeArticleDate(items, 1, items.Caption(1), d, 2026), DateEditResult::Done);
    EXPECT_EQ(Rows(items), loaded);

    // A date without a time: midnight, shown as typed, moved to its place.
    ASSERT_EQ(ChangeArticleDate(items, 2, "1/2/1970", d, 2026), DateEditResult::Done);
    EXPECT_EQ(Rows(items), (std::vector<Row>{{"1/2/1970", "86400"}, loaded[0], loaded[1]}));
    EXPECT_EQ(items[0].Id(), 2u);
    const std::vector<Row> edited = Rows(items);

    // Refused, and nothing changes: the row never shows a date its stamp does not hold.
    const struct {
        const char* text;
        DateEditResult result;
    } refused[] = {
        {"next tuesday", DateEditResult::NotADate},
        {"", DateEditResult::NotADate},
        {"1/19/2038 3:14:08", DateEditResult::OutOfRange},
        {"12/13/1901 20:45:51", DateEditResult::OutOfRange},
        {"10:00", DateEditResult::OutOfRange},  // a time alone is 1899-12-30
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(ChangeArticleDate(items, 2, r.text, d, 2026), r.result);
        EXPECT_EQ(Rows(items), edited);
    }
    // The range's own ends are dates like any other.
    ASSERT_EQ(ChangeArticleDate(items, 2, "1/19/2038 3:14:07", d, 2026), DateEditResult::Done);
    ASSERT_EQ(ChangeArticleDate(items, 2, "12/13/1901 20:45:52", d, 2026), DateEditResult::Done);
    EXPECT_EQ(Rows(items)[0], (Row{"1/19/2038 3:14:07", "2147483647"}));
    EXPECT_EQ(Rows(items)[2], (Row{"12/13/1901 20:45:52", "-2147483648"}));

    // A stamp set directly, as "Set to now" does, shows its date text.
    ASSERT_EQ(SetArticleStamp(items, 2, 1067508039, d, 2026), DateEditResult::Done);
    EXPECT_EQ(Rows(items)[1], (Row{"10/30/03 10:00:39 am", "1067508039"}));
}

TEST_F(DateEdit, AnIncompleteRowBlocksTheOrdering) {
    Put(Path("news.txt"), "100|a\n200|b\nbad|c\n");
    const RegionalSettings d;
    TListItems items;
    EXPECT_ANY_THROW(Load(items, Path("news.txt")));
    ASSERT_EQ(items.Count(), 3u);

    // Another row takes its new date and stamp, but the rows are not ordered.
    EXPECT_EQ(ChangeArticleDate(items, 0, "1/1/1970 0:00:01", d, 2026), DateEditResult::Unordered);
    EXPECT_EQ(Rows(items), (std::vector<Row>{{"1/1/1970 0:00:01", "1"}, {"1/1/1970 12:03:20 am", "200"}, {"", "<none>"}}));

    // The incomplete row itself cannot take a date: it has no stamp to hold it.
    EXPECT_EQ(ChangeArticleDate(items, 2, "1/1/1970", d, 2026), DateEditResult::Unordered);
    EXPECT_EQ(Rows(items)[2], (Row{"", "<none>"}));
}

// A date typed in another script's digits is kept in ASCII digits, as every
// other row is written, with the stamp the same date in ASCII gives.
TEST_F(DateEdit, TypedDigitsOfAnyScriptAreKeptAsAscii) {
    Put(Path("news.txt"), "300|c\n200|b\n100|a\n");
    const RegionalSettings d;
    TListItems items;
    Load(items, Path("news.txt"));
    const struct {
        const char *typed, *kept;
    } cases[] = {
        {"\u0661\u0662/\u0662\u0669/\u0663\u0667 \u0661\u0661:\u0665\u0669:\u0665\u0669 PM", "12/29/37 11:59:59 PM"},  // Arabic-Indic
        {"\u06F1/\u06F2/\u06F1\u06F9\u06F7\u06F0", "1/2/1970"},                                                      // Persian
        {"\uFF13/\uFF14/\uFF12\uFF10\uFF12\uFF14 \uFF10\uFF18:\uFF13\uFF10", "3/4/2024 08:30"},                       // full-width
        {"\u0966\u096B/\u0967\u0969/\u0968\u0966\u0966\u0966", "05/13/2000"},                                         // Devanagari
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        const std::size_t row = 1;
        const std::string stamp = std::to_string(DateTimeToStamp(ParseDateTimeText(c.kept, d, 2026)));
        ASSERT_EQ(ChangeArticleDate(items, row, c.typed, d, 2026), DateEditResult::Done);
        const std::vector<Row> rows = Rows(items);
        EXPECT_NE(std::find(rows.begin(), rows.end(), Row{c.kept, stamp}), rows.end());
        for (const Row& r : rows) EXPECT_EQ(r.caption.find_first_not_of("0123456789/: APMapm"), std::string::npos) << r.caption;
    }
}
