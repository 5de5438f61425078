// A file system without unnamed files takes the same way to save as one with
// them: the new file, made under a temporary name, either takes the previous
// one's owner and attributes and replaces it, or goes and the text is written
// into the file itself. Each save runs in a child: as root, as nobody, or as a
// root that may not give files away.
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "news_fixture.h"
#include "news/date_edit.h"
#include "news/linux/linux_save.h"
#include "news/news_errors.h"
#include "as_nobody.h"

using namespace stampwright;

namespace {

struct stat StatOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) st.st_ino = 0;
    return st;
}

// Root without CAP_CHOWN, as in a container that withholds it: "" or why not.
std::string WithoutChown() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return std::string("capget: ") + std::strerror(errno);
    data[0].effective &= ~(1u << CAP_CHOWN);
    data[0].permitted &= ~(1u << CAP_CHOWN);
    if (::syscall(SYS_capset, &header, data) != 0) return std::string("capset: ") + std::strerror(errno);
    return "";
}

}  // namespace

using SaveNamedFiles = NewsFolder;

TEST_F(SaveNamedFiles, WithOrWithoutUnnamedFilesASaveTakesTheSameWay) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files other owners";
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0777), 0);
    enum Saver { Root, Nobody, RootWithoutChown };
    struct Case {
        const char* name;
        uid_t uid;
        mode_t mode;
        bool secondLink;
        Saver saver;
        const char* way;
    } const cases[] = {
        {"nobody's file saved by root", 65534, 0640, false, Root, "replaced"},
        {"a second hard link", 0, 0644, true, Root, "in place"},
        {"root's file saved by nobody", 0, 0666, false, Nobody, "in place"},
        {"nobody's file saved by a root that may not give it back", 65534, 0666, false, RootWithoutChown, "in place"},
    };
    const QString news = Path("news.txt");
    for (const Naming naming : {Naming::UnnamedWherePossible, Naming::TemporaryName}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (naming == Naming::TemporaryName ? ", temporary names" : ", unnamed files"));
            for (const QString& name : Entries()) QFile::remove(Path(name.toUtf8().constData()));
            Put(news, "2|b\n1|a\n");
            ASSERT_EQ(::chown(QFile::encodeName(news).constData(), c.uid, c.uid), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(news).constData(), c.mode), 0);
            if (c.secondLink) {
                ASSERT_EQ(::link(QFile::encodeName(news).constData(), QFile::encodeName(Path("link.txt")).constData()), 0);
            }
            const struct stat before = StatOf(news);
            TListItems items;
            Load(items, news);
            ASSERT_EQ(ChangeArticleDate(items, 0, "1/1/1970 0:00:09", RegionalSettings{}, 2026), DateEditResult::Done);
            const auto save = [&]() -> std::string {
                try {
                    return SaveOnLinux(news, items, {}, naming).value().inPlace ? "in place" : "replaced";
                } catch (const EWriteError& e) {
                    return e.Reason();
                } catch (const std::exception& e) {
                    return e.what();
                }
            };
            const std::string way = c.saver == Nobody            ? child::AsNobody(save)
                                    : c.saver == RootWithoutChown ? child::Run(WithoutChown, save)
                                                                  : child::Run([] { return ""; }, save);
            EXPECT_EQ(way, c.way);
            const struct stat after = StatOf(news);
            EXPECT_EQ(after.st_ino == before.st_ino, std::string(c.way) == "in place");
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_gid, before.st_gid);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(Get(news), "9|b\r\n1|a\r\n");
            EXPECT_EQ(Get(news + ".bak"), "2|b\n1|a\n");
            QStringList expected{"news.txt", "news.txt.bak"};
            if (c.secondLink) expected.prepend("link.txt");
            EXPECT_EQ(Entries(), expected);  // no temporary name left
        }
    }
}
