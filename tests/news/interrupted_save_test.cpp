// The copy of the previous text that a save cut short while writing into the
// file leaves: found, put back into the file itself, or discarded.
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "news_fixture.h"
#include "news/date_edit.h"
#include "news/interrupted_save.h"
#include "news/news_errors.h"
#include "news/news_writer.h"

using namespace stampwright;

namespace {

ino_t InodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

using InterruptedSave = NewsFolder;

TEST_F(InterruptedSave, TheCopyIsPutBackByteForByteIntoTheSameFile) {
    struct Case {
        const char* name;
        std::string now, copy;
    } const cases[] = {
        {"the file half rewritten, longer", "9|b\r\n1|a\r\n1|a\r\n", "1000|b\n1|a\n"},
        {"the file cut short", "9|", "1000|b\n1|a\n"},
        {"bytes that are no text, and CR LF", "x", std::string("1|\0\xff\r\n2|b", 9)},
        {"an empty copy", "1|a\n", ""},
    };
    const QString news = Path("news.txt"), link = Path("link.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& name : Entries()) QFile::remove(Path(name.toUtf8().constData()));
        Put(news, c.now);
        ASSERT_EQ(::link(QFile::encodeName(news).constData(), QFile::encodeName(link).constData()), 0);
        EXPECT_FALSE(HasInterruptedSave(news));
        Put(InterruptedSavePath(news), c.copy);
        ASSERT_TRUE(HasInterruptedSave(news));
        const ino_t inode = InodeOf(news);

        PutBackInterruptedSave(news);
        EXPECT_EQ(Get(news), c.copy);
        EXPECT_EQ(Get(link), c.copy);  // the same file, not a new one
        EXPECT_EQ(InodeOf(news), inode);
        EXPECT_FALSE(HasInterruptedSave(news));
        EXPECT_EQ(Entries(), QStringList({"link.txt", "news.txt"}));
    }
}

TEST_F(InterruptedSave, OnlyARegularFileUnderTheNameCounts) {
    const QString news = Path("news.txt");
    Put(news, "1|a\n");
    EXPECT_EQ(InterruptedSavePath(news), news + ".before-save");
    ASSERT_TRUE(QDir().mkdir(InterruptedSavePath(news)));
    EXPECT_FALSE(HasInterruptedSave(news));
    ASSERT_TRUE(QDir().rmdir(InterruptedSavePath(news)));
    Put(Path("other.txt"), "1|a\n");
    ASSERT_TRUE(QFile::link(Path("other.txt"), InterruptedSavePath(news)));
    EXPECT_FALSE(HasInterruptedSave(news));
}

TEST_F(InterruptedSave, APutBackThatFailsKeepsTheCopy) {
    const QString news = Path("news.txt");
    // The file's name taken by a folder: nothing to write into.
    ASSERT_TRUE(QDir().mkdir(news));
    Put(InterruptedSavePath(news), "1|a\n");
    EXPECT_THROW(PutBackInterruptedSave(news), EFCreateError);
    EXPECT_EQ(Get(InterruptedSavePath(news)), "1|a\n");
    ASSERT_TRUE(QDir().rmdir(news));

    // No copy to read.
    Put(news, "9|");
    ASSERT_TRUE(QFile::remove(InterruptedSavePath(news)));
    try {
        PutBackInterruptedSave(news);
        ADD_FAILURE() << "put back";
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.Reason().rfind("Reading the previous text from " + InterruptedSavePath(news).toStdString() + " failed: ", 0), 0u)
            << e.Reason();
    }
    EXPECT_EQ(Get(news), "9|");
}

TEST_F(InterruptedSave, DiscardingRemovesOnlyTheCopy) {
    const QString news = Path("news.txt");
    Put(news, "9|");
    Put(InterruptedSavePath(news), "1|a\n");
    DiscardInterruptedSave(news);
    EXPECT_FALSE(HasInterruptedSave(news));
    EXPECT_EQ(Entries(), QStringList({"news.txt"}));
    DiscardInterruptedSave(news);  // nothing there is nothing to remove
}

TEST_F(InterruptedSave, ASaveInPlaceLeavesNoCopyAndIsRefusedWhileOneIsLeft) {
    if (kPortableSave) GTEST_SKIP() << "the portable layer never writes into the file itself";
    const QString news = Path("news.txt");
    Put(news, "2|b\n1|a\n");
    ASSERT_EQ(::link(QFile::encodeName(news).constData(), QFile::encodeName(Path("link.txt")).constData()), 0);
    TListItems items;
    Load(items, news);
    ASSERT_EQ(ChangeArticleDate(items, 0, "1/1/1970 0:00:09", RegionalSettings{}, 2026), DateEditResult::Done);

    Put(InterruptedSavePath(news), "left\n");
    std::map<QString, std::string> before;
    for (const QString& name : Entries()) before[name] = Get(Path(name.toUtf8().constData()));
    try {
        SaveNewsFile(news, items);
        ADD_FAILURE() << "saved";
    } catch (const EWriteError& e) {
        EXPECT_NE(e.Reason().find(InterruptedSavePath(news).toStdString()), std::string::npos) << e.Reason();
    }
    std::map<QString, std::string> after;
    for (const QString& name : Entries()) after[name] = Get(Path(name.toUtf8().constData()));
    EXPECT_EQ(after, before);  // not a byte, not a name

    DiscardInterruptedSave(news);
    const SaveReport report = SaveNewsFile(news, items).value();
    EXPECT_TRUE(report.inPlace);
    EXPECT_EQ(report.syncWarning, "");
    EXPECT_EQ(Get(Path("link.txt")), "9|b\r\n1|a\r\n");
    EXPECT_EQ(Entries(), QStringList({"link.txt", "news.txt", "news.txt.bak"}));
}
