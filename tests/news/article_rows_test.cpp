/*
 * Checks how a news file's text becomes list rows. Each test writes a file into the fixture's
 * folder, loads it and compares captions, sub-items and error texts. A good line gives a caption
 * made from its stamp and two sub-items, the stamp as written and the tail. A bad stamp ends the
 * load with an exception but leaves the rows read so far in the list.
 */
#include "news_fixture.h"
#include "news/news_errors.h"
#include "time/convert_error.h"
#include "sub_items.h"

using namespace stampwright;

using ArticleRows = NewsFolder;

// The tail keeps its leading bar, so "$10|" has the tail "|", and the line end belongs to neither
// part. "$10" is hexadecimal, hence the stamp 16 and 16 seconds past midnight; exactly midnight,
// as for "+0", shows the date alone.
TEST_F(ArticleRows, SplitsStampAndTailAtTheFirstBar) {
    Put(Path("news.txt"), "1067508039|Title|Body|with|bars\n  +0|x\n$10|\n-5|tail\r\n");
    TListItems items;
    Load(items, Path("news.txt"));
    ASSERT_EQ(items.Count(), 4u);
    struct Row {
        const char *caption, *stamp, *tail;
    } const rows[] = {
        {"10/30/03 10:00:39 am", "1067508039", "|Title|Body|with|bars"},
        {"1/1/1970", "  +0", "|x"},
        {"1/1/1970 12:00:16 am", "$10", "|"},
        {"12/31/1969 11:59:55 pm", "-5", "|tail"},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(items.Caption(i), rows[i].caption);
        EXPECT_EQ(SubItems(items, i, 0), rows[i].stamp);
        EXPECT_EQ(SubItems(items, i, 1), rows[i].tail);
        EXPECT_EQ(items[i].SubItemCount(), 2);
    }
    EXPECT_EQ(items[2].Stamp(), 16);
}

TEST_F(ArticleRows, ReadingStopsAtTheFirstBadStamp) {
    // rows counts the failing line too: "x|c" is the third line, so three rows remain and "3|d" is
    // never read. A line without a bar is reported with an empty stamp, not with its text.
    struct Case {
        std::string file;
        std::size_t rows;
        std::string message;
    } const cases[] = {
        {"1|a\n2|b\nx|c\n3|d\n", 3, "'x' is not a valid integer value"},
        {"|a\n1|b\n", 1, "'' is not a valid integer value"},
        {"1|a\nno bar\n", 2, "'' is not a valid integer value"},
        {"1|a\n\r2|b\n", 2, "'' is not a valid integer value"},
        {"\n", 1, "'' is not a valid integer value"},
        {"2147483648|a\n", 1,
         "'2147483648' is outside the range of Unix time that a news file can hold: from -2147483648 to 2147483647"},
        {"1|a\n" + std::string(1 << 20, '7') + "x|b\n", 2,  // a megabyte's stamp text, quoted in part
         "'" + std::string(80, '7') + "\u2026' is not a valid integer value"},
        {"1 |a\n", 1, "'1 ' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Put(Path("news.txt"), c.file);
        TListItems items;
        try {
            Load(items, Path("news.txt"));
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // The row is added before its stamp is converted, so the failing line leaves a blank last
        // row without sub-items.
        ASSERT_EQ(items.Count(), c.rows);
        const TListItem& last = items[c.rows - 1];
        EXPECT_EQ(items.Caption(c.rows - 1), "");
        EXPECT_EQ(last.SubItemCount(), 0);
        EXPECT_THROW((void)SubItems(items, c.rows - 1, 0), EStringListError);
        for (std::size_t i = 0; i + 1 < c.rows; ++i) EXPECT_EQ(items[i].SubItemCount(), 2);
    }
}

// No bytes means no rows and no error, unlike a lone line break, which counts as a line with an
// empty stamp.
TEST_F(ArticleRows, EmptyAndMissingFiles) {
    Put(Path("empty.txt"), "");
    TListItems items;
    Load(items, Path("empty.txt"));
    EXPECT_EQ(items.Count(), 0u);

    try {
        Load(items, Path("missing.txt"));
        ADD_FAILURE() << "no error";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open file \"" + Path("missing.txt").toStdString() + "\". No such file or directory");
    }
}
