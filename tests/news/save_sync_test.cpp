// What a save asks of the disk, read from a trace of save_once's system calls:
// every new name's folder is synced before the save goes on, and a failure
// once the new text is in place is a warning of a saved file, not an error.
#include <sys/stat.h>
#include <unistd.h>

#include <QRegularExpression>

#include <vector>

#include "news_fixture.h"
#include "news/interrupted_save.h"
#include "traced_save.h"

namespace {

const std::string kOld = "1000|b\n1|a\n";
const std::string kNew = "9|b\r\n1|a\r\n";

// The system calls of a traced run after save_once's mark, one line each.
std::vector<std::string> CallsAfterMark(const std::string& log) {
    std::vector<std::string> calls;
    bool saving = false;
    for (const QString& line : QString::fromStdString(log).split('\n')) {
        if (saving && !line.isEmpty()) calls.push_back(line.toStdString());
        if (line.contains("getppid(")) saving = true;
    }
    return calls;
}

// The first call at or after `from` whose line holds every one of the parts; calls.size() when none.
std::size_t Find(const std::vector<std::string>& calls, std::initializer_list<std::string> parts, std::size_t from = 0) {
    for (std::size_t i = from; i < calls.size(); ++i) {
        bool all = true;
        for (const std::string& part : parts) all = all && calls[i].find(part) != std::string::npos;
        if (all) return i;
    }
    return calls.size();
}

}  // namespace

class SaveSync : public NewsFolder {
protected:
    void SetUp() override {
        if (kPortableSave) GTEST_SKIP() << "QSaveFile makes its own system calls";
        if (const auto why = traced::WhyNoStrace()) GTEST_SKIP() << *why;
    }
    // save_once's calls, traced with their descriptors' paths.
    std::vector<std::string> Trace(const QString& news) {
        const QString log = Path("trace.log");
        const int code = traced::RunQuietly(
            "strace", {"-f", "-qq", "-y", "-o", log, "-e",
                       "trace=getppid,fsync,fdatasync,openat,linkat,renameat,renameat2,unlinkat,writev", SAVE_ONCE_PATH, news});
        EXPECT_EQ(code, 0);
        const std::vector<std::string> calls = CallsAfterMark(Get(log));
        QFile::remove(log);
        return calls;
    }
};

TEST_F(SaveSync, TheBackupsFolderIsSyncedWhenTheFileLiesInAnother) {
    struct Case {
        const char* name;
        bool secondLink;  // written in place
        const char* written;  // the call that starts writing the new text
    } const cases[] = {
        {"replaced", false, "renameat"},
        {"written in place", true, "writev("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& name : Entries()) QDir(Path(name.toUtf8().constData())).removeRecursively();
        ASSERT_TRUE(QDir().mkdir(Path("site")) && QDir().mkdir(Path("data")));
        Put(Path("data/real.txt"), kOld);
        if (c.secondLink) {
            ASSERT_TRUE(::link(QFile::encodeName(Path("data/real.txt")).constData(),
                               QFile::encodeName(Path("data/other.txt")).constData()) == 0);
        }
        ASSERT_TRUE(QFile::link(Path("data/real.txt"), Path("site/news.txt")));
        const std::string site = "<" + Path("site").toStdString() + ">", data = "<" + Path("data").toStdString() + ">";

        const std::vector<std::string> calls = Trace(Path("site/news.txt"));
        EXPECT_EQ(Get(Path("data/real.txt")), kNew);
        EXPECT_EQ(Get(Path("site/news.txt.bak")), kOld);
        const std::size_t named = Find(calls, {"linkat(", site, "\"news.txt.bak\""});
        ASSERT_LT(named, calls.size()) << "the backup was not named in its folder";
        const std::size_t siteSynced = Find(calls, {"fsync(", site}, named);
        const std::size_t written = Find(calls, {c.written, data}, named);
        EXPECT_LT(siteSynced, written) << "the backup's folder is synced before the new text is written";
        if (!c.secondLink) {
            EXPECT_LT(Find(calls, {"fsync(", data}, written), calls.size()) << "the file's folder is synced after the rename";
        }
        // Every file the save makes is open to its maker alone until it has the previous file's owner.
        for (const std::string& call : calls) {
            if (call.find("openat(") == std::string::npos) continue;
            if (call.find("O_CREAT") == std::string::npos && call.find("O_TMPFILE") == std::string::npos) continue;
            EXPECT_NE(call.find(", 0600)"), std::string::npos) << call;
        }
    }
}

TEST_F(SaveSync, AFailureOnceTheNewTextIsInPlaceIsAWarning) {
    struct Case {
        const char* name;
        bool secondLink;
        const char* call;       // fails at its last use
        const char* error;
        std::string warning;
    } const cases[] = {
        {"replaced, the folder's sync", false, "fsync", "EIO",
         "Syncing the folder after putting the new file in place failed: Input/output error"},
        {"in place, removing the copy", true, "unlinkat", "EACCES",
         "Removing the copy of the previous text, news.txt.before-save, failed: Permission denied"},
        {"in place, the folder's sync after removing the copy", true, "fsync", "EIO",
         "Syncing the folder after removing news.txt.before-save failed: Input/output error"},
    };
    const QString news = Path("news.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto prepare = [&] {
            for (const QString& name : Entries()) QFile::remove(Path(name.toUtf8().constData()));
            Put(news, kOld);
            if (c.secondLink) {
                ASSERT_EQ(::link(QFile::encodeName(news).constData(), QFile::encodeName(Path("link.txt")).constData()), 0);
            }
        };
        prepare();
        const QString log = Path("trace.log");
        ASSERT_EQ(traced::RunQuietly("strace", {"-f", "-qq", "-o", log, "-e", QString("trace=") + c.call, SAVE_ONCE_PATH, news}), 0);
        const int uses = static_cast<int>(QString::fromStdString(Get(log)).count(QString(c.call) + "("));
        QFile::remove(log);
        ASSERT_GT(uses, 0);

        prepare();
        const traced::Run run = traced::RunProgram(
            "strace", {"-f", "-qq", "-o", "/dev/null", "-e",
                       QString("inject=%1:error=%2:when=%3").arg(c.call, c.error).arg(uses), SAVE_ONCE_PATH, news});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, "warning: " + c.warning + "\n");
        EXPECT_EQ(Get(news), kNew);
        EXPECT_EQ(Get(news + ".bak"), kOld);
    }
}
