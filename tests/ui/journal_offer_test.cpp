// The offer of changes left unsaved when the program last ended, in the real
// window with its real dialog: what it offers, that a key pressed by habit
// loses nothing, and that Restore brings the changes back unsaved.
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>

#include "app/change_journal.h"
#include "app/journal_files.h"
#include "when_open.h"
#include "window_fixture.h"

using namespace stampwright;

namespace {

// Acts out a crash and what the next window does about it. SetUp swaps the fixture's window for
// one with the real dialogs, over an empty journal folder. LeaveTwoChanges makes two edits and
// leaves a journal behind. OpenAndAnswer then loads the same file in a new window, answers the
// offer and reports which buttons it had, after which the tests compare rows, the clean state and
// the number of journals. The journal is written some time after an edit, so SettleJournal has to
// run before the folder is counted.
class JournalOffer : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The first window goes before the folder is emptied, so that it cannot leave a journal of
        // its own there.
        form.reset();
        folder = JournalFolder();
        QDir(folder).removeRecursively();
        Put(Path("news.txt"), "300|c\r\n200|b\r\n100|a\r\n");
        form = std::make_unique<TForm1>();  // the real dialogs
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    QStringList Journals() const { return QDir(folder).entryList({"*.journal"}, QDir::Files); }
    void SettleJournal() {
        bool done = false;
        form->Files1->Journal().AfterWrites([&] { done = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    }
    void SetStamp(std::size_t row, std::int64_t stamp) {
        TNewsSession& s = *form->Session1;
        // Edits through the session, not a command, since the real dialogs have no queued answers
        // to give.
        auto edit = s.Rearrange([&](TNewsDocument& d) { return d.SetRowStamp(row, stamp, RegionalSettings{}, 0); });
        ASSERT_TRUE(edit.record);
        s.Push(std::move(*edit.record), "Set to now");
    }
    // Two changes, then the window goes as a crash would take it: its journal stays.
    void LeaveTwoChanges() {
        Load(Path("news.txt"));
        // Rows are counted as they stand at each call: 100 becomes 400 and moves to the top,
        // giving 400, 300, 200; row 2 is then 200 and becomes 250.
        SetStamp(2, 400);
        SetStamp(2, 250);
        SettleJournal();
        ASSERT_EQ(Journals().size(), 1);
        const QString name = folder + '/' + Journals().front();
        const QByteArray bytes = Get(name);
        // A window that ends in order removes its journal, so the bytes are copied first and put
        // back only once the file is gone.
        form.reset();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Journals().isEmpty(); }, 10000));
        Put(name, bytes);
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    struct Seen {
        QStringList buttons;
        QString defaultButton;
        bool shown = false;
    };
    // Opens the file and answers the offer with answer(box).
    Seen OpenAndAnswer(const std::function<void(QMessageBox*)>& answer) {
        Seen seen;
        // Set up before the load, because the load is what brings the box up.
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            seen.shown = true;
            for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
            seen.buttons.sort();  // in the order the style lays them out otherwise
            if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
            answer(box);
        });
        Load(Path("news.txt"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen.shown; }, 10000));
        QTest::qWait(50);
        SettleJournal();
        return seen;
    }

    QString folder;
};

TEST_F(JournalOffer, EscapeKeepsTheChangesAndRestoreBringsThemBackUnsaved) {
    SKIP_WITHOUT_ACTIVATION();
    LeaveTwoChanges();
    // Escape must neither apply the changes nor drop them: the rows stay as in the file and the
    // journal stays for the next load, which offers it again below.
    const Seen kept = OpenAndAnswer([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(kept.buttons, (QStringList{"&Discard", "&Restore My Changes", "Keep for &Later"}));
    EXPECT_EQ(kept.defaultButton, "&Restore My Changes");
    EXPECT_EQ(Column(1), (QStringList{"300", "200", "100"}));
    EXPECT_TRUE(form->Session1->IsClean());
    EXPECT_EQ(Journals().size(), 1) << "kept for later";

    OpenAndAnswer([](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons())
            if (b->text() == "&Restore My Changes") b->click();
    });
    EXPECT_EQ(Column(1), (QStringList{"400", "300", "250"}));
    EXPECT_FALSE(form->Session1->IsClean());
    EXPECT_TRUE(form->windowTitle().contains('*')) << form->windowTitle().toStdString();
    EXPECT_EQ(Journals().size(), 1) << "this window's own, the left one gone";
    // The restored changes are still two separate undo steps.
    form->Session1->Step(true);
    form->Session1->Step(true);
    EXPECT_EQ(Column(1), (QStringList{"300", "200", "100"}));
    EXPECT_TRUE(form->Session1->IsClean());
}

TEST_F(JournalOffer, OntoAChangedFileEnterMergesThemIntoItAsItIsNow) {
    SKIP_WITHOUT_ACTIVATION();
    LeaveTwoChanges();
    Put(Path("news.txt"), "300|c\r\n200|b\r\n100|a\r\n50|z\r\n");  // another program added z
    const Seen seen = OpenAndAnswer([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_EQ(seen.buttons, (QStringList{"&Discard", "&Restore My Changes", "Keep for &Later"}));
    EXPECT_EQ(seen.defaultButton, "&Restore My Changes");
    // A session whose merge has not begun is not busy either, so the wait also needs it to be no
    // longer clean.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->Session1->Busy() && !form->Session1->IsClean(); }, 10000));
    EXPECT_EQ(Column(1), (QStringList{"400", "300", "250", "50"}));
    SettleJournal();
    EXPECT_EQ(Journals().size(), 1) << "this window's own, the left one gone";
    form->Session1->Step(true);  // the merge is one step
    EXPECT_EQ(Column(1), (QStringList{"300", "200", "100", "50"}));
    EXPECT_TRUE(form->Session1->IsClean());
}

}  // namespace
