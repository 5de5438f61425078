// Bad files and failing saves through the window: a clear message, the previous
// contents whole under the file's name or its backup name, nothing left behind,
// and a program that goes on working.
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <random>
#include <thread>
#include <vector>

#include "window_fixture.h"

using namespace stampwright;

class BadInput : public WindowTest {
protected:
    QStringList Entries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    void ExpectStillWorks() {
        Put(Path("good.txt"), "7|fine\n");
        ClickLoad(Path("good.txt"));
        EXPECT_EQ(Column(1), QStringList{"7"});
        ClickSave();
        EXPECT_EQ(Get(Path("good.txt")), QByteArray("7|fine\r\n"));
    }
};

TEST_F(BadInput, AnEmptyFile) {
    Put(Path("news.txt"), "");
    ClickLoad(Path("news.txt"));
    EXPECT_EQ(Count(), "0 items in news.txt");
    ClickSave();
    EXPECT_EQ(dialogs->messages, QStringList{"Cannot save empty list"});
    EXPECT_EQ(Entries(dir.path()), QStringList{"news.txt"});
    EXPECT_TRUE(errors.isEmpty());
    ExpectStillWorks();
}

TEST_F(BadInput, RandomBytesAndLinesOfBars) {
    std::mt19937 rng(1);
    QByteArray noise;
    for (int i = 0; i < 4096; ++i) noise += static_cast<char>(rng() % 256);
    noise.prepend("x");  // the first stamp text is never a number
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    } const cases[] = {
        {"random", noise, {}},
        {"bars", "||||\n|||\n|\n", "'' is not a valid integer value."},
        {"invalid UTF-8 stamp", "1\xff\xfe|x\n", QString::fromUtf8("'1\xc3\xbf\xc3\xbe' is not a valid integer value.")},
        {"control bytes in a stamp", QByteArray("1\0x\x01\x7f|a\n", 8),
         QStringLiteral("'1\u2400x\u2401\u2421' is not a valid integer value.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        Put(Path("news.txt"), c.bytes);
        ClickLoad(Path("news.txt"));
        // Told once, in the bar over the lines that were read.
        EXPECT_TRUE(errors.isEmpty());
        const QString bar = form->IncompleteBar1->MessageLabel->text();
        EXPECT_TRUE(bar.contains(" could not be read ('") && bar.contains("' is not a valid integer value)"))
            << bar.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(bar.contains("(" + c.message.chopped(1) + ")")) << bar.toStdString();
        }
        EXPECT_FALSE(form->actSave->isEnabled());
        ClickSave();
        EXPECT_EQ(Get(Path("news.txt")), c.bytes);
        EXPECT_EQ(Entries(dir.path()), QStringList{"news.txt"});
    }
    ExpectStillWorks();
}

TEST_F(BadInput, ALineOfSixteenMegabytes) {
    const QByteArray big = "2|" + QByteArray(16 << 20, 'x') + "\n1|b\n";
    Put(Path("news.txt"), big);
    ClickLoad(Path("news.txt"));
    ASSERT_EQ(Count(), "2 items in news.txt");
    // Shown shortened, so the list does not lay out megabytes to show a screenful.
    EXPECT_EQ(Cell(0, 2), "|" + QString(999, u'x') + QChar(0x2026));
    auto& model = form->ListView1->Model();
    // Its tooltip shows a few lines of it.
    const QString tip = model.data(model.index(0, 2), Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains(QString(80, u'x') + QChar(0x2026))) << tip.size();
    EXPECT_LT(tip.size(), 1000);
    form->ListView1->viewport()->grab();  // a repaint: how long it takes is the benchmark's to say
    ClickSave();
    EXPECT_EQ(Get(Path("news.txt")), "2|" + QByteArray(16 << 20, 'x') + "\r\n1|b\r\n");
    EXPECT_EQ(Get(Path("news.txt.bak")), big);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(BadInput, APathWithSpacesAndNonAsciiCharacters) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromUtf8("Grüße 日本")));
    const QString path = Path(QString::fromUtf8("Grüße 日本/my news é.txt"));
    Put(path, "1|a\n");
    ClickLoad(path);
    EXPECT_EQ(form->FNameLabel->text(), path);
    ClickSave();
    ClickSave();  // twice: the backup stays the first one
    EXPECT_EQ(Get(path), QByteArray("1|a\r\n"));
    EXPECT_EQ(Get(path + ".bak"), QByteArray("1|a\n"));
    EXPECT_EQ(Entries(QFileInfo(path).path()), (QStringList{"my news é.txt", "my news é.txt.bak"}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(BadInput, TheFileChangesBetweenLoadAndSave) {
    const QString news = Path("news.txt");
    Put(news, "2|b\n1|a\n");
    ClickLoad(news);

    // Deleted: saving asks, then writes it again; there was nothing to back up.
    ASSERT_TRUE(QFile::remove(news));
    dialogs->overwriteAnswers = {true};
    ClickSave();
    EXPECT_EQ(dialogs->questions, QStringList{"overwrite removed news.txt"});
    EXPECT_EQ(Get(news), QByteArray("2|b\r\n1|a\r\n"));
    EXPECT_EQ(Entries(dir.path()), QStringList{"news.txt"});

    // Made unreadable and unwritable: the system decides (root may still write).
    Put(news, "other\n");
    ASSERT_EQ(::chmod(QFile::encodeName(news).constData(), 0), 0);
    dialogs->overwriteAnswers = {true};
    ClickSave();
    ::chmod(QFile::encodeName(news).constData(), 0644);
    if (errors.isEmpty()) {
        EXPECT_EQ(Get(news), QByteArray("2|b\r\n1|a\r\n"));
        EXPECT_EQ(Get(news + ".bak"), QByteArray("other\n"));
    } else {
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith("\"" + news + "\" cannot be saved: the file may not be written (Permission denied)."))
            << errors[0].toStdString();
        EXPECT_EQ(Get(news), QByteArray("other\n"));
        EXPECT_EQ(Entries(dir.path()), QStringList{"news.txt"});
    }
    ExpectStillWorks();
}

// The window's own threads do the file work; these run it as "nobody", for
// root may write anywhere. The raw calls change the calling thread alone (the
// library's would change the whole program, the test's window included).
class AsNobodyThreads {
public:
    AsNobodyThreads() {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody) return;
        const uid_t uid = nobody->pw_uid;
        const gid_t gid = nobody->pw_gid;
        available_ = true;
        TBackground::SetStarter([this, uid, gid](std::function<void()> work) {
            threads_.emplace_back([uid, gid, work = std::move(work)] {
                if (::geteuid() == 0 && (::syscall(SYS_setgroups, 0, nullptr) != 0 ||
                                         ::syscall(SYS_setresgid, gid, gid, gid) != 0 ||
                                         ::syscall(SYS_setresuid, uid, uid, uid) != 0))
                    return;  // the work is not done: the test sees no save end and fails
                work();
            });
        });
    }
    ~AsNobodyThreads() {
        TBackground::SetStarter(nullptr);
        for (std::thread& t : threads_) t.join();
    }
    bool Available() const { return available_; }

private:
    bool available_ = false;
    std::vector<std::thread> threads_;
};

