// Where the keyboard is after a load, the order Tab follows, which commands
// can act, and what the menus offer: recent files, About, F2 shown.
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

#include "app/count_text.h"
#include "ui/display_text.h"
#include "window_fixture.h"

using namespace stampwright;

// These tests drive a real window by key presses, triggered actions and named loads, then read
// back the focus, the selection, the enabled state of commands and the text of menus. A test first
// puts its news files on disk, then loads them, and only then checks. Answers to dialogs are
// queued in the shared dialogs object before the command that asks for them, and the same object
// records the messages and previews afterwards. The last test needs no window and checks digit
// grouping alone.
class KeyboardAndCommands : public ActiveWindowTest {
protected:
    // Only writes the file: a test must still load it. The stamps fall by one from 1000, so a
    // count of 3 gives 1000, 999 and 998, all with the same title.
    void LoadRows(const QString& name, int count) {
        QByteArray text;
        for (int i = 0; i < count; ++i) text += QByteArray::number(1000 - i) + "|article\n";
        Put(Path(name), text);
    }
    // Gives -1 when the list has no current row, so it cannot be mistaken for the first.
    int Current() const { return form->ListView1->currentIndex().row(); }
    // The title is compared with its mnemonic, as in "&File"; without a match the result is null,
    // which the caller has to check.
    QMenu* Menu(const QString& title) const {
        for (QAction* a : form->menuBar()->actions())
            if (a->text() == title) return a->menu();
        return nullptr;
    }
};

TEST_F(KeyboardAndCommands, AfterEveryLoadTheListHasTheKeyboardOnItsFirstRow) {
    SKIP_WITHOUT_ACTIVATION();
    LoadRows("news.txt", 5);
    const auto expectOnFirstRow = [&](const char* how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(QApplication::focusWidget(), form->ListView1);
        EXPECT_EQ(Current(), 0);
        EXPECT_EQ(form->ListView1->SelectedRows(), RowIndexes{0});
        // Besides showing that the list takes keys, this moves off row 0, so the next load cannot
        // pass on a position left over from this one.
        QTest::keyClick(form->ListView1, Qt::Key_Down);
        EXPECT_EQ(Current(), 1);
    };
    // Focus is put elsewhere before each of the three loads; otherwise the list could simply have
    // kept it.
    form->PageControl1->setFocus();
    dialogs->files = {Path("news.txt")};
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    WaitForFiles();
    expectOnFirstRow("Ctrl+O");
    form->btnLoad->setFocus();
    Load(Path("news.txt"));  // the command line, a dropped file
    expectOnFirstRow("a named file");
    form->btnSave->setFocus();
    QTest::keyClick(form.get(), Qt::Key_F5);
    WaitForFiles();
    expectOnFirstRow("F5");
}

TEST_F(KeyboardAndCommands, TabFollowsTheWindowsVisualOrder) {
    SKIP_WITHOUT_ACTIVATION();
    LoadRows("news.txt", 3);
    Load(Path("news.txt"));
    form->btnSave->setFocus();
    QTest::keyClick(form->btnSave, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->ListView1);
    QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);  // the find bar, drawn above the list
    form->btnSave->setFocus();
    QTest::keyClick(form->btnSave, Qt::Key_Tab);
    // The same Tab from the same button now stops in the find bar first, where before it went
    // straight to the list.
    EXPECT_EQ(QApplication::focusWidget(), form->FindBar1->FindEdit);
    form->ListView1->setFocus();
    QTest::keyClick(form->ListView1, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), form->FindBar1->btnClose);
}

TEST_F(KeyboardAndCommands, CommandsThatCannotActAreDisabled) {
    const QList<QAction*> needFile{form->actSave, form->actSaveAs, form->actReload};
    const QList<QAction*> needRow{form->actChangeDate, form->actSetNow, form->actShiftDates, form->actCopy};
    const QList<QAction*> needRows{form->actFind, form->actFindNext, form->actFindPrevious};
    for (QAction* a : needFile + needRow + needRows) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_FALSE(form->btnSave->isEnabled());
    EXPECT_TRUE(form->actLoad->isEnabled());
    LoadRows("news.txt", 3);
    Load(Path("news.txt"));
    // The row commands are enabled without a click because a load selects the first row.
    for (QAction* a : needFile + needRow + needRows) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(form->btnSave->isEnabled());
    form->ListView1->clearSelection();
    // Clearing the selection leaves the file loaded and its rows listed, so only this group is
    // expected to change.
    for (QAction* a : needRow) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(form->actChangeDate->shortcut(), QKeySequence(Qt::Key_F2));  // shown in the menus
}

