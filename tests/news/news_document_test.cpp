#include "news/news_document.h"

#include <QFile>

#include <random>

#include "news_fixture.h"
#include "news/news_writer.h"
#include "document_files.h"
#include "sub_items.h"

using namespace stampwright;

namespace {

// Everything a row holds that undo must give back, in list order.
struct Snapshot {
    std::string saved;     // the bytes a save would write
    std::string captions;  // what the list shows
    std::vector<std::uint32_t> ids;
    bool operator==(const Snapshot&) const = default;
};
void PrintTo(const Snapshot& s, std::ostream* os) { *os << s.saved << "/" << s.captions; }

Snapshot Take(const TNewsDocument& doc) {
    Snapshot s;
    ForEachSavedPiece(doc.Items(), [&](std::string_view bytes, bool) { s.saved += bytes; });
    for (std::size_t row = 0; row < doc.Items().Count(); ++row) {
        s.captions += doc.Items().Caption(row) + "\n";
        s.ids.push_back(doc.Items()[row].Id());
    }
    return s;
}

std::string Numbered(int count, int first, int step) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(first + i * step) + "|article " + std::to_string(i) + "\n";
    return text;
}

}  // namespace

using NewsDocument = NewsFolder;

TEST_F(NewsDocument, UndoAndRedoGiveBackEveryStateExactly) {
    // Stamp texts that an edit would rewrite in plain decimal, and a file that
    // is not newest first, so that the first edit re-orders every row.
    Put(Path("news.txt"), "$10|x\n  +0|y\n0x20|z\n-5|w\n" + Numbered(60, 1000, -7));
    TNewsDocument doc;
    LoadDocument(doc, Path("news.txt"), RegionalSettings{}, 2026);
    const RegionalSettings settings;
    const char* const dates[] = {"1/1/1970 0:00:05", "12/31/1969 23:59:59", "1/1/1970", "6/15/2001 12:30:00",
                                 "1/1/1970 0:16:40", "1/1/1970 0:00:32"};

    std::mt19937 random(7);
    std::vector<Snapshot> states{Take(doc)};
    std::vector<EditRecord> records;
    for (int step = 0; step < 40; ++step) {
        const std::size_t row = random() % doc.Items().Count();
        const bool unchanged = random() % 4 == 0;  // OK on the shown text: only the order may change
        const std::string text = unchanged ? doc.Items().Caption(row) : dates[random() % 6];
        TNewsDocument::DateEdit edit = doc.SetRowDate(row, text, settings, 2026);
        ASSERT_EQ(edit.result, DateEditResult::Done);
        if (!edit.record) {
            EXPECT_EQ(Take(doc), states.back()) << "an edit without a record changed something";
            continue;
        }
        records.push_back(std::move(*edit.record));
        states.push_back(Take(doc));
    }
    ASSERT_GT(records.size(), 20u);

    for (std::size_t k = records.size(); k-- > 0;) {
        doc.Revert(records[k]);
        ASSERT_EQ(Take(doc), states[k]) << "after undoing edit " << k;
    }
    EXPECT_EQ(Take(doc).saved.substr(0, 27), "$10|x\r\n  +0|y\r\n0x20|z\r\n-5|w");
    for (std::size_t k = 0; k < records.size(); ++k) {
        doc.Reapply(records[k]);
        ASSERT_EQ(Take(doc), states[k + 1]) << "after redoing edit " << k;
    }
}

TEST_F(NewsDocument, ARecordHoldsOnlyWhatMoved) {
    Put(Path("news.txt"), Numbered(10000, 100000, -10));  // newest first, 10 s apart
    TNewsDocument doc;
    LoadDocument(doc, Path("news.txt"), RegionalSettings{}, 2026);
    // Row 5000 (stamp 50000) moves up past five rows: one row moved, no list of ids.
    TNewsDocument::DateEdit edit = doc.SetRowDate(5000, "1/1/1970 13:54:15", RegionalSettings{}, 2026);
    ASSERT_EQ(edit.result, DateEditResult::Done);
    ASSERT_TRUE(edit.record);
    EXPECT_TRUE(edit.record->oneRowMoved);
    EXPECT_TRUE(edit.record->orderBefore.empty());
    ASSERT_EQ(edit.record->rows.size(), 1u);
    EXPECT_EQ(edit.record->rows[0].before, 5000u);
    EXPECT_EQ(edit.record->rows[0].after, 4995u);
    EXPECT_EQ(SubItems(doc.Items(), 4995, 0), "50055");

    // Rows 3000 and 3001 the wrong way round: the same edit also puts them in
    // order, and the record holds the stretch from the first row that moved to the last.
    Put(Path("news.txt"), Numbered(3000, 100000, -10) + Numbered(1, 69990, 0) + Numbered(1, 70000, 0) +
                              Numbered(6998, 69980, -10));
    LoadDocument(doc, Path("news.txt"), RegionalSettings{}, 2026);
    edit = doc.SetRowDate(5000, "1/1/1970 13:54:15", RegionalSettings{}, 2026);
    ASSERT_EQ(edit.result, DateEditResult::Done);
    ASSERT_TRUE(edit.record);
    EXPECT_FALSE(edit.record->oneRowMoved);
    EXPECT_EQ(edit.record->orderStart, 3000u);
    EXPECT_EQ(edit.record->orderBefore.size(), 2001u);
    EXPECT_EQ(edit.record->rows[0].after, 4995u);
}

