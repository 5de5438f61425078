// A save killed before any one of its system calls leaves the complete old or
// the complete new text under a name the user can see, the file's owner and
// mode as they were, and no temporary file, but for the one moment a renamed
// file needs a name of its own. One killed while writing in place leaves the
// previous text in news.txt.before-save, from where it is put back. Each save
// runs in save_once under strace, which kills it; the walk takes a few seconds.
#include <sys/stat.h>
#include <unistd.h>

#include <QRegularExpression>

#include <map>
#include <optional>
#include <vector>

#include "news_fixture.h"
#include "news/interrupted_save.h"
#include "traced_save.h"

using traced::RunQuietly;
using traced::WhyNoStrace;

namespace {

const std::string kOld = "1000|b\n1|a\n";  // longer than the new text: a kill before the cut shows
const std::string kNew = "9|b\r\n1|a\r\n";

struct stat StatOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) st.st_ino = 0;
    return st;
}

}  // namespace

using SaveKills = NewsFolder;

TEST_F(SaveKills, EveryStepLeavesACompleteText_Slow) {
    if (kPortableSave) GTEST_SKIP() << "QSaveFile's temporary file has a name, which a kill leaves behind";
    if (const auto why = WhyNoStrace()) GTEST_SKIP() << *why;
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the file another owner";
    struct Case {
        const char* name;
        bool secondLink;
        const char* older;    // an older backup, or nullptr
        const char* leftover; // the system call before which a kill may leave a named file, and what it holds
        std::string leftoverText;
        QString leftoverName;  // its name; empty: any temporary name
    } const cases[] = {
        {"nobody's file, replaced", false, nullptr, "rename", kNew, {}},
        {"a second hard link, written in place behind the new backup", true, nullptr, "*", kOld, "news.txt.before-save"},
        {"in place behind a copy of its own", true, "older\n", "*", kOld, "news.txt.before-save"},
    };
    const QString news = Path("news.txt"), link = Path("link.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto prepare = [&] {
            for (const QString& name : Entries()) QFile::remove(Path(name.toUtf8().constData()));
            Put(news, kOld);
            ASSERT_EQ(::chown(QFile::encodeName(news).constData(), 65534, 65534), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(news).constData(), 0640), 0);
            if (c.secondLink) {
                ASSERT_EQ(::link(QFile::encodeName(news).constData(), QFile::encodeName(link).constData()), 0);
            }
            if (c.older) Put(news + ".bak", c.older);
        };
        // One whole save, traced, to learn its system calls after the load.
        prepare();
        const QString log = Path("trace.log");
        ASSERT_EQ(RunQuietly("strace", {"-f", "-qq", "-o", log, SAVE_ONCE_PATH, news}), 0);
        ASSERT_EQ(Get(news), kNew);
        std::map<std::string, int> seen;
        std::vector<std::pair<std::string, int>> steps;  // each call after the load, and its count so far
        bool saving = false;
        const QRegularExpression call(QStringLiteral("^\\d+\\s+([a-z0-9_]+)\\("));
        for (const QString& line : QString::fromStdString(Get(log)).split('\n')) {
            const QRegularExpressionMatch m = call.match(line);
            if (!m.hasMatch()) continue;
            const std::string name = m.captured(1).toStdString();
            const int count = ++seen[name];
            if (saving) steps.emplace_back(name, count);
            if (name == "getppid") saving = true;
        }
        QFile::remove(log);
        ASSERT_GT(steps.size(), 10u);

        int leftovers = 0;
        for (const auto& [name, when] : steps) {
            SCOPED_TRACE(name + " #" + std::to_string(when));
            prepare();
            const QString inject = QString::fromStdString("inject=" + name + ":signal=SIGKILL:when=" + std::to_string(when));
            RunQuietly("strace", {"-f", "-qq", "-o", "/dev/null", "-e", inject, SAVE_ONCE_PATH, news});

            const struct stat st = StatOf(news);
            EXPECT_EQ(st.st_uid, 65534u);
            EXPECT_EQ(st.st_gid, 65534u);
            EXPECT_EQ(st.st_mode & 07777, 0640u);
            const std::string text = Get(news);
            const std::string bak = Get(news + ".bak");
            if (bak != "<missing>") {
                EXPECT_EQ(bak, c.older ? c.older : kOld);
            }
            if (c.secondLink) {
                EXPECT_EQ(StatOf(link).st_ino, st.st_ino);
            }
            bool copyOfOld = bak == kOld;
            for (const QString& entry : Entries()) {
                if (entry == "news.txt" || entry == "news.txt.bak" || entry == "link.txt") continue;
                ++leftovers;
                const std::string held = Get(Path(entry.toUtf8().constData()));
                copyOfOld = copyOfOld || held == kOld;
                EXPECT_EQ(held, c.leftoverText) << entry.toStdString();
                if (!c.leftoverName.isEmpty()) {
                    EXPECT_EQ(entry, c.leftoverName);
                }
                if (std::string(c.leftover) != "*") {
                    EXPECT_EQ(name.rfind(c.leftover, 0), 0u) << entry.toStdString();
                }
            }
            if (text != kOld && text != kNew) {
                // Killed while writing in place: the previous text is whole under another name.
                EXPECT_TRUE(c.secondLink);
                EXPECT_TRUE(copyOfOld) << text;
                ASSERT_TRUE(stampwright::HasInterruptedSave(news));
                EXPECT_EQ(Get(stampwright::InterruptedSavePath(news)), kOld);
                stampwright::PutBackInterruptedSave(news);
                EXPECT_EQ(Get(news), kOld);
                EXPECT_FALSE(stampwright::HasInterruptedSave(news));
                const struct stat back = StatOf(news);
                EXPECT_EQ(back.st_ino, st.st_ino);
                EXPECT_EQ(back.st_uid, 65534u);
                EXPECT_EQ(back.st_mode & 07777, 0640u);
            }
        }
        std::printf("[ kills    ] %s: %zu system calls, %d left a named complete copy\n", c.name, steps.size(), leftovers);
    }
}

