// Carrying the user's date changes over to a news file someone else changed.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "news/news_document.h"
#include "news/news_writer.h"
#include "news/stamp_merge.h"

namespace stampwright {
namespace {

NewsLines LinesOf(const std::string& text) {
    NewsLines lines;
    lines.bytes = ByteBuffer(text.size());
    std::memcpy(lines.bytes.data(), text.data(), text.size());
    lines.size = text.size();
    return lines;
}

TNewsDocument::LoadedFile ReadText(const std::string& text) {
    return TNewsDocument::Read(LinesOf(text), QStringLiteral("news.txt"), RegionalSettings{}, 2026);
}

std::string SavedText(const TListItems& items) {
    std::string out;
    ForEachSavedPiece(items, [&](std::string_view bytes, bool) { out.append(bytes); });
    return out;
}

using Kind = MergeConflict::Kind;

struct ConflictSeen {
    Kind kind;
    std::string article;
    std::vector<std::string> theirs;
    bool mineOffered;
};

struct MergeCase {
    const char* name;
    std::string theirs;                // the file as it is now
    std::vector<StampChange> mine;
    std::vector<ConflictSeen> conflicts;
    std::string mergedMine;            // saved, every conflict answered Use Mine
    std::string mergedTheirs;          // and answered Use Theirs (empty: as mergedMine)
};

// The user's file was "300|c 200|b 100|a" (b holding "$C8" where said).
const std::vector<MergeCase> kCases = {
    {"AddedAtTop", "400|d\n300|c\n200|b\n100|a\n", {{"b", "200", "350"}}, {},
     "400|d\r\n350|b\r\n300|c\r\n100|a\r\n", ""},
    {"AddedAtBottom", "300|c\n200|b\n100|a\n50|z\n", {{"a", "100", "20"}}, {},
     "300|c\r\n200|b\r\n50|z\r\n20|a\r\n", ""},
    {"OtherRemoved", "300|c\n100|a\n", {{"a", "100", "400"}}, {}, "400|a\r\n300|c\r\n", ""},
    {"OtherTextChanged", "300|c, corrected\n200|b\n100|a\n", {{"b", "200", "250"}}, {},
     "300|c, corrected\r\n250|b\r\n100|a\r\n", ""},
    {"ChangedArticleGone", "300|c\n100|a\n", {{"b", "200", "250"}}, {{Kind::Gone, "b", {}, false}},
     "300|c\r\n100|a\r\n", ""},
    {"ChangedArticleRewritten", "300|c\n200|b, new words\n100|a\n", {{"b", "200", "250"}},
     {{Kind::Gone, "b", {}, false}}, "300|c\r\n200|b, new words\r\n100|a\r\n", ""},
    {"StampChangedBothSides", "300|c\n150|b\n100|a\n", {{"b", "200", "250"}},
     {{Kind::ChangedThere, "b", {"150"}, true}}, "300|c\r\n250|b\r\n100|a\r\n", "300|c\r\n150|b\r\n100|a\r\n"},
    {"SameStampBothSides", "300|c\n250|b\n100|a\n", {{"b", "200", "250"}}, {}, "300|c\r\n250|b\r\n100|a\r\n", ""},
    {"TextTwiceBothOld", "300|c\n200|b\n200|b\n100|a\n", {{"b", "200", "250"}},
     {{Kind::Repeated, "b", {"200", "200"}, false}}, "300|c\r\n200|b\r\n200|b\r\n100|a\r\n", ""},
    {"TextTwiceOneOld", "300|b\n200|b\n100|a\n", {{"b", "200", "50"}},
     {{Kind::Repeated, "b", {"300", "200"}, true}}, "300|b\r\n100|a\r\n50|b\r\n", "300|b\r\n200|b\r\n100|a\r\n"},
    {"ChangedTwiceHere", "300|b\n200|b\n", {{"b", "300", "350"}, {"b", "200", "100"}},
     {{Kind::Repeated, "b", {"300", "200"}, false}, {Kind::Repeated, "b", {"300", "200"}, false}},
     "300|b\r\n200|b\r\n", ""},
    {"LineBreaksMixed", "300|c\r\n200|b\n100|a\r50|y\n", {{"a", "100", "400"}}, {},
     "400|a\r\n300|c\r\n200|b\r\n50|y\r\n", ""},
    {"StampSpellingsKept", "$12C|c\n200|b\n +0|z\n", {{"b", "200", "-5"}}, {},
     "$12C|c\r\n +0|z\r\n-5|b\r\n", ""},
    {"OldStampSpelledOtherwise", "300|c\n200|b\n", {{"b", "$C8", "250"}}, {}, "300|c\r\n250|b\r\n", ""},
    {"NotNewestFirstThere", "100|a\n300|c\n", {}, {}, "300|c\r\n100|a\r\n", ""},
    {"SeveralMoveAlone", "400|d\n300|c\n200|b\n100|a\n", {{"b", "200", "50"}, {"c", "300", "500"}, {"a", "100", "350"}},
     {}, "500|c\r\n400|d\r\n350|a\r\n50|b\r\n", ""},
    {"MovedIntoTiesByFileOrder", "300|c\n200|b\n200|e\n100|a\n", {{"c", "300", "200"}, {"a", "100", "200"}}, {},
     "200|c\r\n200|b\r\n200|e\r\n200|a\r\n", ""},
    {"ChangeIntoAFileNotNewestFirst", "100|a\n300|c\n200|b\n", {{"b", "200", "400"}}, {},
     "400|b\r\n300|c\r\n100|a\r\n", ""},
    {"SeveralConflicts", "300|c\n1|b\n2|a\n", {{"b", "200", "250"}, {"a", "100", "260"}},
     {{Kind::ChangedThere, "b", {"1"}, true}, {Kind::ChangedThere, "a", {"2"}, true}},
     "300|c\r\n260|a\r\n250|b\r\n", "300|c\r\n2|a\r\n1|b\r\n"},
};

void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class MergeTable : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTable, CarriesOverWhatIsSureAndAsksTheRest) {
    const MergeCase& c = GetParam();
    for (const MergeChoice choice : {MergeChoice::Mine, MergeChoice::Theirs}) {
        MergePlan plan = PlanMerge(ReadText(c.theirs), c.mine);
        ASSERT_EQ(plan.conflicts.size(), c.conflicts.size());
        for (std::size_t k = 0; k < c.conflicts.size(); ++k) {
            const MergeConflict& got = plan.conflicts[k];
            EXPECT_EQ(got.kind, c.conflicts[k].kind) << k;
            EXPECT_EQ(got.change.article, c.conflicts[k].article) << k;
            EXPECT_EQ(got.theirs, c.conflicts[k].theirs) << k;
            EXPECT_EQ(got.mineRow.has_value(), c.conflicts[k].mineOffered) << k;
        }
        const std::vector<MergeChoice> choices(plan.conflicts.size(), choice);
        const std::string theirsAsRead = SavedText(plan.file.items);
        TNewsDocument document;
        const EditRecord step = ApplyMerge(plan, choices);
        document.Adopt(std::move(plan.file));
        const std::string& expected =
            choice == MergeChoice::Theirs && !c.mergedTheirs.empty() ? c.mergedTheirs : c.mergedMine;
        EXPECT_EQ(SavedText(document.Items()), expected) << (choice == MergeChoice::Mine ? "mine" : "theirs");
        // The one step takes the merge back to the file as it is now, and makes it again.
        document.Revert(step);
        EXPECT_EQ(SavedText(document.Items()), theirsAsRead);
        document.Reapply(step);
        EXPECT_EQ(SavedText(document.Items()), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Merges, MergeTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Merge, RefusesAFileReadInPartNamingTheLine) {
    try {
        PlanMerge(ReadText("300|c\n2x0|b\n100|a\n"), {{"a", "100", "400"}});
        FAIL() << "merged a file read in part";
    } catch (const EMergeIncomplete& e) {
        EXPECT_EQ(e.Line(), 2u);
    }
}

// A date the user typed shows as typed after the merge, as it did before.
TEST(Merge, ATypedDateReadsBackAsTyped) {
    TNewsDocument document;
    document.Adopt(ReadText("300|c\n200|b\n100|a\n"));
    const std::string typed = "1970-01-01 00:06:40 as typed";
    ASSERT_TRUE(document.SetRowDateAt(1, typed, 400).record);
    ASSERT_TRUE(document.Items().ShowsTyped(0));
    const std::vector<StampChange> mine = NetStampChanges(document.Items(), {});
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].typed, typed);

    MergePlan plan = PlanMerge(ReadText("500|d\n300|c\n200|b\n100|a\n"), mine);
    ApplyMerge(plan, {});
    const TListItems& merged = plan.file.items;
    ASSERT_EQ(merged.Tail(1), "|b");
    EXPECT_TRUE(merged.ShowsTyped(1));
    EXPECT_EQ(merged.Caption(1), typed);
    EXPECT_FALSE(merged.ShowsTyped(0));
}

// The user's changes are where the rows stand against the file, whatever
// undo and redo did on the way; after a save, against what it wrote.
TEST(NetStampChanges, FollowUndoRedoAndSaves) {
    TNewsDocument document;
    document.Adopt(ReadText("300|c\n$C8|b\n +0|a\n"));
    const RegionalSettings settings{};
    const auto b = document.SetRowStamp(1, 250, settings, 2026);
    const auto a = document.SetRowStamp(2, 400, settings, 2026);  // a moves to the top
    ASSERT_TRUE(b.record && a.record);
    EXPECT_EQ(NetStampChanges(document.Items(), {}),
              (std::vector<StampChange>{{"a", " +0", "400"}, {"b", "$C8", "250"}}));
    document.Revert(*a.record);
    EXPECT_EQ(NetStampChanges(document.Items(), {}), (std::vector<StampChange>{{"b", "$C8", "250"}}));
    document.Revert(*b.record);
    EXPECT_TRUE(NetStampChanges(document.Items(), {}).empty());
    document.Reapply(*b.record);

    const SavedStamps saved = SavedStampsOf(document.Items());  // "300|c 250|b +0|a" on disk now
    EXPECT_TRUE(NetStampChanges(document.Items(), saved).empty());
    document.Revert(*b.record);  // back to the text read, which the disk no longer holds
    EXPECT_EQ(NetStampChanges(document.Items(), saved), (std::vector<StampChange>{{"b", "250", "$C8"}}));
}

}  // namespace
}  // namespace stampwright
