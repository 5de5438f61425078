// The watch of the open file, with real files and the event loop: which
// changes of another program it tells, and which writes it lets pass.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>

#include <optional>
#include <vector>

#include "app/file_contents.h"
#include "app/file_watch.h"
#include "wait_for.h"

using namespace stampwright;
using stampwright::testing::WaitFor;

namespace {

// Long enough for the watch to have seen and checked a change, were it to tell one.
void LetItLook() {
    WaitFor([] { return false; }, 700);
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// As an editor saves: a new file beside it, renamed over it.
void PutByRename(const QString& path, const QByteArray& bytes) {
    const QString temp = path + QStringLiteral(".new~");
    Put(temp, bytes);
    ASSERT_EQ(::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()), 0);
}

const QByteArray kNews = "1067508039|third|x\r\n1067500000|second|y\r\n1067400000|first|z\r\n";

struct Told {
    QString path;
    std::optional<TArticleCounts> counts;
};

class FileWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("news.txt"));
        Put(path, kNews);
        QObject::connect(&watch, &TFileWatch::changed, [this](const QString& p, std::optional<TArticleCounts> c) {
            told.push_back({p, c});
        });
        QObject::connect(&watch, &TFileWatch::restored, [this](const QString&) { ++restored; });
    }
    void StartWatching(const QString& watched) {
        watch.Watch(watched, *FileIdentity::Of(watched));
        ASSERT_TRUE(WaitFor([&] { return watch.Knows(); }, 10000));
    }
    bool WaitForTold(std::size_t count = 1) {
        return WaitFor([&] { return told.size() >= count; }, 5000);
    }

    QTemporaryDir dir;
    QString path;
    TFileWatch watch;
    std::vector<Told> told;
    int restored = 0;
};

}  // namespace

TEST(FileContents, CountsArticlesByTheirTextAfterTheStamp) {
    struct Case {
        const char* name;
        QByteArray after;
        TArticleCounts counts;
    };
    const Case cases[] = {
        {"one article on top", "1067600000|fourth|w\r\n" + kNews, {1, 0}},
        {"one gone", "1067508039|third|x\r\n1067400000|first|z\r\n", {0, 1}},
        {"a text changed", "1067508039|third|x\r\n1067500000|second, corrected|y\r\n1067400000|first|z\r\n", {1, 1}},
        {"a date changed", "1067508039|third|x\r\n1067500001|second|y\r\n1067400000|first|z\r\n", {0, 0}},
        {"two lines swapped", "1067500000|second|y\r\n1067508039|third|x\r\n1067400000|first|z\r\n", {0, 0}},
        {"a blank line moved", "1067508039|third|x\r\n\r\n1067500000|second|y\r\n1067400000|first|z\r\n", {0, 0}},
        {"LF line breaks", "1067508039|third|x\n1067500000|second|y\n1067400000|first|z\n", {0, 0}},
        {"a copy added", kNews + "1067300000|first|z\r\n", {1, 0}},
        {"all gone", "", {0, 3}},
    };
    const TFileContents before = TFileContents::Of(kNews);
    const TFileContents blankAtEnd = TFileContents::Of(kNews + "\r\n");
    EXPECT_TRUE(TFileContents::Of(kNews).SameBytes(before));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TFileContents after = TFileContents::Of(c.after);
        EXPECT_EQ(CompareArticles(before, after), c.counts);
        EXPECT_FALSE(after.SameBytes(before));
        EXPECT_FALSE(after.SameBytes(blankAtEnd));
    }
}

TEST(FileContents, ReadsAFileAsItsBytesInChunksAndLinesAcrossThem) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.txt"));
    // Lines that straddle the reader's 1 MiB chunks.
    QByteArray bytes;
    for (int i = 0; bytes.size() < (3 << 20); ++i)
        bytes += QByteArray::number(1067400000 + i) + "|article " + QByteArray::number(i) + "\r\n";
    Put(path, bytes);
    const std::optional<TFileContents> read = TFileContents::Read(path);
    ASSERT_TRUE(read);
    const TFileContents inMemory = TFileContents::Of(bytes);
    EXPECT_TRUE(read->SameBytes(inMemory));
    EXPECT_EQ(read->articles, inMemory.articles);
    EXPECT_FALSE(TFileContents::Read(dir.filePath(QStringLiteral("missing.txt"))));
}

TEST_F(FileWatchTest, AnotherProgramsWriteIsToldWithItsCounts) {
    StartWatching(path);
    Put(path, "1067600000|fourth|w\r\n" + kNews);
    ASSERT_TRUE(WaitForTold());
    EXPECT_EQ(told[0].path, path);
    ASSERT_TRUE(told[0].counts);
    EXPECT_EQ(*told[0].counts, (TArticleCounts{1, 0}));
    // Another change while it is shown: told again, still against what was read.
    Put(path, "1067600000|fourth|w\r\n1067508039|third|x\r\n");
    ASSERT_TRUE(WaitForTold(2));
    EXPECT_EQ(*told[1].counts, (TArticleCounts{1, 2}));
    // Put back as it was read: the change is gone.
    Put(path, kNews);
    ASSERT_TRUE(WaitFor([&] { return restored == 1; }, 5000));
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(FileWatchTest, ATouchOrTheSameBytesWrittenAgainTellNothing) {
    StartWatching(path);
    const timeval later[2] = {{2000000000, 0}, {2000000000, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), later), 0);
    LetItLook();
    PutByRename(path, kNews);
    LetItLook();
    EXPECT_TRUE(told.empty());
    // Still watching: the first change told is the real one.
    Put(path, "1067508039|third|x\r\n");
    ASSERT_TRUE(WaitForTold());
    EXPECT_EQ(*told[0].counts, (TArticleCounts{0, 2}));
}