// A file whose name leaves no room for ".before-save" is written in place
// behind a copy all the same, under the name the next load looks for: a kill
// in the middle of the writing leaves the previous text there, whole.
TEST_F(SaveKills, AKillWhileALongNamedFileIsWrittenInPlaceLeavesItsCopy) {
    if (kPortableSave) GTEST_SKIP() << "the portable layer never writes into the file itself";
    if (const auto why = WhyNoStrace()) GTEST_SKIP() << *why;
    std::string old;
    for (int row = 1500; row >= 1; --row) old += std::to_string(1000000 + row) + "|article " + std::to_string(row) + "\n";
    std::string euros, cyrillic;
    for (int i = 0; i < 85; ++i) euros += "\xe2\x82\xac";
    for (int i = 0; i < 123; ++i) cyrillic += "\xd0\xb6";
    struct Case {
        const char* what;
        std::string name;
        bool olderBackup;  // the copy is then one of its own, not a second name of the new backup
    } const cases[] = {
        {"244 bytes, behind the new backup", std::string(240, 'n') + ".txt", false},
        {"244 bytes, behind a copy of its own", std::string(240, 'n') + ".txt", true},
        {"250 bytes of two-byte characters", cyrillic + ".txt", true},
        // No room for news.txt.bak either: saved without a backup, as save_once answers.
        {"255 bytes of three-byte characters", euros, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : Entries()) QFile::remove(Path(name.toUtf8().constData()));
        const QString news = Path(c.name.c_str()), link = Path("link.txt");
        Put(news, old);
        ASSERT_EQ(::link(QFile::encodeName(news).constData(), QFile::encodeName(link).constData()), 0);
        if (c.olderBackup) Put(news + ".bak", "older\n");
        // The first batch of rows is written into the file; the kill comes before the second.
        RunQuietly("strace", {"-f", "-qq", "-o", "/dev/null", "-e", "trace=writev", "-e",
                              "inject=writev:signal=SIGKILL:when=2", SAVE_ONCE_PATH, news});
        const std::string torn = Get(news);
        ASSERT_NE(torn, old) << "the save was not cut short in the middle";
        ASSERT_EQ(torn.rfind("1001499|article 1499\r\n", 0), 0u) << "no new text was written";  // the edited row goes last
        ASSERT_EQ(torn.find("|article 1\n"), torn.size() - 11) << "the save ran to its end";
        EXPECT_EQ(Get(link), torn);

        ASSERT_TRUE(stampwright::HasInterruptedSave(news)) << Entries().join(' ').toStdString();
        EXPECT_EQ(Get(stampwright::InterruptedSavePath(news)), old);
        const ino_t inode = StatOf(news).st_ino;
        stampwright::PutBackInterruptedSave(news);
        EXPECT_EQ(Get(news), old);
        EXPECT_EQ(StatOf(news).st_ino, inode);
        EXPECT_FALSE(stampwright::HasInterruptedSave(news));
    }
}