TEST_F(KeyboardAndCommands, ARefusedShiftAsksAgainWithTheOffsetAsTyped) {
    // 2147483000 + 4000 is 2147487000, past the signed 32-bit maximum of 2147483647; adding 60
    // stays below it.
    Put(Path("news.txt"), "2147483000|b\n1000|a\n");
    Load(Path("news.txt"));
    form->ListView1->selectAll();
    dialogs->shifts = {std::int64_t{4000}, std::int64_t{60}};
    form->actShiftDates->trigger();
    ASSERT_EQ(dialogs->previews.size(), 2);
    EXPECT_TRUE(dialogs->previews[0].startsWith("2: ")) << dialogs->previews[0].toStdString();
    EXPECT_TRUE(dialogs->previews[1].startsWith("again 2: ")) << dialogs->previews[1].toStdString();
    EXPECT_EQ(dialogs->messages.size(), 1);  // the refusal, between the two
    // 1060 also shows that the refused shift changed no row: had 4000 been applied to the second
    // one, it would read 5060.
    EXPECT_EQ(Column(1), (QStringList{"2147483060", "1060"}));
}

TEST_F(KeyboardAndCommands, RecentFilesAndAbout) {
    LoadRows("a.txt", 2);
    LoadRows("b.txt", 2);
    Load(Path("a.txt"));
    Load(Path("b.txt"));
    // Removed only after it was loaded, so it is already among the recent files.
    QFile::remove(Path("a.txt"));
    QMenu* file = Menu("&File");
    ASSERT_TRUE(file);
    // Looked at on a thread of its own, so that a server that does not answer holds up no menu.
    form->Files1->CheckRecentFiles();
    QTRY_VERIFY(form->Files1->RecentFileMissing(Path("a.txt")));
    // The signal is sent by hand to refresh the entries without opening the menu; it is needed
    // again after Clear Menu.
    emit form->RecentMenu->aboutToShow();
    QList<QAction*> items = form->RecentMenu->actions();
    ASSERT_EQ(items.size(), 4);  // two files, a separator, Clear Menu
    // The file loaded last comes first.
    EXPECT_EQ(items[0]->text(), "&1 " + Path("b.txt"));
    EXPECT_TRUE(items[0]->isEnabled());
    EXPECT_EQ(items[1]->text(), "&2 " + Path("a.txt") + " (missing)");
    EXPECT_FALSE(items[1]->isEnabled());
    items[3]->trigger();  // Clear Menu
    emit form->RecentMenu->aboutToShow();
    ASSERT_EQ(form->RecentMenu->actions().size(), 1);
    EXPECT_FALSE(form->RecentMenu->actions()[0]->isEnabled());

    form->actAbout->trigger();
    ASSERT_EQ(dialogs->messages, QStringList{"About Quorvel Stampwright"});
    const QString about = dialogs->details.back();
    EXPECT_TRUE(about.contains(QCoreApplication::applicationVersion())) << about.toStdString();
    EXPECT_TRUE(about.contains("Freeware") && about.contains("https://quorvel.example.com/"));
}

// As the region's settings take the separator: from the locale.
TEST(GroupedDigits, DigitsOfTheDatesGroupedByTheRegion) {
    const auto grouped = [](std::uint64_t n, const char* locale) {
        // Only the separator is taken from the locale; the digits stay 0 to 9, as the Arabic case
        // shows.
        return GroupedDigits(n, QLocale(QString::fromLatin1(locale)).groupSeparator());
    };
    EXPECT_EQ(grouped(851968, "en_US"), "851,968");
    EXPECT_EQ(grouped(1234567, "de_DE"), "1.234.567");
    EXPECT_EQ(grouped(999, "en_US"), "999");
    // Arabic groups with its own separator, in the digits the dates use.
    EXPECT_EQ(grouped(1000, "ar_EG"), QStringLiteral("1\u066C000"));
}
