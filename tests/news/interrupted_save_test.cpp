// The copy of the previous text that a save cut short while writing into the
// file leaves: found, put back into the file itself, or discarded.
#include <sys/stat.h>
#include <unistd.h>

#include <iterator>
#include <map>
#include <vector>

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

namespace {

std::string Repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// A file name given as its bytes, as the system sees it.
struct LongName {
    const char* what;
    std::string name;
};

const LongName kLongNames[] = {
    {"244 bytes", std::string(240, 'n') + ".txt"},
    {"255 bytes", std::string(251, 'n') + ".txt"},
    {"255 bytes of three-byte characters", Repeated("\xe2\x82\xac", 85)},  // the cut falls inside one
    {"250 bytes of two-byte characters", Repeated("\xd0\xb6", 123) + ".txt"},
};

}  // namespace

// A file name too long for "<name>.before-save" still has a copy name, the
// same each time, so that the next load finds what the save left.
TEST_F(InterruptedSave, EveryFileNameHasACopyNameThatFits) {
    const QString folder = dir_.path() + u'/';
    EXPECT_EQ(InterruptedSavePath(folder + std::string(243, 'n').c_str()),
              folder + std::string(243, 'n').c_str() + ".before-save");
    QStringList made;
    for (const LongName& c : kLongNames) {
        SCOPED_TRACE(c.what);
        const QString news = folder + QString::fromStdString(c.name);
        const QString copy = InterruptedSavePath(news);
        ASSERT_TRUE(copy.startsWith(folder));
        const QByteArray copyName = QFile::encodeName(copy.mid(folder.size()));
        EXPECT_LE(copyName.size(), 255);
        EXPECT_TRUE(copyName.endsWith(".before-save")) << copyName.toStdString();
        // Whole characters of the name, nothing made up from half of one.
        EXPECT_FALSE(copy.contains(QChar::ReplacementCharacter)) << copyName.toStdString();
        EXPECT_EQ(QFile::encodeName(QFile::decodeName(copyName)), copyName);
        // The name cut, a '~' and 16 hex digits of its hash, then the suffix.
        const qsizetype tilde = copyName.lastIndexOf('~');
        EXPECT_GE(tilde, 255 - 12 - 17 - 3);  // short of the room by less than a character
        EXPECT_EQ(c.name.rfind(copyName.left(tilde).toStdString(), 0), 0u) << copyName.toStdString();
        EXPECT_EQ(InterruptedSavePath(news), copy);
        made << copy;

        // A copy under that name is found, put back and discarded as any.
        Put(news, "9|");
        Put(copy, "1|a\n");
        ASSERT_TRUE(HasInterruptedSave(news));
        PutBackInterruptedSave(news);
        EXPECT_EQ(Get(news), "1|a\n");
        EXPECT_FALSE(HasInterruptedSave(news));
        ASSERT_TRUE(QFile::remove(news));
    }
    // Long names alike up to their last characters are told apart.
    const QString a = folder + std::string(250, 'n').c_str() + "a", b = folder + std::string(250, 'n').c_str() + "b";
    EXPECT_NE(InterruptedSavePath(a), InterruptedSavePath(b));
    made.removeDuplicates();
    EXPECT_EQ(made.size(), static_cast<qsizetype>(std::size(kLongNames)));
}

// A save of any kind refuses to start while a copy that a cut-short save left
// is there, saying which and what to do: a save that replaced the file would
// leave it to be offered back later over the newer text.
TEST_F(InterruptedSave, EverySaveIsRefusedWhileACopyItDidNotMakeIsLeft) {
    struct Case {
        const char* what;
        std::string name;
        bool secondLink;  // forces the save in place
    };
    std::vector<Case> cases = {{"replaced", "news.txt", false}};
    // The portable layer's QSaveFile names its temporary file "<name>.XXXXXX",
    // which a name this long leaves no room for.
    if (!kPortableSave) {
        cases.push_back({"replaced, a long name", kLongNames[3].name, false});
        cases.push_back({"in place", "news.txt", true});
        cases.push_back({"in place, a long name", kLongNames[0].name, true});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : Entries()) QFile::remove(dir_.filePath(name));
        const QString news = dir_.filePath(QString::fromStdString(c.name));
        Put(news, "2|b\n1|a\n");
        if (c.secondLink) {
            ASSERT_EQ(::link(QFile::encodeName(news).constData(), QFile::encodeName(Path("link.txt")).constData()), 0);
        }
        TListItems items;
        Load(items, news);
        ASSERT_EQ(ChangeArticleDate(items, 0, "1/1/1970 0:00:09", RegionalSettings{}, 2026), DateEditResult::Done);
        Put(InterruptedSavePath(news), "left\n");

        std::map<QString, std::string> before;
        for (const QString& name : Entries()) before[name] = Get(dir_.filePath(name));
        try {
            SaveNewsFile(news, items);
            ADD_FAILURE() << "saved";
        } catch (const EWriteError& e) {
            EXPECT_EQ(e.Reason(), QFile::encodeName(InterruptedSavePath(news)).toStdString() +
                                      " holds the previous text of a save that was cut short: look at it, then put "
                                      "it back (open the file again to be asked) or remove it. Nothing was changed");
        }
        std::map<QString, std::string> after;
        for (const QString& name : Entries()) after[name] = Get(dir_.filePath(name));
        EXPECT_EQ(after, before);  // not a byte, not a name

        // Once it is settled the save goes through, and takes away only a copy of its own.
        DiscardInterruptedSave(news);
        const SaveReport report = SaveNewsFile(news, items).value();
        EXPECT_EQ(report.inPlace, c.secondLink);
        EXPECT_EQ(Get(news), "9|b\r\n1|a\r\n");
        EXPECT_FALSE(HasInterruptedSave(news));
        QStringList expected{QString::fromStdString(c.name), QString::fromStdString(c.name) + ".bak"};
        if (c.secondLink) expected << "link.txt";
        expected.sort();
        QStringList entries = Entries();
        entries.sort();
        EXPECT_EQ(entries, expected);
    }
}
