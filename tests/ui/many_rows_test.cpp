// Several rows at once through the real window: extended selection by keys,
// shifting the selected dates, setting them to now, and taking it back.
#include <QApplication>

#include "time/local_clock.h"
#include "window_fixture.h"

using namespace stampwright;

namespace {
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;
}  // namespace

class ManyRows : public ActiveWindowTest {
protected:
    // Rows newest first; one with a hex stamp text that a save keeps as it is.
    void LoadNews() {
        Put(Path("news.txt"), "500000|e\n$61A80|d\n300000|c\n200000|b\n100000|a\n");
        ClickLoad(Path("news.txt"));
    }
    void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        form->ListView1->setFocus();
        QTest::keyClick(form->ListView1, key, modifiers);
    }
    RowIndexes Selected() const { return form->ListView1->SelectedRows(); }
    static std::string Last(const QStringList& list) { return list.isEmpty() ? "<none>" : list.last().toStdString(); }
    QByteArray Saved() {
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        WaitForFiles();
        return Get(Path("news.txt"));
    }
};

TEST_F(ManyRows, TheKeyboardSelectsSeveralRows) {
    LoadNews();  // the first row is current after a load
    Keys(Qt::Key_Down, Qt::ShiftModifier);
    Keys(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (RowIndexes{0, 1, 2}));
    // Ctrl moves the current row alone; Ctrl+Space adds it.
    Keys(Qt::Key_Down, Qt::ControlModifier);
    Keys(Qt::Key_Down, Qt::ControlModifier);
    Keys(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (RowIndexes{0, 1, 2, 4}));
    Keys(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Selected().size(), 5u);
    // A single-row edit still takes the row under the cursor.
    Keys(Qt::Key_Up);
    EXPECT_EQ(Selected(), (RowIndexes{3}));
    dialogs->inputs.push_back(std::nullopt);
    Keys(Qt::Key_F2);
    EXPECT_TRUE(dialogs->prompts.last().endsWith("|" + Cell(3, 0)));
}

TEST_F(ManyRows, ShiftingTheSelectionIsOneStepThatUndoTakesBack) {
    SKIP_WITHOUT_ACTIVATION();
    LoadNews();
    const QByteArray original = Get(Path("news.txt"));
    Keys(Qt::Key_Down);  // d, the hex stamp (400000)
    Keys(Qt::Key_Down, Qt::ShiftModifier);
    Keys(Qt::Key_Down, Qt::ShiftModifier);  // d, c, b

    dialogs->shifts.push_back(2 * kHour);
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Last(dialogs->previews), std::string("3: Changes 3 articles: the new dates run from 1/3/1970 9:33:20 am "
                                                "to 1/5/1970 5:06:40 pm."));
    EXPECT_EQ(Saved(), "500000|e\r\n407200|d\r\n307200|c\r\n207200|b\r\n100000|a\r\n");
    EXPECT_EQ(Selected(), (RowIndexes{1, 2, 3}));  // the selection stays with its rows

    // Back a day: b and c now pass a.
    Keys(Qt::Key_Down, Qt::ShiftModifier);  // and a
    dialogs->shifts.push_back(-kDay);
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Saved(), "500000|e\r\n320800|d\r\n220800|c\r\n120800|b\r\n13600|a\r\n");

    // One undo a step, and the stamp texts come back as they were.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Saved(), "500000|e\r\n407200|d\r\n307200|c\r\n207200|b\r\n100000|a\r\n");
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(form->Session1->CanUndo());
    EXPECT_EQ(Saved(), QByteArray(original).replace("\n", "\r\n"));  // as loaded, with CR LF breaks
    EXPECT_EQ(Selected(), (RowIndexes{1, 2, 3}));
}

