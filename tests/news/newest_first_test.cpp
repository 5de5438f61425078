/*
 * Checks the order of the article list, newest stamp first with equal stamps left as they stood.
 * Files written to the test's folder are loaded and then either sorted whole by SortNewestFirst,
 * or have just some rows moved to the places that PlacesAmongOrdered gives. The random cases take
 * std::stable_sort as their reference.
 */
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

// The two 7s come out as b, e and the three 5s as a, c, g, which is their order in the file; -3
// goes last as a negative number.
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
        // With stamps from 0 to 49 only, 1000 rows must hold many ties. The row number after the
        // bar makes each tail unique, so two tied rows that changed places show up.
        for (int i = 0; i < n; ++i) file += std::to_string(static_cast<int>(rng() % 50)) + "|" + std::to_string(i) + "\n";
        Put(Path("news.txt"), file);
        TListItems items;
        Load(items, Path("news.txt"));
        std::vector<std::pair<std::int64_t, std::string>> expected;
        for (const TListItem& r : items) expected.emplace_back(r.Stamp(), std::string(items.Tail(r)));
        // Only the stamps are compared, so ties keep the file's order.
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
    // The failed load leaves its rows in the list. The sort must throw before it moves anything: 2
    // is newer than 1, yet a stays above b.
    EXPECT_THROW(SortNewestFirst(items), EStringListError);
    EXPECT_EQ(items.Tail(0), "|a");
    EXPECT_EQ(items.Tail(1), "|b");
}

// Moving just the changed rows must give what sorting the whole list gives,
// and moving them back the list as it was: every subset of rows of lists up
// to eight long, with ties, changed to stamps above, between and below.
TEST_F(NewestFirst, MovingTheChangedRowsAloneMatchesAStableSort) {
    std::mt19937 rng(11);
    const auto order = [](const TListItems& items) {
        std::vector<std::pair<std::int64_t, std::uint32_t>> rows;
        for (const TListItem& r : items) rows.emplace_back(r.Stamp(), r.Id());
        return rows;
    };
    for (int n = 0; n <= 8; ++n) {
        std::string file;
        // Stamps start at 20 and fall by 0 to 2 a row, so eight rows end at 6 or higher. New
        // stamps from 0 to 25 can thus land on either side of them.
        for (int i = 0, stamp = 20; i < n; ++i, stamp -= static_cast<int>(rng() % 3))
            file += std::to_string(stamp) + "|" + std::to_string(i) + "\n";
        Put(Path("news.txt"), file);
        for (unsigned mask = 0; mask < (1u << n); ++mask) {
            TListItems items;
            Load(items, Path("news.txt"));
            std::vector<std::size_t> rows;
            for (int i = 0; i < n; ++i)
                if (mask & (1u << i)) {
                    rows.push_back(static_cast<std::size_t>(i));
                    items.SetStamp(static_cast<std::size_t>(i), static_cast<std::int64_t>(rng() % 26));
                }
            // Taken after the stamps change and before any row moves, the same state that
            // PlacesAmongOrdered works from.
            auto expected = order(items);
            std::stable_sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.first > b.first; });
            const auto places = PlacesAmongOrdered(items, rows);
            ASSERT_TRUE(places) << n << " " << mask;
            std::vector<std::pair<std::size_t, std::size_t>> moves, back;
            for (std::size_t k = 0; k < rows.size(); ++k) {
                moves.emplace_back(rows[k], (*places)[k]);
                back.emplace_back((*places)[k], rows[k]);
            }
            // Moving back restores the places, not the stamps, so the list to compare with already
            // has the new stamps.
            const auto changed = order(items);
            items.MoveRows(moves);
            ASSERT_EQ(order(items), expected) << n << " " << mask;
            items.MoveRows(back);
            ASSERT_EQ(order(items), changed) << n << " " << mask;
        }
    }
}

TEST_F(NewestFirst, ChangedRowsHaveNoPlacesWhenTheOthersAreOutOfOrder) {
    Put(Path("news.txt"), "5|a\n7|b\n9|c\n1|d\n");
    TListItems items;
    Load(items, Path("news.txt"));
    EXPECT_FALSE(PlacesAmongOrdered(items, {2}));  // 5 above 7 is left
    EXPECT_FALSE(PlacesAmongOrdered(items, {0}));  // 7 above 9 is left
    // With 5 and 7 taken out, 9 and 1 are in order. The result is 9, 7, 5, 1, so row 0 goes to
    // place 2 and row 1 to place 1.
    EXPECT_EQ(PlacesAmongOrdered(items, {0, 1}), (std::vector<std::size_t>{2, 1}));
}
