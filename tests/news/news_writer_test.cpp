/*
 * Checks what SaveNewsFile leaves on disk: the text, the backup beside it, the file's mode and any
 * link to it. Tests load a real file into TListItems, mostly edit or save it, and then read the
 * folder again. Refused stamps and incomplete rows must leave the old state untouched.
 */
#include <sys/stat.h>

#include "news_fixture.h"
#include "news/date_edit.h"
#include "news/news_errors.h"
#include "news/news_writer.h"
#include "time/convert_error.h"
#include "sub_items.h"

using namespace stampwright;

using NewsWriter = NewsFolder;

TEST_F(NewsWriter, BackupIsMadeOnceAndThenKept) {
    const QString news = Path("news.txt");
    Put(news, "2|b\n1|a\n");
    TListItems items;
    Load(items, news);

    // The first save turns LF into CR LF, while the backup keeps the old bytes with their LF.
    SaveNewsFile(news, items);
    EXPECT_EQ(Get(news), "2|b\r\n1|a\r\n");
    EXPECT_EQ(Get(Path("news.txt.bak")), "2|b\n1|a\n");

    // Row 1 goes from stamp 1 to 3 and so passes b, which is why a is written first.
    ASSERT_EQ(ChangeArticleDate(items, 1, "1/1/1970 0:00:03", RegionalSettings{}, 2026), DateEditResult::Done);
    SaveNewsFile(news, items);
    EXPECT_EQ(Get(news), "3|a\r\n2|b\r\n");
    EXPECT_EQ(Get(Path("news.txt.bak")), "2|b\n1|a\n");  // still the file before the first save
    EXPECT_EQ(Entries(), QStringList({"news.txt", "news.txt.bak"}));
}

TEST_F(NewsWriter, KeepsThePermissionsOfTheFile) {
    const QString news = Path("news.txt");
    Put(news, "1|a\n");
    ASSERT_EQ(::chmod(QFile::encodeName(news).constData(), 0640), 0);
    TListItems items;
    Load(items, news);
    SaveNewsFile(news, items);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(news).constData(), &st), 0);
    // The mask drops the file type bits, which st_mode also holds.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(NewsWriter, AStampOutside32BitsNeverReachesTheFile) {
    // Edits refuse such stamps; a row refuses them too, so no save can write one.
    struct Case {
        const char* name;
        std::string file;
        std::size_t editedRow;
        // Both stamps lie 61,505,152 seconds beyond a limit, one below the lowest and one above
        // the highest.
        std::int64_t stamp;
        const char* message;
    } const cases[] = {
        {"later row", "3|c\n2|b\n1|a\n", 2, -2208988800,
         "'-2208988800' is outside the range of Unix time that a news file can hold: from -2147483648 to 2147483647"},
        {"first row", "3|c\n", 0, 2208988800,
         "'2208988800' is outside the range of Unix time that a news file can hold: from -2147483648 to 2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString news = Path("news.txt");
        Put(news, c.file);
        TListItems items;
        Load(items, news);
        const std::string before = SubItems(items, c.editedRow, 0);
        try {
            items.SetStamp(c.editedRow, c.stamp);
            ADD_FAILURE() << "taken";
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // A refused stamp must leave both the text in the row and the number behind it as they
        // were.
        EXPECT_EQ(SubItems(items, c.editedRow, 0), before);
        EXPECT_EQ(items[c.editedRow].Stamp(), std::stoll(before));
    }
}

TEST_F(NewsWriter, AnIncompleteRowStopsTheSave) {
    const QString news = Path("news.txt");
    Put(news, "2|b\nbad|a\n");
    TListItems items;
    EXPECT_ANY_THROW(Load(items, news));
    // The load throws, but both rows are in the list by then, so the save has an incomplete one to
    // stumble on.
    ASSERT_EQ(items.Count(), 2u);
    try {
        SaveNewsFile(news, items);
        ADD_FAILURE() << "saved";
    } catch (const EStringListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (0)");
    }
    // The LF breaks and the lack of a backup show that the save gave up before it touched the
    // folder.
    EXPECT_EQ(Get(news), "2|b\nbad|a\n");
    EXPECT_EQ(Entries(), QStringList({"news.txt"}));
}

TEST_F(NewsWriter, SavingAFileThatVanishedWritesItWithoutBackup) {
    const QString news = Path("news.txt");
    Put(news, "1|a\n");
    TListItems items;
    Load(items, news);
    // With the file gone there is no earlier text to back up, so only the new file may appear.
    QFile::remove(news);
    SaveNewsFile(news, items);
    EXPECT_EQ(Get(news), "1|a\r\n");
    EXPECT_EQ(Entries(), QStringList({"news.txt"}));
}

TEST_F(NewsWriter, ASymlinkedFileKeepsItsLinkAndItsBackupHoldsTheOldText) {
    Put(Path("real.txt"), "1|a\n");
    ASSERT_TRUE(QFile::link(Path("real.txt"), Path("news.txt")));
    TListItems items;
    Load(items, Path("news.txt"));
    ASSERT_EQ(ChangeArticleDate(items, 0, "1/1/1970 0:00:02", RegionalSettings{}, 2026), DateEditResult::Done);
    SaveNewsFile(Path("news.txt"), items);
    EXPECT_TRUE(QFileInfo(Path("news.txt")).isSymLink());
    EXPECT_EQ(Get(Path("real.txt")), "2|a\r\n");
    // Get follows links, so a backup that led to real.txt would read 2|a here.
    EXPECT_EQ(Get(Path("news.txt.bak")), "1|a\n");
}
