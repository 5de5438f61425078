// Another program's change of the open file, through the real window: the bar
// above the list says how the file changed, and its Reload and Keep Mine do
// what they say; the window's own saves and a change while a dialog is open
// raise nothing until they should.
#include <QApplication>
#include <QDialog>

#include <sys/time.h>

#include "window_fixture.h"

using namespace stampwright;

namespace {

// The reload question answered as the test says, and what it asked kept.
class ReloadDialogs : public ScriptedDialogs {
public:
    std::deque<bool> reloadAnswers;
    bool AskReloadDropping(QWidget*, const QString& fileName, int changes) override {
        questions << QStringLiteral("reload %1 dropping %2").arg(fileName).arg(changes);
        if (reloadAnswers.empty()) {
            ADD_FAILURE() << "a dialog was not expected";
            return false;
        }
        const bool answer = reloadAnswers.front();
        reloadAnswers.pop_front();
        return answer;
    }
};

const QByteArray kNews = "1067508039|third\r\n1067500000|second\r\n1067400000|first\r\n";

}  // namespace

class ChangedFile : public ActiveWindowTest {
protected:
    void SetUp() override {
        ActiveWindowTest::SetUp();
        SKIP_WITHOUT_ACTIVATION();
        // The window again, with the reload question answerable.
        form.reset();
        reload = std::make_shared<ReloadDialogs>();
        dialogs = reload;
        form = std::make_unique<TForm1>(dialogs);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        Put(Path("news.txt"), kNews);
        ClickLoad(Path("news.txt"));
        ASSERT_EQ(form->ListView1->Model().rowCount(), 3);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Watch1->Knows(); }, 10000));
    }
    // Another program puts a new article on top, as an editor saves.
    void AddArticleElsewhere(const QByteArray& line = "1067600000|fourth\r\n") {
        const QByteArray now = Get(Path("news.txt"));
        Put(Path("news.new~"), line + now);
        ASSERT_TRUE(QFile::rename(Path("news.new~"), Path("news.txt")) ||
                    (QFile::remove(Path("news.txt")) && QFile::rename(Path("news.new~"), Path("news.txt"))));
    }
    bool WaitForBar() {
        return QTest::qWaitFor([&] { return form->ChangedBar1->isVisible(); }, 5000);
    }
    QString BarText() const { return form->ChangedBar1->MessageLabel->text(); }
    void EditOneDate(int row = 0) {
        form->ListView1->ShowRow(row);
        form->actSetNow->trigger();
        ASSERT_TRUE(form->isWindowModified());
    }

    std::shared_ptr<ReloadDialogs> reload;
};

TEST_F(ChangedFile, AnotherProgramsChangeRaisesTheBarSayingHowAndALaterOneUpdatesIt) {
    // A touch alone is no change.
    const timeval later[2] = {{2000000000, 0}, {2000000000, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(Path("news.txt")).constData(), later), 0);
    QTest::qWait(700);
    EXPECT_FALSE(form->ChangedBar1->isVisible());

    AddArticleElsewhere();
    ASSERT_TRUE(WaitForBar());
    EXPECT_EQ(BarText(), "news.txt was changed by another program: 1 article added.");
    EXPECT_EQ(form->ChangedBar1->MessageLabel->accessibleName(), BarText());
    EXPECT_FALSE(form->ChangedBar1->accessibleName().isEmpty());
    Put(Path("news.txt"), "1067700000|fifth\r\n1067600000|fourth\r\n1067508039|third\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return BarText().contains("2 articles added"); }, 5000));
    EXPECT_EQ(BarText(), "news.txt was changed by another program: 2 articles added, 2 removed.");
    EXPECT_EQ(form->ListView1->Model().rowCount(), 3);  // the list is as it was
    EXPECT_TRUE(dialogs->questions.isEmpty());
}

TEST_F(ChangedFile, TheWindowsOwnSaveRaisesNothing) {
    EditOneDate();
    ClickSave();
    ASSERT_FALSE(form->isWindowModified());
    ASSERT_TRUE(QFile::exists(Path("news.txt.bak")));
    QTest::qWait(700);
    EXPECT_FALSE(form->ChangedBar1->isVisible());
    // What was saved is what a later change is counted from.
    AddArticleElsewhere();
    ASSERT_TRUE(WaitForBar());
    EXPECT_EQ(BarText(), "news.txt was changed by another program: 1 article added.");
    EXPECT_TRUE(dialogs->questions.isEmpty());
}

TEST_F(ChangedFile, AChangeWhileADialogIsOpenIsHeldUntilItCloses) {
    QDialog dialog(form.get());
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    AddArticleElsewhere();
    QTest::qWait(800);
    EXPECT_FALSE(form->ChangedBar1->isVisible());
    dialog.close();
    form->activateWindow();
    ASSERT_TRUE(WaitForBar());
    EXPECT_EQ(BarText(), "news.txt was changed by another program: 1 article added.");
}

TEST_F(ChangedFile, KeepMineHidesTheBarAndTheSaveStillAsks) {
    EditOneDate();
    AddArticleElsewhere();
    ASSERT_TRUE(WaitForBar());
    QTest::mouseClick(form->ChangedBar1->btnKeep, Qt::LeftButton);
    EXPECT_FALSE(form->ChangedBar1->isVisible());
    EXPECT_TRUE(form->isWindowModified());
    QTest::qWait(700);  // the same change is not told twice
    EXPECT_FALSE(form->ChangedBar1->isVisible());
    dialogs->overwriteAnswers = {false};
    ClickSave();
    EXPECT_EQ(dialogs->questions, QStringList{"overwrite changed news.txt"});
    EXPECT_EQ(Get(Path("news.txt")), "1067600000|fourth\r\n" + kNews);  // theirs stays
}

TEST_F(ChangedFile, MergeMyChangesKeepsBothAndTheBarGoesForGood) {
    EditOneDate(2);  // "first" set to now: the newest
    AddArticleElsewhere();
    ASSERT_TRUE(WaitForBar());
    ASSERT_TRUE(form->ChangedBar1->btnMerge->isEnabled());
    QTest::mouseClick(form->ChangedBar1->btnMerge, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Files1->Busy(); }, 10000));
    EXPECT_FALSE(form->ChangedBar1->isVisible());
    const TListItems& items = form->Session1->Items();
    ASSERT_EQ(items.Count(), 4u);
    EXPECT_EQ(items.Tail(0), "|first");
    EXPECT_GT(items[0].Stamp(), 1067700000);
    EXPECT_EQ(items.Tail(1), "|fourth");
    EXPECT_TRUE(form->isWindowModified());
    QTest::qWait(700);  // what it merged into is what a later change counts from
    EXPECT_FALSE(form->ChangedBar1->isVisible());

    ClickSave();
    EXPECT_TRUE(dialogs->questions.isEmpty()) << dialogs->questions.join(u' ').toStdString();
    EXPECT_EQ(Get(Path("news.txt")), QByteArray::number(qlonglong(items[0].Stamp())) + "|first\r\n" +
                                         "1067600000|fourth\r\n1067508039|third\r\n1067500000|second\r\n");
    QTest::qWait(700);
    EXPECT_FALSE(form->ChangedBar1->isVisible());
}

