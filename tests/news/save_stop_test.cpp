// A save told to stop before its new text takes the old one's place leaves
// news.txt, its backup and the folder as they were, down to the file's inode;
// told once the text is in place, or once it is being written into the file
// itself, it completes.
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <map>

#include "news_fixture.h"
#include "news/news_errors.h"
#include "news/news_writer.h"
#ifndef STAMPWRIGHT_PORTABLE_SAVE
#include "news/linux/linux_save.h"
#endif

using namespace stampwright;

namespace {

// Enough rows that the new text goes out in several batches.
std::string ManyRows(const char* lineEnd) {
    std::string text;
    for (int i = 3000; i > 0; --i) text += std::to_string(i) + "|article " + std::to_string(i) + lineEnd;
    return text;
}

ino_t InodeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

class SaveStop : public NewsFolder {
protected:
    void SetUp() override {
        Put(news_, kOld);
        Load(items_, news_);
    }

    // A fresh folder: news.txt with LF line ends, which any save turns into CR LF.
    void Prepare(bool secondLink, const char* olderBackup = nullptr) {
        for (const QString& name : Entries()) {
            const QString path = Path(name.toUtf8().constData());
            if (!QFile::remove(path)) QDir(path).removeRecursively();
        }
        Put(news_, kOld);
        if (secondLink) {
            ASSERT_EQ(::link(QFile::encodeName(news_).constData(), QFile::encodeName(Path("link.txt")).constData()), 0);
        }
        if (olderBackup) Put(news_ + ".bak", olderBackup);
    }

    // Every name in the folder with what it holds, and news.txt's inode.
    std::pair<std::map<QString, std::string>, ino_t> Snapshot() const {
        std::map<QString, std::string> names;
        for (const QString& name : Entries()) names[name] = Get(Path(name.toUtf8().constData()));
        return {names, InodeOf(news_)};
    }

