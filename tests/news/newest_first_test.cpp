#include "news/newest_first.h"

#include <random>

#include "news/news_errors.h"
#include "news_fixture.h"

using namespace stampwright;

namespace {
std::vector<std::string> Tails(const TListItems& items) {
    std::vector<std::string> tails;
    for (const TListItem& r : items) tails.emplace_back(items.Tail(r));
    return tails;
}
}  // namespace

using NewestFirst = NewsFolder;

TEST_F(NewestFirst, OrdersByWholeStampAndKeepsTiesInOrder) {
    Put(Path("news.txt"), "5|a\n7|b\n5|c\n-3|d\n7|e\n2147483647|f\n5|g\n");
    TListItems items;
    Load(items, Path("news.txt"));
    SortNewestFirst(items);
    EXPECT_EQ(Tails(items), (std::vector<std::string>{"|f", "|b", "|e", "|a", "|c", "|g", "|d"}));
}

TEST_F(NewestFirst, ManyRunsAgainstAStableSort) {
    std::mt19937 rng(7);
    for (int n : {0, 1, 2, 3, 10, 1000}) {
        std::string file;
        for (int i = 0; i < n; ++i) file += std::to_string(static_cast<int>(rng() % 50)) + "|" + std::to_string(i) + "\n";
        Put(Path("news.txt"), file);
        TListItems items;
        Load(items, Path("news.txt"));
        std::vector<std::pair<std::int64_t, std::string>> expected;
        for (const TListItem& r : items) expected.emplace_back(r.Stamp(), std::string(items.Tail(r)));
        std::stable_sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.first > b.first; });
        SortNewestFirst(items);
        std::vector<std::pair<std::int64_t, std::string>> got;
        for (const TListItem& r : items) got.emplace_back(r.Stamp(), std::string(items.Tail(r)));
        EXPECT_EQ(got, expected) << n;
    }
}

TEST_F(NewestFirst, AnIncompleteRowLeavesTheOrder) {
    Put(Path("news.txt"), "1|a\n2|b\n|c\n");
    TListItems items;
    EXPECT_ANY_THROW(Load(items, Path("news.txt")));
    EXPECT_THROW(SortNewestFirst(items), EStringListError);
    EXPECT_EQ(items.Tail(0), "|a");
    EXPECT_EQ(items.Tail(1), "|b");
}