TEST_F(ManyRows, AShiftByNothingSaysSoAndTakesNoStep) {
    SKIP_WITHOUT_ACTIVATION();
    LoadNews();
    const QStringList stamps = Column(1);
    Keys(Qt::Key_A, Qt::ControlModifier);
    dialogs->shifts = {0, 1};
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Last(dialogs->previews), std::string("5: Nothing would change."));
    EXPECT_EQ(form->Session1->HistoryCount(), 0u);
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(Column(1), stamps);
    // A second is a change.
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Last(dialogs->previews),
              std::string("5: Changes 5 articles: the new dates run from 1/2/1970 3:46:41 am to 1/6/1970 6:53:21 pm."));
    EXPECT_EQ(form->Session1->HistoryCount(), 1u);
}

TEST_F(ManyRows, AShiftBeyondTheFilesRangeChangesNothing) {
    SKIP_WITHOUT_ACTIVATION();
    Put(Path("news.txt"), "2147480000|c\n2147470000|b\n0|a\n");
    ClickLoad(Path("news.txt"));
    Keys(Qt::Key_A, Qt::ControlModifier);
    dialogs->shifts = {5 * kHour, std::nullopt};  // refused, then asked again and cancelled
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_EQ(dialogs->previews.size(), 2);
    EXPECT_EQ(dialogs->previews.back(), "again 3: ");
    EXPECT_EQ(dialogs->previews.front().toStdString(),
              std::string("3: 2 articles would get a date outside the range that a news file can hold, the first at row 1."));
    EXPECT_EQ(Last(dialogs->messages),
              std::string("2 articles would get a date outside the range that a news file can hold."));
    // The range's limits as dates to type.
    EXPECT_EQ(Last(dialogs->details), std::string("The first is row 1, which would be dated 1/19/38 7:13:20 am. A news "
                                               "file holds dates from 12/13/1901 8:45:52 pm to 1/19/38 3:14:07 am. "
                                               "Nothing was changed."));
    EXPECT_EQ(form->Session1->HistoryCount(), 0u);
    EXPECT_EQ(Column(1), (QStringList{"2147480000", "2147470000", "0"}));
    dialogs->shifts.push_back(std::nullopt);  // cancelled
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(form->Session1->HistoryCount(), 0u);
}

TEST_F(ManyRows, SetToNowGivesEverySelectedRowTheSameMomentInOneStep) {
    LoadNews();
    Keys(Qt::Key_Down);
    Keys(Qt::Key_Down, Qt::ShiftModifier);
    Keys(Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
    Keys(Qt::Key_Down, Qt::ControlModifier);  // nothing below: the selection stays
    Keys(Qt::Key_Home, Qt::ControlModifier);
    Keys(Qt::Key_Down, Qt::ShiftModifier);
    Keys(Qt::Key_Down, Qt::ShiftModifier);  // e, d, c
    ASSERT_EQ(Selected(), (RowIndexes{0, 1, 2}));
    const std::int64_t before = UnixNow();
    form->actSetNow->trigger();
    const std::int64_t after = UnixNow();
    EXPECT_EQ(form->Session1->HistoryCount(), 1u);
    const QStringList stamps = Column(1);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(stamps[row], stamps[0]);
        EXPECT_GE(stamps[row].toLongLong(), before);
        EXPECT_LE(stamps[row].toLongLong(), after);
    }
    EXPECT_EQ(stamps.mid(3), (QStringList{"200000", "100000"}));
    form->actUndo->trigger();
    EXPECT_EQ(Column(1), (QStringList{"500000", "$61A80", "300000", "200000", "100000"}));
}

TEST_F(ManyRows, ShortcutsWorkAgainOnceTheMenuThatGreyedThemOutCloses) {
    SKIP_WITHOUT_ACTIVATION();
    LoadNews();
    form->ListView1->clearSelection();
    form->ListView1ContextMenu(form->ListView1->viewport()->mapToGlobal(QPoint(5, 5)));
    ASSERT_TRUE(form->PopupMenu1->isVisible());
    EXPECT_FALSE(form->actShiftDates->isEnabled());  // no row to work on
    form->PopupMenu1->close();
    Keys(Qt::Key_Down);
    dialogs->shifts.push_back(std::nullopt);
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(dialogs->previews.size(), 1);
}
