// A save keeps the file what it was (owner, mode, ACL, attributes, its other
// names), asks before it would give up the previous version, and says which
// step failed. Real file systems, as root where that is needed.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "as_nobody.h"
#include "news_fixture.h"
#include "news/date_edit.h"
#include "news/news_document.h"
#include "news/news_errors.h"
#include "news/news_writer.h"
#include "document_files.h"

using namespace stampwright;

namespace {

// The finished value is 44 bytes: 4 for the version and 8 for each of the five entries. Its mask
// of r matters to the mode as well: once this ACL is set, the group bits of the mode show the
// mask, so a file made 0660 then reads as 0640.
const QByteArray kAcl = [] {
    // A POSIX ACL as the system stores it: version 2, then (tag, permissions, id)
    // entries: owner rw, user 1234 r, group r, mask r, others nothing.
    const struct {
        std::uint16_t tag, perm;
        std::uint32_t id;
    } entries[] = {{0x01, 6, 0xFFFFFFFF}, {0x02, 4, 1234}, {0x04, 4, 0xFFFFFFFF}, {0x10, 4, 0xFFFFFFFF}, {0x20, 0, 0xFFFFFFFF}};
    QByteArray bytes;
    const std::uint32_t version = 2;
    bytes.append(reinterpret_cast<const char*>(&version), 4);
    for (const auto& e : entries) {
        bytes.append(reinterpret_cast<const char*>(&e.tag), 2);
        bytes.append(reinterpret_cast<const char*>(&e.perm), 2);
        bytes.append(reinterpret_cast<const char*>(&e.id), 4);
    }
    return bytes;
}();

// Uses lstat, so a symbolic link is described itself and not its target. A path that can't be read
// gives inode 0 instead of a failure, which lets callers compare inodes without a check of their
// own.
struct stat StatOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) st.st_ino = 0;
    return st;
}

QByteArray Attribute(const QString& path, const char* name) {
    char value[1024];
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
    return n < 0 ? QByteArray("<none>") : QByteArray(value, static_cast<qsizetype>(n));
}

// Flags of 0 create the attribute or replace an existing one. On false, errno tells the caller
// why.
bool SetAttribute(const QString& path, const char* name, const QByteArray& value) {
    return ::setxattr(QFile::encodeName(path).constData(), name, value.constData(), static_cast<std::size_t>(value.size()), 0) == 0;
}

}  // namespace

// Adds to the news folder small file systems of a chosen size, an edit with a known result, and a
// picture of a folder to compare before and after a save.
class SaveKeepsFile : public NewsFolder {
protected:
    void TearDown() override {
        // Runs before the fixture and its folder are destroyed, so nothing is still mounted inside
        // the folder at that point. A detached unmount goes through even if a file there is still
        // open.
        for (const QByteArray& m : mounts_) ::umount2(m.constData(), MNT_DETACH);
    }
    // A small tmpfs in the test's folder; an empty path when not permitted.
    QString Mount(const char* name, const char* options) {
        if (!QDir(dir_.path()).mkdir(name)) return {};
        const QByteArray where = QFile::encodeName(Path(name));
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, options) != 0) return {};
        // Recorded only once the mount has succeeded, so TearDown unmounts nothing that was not
        // mounted here.
        mounts_ << where;
        return Path(name);
    }
    // Item 0 gets the ninth second of 1970, so its saved line starts with 9: "2|b" becomes "9|b"
    // and the other lines keep their dates. A failed assertion here leaves only this helper, and
    // the calling test goes on.
    static void LoadAndEdit(TListItems& items, const QString& path) {
        Load(items, path);
        ASSERT_EQ(ChangeArticleDate(items, 0, "1/1/1970 0:00:09", RegionalSettings{}, 2026), DateEditResult::Done);
    }
    // Every name in a folder with its bytes (or "<folder>"), to see that nothing changed.
    static std::map<QString, std::string> Snapshot(const QString& folder) {
        // Holds names and bytes only, so a changed mode or inode does not show. A link is read
        // through to its target, and QDir::System also lists links whose target is gone. What is
        // inside a subfolder is not looked at.
        std::map<QString, std::string> all;
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden))
            all[name] = QFileInfo(folder + "/" + name).isDir() ? "<folder>" : Get(folder + "/" + name);
        return all;
    }

    QList<QByteArray> mounts_;
};