TEST_F(BadInput, AFolderThatTakesNoNewFileIsNamedBeforeAnythingIsWritten) {
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("Data"));
    const QString folder = Path("Data"), news = folder + "/news.txt";
    Put(news, "2|b\n1|a\n");
    ASSERT_EQ(::chmod(QFile::encodeName(news).constData(), 0666), 0);  // the file itself could be written
    ClickLoad(news);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    {
        AsNobodyThreads nobody;
        if (!nobody.Available()) GTEST_SKIP() << "there is no user nobody to save as";
        dialogs->withoutBackupAnswers = {true};  // were it asked, it would save without a backup
        ClickSave();
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("\"news.txt\" cannot be saved: no file can be made in the folder \"" + folder +
                                     "\" (Permission denied). Nothing was written."))
        << errors[0].toStdString();
    EXPECT_TRUE(dialogs->questions.isEmpty()) << dialogs->questions.join("; ").toStdString();
    EXPECT_EQ(Get(news), QByteArray("2|b\n1|a\n"));
    EXPECT_EQ(Entries(folder), QStringList{"news.txt"});
    ExpectStillWorks();
}

TEST_F(BadInput, TheFolderVanishes) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("site"));
    const QString news = Path("site/news.txt");
    Put(news, "1|a\n");
    ClickLoad(news);
    ASSERT_TRUE(QDir(Path("site")).removeRecursively());
    dialogs->overwriteAnswers = {true};
    ClickSave();
    EXPECT_EQ(errors, QStringList{"Cannot create file \"" + news + "\". No such file or directory."});
    EXPECT_FALSE(QFileInfo::exists(Path("site")));
    ExpectStillWorks();
}

// A full disk: the error box says which step failed and the system's reason
// under the message, and the file keeps its previous text.
TEST_F(BadInput, AFullDiskSaysWhichStepFailedAndWhy) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("small"));
    const QByteArray where = QFile::encodeName(Path("small"));
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=12k") != 0) GTEST_SKIP() << "no tmpfs mount allowed here";
    struct Unmount {
        std::unique_ptr<TForm1>& form;
        QByteArray where;
        ~Unmount() {
            form.reset();  // lets the file go before the file system does
            ::umount2(where.constData(), MNT_DETACH);
        }
    } unmount{form, where};
    const QString news = Path("small/news.txt");
    const QByteArray text = "2|" + QByteArray(6000, 'x') + "\n1|a\n";
    Put(news, text);
    ClickLoad(news);
    dialogs->inputs.push_back(QString("1/1/1970 0:00:09"));
    form->ListView1->ShowRow(1);
    form->actChangeDate->trigger();
    ClickSave();
    EXPECT_EQ(errors, QStringList{"Stream write error."});
    EXPECT_EQ(errorDetails, QStringList{"Writing the new text failed: No space left on device"});
    EXPECT_EQ(Get(news), text);
}