TEST_F(FileWatchTest, ANewFileRenamedOverItIsNoticedEveryTime) {
    StartWatching(path);
    PutByRename(path, "1067600000|fourth|w\r\n" + kNews);
    ASSERT_TRUE(WaitForTold());
    EXPECT_EQ(*told[0].counts, (TArticleCounts{1, 0}));
    // The file renamed over is another inode: it is watched too.
    PutByRename(path, "1067700000|fifth|v\r\n1067600000|fourth|w\r\n" + kNews);
    ASSERT_TRUE(WaitForTold(2));
    EXPECT_EQ(*told[1].counts, (TArticleCounts{2, 0}));
    // Removed first, and a moment later a new one renamed into its place:
    // only the folder tells of that one.
    ASSERT_TRUE(QFile::remove(path));
    LetItLook();
    PutByRename(path, kNews + "1067300000|zeroth|u\r\n");
    ASSERT_TRUE(WaitForTold(3));
    EXPECT_EQ(*told[2].counts, (TArticleCounts{1, 0}));
}

TEST_F(FileWatchTest, ALinksTargetChangedInItsOwnFolderIsNoticed) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const QString target = dir.filePath(QStringLiteral("real/news.txt"));
    Put(target, kNews);
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(target, link));
    StartWatching(link);
    // Removed, and a new one renamed into place in the target's folder a moment later.
    ASSERT_TRUE(QFile::remove(target));
    LetItLook();
    PutByRename(target, kNews + "1067300000|zeroth|u\r\n");
    ASSERT_TRUE(WaitForTold());
    EXPECT_EQ(told[0].path, link);
    EXPECT_EQ(*told[0].counts, (TArticleCounts{1, 0}));
}

TEST_F(FileWatchTest, TheProgramsOwnSaveTellsNothingAndIsWhatLaterChangesAreCountedFrom) {
    StartWatching(path);
    // As a save writes: the backup, a new file beside the old, renamed over it.
    watch.Hold();
    Put(path + QStringLiteral(".bak"), kNews);
    const QByteArray saved = "1067600000|third|x\r\n1067500000|second|y\r\n1067400000|first|z\r\n";
    PutByRename(path, saved);
    LetItLook();
    watch.Watch(path, *FileIdentity::Of(path));
    ASSERT_TRUE(WaitFor([&] { return watch.Knows(); }, 10000));
    LetItLook();
    EXPECT_TRUE(told.empty());
    Put(path, saved + "1067300000|zeroth|u\r\n");
    ASSERT_TRUE(WaitForTold());
    EXPECT_EQ(*told[0].counts, (TArticleCounts{1, 0}));
}

TEST_F(FileWatchTest, AFileChangedAfterItWasReadHereIsToldAtOnceWithoutCounts) {
    const FileIdentity asRead = *FileIdentity::Of(path);
    PutByRename(path, kNews + "1067300000|zeroth|u\r\n");
    watch.Watch(path, asRead);
    ASSERT_TRUE(WaitForTold());
    EXPECT_FALSE(told[0].counts);
    // The same changed bytes again are that change still, never the file as read here.
    PutByRename(path, kNews + "1067300000|zeroth|u\r\n");
    LetItLook();
    EXPECT_EQ(restored, 0);
    EXPECT_EQ(told.size(), 1u);
    // A further change is told, still without counts: those read here are not to be had.
    PutByRename(path, kNews + "1067200000|minus one|v\r\n");
    ASSERT_TRUE(WaitForTold(2));
    EXPECT_FALSE(told[1].counts);
    EXPECT_EQ(restored, 0);
}

TEST_F(FileWatchTest, AChangeWhileChecksMayNotRunIsHeldUntilTheyMay) {
    bool may = true;
    watch.SetMayCheck([&] { return may; });
    StartWatching(path);
    may = false;  // a dialog opened
    Put(path, "1067600000|fourth|w\r\n" + kNews);
    LetItLook();
    EXPECT_TRUE(told.empty());
    may = true;
    watch.Resume();
    ASSERT_TRUE(WaitForTold());
    EXPECT_EQ(*told[0].counts, (TArticleCounts{1, 0}));
}

TEST_F(FileWatchTest, StoppedItTellsNothing) {
    StartWatching(path);
    watch.Stop();
    Put(path, "1067600000|fourth|w\r\n" + kNews);
    LetItLook();
    EXPECT_TRUE(told.empty());
}