// Covers the save that puts a new file under the old name. The new inode starts with none of the
// old file's properties, so owner, mode, ACL and attributes must each be carried over to it.
TEST_F(SaveKeepsFile, OwnerModeAclAndAttributesStayOnEveryFileSystem) {
    if (kPortableSave) GTEST_SKIP() << "the portable layer replaces the file through QSaveFile and keeps no owner, ACL or attributes";
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files another owner";
    struct Case {
        const char* name;
        uid_t uid;
        gid_t gid;
        mode_t mode;
        bool acl;
    } const cases[] = {
        {"another owner, 0640", 65534, 65534, 0640, false},
        {"root's, 0604, with an ACL", 0, 0, 0604, true},
        {"another owner, 0660, with an ACL", 65534, 65534, 0660, true},
    };
    QStringList folders{dir_.path()};
    // The second file system is optional: where mounting is refused, only the test's own folder is
    // checked.
    if (const QString tmpfs = Mount("tmpfs", "size=1m"); !tmpfs.isEmpty()) folders << tmpfs;
    for (const QString& folder : folders) {
        for (const Case& c : cases) {
            SCOPED_TRACE(folder.toStdString() + ": " + c.name);
            const QString news = folder + "/" + c.name + ".txt";
            Put(news, "1|a\n");
            const QByteArray path = QFile::encodeName(news);
            // Owner, then mode, then ACL: a chmod after the ACL was set would rewrite the ACL's
            // mask, and the file would no longer hold kAcl.
            ASSERT_EQ(::chown(path.constData(), c.uid, c.gid), 0);
            ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
            if (!SetAttribute(news, "user.note", "kept")) GTEST_SKIP() << "no user attributes here: " << std::strerror(errno);
            if (c.acl) {
                ASSERT_TRUE(SetAttribute(news, "system.posix_acl_access", kAcl)) << std::strerror(errno);
            }
            // Taken after the ACL is set, because that changes the mode: 0604 becomes 0640. The
            // check after the save therefore compares with this mode and not with c.mode.
            const struct stat before = StatOf(news);
            const QByteArray aclBefore = Attribute(news, "system.posix_acl_access");
            TListItems items;
            LoadAndEdit(items, news);

            // No question handler is passed, as a backup can be made here. An empty result would
            // make value() throw and fail the test.
            const SaveReport report = SaveNewsFile(news, items).value();
            const struct stat after = StatOf(news);
            EXPECT_FALSE(report.inPlace);  // root may give the new file any owner
            EXPECT_NE(after.st_ino, before.st_ino);
            // The new text has CR LF breaks, while the backup below keeps the old bytes with their
            // plain LF.
            EXPECT_EQ(Get(news), "9|a\r\n");
            EXPECT_EQ(Get(news + ".bak"), "1|a\n");
            EXPECT_EQ(after.st_uid, c.uid);
            EXPECT_EQ(after.st_gid, c.gid);
            EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
            EXPECT_EQ(Attribute(news, "user.note"), "kept");
            EXPECT_EQ(Attribute(news, "system.posix_acl_access"), aclBefore);
            if (c.acl) {
                EXPECT_EQ(aclBefore, kAcl);
            }
        }
    }
}

// A new file under the old name would cut off the second hard link, and nobody can't give a new
// file root's owner. In both situations the inode must stay, so the backup has to be a separate
// copy of the old bytes.
TEST_F(SaveKeepsFile, WhereANewFileWouldNotBeTheSameTheNewTextGoesIntoTheFileItself) {
    if (kPortableSave) GTEST_SKIP() << "the portable layer replaces the file through QSaveFile and keeps no owner, ACL or attributes";
    // Nobody must be able to create the backup and any temporary file in this folder; the 0666
    // below does the same for the news file itself.
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0777), 0);
    struct Case {
        const char* name;
        bool otherLink;    // the file has a second name
        bool asNobody;     // saved by a user who may not give a file root's owner
        const char* older; // an older backup already there, or nullptr
    } const cases[] = {
        {"a second hard link", true, false, nullptr},
        {"a second hard link and an older backup", true, false, "older\n"},
        {"root's file saved by nobody", false, true, nullptr},
        {"root's file saved by nobody, older backup", false, true, "older\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The skip ends the whole test, not just this case. The cases for nobody stand last, so
        // the hard link cases have already run when root is missing.
        if (c.asNobody && ::geteuid() != 0) GTEST_SKIP() << "needs root to save as another user";
        for (const QString& name : Entries()) QFile::remove(Path(name.toUtf8().constData()));
        const QString news = Path("news.txt"), link = Path("link.txt");
        Put(news, "2|b\n1|a\n");
        ASSERT_EQ(::chmod(QFile::encodeName(news).constData(), 0666), 0);
        if (c.otherLink) {
            ASSERT_EQ(::link(QFile::encodeName(news).constData(), QFile::encodeName(link).constData()), 0);
        }
        if (c.older) Put(news + ".bak", c.older);
        const struct stat before = StatOf(news);
        TListItems items;
        LoadAndEdit(items, news);

        // The outcome is returned as text because it may come from a child process. An exception
        // becomes its message, so a failed comparison shows why the save did not work.
        const auto save = [&]() -> std::string {
            try {
                const SaveReport report = SaveNewsFile(news, items).value();
                return report.inPlace ? "in place" : "replaced";
            } catch (const std::exception& e) {
                return e.what();
            }
        };
        EXPECT_EQ(c.asNobody ? child::AsNobody(save) : save(), "in place");
        const struct stat after = StatOf(news);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(Get(news), "9|b\r\n1|a\r\n");
        // An older backup is left as it is: "older\n" stays, and the text before this save does
        // not replace it.
        EXPECT_EQ(Get(news + ".bak"), c.older ? c.older : "2|b\n1|a\n");
        EXPECT_NE(StatOf(news + ".bak").st_ino, before.st_ino);  // a copy, not one more name of the same file
        QStringList expected{"news.txt", "news.txt.bak"};
        if (c.otherLink) {
            // Both names share one inode, so the second one must show the new text too.
            EXPECT_EQ(Get(link), "9|b\r\n1|a\r\n");
            expected.prepend("link.txt");
        }
        EXPECT_EQ(Entries(), expected);  // the temporary copy is gone
    }
}