TEST_F(NewsDocument, ATextThatDoesNotParseIsNoEdit) {
    Put(Path("news.txt"), "2|b\n1|a\n");
    TNewsDocument doc;
    LoadDocument(doc, Path("news.txt"), RegionalSettings{}, 2026);
    const TNewsDocument::DateEdit edit = doc.SetRowDate(1, "next tuesday", RegionalSettings{}, 2026);
    EXPECT_EQ(edit.result, DateEditResult::NotADate);
    EXPECT_FALSE(edit.record);
    EXPECT_EQ(Take(doc).saved, "2|b\r\n1|a\r\n");
}

TEST_F(NewsDocument, NoticesAnotherProgramsWrites) {
    const QString news = Path("news.txt");
    struct Case {
        const char* name;
        std::function<void()> otherProgram;
        TNewsDocument::DiskChange change;
    } const cases[] = {
        {"untouched", [] {}, TNewsDocument::DiskChange::None},
        {"appended in place", [&] {
             QFile f(news);
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write("3|c\n");
         }, TNewsDocument::DiskChange::Changed},
        {"replaced by rename", [&] {
             Put(Path("new.txt"), "2|b\n1|a\n");  // the same size: the new file is what tells
             ASSERT_EQ(::rename(QFile::encodeName(Path("new.txt")).constData(), QFile::encodeName(news).constData()), 0);
         }, TNewsDocument::DiskChange::Changed},
        {"removed", [&] { QFile::remove(news); }, TNewsDocument::DiskChange::Removed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put(news, "2|b\n1|a\n");
        TNewsDocument doc;
        LoadDocument(doc, news, RegionalSettings{}, 2026);
        c.otherProgram();
        EXPECT_EQ(doc.ChangeOnDisk(), c.change);
        SaveDocumentAs(doc, news);  // what is on disk now is this document's own
        EXPECT_EQ(doc.ChangeOnDisk(), TNewsDocument::DiskChange::None);
    }
}

TEST_F(NewsDocument, RowsAreFoundByIdAfterTheyMoved) {
    std::string text;  // oldest first: ordering turns the list round
    for (int i = 0; i < 1000; ++i) text += std::to_string(i) + "|x\n";
    Put(Path("news.txt"), text);
    TNewsDocument doc;
    LoadDocument(doc, Path("news.txt"), RegionalSettings{}, 2026);
    ASSERT_TRUE(doc.Sort());
    // Asked twice, asked for the last and first line, and for a line that is not there.
    const std::vector<std::uint32_t> ids{5, 5, 999, 70000, 0, 500};
    const std::vector<std::size_t> rows = doc.Items().IndexesOfIds(ids);
    const std::vector<std::size_t> expected{994, 994, 0, 1000, 999, 499};
    EXPECT_EQ(rows, expected);
    for (std::size_t k = 0; k < ids.size(); ++k) {
        if (rows[k] < doc.Items().Count()) {
            EXPECT_EQ(doc.Items()[rows[k]].Id(), ids[k]);
        }
    }
}

TEST_F(NewsDocument, ManyRowsTakeNewStampsAsOneChange) {
    // Hex and padded stamp texts, which undo must give back as they were.
    Put(Path("news.txt"), "500|e\n$190|d\n  +300|c\n200|b\n100|a\n");
    TNewsDocument doc;
    LoadDocument(doc, Path("news.txt"), RegionalSettings{}, 2026);
    const Snapshot before = Take(doc);
    // b, c and e move on by 250 s: c passes d, b passes c's old place, e stays first.
    const TNewsDocument::BatchEdit edit =
        doc.SetRowStamps({3, 2, 0}, [](std::int64_t s) { return s + 250; }, RegionalSettings{}, 2026);
    EXPECT_EQ(edit.result, DateEditResult::Done);
    EXPECT_EQ(edit.check.count, 3u);
    EXPECT_EQ(edit.check.earliest, 450);
    EXPECT_EQ(edit.check.latest, 750);
    ASSERT_TRUE(edit.record);
    const Snapshot after = Take(doc);
    EXPECT_EQ(after.saved, "750|e\r\n550|c\r\n450|b\r\n$190|d\r\n100|a\r\n");
    EXPECT_EQ(doc.Items().Caption(2), "1/1/1970 12:07:30 am");
    doc.Revert(*edit.record);
    EXPECT_EQ(Take(doc), before);
    doc.Reapply(*edit.record);
    EXPECT_EQ(Take(doc), after);
}

TEST_F(NewsDocument, ANewStampOutsideTheFilesRangeChangesNothing) {
    Put(Path("news.txt"), "2147483000|c\n2147480000|b\n-2147483000|a\n");
    TNewsDocument doc;
    LoadDocument(doc, Path("news.txt"), RegionalSettings{}, 2026);
    const Snapshot before = Take(doc);
    struct Case {
        std::int64_t offset;
        std::size_t outOfRange, first;
    } const cases[] = {{+4000, 2, 0}, {-3600, 1, 2}};
    for (const auto& c : cases) {
        const TNewsDocument::BatchEdit edit =
            doc.SetRowStamps({0, 1, 2}, [&](std::int64_t s) { return s + c.offset; }, RegionalSettings{}, 2026);
        EXPECT_EQ(edit.result, DateEditResult::OutOfRange);
        EXPECT_EQ(edit.check.outOfRange, c.outOfRange);
        EXPECT_EQ(edit.check.firstOutOfRange, c.first);
        EXPECT_FALSE(edit.record);
        EXPECT_EQ(Take(doc), before);
    }
}
