// Opening and saving through the real window while the file misbehaves: the
// window answers at once, whatever the file or its thread does.
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>

#include <sys/stat.h>

#include <condition_variable>
#include <mutex>
#include <system_error>

#include "app/background.h"
#include "window_fixture.h"

using namespace stampwright;

namespace {

// A read that does not return until let go: a file on a server that stopped answering.
struct StuckRead {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false, released = false;

    TNewsSession::Reader Reader(std::shared_ptr<StuckRead> self) {
        return [self](const QString&, const RegionalSettings&, int, const TNewsDocument::LoadProgress&)
                   -> TNewsDocument::LoadedFile {
            std::unique_lock<std::mutex> lock(self->mutex);
            self->entered = true;
            self->changed.notify_all();
            self->changed.wait(lock, [&] { return self->released; });
            throw std::runtime_error("let go");
        };
    }
    void WaitEntered() {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return entered; });
    }
    void Release() {
        const std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }
    bool Stuck() {
        const std::lock_guard<std::mutex> lock(mutex);
        return entered && !released;
    }
};

}  // namespace

class FileFlow : public ActiveWindowTest {
protected:
    void SetUp() override {
        ActiveWindowTest::SetUp();
        Put(Path("news.txt"), "300|c\r\n200|b\r\n100|a\r\n");
        ClickLoad(Path("news.txt"));
        ASSERT_EQ(Column(1), (QStringList{"300", "200", "100"}));
    }
    void TearDown() override {
        if (stuck) stuck->Release();
        TBackground::SetStarter(nullptr);
        ActiveWindowTest::TearDown();
    }
    void StartStuckRead() {
        stuck = std::make_shared<StuckRead>();
        form->Session1->SetReader(stuck->Reader(stuck));
        form->LoadFile(Path("other.txt"));
        stuck->WaitEntered();
        ASSERT_TRUE(form->Files1->Busy());
    }
    // The list, its file and its history as the first load left them.
    void ExpectFirstList() {
        EXPECT_EQ(Column(1), (QStringList{"300", "200", "100"}));
        EXPECT_EQ(form->FNameLabel->text(), Path("news.txt"));
        EXPECT_TRUE(form->windowTitle().startsWith("news.txt"));
        EXPECT_EQ(Count(), "3 items in news.txt");
        EXPECT_TRUE(form->actSave->isEnabled());
    }
    std::shared_ptr<StuckRead> stuck;
};

TEST_F(FileFlow, AnythingButARegularFileIsRefusedAndTheListStays) {
    ASSERT_EQ(::mkfifo(Path("pipe").toLocal8Bit().constData(), 0600), 0);
    QDir(dir.path()).mkdir("folder");
    for (const QString& path : {Path("pipe"), QString("/dev/zero"), Path("folder")}) {
        SCOPED_TRACE(path.toStdString());
        errors.clear();
        Load(path);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains("not a regular file")) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains(path));
        ExpectFirstList();
    }
}

TEST_F(FileFlow, EscapeAndCancelStopAReadThatNeverReturnsAtOnce) {
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "Cancel" : "Escape");
        StartStuckRead();
        EXPECT_FALSE(form->actSave->isEnabled());
        EXPECT_FALSE(form->actLoad->isEnabled());
        if (byButton) {
            QTRY_VERIFY(form->btnCancelLoad->isVisible());  // after a moment, with the progress
            QTest::mouseClick(form->btnCancelLoad, Qt::LeftButton);
        } else {
            QTest::keyClick(form.get(), Qt::Key_Escape);
        }
        // Back while the read is still stuck: nothing waited for it.
        EXPECT_TRUE(stuck->Stuck());
        EXPECT_FALSE(form->Files1->Busy());
        EXPECT_FALSE(form->btnCancelLoad->isVisible());
        ExpectFirstList();
        // What the stopped read ends with is dropped.
        stuck->Release();
        QTest::qWait(50);
        ExpectFirstList();
        EXPECT_TRUE(errors.isEmpty());
    }
}

