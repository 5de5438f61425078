// Saves that fail for real (no mocked writer), each in a child process so that
// resource limits and a changed user stay there.
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "as_nobody.h"
#include "news_fixture.h"
#include "news/news_errors.h"
#include "news/news_writer.h"

using namespace stampwright;

namespace {

// Runs the save in a child changed by prepare() ("" or why it could not
// change) and returns the message it failed with ("" on success).
std::string SaveInChild(const QString& path, const TListItems& items, const std::function<std::string()>& prepare) {
    return child::Run(prepare, [&] {
        try {
            SaveNewsFile(path, items);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    });
}

// Root may write anywhere, so permission tests run the save as "nobody".
bool CanDropRoot() { return ::geteuid() != 0 || ::getpwnam("nobody") != nullptr; }
std::string DropRoot() { return ::geteuid() == 0 ? child::BecomeNobody() : ""; }

std::string BigNews() {
    std::string text;
    for (int i = 100000; i > 0; --i) text += std::to_string(i) + "|an article of some length to fill the file\n";
    return text;
}

}  // namespace

using SaveFaults = NewsFolder;

TEST_F(SaveFaults, AWriteThatFailsPartWayLosesNothing) {
    const std::string before = BigNews();
    // A name so long that the temporary file needs a shorter one of its own.
    for (const QString& name : {QStringLiteral("news.txt"), QString(250, u'x')}) {
        SCOPED_TRACE(name.size());
        const QString news = Path(name.toUtf8().constData());
        Put(news, before);
        TListItems items;
        Load(items, news);
        const std::string message = SaveInChild(news, items, [] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{64 * 1024, 64 * 1024};  // far less than the file
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? std::string() : "setrlimit: " + std::string(std::strerror(errno));
        });
        EXPECT_EQ(message, "Stream write error");
        EXPECT_EQ(Get(news), before);
        EXPECT_EQ(Entries(), QStringList({name}));  // no backup, no temporary file
        QFile::remove(news);
    }
}

namespace {

// What a refused save says, in the child: the error's class and its parts, and
// whether the backup question came.
std::string RefusedSave(const QString& path, const TListItems& items) {
    bool asked = false;
    std::string out;
    try {
        SaveNewsFile(path, items, [&](const BackupResult&) { return asked = true; });
        out = "saved";
    } catch (const EFolderClosed& e) {
        out = "folder " + e.Folder() + ": " + e.SystemReason();
    } catch (const EFileReadOnly& e) {
        out = "read-only " + e.Path() + ": " + e.SystemReason();
    } catch (const std::exception& e) {
        out = std::string("other: ") + e.what();
    }
    return asked ? out + " (asked about the backup)" : out;
}

}  // namespace

TEST_F(SaveFaults, AFolderWithoutWritePermission) {
    // The test folder must be passable for the other user; only "locked" is closed.
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    const QString folder = Path("locked");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString news = folder + "/news.txt";
    Put(news, "1|a\n");
    TListItems items;
    Load(items, news);
    ASSERT_EQ(::chmod(QFile::encodeName(news).constData(), 0666), 0);  // the file itself could be written
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    if (!CanDropRoot()) GTEST_SKIP() << "running as root and there is no unprivileged user to become";
    // The existing file, and a new name there (Save As): neither the new text
    // nor a backup can be made, so the folder is named and nothing is asked.
    for (const QString& path : {news, folder + "/other.txt"}) {
        SCOPED_TRACE(path.toStdString());
        const std::string out = child::Run(DropRoot, [&] { return RefusedSave(path, items); });
        EXPECT_EQ(out, "folder " + folder.toStdString() + ": Permission denied");
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_EQ(Get(news), "1|a\n");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"news.txt"}));
}

TEST_F(SaveFaults, TheFileNameTakenByAFolder) {
    const QString news = Path("news.txt");
    Put(news, "1|a\n");
    TListItems items;
    Load(items, news);
    ASSERT_TRUE(QFile::remove(news));
    ASSERT_TRUE(QDir().mkdir(news));
    try {
        SaveNewsFile(news, items);
        ADD_FAILURE() << "saved";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + news.toStdString() + "\". Is a directory");
    }
    EXPECT_TRUE(QFileInfo(news).isDir());
    EXPECT_EQ(Entries(), QStringList({"news.txt"}));
}

TEST_F(SaveFaults, TheBackupNameTakenByAFolderIsLeftAlone) {
    const QString news = Path("news.txt");
    Put(news, "1|a\n");
    ASSERT_TRUE(QDir().mkdir(Path("news.txt.bak")));
    TListItems items;
    Load(items, news);
    SaveNewsFile(news, items);
    EXPECT_EQ(Get(news), "1|a\r\n");
    EXPECT_TRUE(QFileInfo(Path("news.txt.bak")).isDir());
}

TEST_F(SaveFaults, AFileThatMayNotBeWrittenIsNotReplaced) {
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0777), 0);
    const QString news = Path("news.txt");
    Put(news, "1|a\n");
    ASSERT_EQ(::chmod(QFile::encodeName(news).constData(), 0444), 0);
    TListItems items;
    Load(items, news);
    if (!CanDropRoot()) GTEST_SKIP() << "running as root and there is no unprivileged user to become";
    // The folder takes new files, so only the file's own mode stops the save.
    const std::string out = child::Run(DropRoot, [&] { return RefusedSave(news, items); });
    EXPECT_EQ(out, "read-only " + news.toStdString() + ": Permission denied");
    EXPECT_EQ(Get(news), "1|a\n");
    EXPECT_EQ(Entries(), QStringList({"news.txt"}));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(news).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
}