// A refusal must give an empty report and an unchanged folder, and consent must give a save
// without a new backup. Where a backup exists or can be made, no question may come.
TEST_F(SaveKeepsFile, ASaveThatWouldLoseThePreviousVersionAsksFirst) {
    const std::string longName(252, 'n');  // its backup name has 256 bytes, one more than a name may
    struct Case {
        const char* name;
        std::string file;
        // Runs after the news file is written and before it is loaded. Empty when the case needs
        // nothing more.
        std::function<void(const QString& news)> prepare;
        bool answer;
        std::optional<BackupResult::Kind> asked;  // nothing: not asked
        std::string reason;
        std::string bak;  // the backup's bytes after a save, or "<missing>"
        bool portable = false;  // the portable layer saves it too (no 252-byte names, no writing in place)
    };
    // A second name forces the save to write into the file itself, so the question is tested on
    // that path as well as on replacement.
    const auto secondLink = [&](const QString& news) {
        ASSERT_EQ(::link(QFile::encodeName(news).constData(), QFile::encodeName(Path("link.txt")).constData()), 0);
    };
    // In rows where the question is refused, the bak text is not compared, because the snapshot
    // covers the whole folder. It is not compared for a folder at the backup name either.
    const std::vector<Case> cases = {
        {"252-byte name, no", longName, {}, false, BackupResult::Failed, "File name too long", "<missing>"},
        {"252-byte name, yes", longName, {}, true, BackupResult::Failed, "File name too long", "<missing>"},
        {"252-byte name with a second link, yes", longName, secondLink, true, BackupResult::Failed,
         "File name too long", "<missing>"},
        {"a folder at the backup name, no", "news.txt", [](const QString& news) { QDir().mkdir(news + ".bak"); },
         false, BackupResult::TakenByFolder, "", "<missing>", true},
        {"a folder at the backup name, second link, yes", "news.txt",
         [&](const QString& news) { QDir().mkdir(news + ".bak"); secondLink(news); }, true,
         BackupResult::TakenByFolder, "", "<missing>"},
        {"a link at the backup name, no", "news.txt",
         [](const QString& news) { QFile::link(news, news + ".bak"); }, false, BackupResult::TakenByLink, "",
         "1|a\n", true},
        {"an older backup", "news.txt", [](const QString& news) { Put(news + ".bak", "older\n"); }, false,
         std::nullopt, "", "older\n", true},
        {"no backup yet", "news.txt", {}, false, std::nullopt, "", "1|a\n", true},
    };
    for (const Case& c : cases) {
        if (kPortableSave && !c.portable) continue;
        SCOPED_TRACE(c.name);
        for (const QString& name : Entries()) {
            const QString path = Path(name.toUtf8().constData());
            // QFile::remove fails on a folder, such as the one an earlier case made at the backup
            // name; that one is empty, so rmdir can take it.
            if (!QFile::remove(path)) QDir().rmdir(path);
        }
        const QString news = Path(c.file.c_str());
        Put(news, "1|a\n");
        if (c.prepare) c.prepare(news);
        TListItems items;
        LoadAndEdit(items, news);
        // Taken after the load and the edit, so the save is the only step between the two
        // snapshots.
        const auto before = Snapshot(dir_.path());
        std::vector<BackupResult> asked;
        const std::optional<SaveReport> report = SaveNewsFile(news, items, [&](const BackupResult& b) {
            asked.push_back(b);
            return c.answer;
        });
        // Stops the test on a wrong count, since asked[0] below would not exist if the question
        // never came.
        ASSERT_EQ(asked.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(asked[0].kind, *c.asked);
            EXPECT_EQ(asked[0].reason, c.reason);
            EXPECT_EQ(asked[0].path, news + ".bak");
            if (*c.asked == BackupResult::Failed && !kPortableSave) {
                EXPECT_EQ(asked[0].error, ENAMETOOLONG);
            }
        }
        if (c.asked && !c.answer) {
            EXPECT_FALSE(report);
            EXPECT_EQ(Snapshot(dir_.path()), before);  // not a byte, not a name
            continue;
        }
        ASSERT_TRUE(report);
        EXPECT_EQ(Get(news), "9|a\r\n");
        if (!QFileInfo(news + ".bak").isDir()) {
            EXPECT_EQ(Get(news + ".bak"), c.bak);
        }
        // The file, its backup and the second link are the names a case may leave. Whatever
        // remains in the list was left behind by the save.
        QStringList names = Entries();
        names.removeAll(QString::fromStdString(c.file));
        names.removeAll(QString::fromStdString(c.file) + ".bak");
        names.removeAll("link.txt");
        EXPECT_EQ(names, QStringList{});  // no temporary file left
    }
}

