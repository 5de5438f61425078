// The previous file survives every save: real file systems (small tmpfs
// mounts, as root), real links and real name limits.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>

#include "news_fixture.h"
#include "news/date_edit.h"
#include "news/news_errors.h"
#include "news/news_writer.h"

using namespace stampwright;

namespace {

std::string ReadAt(const std::string& folder, const std::string& name) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    const int fd = ::openat(dir, name.c_str(), O_RDONLY);
    ::close(dir);
    if (fd < 0) return "<missing>";
    std::string bytes;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) bytes.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    return bytes;
}

bool IsLink(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

class SaveSafety : public NewsFolder {
protected:
    void TearDown() override {
        for (const QByteArray& m : mounts_) ::umount2(m.constData(), MNT_DETACH);
    }
    // A small file system of its own in the test's folder; false when the
    // system does not let us mount one.
    bool Mount(const char* name, const char* options) {
        if (!QDir(dir_.path()).mkdir(name)) return false;
        const QByteArray where = QFile::encodeName(Path(name));
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, options) != 0) return false;
        mounts_ << where;
        return true;
    }
    // Loads path and gives its first row another date, so a save has something to write.
    static void LoadAndEdit(TListItems& items, const QString& path) {
        Load(items, path);
        ASSERT_EQ(ChangeArticleDate(items, 0, "1/1/1970 0:00:09", RegionalSettings{}, 2026), DateEditResult::Done);
    }
    static QStringList EntriesOf(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    QList<QByteArray> mounts_;
};

TEST_F(SaveSafety, ALinkToAnotherFileSystemKeepsTheOldBytesUnderTheBackupName) {
    if (!Mount("other", "size=1m")) GTEST_SKIP() << "mounting a tmpfs is not permitted here: " << std::strerror(errno);
    Put(Path("other/real.txt"), "1|a\n");
    ASSERT_TRUE(QFile::link(Path("other/real.txt"), Path("news.txt")));
    TListItems items;
    LoadAndEdit(items, Path("news.txt"));

    const SaveReport first = SaveNewsFile(Path("news.txt"), items).value();
    EXPECT_EQ(first.backup.kind, BackupResult::Made);
    EXPECT_TRUE(first.backup.copied);
    EXPECT_TRUE(IsLink(Path("news.txt")));  // the link itself is never renamed
    EXPECT_EQ(Get(Path("other/real.txt")), "9|a\r\n");
    EXPECT_FALSE(IsLink(Path("news.txt.bak")));
    EXPECT_EQ(Get(Path("news.txt.bak")), "1|a\n");

    const SaveReport second = SaveNewsFile(Path("news.txt"), items).value();
    EXPECT_EQ(second.backup.kind, BackupResult::KeptExisting);
    EXPECT_EQ(Get(Path("news.txt.bak")), "1|a\n");
    EXPECT_EQ(EntriesOf(dir_.path()), QStringList({"news.txt", "news.txt.bak", "other"}));
    EXPECT_EQ(EntriesOf(Path("other")), QStringList{"real.txt"});
}

TEST_F(SaveSafety, ABackupThatCannotBeCopiedWhollyIsNotLeftHalfMade) {
    // The link's folder is too small for a copy of the file it names.
    if (!Mount("small", "size=64k")) GTEST_SKIP() << "mounting a tmpfs is not permitted here: " << std::strerror(errno);
    std::string big;
    for (int i = 100000; i > 0; --i) big += std::to_string(i) + "|filler filler filler\n";
    Put(Path("real.txt"), big);
    ASSERT_TRUE(QFile::link(Path("real.txt"), Path("small/news.txt")));
    TListItems items;
    LoadAndEdit(items, Path("small/news.txt"));

    const SaveReport report = SaveNewsFile(Path("small/news.txt"), items).value();
    EXPECT_EQ(report.backup.kind, BackupResult::Failed);
    EXPECT_EQ(report.backup.reason, "No space left on device");
    EXPECT_EQ(EntriesOf(Path("small")), QStringList{"news.txt"});
    // Saved all the same, with CR LF breaks and the edited row (100000 is now 9) last.
    EXPECT_EQ(Get(Path("real.txt")).substr(0, 9), "99999|fil");
    EXPECT_EQ(Get(Path("real.txt")).size(), big.size() + 100000 - 5);
}

