#include "news/date_edit.h"

#include "news_fixture.h"

using namespace stampwright;

namespace {
struct Row {
    std::string caption, stamp;
};
std::vector<Row> Rows(const TListItems& items) {
    std::vector<Row> rows;
    for (const TListItem& r : items)
        rows.push_back({std::string(r.Caption()), r.SubItemCount() ? std::string(r.SubItems(0)) : "<none>"});
    return rows;
}
bool operator==(const Row& a, const Row& b) { return a.caption == b.caption && a.stamp == b.stamp; }
void PrintTo(const Row& r, std::ostream* os) { *os << r.caption << " / " << r.stamp; }
}  // namespace

using DateEdit = NewsFolder;

TEST_F(DateEdit, EditsReorderAndKeepWhatTheyCannotRead) {
    Put(Path("news.txt"), "300|c\n 200|b\n100|a\n");
    const RegionalSettings d;
    TListItems items;
    Load(items, Path("news.txt"));
    const std::vector<Row> loaded = Rows(items);

    // Unchanged text: the stamp text stays as read (leading blank kept).
    ASSERT_TRUE(ChangeArticleDate(items, 1, items[1].Caption(), d, 2026));
    EXPECT_EQ(Rows(items), loaded);

    // A date without a time: midnight, shown as typed, moved to its place.
    ASSERT_TRUE(ChangeArticleDate(items, 2, "1/2/1970", d, 2026));
    EXPECT_EQ(Rows(items), (std::vector<Row>{{"1/2/1970", "86400"}, loaded[0], loaded[1]}));
    EXPECT_EQ(items[0].Id(), 2u);

    // Text that does not parse: shown, but stamp and order stay.
    EXPECT_FALSE(ChangeArticleDate(items, 2, "next tuesday", d, 2026));
    EXPECT_EQ(Rows(items), (std::vector<Row>{{"1/2/1970", "86400"}, loaded[0], {"next tuesday", " 200"}}));
    EXPECT_FALSE(ChangeArticleDate(items, 1, "", d, 2026));
    EXPECT_EQ(Rows(items)[1], (Row{"", "300"}));

    // Out of the 32-bit range: kept as a 64-bit stamp and ordered by it.
    ASSERT_TRUE(ChangeArticleDate(items, 2, "1/1/2040", d, 2026));
    ASSERT_TRUE(ChangeArticleDate(items, 2, "10:00", d, 2026));
    EXPECT_EQ(Rows(items), (std::vector<Row>{{"1/1/2040", "2208988800"}, {"1/2/1970", "86400"}, {"10:00", "-2209125600"}}));
}

TEST_F(DateEdit, AnIncompleteRowBlocksTheOrdering) {
    Put(Path("news.txt"), "100|a\n200|b\nbad|c\n");
    const RegionalSettings d;
    TListItems items;
    EXPECT_ANY_THROW(Load(items, Path("news.txt")));
    ASSERT_EQ(items.Count(), 3u);

    // Another row takes its new date and stamp, but the rows are not ordered.
    EXPECT_FALSE(ChangeArticleDate(items, 0, "1/1/1970 0:00:01", d, 2026));
    EXPECT_EQ(Rows(items), (std::vector<Row>{{"1/1/1970 0:00:01", "1"}, {"1/1/70 12:03:20 am", "200"}, {"", "<none>"}}));

    // The incomplete row shows the text and still has no stamp text.
    EXPECT_FALSE(ChangeArticleDate(items, 2, "1/1/1970", d, 2026));
    EXPECT_EQ(Rows(items)[2], (Row{"1/1/1970", "<none>"}));
}