TEST_F(ChangedFile, ReloadSaysHowManyChangesItDropsAndLoadsTheirFile) {
    EditOneDate(0);
    EditOneDate(1);
    AddArticleElsewhere();
    ASSERT_TRUE(WaitForBar());
    // No: the list and the bar stay.
    reload->reloadAnswers = {false};
    QTest::mouseClick(form->ChangedBar1->btnReload, Qt::LeftButton);
    EXPECT_EQ(dialogs->questions, QStringList{"reload news.txt dropping 2"});
    EXPECT_EQ(form->ListView1->Model().rowCount(), 3);
    EXPECT_TRUE(form->ChangedBar1->isVisible());
    reload->reloadAnswers = {true};
    QTest::mouseClick(form->ChangedBar1->btnReload, Qt::LeftButton);
    WaitForFiles();
    EXPECT_EQ(form->ListView1->Model().rowCount(), 4);
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_FALSE(form->ChangedBar1->isVisible());
    EXPECT_EQ(dialogs->questions.size(), 2);  // no unsaved-work question on top
    // Without unsaved changes it reloads without asking.
    AddArticleElsewhere("1067700000|fifth\r\n");
    ASSERT_TRUE(WaitForBar());
    QTest::mouseClick(form->ChangedBar1->btnReload, Qt::LeftButton);
    WaitForFiles();
    EXPECT_EQ(form->ListView1->Model().rowCount(), 5);
    EXPECT_EQ(dialogs->questions.size(), 2);
}

TEST_F(ChangedFile, TheBarIsReachedByKeyboardAndNamesItsButtons) {
    AddArticleElsewhere();
    ASSERT_TRUE(WaitForBar());
    for (QPushButton* b : {form->ChangedBar1->btnMerge, form->ChangedBar1->btnReload, form->ChangedBar1->btnKeep}) {
        EXPECT_FALSE(b->accessibleDescription().isEmpty()) << b->text().toStdString();
        EXPECT_FALSE(QKeySequence::mnemonic(b->text()).isEmpty()) << b->text().toStdString();
    }
    // Tab goes from Save into the bar (past Merge while it is greyed out).
    form->btnSave->setFocus();
    QTest::keyClick(form->btnSave, Qt::Key_Tab);
    QPushButton* first = form->ChangedBar1->btnMerge->isEnabled() ? form->ChangedBar1->btnMerge
                                                                  : form->ChangedBar1->btnReload;
    EXPECT_EQ(QApplication::focusWidget(), first);
    QTest::keyClick(form.get(), Qt::Key_K, Qt::AltModifier);  // the button shows itself pressed first
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->ChangedBar1->isVisible(); }));
}
