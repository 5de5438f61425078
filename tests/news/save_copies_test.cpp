// The copies a save makes of the previous text (a backup that cannot be a hard
// link, the copy kept while writing in place) let nobody read it who could not
// read the file: they keep its owner, group, mode and ACL where the saver may
// give them, and are open to the saver alone where not. As root, saving as
// "nobody" where the table says so.
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "news_fixture.h"
#include "news/date_edit.h"
#include "news/interrupted_save.h"
#include "news/news_writer.h"
#include "as_nobody.h"
#include "traced_save.h"

using namespace stampwright;

namespace {

const std::string kOld = "2|b\n1|a\n";
constexpr std::uint32_t kNobody = 65534;

// A POSIX ACL as the system stores it: owner rw, one named user, group r,
// a mask, others nothing.
QByteArray Acl(std::uint32_t namedUser, std::uint16_t namedPerm, std::uint16_t mask) {
    const struct {
        std::uint16_t tag, perm;
        std::uint32_t id;
    } entries[] = {{0x01, 6, 0xFFFFFFFF}, {0x02, namedPerm, namedUser}, {0x04, 4, 0xFFFFFFFF}, {0x10, mask, 0xFFFFFFFF},
                   {0x20, 0, 0xFFFFFFFF}};
    QByteArray bytes;
    const std::uint32_t version = 2;
    bytes.append(reinterpret_cast<const char*>(&version), 4);
    for (const auto& e : entries) {
        bytes.append(reinterpret_cast<const char*>(&e.tag), 2);
        bytes.append(reinterpret_cast<const char*>(&e.perm), 2);
        bytes.append(reinterpret_cast<const char*>(&e.id), 4);
    }
    return bytes;
}

QByteArray AclOf(const QString& path) {
    char value[1024];
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), "system.posix_acl_access", value, sizeof value);
    return n < 0 ? QByteArray("<none>") : QByteArray(value, static_cast<qsizetype>(n));
}

struct stat StatOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) st.st_ino = 0;
    return st;
}

struct Case {
    const char* name;
    uid_t uid;
    gid_t gid;
    mode_t mode;
    QByteArray acl;   // empty: none
    bool asNobody;
    bool kept;        // the copy keeps owner, group, mode and ACL; else nobody's and 0600 with no ACL
};

}  // namespace

class SaveCopies : public NewsFolder {
protected:
    void SetUp() override {
        if (kPortableSave) GTEST_SKIP() << "the portable layer keeps no owner or ACL";
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files other owners";
        ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0777), 0);
    }
    // news.txt as the case has it, with a second name, so that every save writes in place.
    void Prepare(const Case& c, const char* older) {
        for (const QString& name : Entries()) QFile::remove(Path(name.toUtf8().constData()));
        const QString news = Path("news.txt");
        Put(news, kOld);
        const QByteArray path = QFile::encodeName(news);
        ASSERT_EQ(::chown(path.constData(), c.uid, c.gid), 0);
        ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
        if (!c.acl.isEmpty()) {
            if (::setxattr(path.constData(), "system.posix_acl_access", c.acl.constData(),
                           static_cast<std::size_t>(c.acl.size()), 0) != 0)
                GTEST_SKIP() << "no ACLs here: " << std::strerror(errno);
        }
        ASSERT_EQ(::link(path.constData(), QFile::encodeName(Path("link.txt")).constData()), 0);
        if (older) Put(news + ".bak", older);
    }
    // The copy against the file it was made of, as the case expects.
    static void ExpectCopyOf(const Case& c, const struct stat& original, const QByteArray& originalAcl, const QString& copy) {
        const struct stat st = StatOf(copy);
        ASSERT_NE(st.st_ino, 0u) << copy.toStdString() << " is missing";
        EXPECT_NE(st.st_ino, original.st_ino);
        EXPECT_EQ(Get(copy), kOld);
        if (c.kept) {
            EXPECT_EQ(st.st_uid, original.st_uid);
            EXPECT_EQ(st.st_gid, original.st_gid);
            EXPECT_EQ(st.st_mode & 07777, original.st_mode & 07777);
            EXPECT_EQ(AclOf(copy), originalAcl);
        } else {
            EXPECT_EQ(st.st_uid, kNobody);
            EXPECT_EQ(st.st_gid, kNobody);
            EXPECT_EQ(st.st_mode & 07777, original.st_mode & 0700);
            EXPECT_EQ(AclOf(copy), "<none>");
        }
    }
};

TEST_F(SaveCopies, ACopyNeverGrantsMoreThanTheFile) {
    const Case cases[] = {
        {"another's file with an ACL, saved by root", 1234, 4321, 0640, Acl(1234, 4, 4), false, true},
        {"nobody's own file with an ACL", kNobody, kNobody, 0640, Acl(4242, 4, 4), true, true},
        {"nobody's file in a group nobody is not in", kNobody, 4321, 0644, Acl(4242, 4, 4), true, false},
        {"root's file in nobody's group", 0, kNobody, 0664, {}, true, false},
        {"root:adm 0640, written by nobody through an ACL", 0, 4, 0640, Acl(kNobody, 6, 6), true, false},
    };
    const QString news = Path("news.txt");
    const bool traceable = !traced::WhyNoStrace();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The backup, made by the save as a copy, since a link would show the new text.
        Prepare(c, nullptr);
        if (IsSkipped()) return;
        const struct stat original = StatOf(news);
        const QByteArray originalAcl = AclOf(news);
        TListItems items;
        Load(items, news);
        ASSERT_EQ(ChangeArticleDate(items, 0, "1/1/1970 0:00:09", RegionalSettings{}, 2026), DateEditResult::Done);
        const auto save = [&]() -> std::string {
            try {
                return SaveNewsFile(news, items).value().inPlace ? "in place" : "replaced";
            } catch (const std::exception& e) {
                return e.what();
            }
        };
        ASSERT_EQ(c.asNobody ? child::AsNobody(save) : save(), "in place");
        EXPECT_EQ(Get(news), "9|b\r\n1|a\r\n");
        ExpectCopyOf(c, original, originalAcl, news + ".bak");
        EXPECT_FALSE(HasInterruptedSave(news));

        // The copy of its own that a save keeps behind an older backup, seen by
        // killing the save once it has written in place, before the text is synced.
        if (!traceable) continue;
        Prepare(c, "older\n");
        // The file made anew: the first one's inode number may have gone to the copy.
        const struct stat prepared = StatOf(news);
        QStringList arguments{"-f", "-qq", "-o", "/dev/null", "-e", "inject=fdatasync:signal=SIGKILL:when=1"};
        if (c.asNobody) arguments << "-u" << "nobody";
        const QString saveOnce = c.asNobody ? traced::SaveOnceForAnyone() : QString(SAVE_ONCE_PATH);
        ASSERT_FALSE(saveOnce.isEmpty());
        traced::RunQuietly("strace", arguments << saveOnce << news);
        EXPECT_EQ(Get(news + ".bak"), "older\n");
        ExpectCopyOf(c, prepared, originalAcl, InterruptedSavePath(news));
        const struct stat after = StatOf(news);
        EXPECT_EQ(after.st_uid, prepared.st_uid);
        EXPECT_EQ(after.st_mode, prepared.st_mode);
    }
    if (!traceable) GTEST_SKIP() << "the copy kept while writing in place was not seen: " << *traced::WhyNoStrace();
}