    const std::string kOld = ManyRows("\n"), kNew = ManyRows("\r\n");
    const QString news_ = Path("news.txt");
    TListItems items_;
};

TEST_F(SaveStop, AFlagSetBeforeTheSaveChangesNothing) {
    struct Case {
        const char* name;
        bool secondLink;
        const char* olderBackup;
    } const cases[] = {
        {"no backup yet", false, nullptr},
        {"an older backup", false, "older\n"},
        {"a second hard link", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.secondLink, c.olderBackup);
        const auto before = Snapshot();
        const std::atomic<bool> stop{true};
        bool asked = false;
        const auto ask = [&](const BackupResult&) { return asked = true; };
        EXPECT_THROW(SaveNewsFile(news_, items_, ask, &stop), ESaveStopped);
        EXPECT_FALSE(asked);
        EXPECT_EQ(Snapshot(), before);
    }
}

// The question comes once the backup name turned out to be taken; the flag set
// meanwhile stops the save before a byte of the new text is written.
TEST_F(SaveStop, AFlagSetWhileAskedChangesNothing) {
    for (const bool secondLink : {false, true}) {
        SCOPED_TRACE(secondLink ? "a second hard link" : "one name");
        Prepare(secondLink);
        ASSERT_TRUE(QDir(dir_.path()).mkdir("news.txt.bak"));
        const auto before = Snapshot();
        std::atomic<bool> stop{false};
        bool asked = false;
        const auto ask = [&](const BackupResult& backup) {
            EXPECT_EQ(backup.kind, BackupResult::TakenByFolder);
            stop = true;
            return asked = true;
        };
        EXPECT_THROW(SaveNewsFile(news_, items_, ask, &stop), ESaveStopped);
        EXPECT_TRUE(asked);
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(SaveStop, AFlagNeverSetLetsTheSaveComplete) {
    Prepare(false);
    const std::atomic<bool> stop{false};
    const SaveReport report = SaveNewsFile(news_, items_, {}, &stop).value();
    EXPECT_EQ(report.backup.kind, BackupResult::Made);
    EXPECT_EQ(Get(news_), kNew);
    EXPECT_EQ(Get(news_ + ".bak"), kOld);
    EXPECT_EQ(Entries(), QStringList({"news.txt", "news.txt.bak"}));
}

#ifndef STAMPWRIGHT_PORTABLE_SAVE

// The flag set at each moment of a kind in turn (just before a reading, or
// after a batch of the new text), until a save has no more such moments and
// completes: every one of them stops the save with nothing changed, the backup
// it made and its copies taken back.
TEST_F(SaveStop, AFlagSetAtAnyMomentBeforeTheNewTextGoesInStopsTheSave) {
    struct Case {
        const char* name;
        Naming naming;
        bool secondLink;
        SaveMoment at;
        // Moments that stop it: before anything is written, between batches,
        // before the new file takes the name, before writing in place.
        int atLeast;
    } const cases[] = {
        {"replaced by an unnamed file", Naming::UnnamedWherePossible, false, SaveMoment::ReadingStop, 5},
        {"replaced by a temporary file", Naming::TemporaryName, false, SaveMoment::ReadingStop, 5},
        {"replaced, told after a batch", Naming::UnnamedWherePossible, false, SaveMoment::BatchWritten, 3},
        {"replaced by a temporary file, told after a batch", Naming::TemporaryName, false, SaveMoment::BatchWritten, 3},
        {"written in place", Naming::UnnamedWherePossible, true, SaveMoment::ReadingStop, 2},
        {"written in place behind a temporary copy", Naming::TemporaryName, true, SaveMoment::ReadingStop, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int stopAt = 1;
        for (;; ++stopAt) {
            SCOPED_TRACE(stopAt);
            Prepare(c.secondLink);
            const auto before = Snapshot();
            std::atomic<bool> stop{false};
            int seen = 0, batches = 0;
            const auto seam = [&](SaveMoment moment) {
                if (moment == SaveMoment::BatchWritten) ++batches;
                if (moment == c.at && ++seen == stopAt) stop = true;
            };
            std::optional<SaveReport> report;
            try {
                report = SaveOnLinux(news_, items_, {}, c.naming, &stop, seam);
            } catch (const ESaveStopped&) {
                EXPECT_EQ(Snapshot(), before);
                continue;
            }
            // Fewer such moments than stopAt: the save went through untold.
            ASSERT_TRUE(report);
            EXPECT_FALSE(stop);
            EXPECT_EQ(report->inPlace, c.secondLink);
            EXPECT_GE(batches, 3);
            EXPECT_EQ(Get(news_), kNew);
            EXPECT_EQ(Get(news_ + ".bak"), kOld);
            break;
        }
        EXPECT_GE(stopAt - 1, c.atLeast);
    }
}

TEST_F(SaveStop, AFlagSetOnceTheNewTextIsGoingInIsIgnored) {
    struct Case {
        const char* name;
        bool secondLink;
        SaveMoment at;
    } const cases[] = {
        {"replaced, then told", false, SaveMoment::NewTextInPlace},
        {"told while writing in place", true, SaveMoment::BatchWritten},
        {"written in place, then told", true, SaveMoment::NewTextInPlace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.secondLink);
        std::atomic<bool> stop{false};
        bool told = false;
        const auto seam = [&](SaveMoment moment) {
            if (moment == c.at) told = stop = true;
        };
        const SaveReport report = SaveOnLinux(news_, items_, {}, Naming::UnnamedWherePossible, &stop, seam).value();
        EXPECT_TRUE(told);
        EXPECT_EQ(report.inPlace, c.secondLink);
        EXPECT_EQ(report.syncWarning, "");
        EXPECT_EQ(Get(news_), kNew);
        EXPECT_EQ(Get(news_ + ".bak"), kOld);
        EXPECT_EQ(Entries(), c.secondLink ? QStringList({"link.txt", "news.txt", "news.txt.bak"})
                                          : QStringList({"news.txt", "news.txt.bak"}));
        if (c.secondLink) {
            EXPECT_EQ(Get(Path("link.txt")), kNew);
        }
    }
}

#endif