TEST_F(FileFlow, TheWindowClosesDuringAReadThatNeverReturnsAfterTheUnsavedWorkQuestion) {
    form->ListView1->ShowRow(0);
    form->actSetNow->trigger();
    ASSERT_TRUE(form->isWindowModified());
    dialogs->unsavedAnswers = {TUnsavedAnswer::Discard};  // asked before the read
    StartStuckRead();
    dialogs->unsavedAnswers = {TUnsavedAnswer::Cancel, TUnsavedAnswer::Discard};
    EXPECT_FALSE(form->close());  // asked again: the edits are still there
    EXPECT_EQ(dialogs->questions.size(), 2);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(dialogs->questions.size(), 3);
    form.reset();  // the window and its session go while the read is still stuck
    EXPECT_TRUE(stuck->Stuck());
}

TEST_F(FileFlow, AThreadThatFailsToStartOrThrowsIsAMessageAndTheWorkStays) {
    form->ListView1->ShowRow(0);
    form->actSetNow->trigger();
    const QStringList edited = Column(1);
    struct Case {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"no thread", [] { TBackground::SetStarter([](std::function<void()>) {
             throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
         }); }},
        {"the read throws", [this] {
             form->Session1->SetReader([](const QString&, const RegionalSettings&, int,
                                          const TNewsDocument::LoadProgress&) -> TNewsDocument::LoadedFile {
                 throw std::bad_alloc();
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        errors.clear();
        dialogs->unsavedAnswers = {TUnsavedAnswer::Discard};
        Load(Path("news.txt"));
        EXPECT_EQ(errors.size(), 1);
        EXPECT_FALSE(form->Files1->Busy());
        EXPECT_EQ(Column(1), edited);
        EXPECT_TRUE(form->isWindowModified());
        EXPECT_TRUE(form->actUndo->isEnabled());
        EXPECT_TRUE(form->actLoad->isEnabled());
        TBackground::SetStarter(nullptr);
        form->Session1->SetReader(nullptr);
    }
    // Nor does a save that cannot start lose anything.
    TBackground::SetStarter([](std::function<void()>) { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); });
    errors.clear();
    ClickSave();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(form->isWindowModified());
    EXPECT_EQ(Get(Path("news.txt")), QByteArray("300|c\r\n200|b\r\n100|a\r\n"));
    TBackground::SetStarter(nullptr);
    ClickSave();
    EXPECT_FALSE(form->isWindowModified());
}

TEST_F(FileFlow, AFailedLoadLeavesTheListAndTheFileItBelongsTo) {
    Load(Path("missing.txt"));
    ASSERT_EQ(errors.size(), 1);
    ExpectFirstList();
    Put(Path("news.txt"), "400|d\r\n300|c\r\n");
    QTest::keyClick(form.get(), Qt::Key_F5);  // Reload reads the list's own file
    WaitForFiles();
    EXPECT_EQ(Column(1), (QStringList{"400", "300"}));
}

TEST_F(FileFlow, TheCountNamesTheLoadedFile) {
    Put(Path("big.txt"), "2|b\r\n1|a\r\n");
    Load(Path("big.txt"));
    EXPECT_EQ(Count(), "2 items in big.txt");
}

TEST_F(FileFlow, ADropReturnsBeforeTheFileIsRead) {
    Put(Path("dropped.txt"), "9|z\r\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Path("dropped.txt"))});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
    EXPECT_EQ(Column(1), (QStringList{"300", "200", "100"}));  // not read yet
    QTRY_COMPARE(Column(1), QStringList{"9"});
}

// Closing while the rows are written waits for the file, not the window:
// it closes once the save is done.
TEST_F(FileFlow, ClosingDuringASaveClosesOnceTheFileIsSaved) {
    class ClosingDialogs : public ScriptedDialogs {
    public:
        QWidget* window = nullptr;
        bool closed = true;
        bool AskOverwrite(QWidget*, const QString&, bool) override {
            closed = window->close();  // while the saving thread waits for this answer
            return true;
        }
    };
    auto closing = std::make_shared<ClosingDialogs>();
    dialogs = closing;
    form = std::make_unique<TForm1>(closing);
    closing->window = form.get();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ClickLoad(Path("news.txt"));
    form->ListView1->ShowRow(2);
    form->actSetNow->trigger();
    QTest::qWait(20);
    Put(Path("news.txt"), "500|e\r\n");  // changed elsewhere: the save asks
    ClickSave();
    EXPECT_FALSE(closing->closed);
    QTRY_VERIFY(!form->isVisible());
    EXPECT_NE(Get(Path("news.txt")), QByteArray("500|e\r\n"));
    EXPECT_FALSE(form->isWindowModified());
}

// A save that wrote into the file itself and was cut short left the previous
// text beside it: the next load offers it back.
TEST_F(FileFlow, ThePreviousTextLeftByACutShortSaveIsOfferedBack) {
    struct Case {
        TLeftCopyAnswer answer;
        QByteArray file;       // news.txt afterwards
        bool copyStays;
    } const cases[] = {
        {TLeftCopyAnswer::Later, "300|c\r\n200|b\r\n100|", true},
        {TLeftCopyAnswer::Discard, "300|c\r\n200|b\r\n100|", false},
        {TLeftCopyAnswer::PutBack, "9|old\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Put(Path("news.txt"), "300|c\r\n200|b\r\n100|");  // half of a new text
        Put(Path("news.txt.before-save"), "9|old\r\n");
        dialogs->questions.clear();
        dialogs->leftCopyAnswers = {c.answer};
        ClickLoad(Path("news.txt"));
        EXPECT_EQ(dialogs->questions, QStringList{"put back news.txt from news.txt.before-save"});
        QTRY_COMPARE(QFile::exists(Path("news.txt.before-save")), c.copyStays);
        WaitForFiles();
        EXPECT_EQ(Get(Path("news.txt")), c.file);
        if (c.answer == TLeftCopyAnswer::PutBack) QTRY_COMPARE(Column(1), QStringList{"9"});
        EXPECT_TRUE(errors.isEmpty());
        QFile::remove(Path("news.txt.before-save"));
    }
}

// Putting the previous text back, or removing its copy, is file work as a
// save is: nothing else starts on the file meanwhile, the window shows it, and
// closing waits for it without holding up the window.
TEST_F(FileFlow, PuttingBackIsFileWorkThatSavingWaitsForAndClosingWaitsOut) {
    for (const TLeftCopyAnswer answer : {TLeftCopyAnswer::PutBack, TLeftCopyAnswer::Discard}) {
        const bool putBack = answer == TLeftCopyAnswer::PutBack;
        SCOPED_TRACE(putBack ? "put back" : "discard");
        const auto held = std::make_shared<HeldWork>();
        dialogs->leftCopyAnswers = {answer};
        dialogs->onLeftCopyAsked = [held] { HeldWork::Hold(held); };  // only what the answer starts
        form->show();  // again, once closed
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        Put(Path("news.txt"), "300|c\r\n200|b\r\n100|");  // half of a new text
        Put(Path("news.txt.before-save"), "9|old\r\n");
        form->LoadFile(Path("news.txt"));
        QTRY_COMPARE(held->Started(), 1);

        // Busy as during a save: the commands that would start other file work are off, and refuse.
        EXPECT_TRUE(form->Files1->Busy());
        for (QAction* a : {form->actSave, form->actSaveAs, form->actReload, form->actLoad, form->actOpenServer})
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        EXPECT_FALSE(form->btnSave->isEnabled());
        EXPECT_FALSE(form->btnLoad->isEnabled());
        form->Files1->Save();
        form->Files1->Reload();
        QTest::qWait(50);
        EXPECT_EQ(held->Started(), 1);  // nothing else started on the file
        EXPECT_EQ(Get(Path("news.txt")), QByteArray("300|c\r\n200|b\r\n100|"));
        // The window shows it working, and cannot stop what cannot stop half-way.
        QTRY_VERIFY(form->ProgressBar1->isVisible());
        EXPECT_EQ(Count(), putBack ? "Putting the previous text back\u2026" : "Removing the copy of the previous text\u2026");
        EXPECT_FALSE(form->btnCancelLoad->isVisible());

        // Closing waits for the file while the window goes on answering.
        EXPECT_FALSE(form->close());
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(form->StatusBar1->currentMessage().contains("the window closes once")) <<
            form->StatusBar1->currentMessage().toStdString();
        QTest::qWait(50);
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(QFile::exists(Path("news.txt.before-save")));

        held->Release();
        QTRY_VERIFY(!form->isVisible());
        EXPECT_FALSE(QFile::exists(Path("news.txt.before-save")));
        EXPECT_EQ(Get(Path("news.txt")), putBack ? QByteArray("9|old\r\n") : QByteArray("300|c\r\n200|b\r\n100|"));
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        TBackground::SetStarter(nullptr);
        dialogs->onLeftCopyAsked = nullptr;
    }
}