// The size is chosen to fail narrowly. With 4 KiB pages the 220k hold 55 pages; the old text of
// 100000 bytes takes 25 and the new one of 125000 takes 31. Replacing needs 25 + 31 = 56. In
// place, the old text and its copy take 50, and the 5 left can't hold the 6 more that the longer
// text needs.
TEST_F(SaveKeepsFile, EachFailedWriteNamesItsStepAndLosesNothing) {
    if (kPortableSave) GTEST_SKIP() << "QSaveFile buffers, so the portable layer's failures name other steps";
    const QString small = Mount("small", "size=220k");
    if (small.isEmpty()) GTEST_SKIP() << "mounting a tmpfs is not permitted here: " << std::strerror(errno);
    // Short lines: with CR LF breaks the new text is a quarter longer than the old.
    std::string before;
    // Each line has 4 bytes, so the count ends the loop at 100000 bytes, before the size limit is
    // reached. Changing either number upsets the page count this test depends on.
    for (int i = 25000; i > 0 && before.size() < 100 * 1024; --i) before += std::to_string(i % 10) + "|a\n";
    struct Case {
        const char* name;
        bool secondLink;
        std::string reason;
    } const cases[] = {
        // The backup is a link and takes no room; the new file does not fit.
        {"replaced", false, "Writing the new text failed: No space left on device"},
        // The backup is a copy, and what is left cannot take the longer text.
        {"in place", true, "Writing the new text failed: No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& name : QDir(small).entryList(QDir::Files | QDir::Hidden)) QFile::remove(small + "/" + name);
        const QString news = small + "/news.txt";
        Put(news, before);
        if (c.secondLink) {
            ASSERT_EQ(::link(QFile::encodeName(news).constData(), QFile::encodeName(small + "/link.txt").constData()), 0);
        }
        const struct stat st = StatOf(news);
        TListItems items;
        // No edit is needed: the change from LF to CR LF alone makes the text longer.
        Load(items, news);
        try {
            SaveNewsFile(news, items);
            ADD_FAILURE() << "saved";
        } catch (const EWriteError& e) {
            // The message is the general one, and Reason() adds the step that failed and the
            // system's own words.
            EXPECT_STREQ(e.what(), "Stream write error");
            EXPECT_EQ(e.Reason(), c.reason);
        }
        EXPECT_EQ(Get(news), before);
        EXPECT_EQ(StatOf(news).st_mtim.tv_nsec, st.st_mtim.tv_nsec);  // the file looks untouched to the next save
        // The backup made for the failed save must be gone as well, and hidden names are listed so
        // that a temporary file can't be missed.
        QStringList left = QDir(small).entryList(QDir::Files | QDir::Hidden);
        left.removeAll("link.txt");
        EXPECT_EQ(left, QStringList{"news.txt"});
    }
}

// The file grows from inside the progress callback, so the change falls in the middle of the load
// every time, without threads or waiting.
TEST_F(SaveKeepsFile, AFileThatGrowsWhileReadIsReportedAsChanged) {
    const QString news = Path("news.txt");
    Put(news, "3|c\n2|b\n");
    TNewsDocument doc;
    bool appended = false;
    TNewsDocument::LoadProgress progress;
    progress.bytes = [&](std::size_t, std::size_t) {
        // The callback may come again for later bytes; the flag keeps the added line to one.
        if (appended) return;
        appended = true;  // another program adds a line once the first bytes are in
        QFile f(news);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("1|a\n");
    };
    LoadDocument(doc, news, RegionalSettings{}, 2026, progress);
    ASSERT_TRUE(appended);
    EXPECT_EQ(doc.Items().Count(), 3u);  // the added line is read, not lost
    // Having read the added line does not make the document count as up to date: the change is
    // still reported.
    EXPECT_EQ(doc.ChangeOnDisk(), TNewsDocument::DiskChange::Changed);
}