TEST_F(SaveSafety, AReadOnlyFileSystemIsNamedAsTheReason) {
    if (!Mount("ro", "size=1m")) GTEST_SKIP() << "mounting a tmpfs is not permitted here: " << std::strerror(errno);
    Put(Path("ro/news.txt"), "1|a\n");
    TListItems items;
    LoadAndEdit(items, Path("ro/news.txt"));
    ASSERT_EQ(::mount(nullptr, mounts_[0].constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);

    for (const char* name : {"ro/news.txt", "ro/new.txt"}) {  // an existing file, and a new one
        SCOPED_TRACE(name);
        try {
            SaveNewsFile(Path(name), items);
            ADD_FAILURE() << "saved";
        } catch (const EFolderClosed& e) {  // no file can be made there, whatever the file allows
            EXPECT_EQ(e.Path(), Path(name).toStdString());
            EXPECT_EQ(e.Folder(), Path("ro").toStdString());
            EXPECT_EQ(e.SystemReason(), "Read-only file system");
        }
    }
    EXPECT_EQ(Get(Path("ro/news.txt")), "1|a\n");
    EXPECT_EQ(EntriesOf(Path("ro")), QStringList{"news.txt"});
}

TEST_F(SaveSafety, ABackupNameTakenByAnythingIsNeverReplaced) {
    Put(Path("elsewhere.txt"), "not yours\n");
    struct Case {
        const char* name;
        std::function<void(const QString&)> take;
        BackupResult::Kind kind;
    } const cases[] = {
        {"an older backup", [](const QString& bak) { Put(bak, "older\n"); }, BackupResult::KeptExisting},
        {"a folder", [](const QString& bak) { QDir().mkdir(bak); }, BackupResult::TakenByFolder},
        {"a link", [&](const QString& bak) { QFile::link(Path("elsewhere.txt"), bak); }, BackupResult::TakenByLink},
        {"a dangling link", [&](const QString& bak) { QFile::link(Path("nowhere.txt"), bak); }, BackupResult::TakenByLink},
        {"a pipe", [](const QString& bak) { ::mkfifo(QFile::encodeName(bak).constData(), 0644); }, BackupResult::TakenByOther},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString news = Path(c.name) + ".txt";
        Put(news, "1|a\n");
        c.take(news + ".bak");
        TListItems items;
        LoadAndEdit(items, news);
        const SaveReport report = SaveNewsFile(news, items).value();
        EXPECT_EQ(report.backup.kind, c.kind);
        EXPECT_EQ(Get(news), "9|a\r\n");
    }
    EXPECT_EQ(Get(Path("an older backup.txt.bak")), "older\n");
    EXPECT_EQ(Get(Path("elsewhere.txt")), "not yours\n");
    EXPECT_FALSE(QFileInfo::exists(Path("nowhere.txt")));
}

TEST_F(SaveSafety, NamesNearTheSystemsLimitsSaveLikeAnyOther) {
    // A 250-byte name, and a path a few bytes short of PATH_MAX whose backup
    // name would not fit as one path.
    std::string deep = dir_.path().toStdString();
    const auto descend = [&](std::size_t length) {
        deep += "/" + std::string(length, 'd');
        return ::mkdir(deep.c_str(), 0755) == 0;
    };
    while (PATH_MAX - 5 - deep.size() >= 400) ASSERT_TRUE(descend(200));
    ASSERT_TRUE(descend(PATH_MAX - 5 - deep.size() - 151));
    // 152 bytes: the path is 4093 bytes long, and with ".bak" it would no longer be one path.
    const std::string nearMax(PATH_MAX - 3 - deep.size() - 1, 'n');
    struct Case {
        const char* name;
        std::string folder, file;
    } const cases[] = {
        {"250-byte name", dir_.path().toStdString(), std::string(250, 'x')},
        {"path near PATH_MAX", deep, nearMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QFile::decodeName(QByteArray::fromStdString(c.folder + "/" + c.file));
        Put(path, "1|a\n");
        TListItems items;
        LoadAndEdit(items, path);
        QStringList left;
        const auto leftInFolder = [&] {
            left = EntriesOf(QFile::decodeName(QByteArray::fromStdString(c.folder)));
            left.removeIf([](const QString& name) { return name.startsWith('d'); });
        };
        if (kPortableSave) {
            // QSaveFile's temporary name is the file's own plus seven bytes,
            // which does not fit; the save fails whole, and says so.
            EXPECT_ANY_THROW(SaveNewsFile(path, items));
            EXPECT_EQ(ReadAt(c.folder, c.file), "1|a\n");
            leftInFolder();
            EXPECT_EQ(left, QStringList({QString::fromStdString(c.file)}));
            continue;
        }
        const BackupResult first = SaveNewsFile(path, items).value().backup;
        EXPECT_EQ(first.kind, BackupResult::Made) << first.reason;
        EXPECT_EQ(SaveNewsFile(path, items).value().backup.kind, BackupResult::KeptExisting);
        EXPECT_EQ(ReadAt(c.folder, c.file), "9|a\r\n");
        EXPECT_EQ(ReadAt(c.folder, c.file + ".bak"), "1|a\n");
        leftInFolder();
        EXPECT_EQ(left, QStringList({QString::fromStdString(c.file), QString::fromStdString(c.file + ".bak")}));
    }
}
