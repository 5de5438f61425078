// A list whose load stopped at a bad line, through the real window: every
// date command is refused with one message naming the line, a bar says the
// same and offers the editor and a reload, and Save keeps its own refusal.
#include "window_fixture.h"

using namespace stampwright;

class IncompleteList : public ActiveWindowTest {};

TEST_F(IncompleteList, DateCommandsAreRefusedAndTheBarOffersAWayOut) {
    Put(Path("news.txt"), "300|c\n200|b\n|x\n100|a\n");  // line 3 has no stamp
    ClickLoad(Path("news.txt"));
    ASSERT_EQ(form->ListView1->Model().rowCount(), 2);  // the lines read, and no blank row
    EXPECT_EQ(Count(), "2 items in news.txt");
    EXPECT_TRUE(errors.isEmpty());  // the bar is the message
    const QString message = "This list is incomplete: line 3 of news.txt could not be read ('' is not a valid "
                            "integer value). Correct that line and load the file again.";
    EXPECT_TRUE(form->IncompleteBar1->isVisible());
    EXPECT_EQ(form->IncompleteBar1->MessageLabel->text(), message);
    const QStringList dates = Column(0), stamps = Column(1);

    // The date commands are greyed out; a double-click, which has no command
    // to grey out, says why. No other dialog is answered: none may be asked for.
    form->ListView1->ShowRow(0);
    for (QAction* a : {form->actChangeDate, form->actSetNow, form->actShiftDates, form->actSave, form->actSaveAs}) {
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        a->trigger();
    }
    DoubleClickRow(1);
    EXPECT_EQ(dialogs->messages, QStringList{message});
    EXPECT_EQ(Column(0), dates);
    EXPECT_EQ(Column(1), stamps);
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_FALSE(form->Session1->CanUndo());
    EXPECT_EQ(Get(Path("news.txt")), QByteArray("300|c\n200|b\n|x\n100|a\n"));

    QTest::mouseClick(form->IncompleteBar1->btnOpenInEditor, Qt::LeftButton);
    EXPECT_EQ(dialogs->opened, QStringList{Path("news.txt")});

    // Corrected elsewhere and read again: whole, and the bar goes.
    Put(Path("news.txt"), "300|c\n200|b\n150|x\n100|a\n");
    QTest::mouseClick(form->IncompleteBar1->btnReload, Qt::LeftButton);
    WaitForFiles();
    EXPECT_EQ(Column(1), (QStringList{"300", "200", "150", "100"}));
    EXPECT_TRUE(form->IncompleteBar1->isHidden());
    form->ListView1->ShowRow(3);
    dialogs->inputs.push_back(QString("1/1/1970 0:10:00"));
    form->actChangeDate->trigger();
    EXPECT_EQ(Column(1), (QStringList{"600", "300", "200", "150"}));
}

TEST_F(IncompleteList, F5ReloadsAnyFileAndAsksAboutUnsavedEditsFirst) {
    SKIP_WITHOUT_ACTIVATION();
    SKIP_WITHOUT_ACTIVATION();
    Put(Path("news.txt"), "2|b\n1|a\n");
    ClickLoad(Path("news.txt"));
    Put(Path("news.txt"), "3|c\n2|b\n1|a\n");
    QTest::keyClick(form.get(), Qt::Key_F5);
    WaitForFiles();
    EXPECT_EQ(Column(1), (QStringList{"3", "2", "1"}));
    EXPECT_TRUE(dialogs->questions.isEmpty());

    form->ListView1->ShowRow(2);
    dialogs->inputs.push_back(QString("1/1/1970 0:00:09"));
    form->actChangeDate->trigger();
    ASSERT_TRUE(form->isWindowModified());
    dialogs->unsavedAnswers = {TUnsavedAnswer::Cancel};
    QTest::keyClick(form.get(), Qt::Key_F5);
    WaitForFiles();
    EXPECT_EQ(dialogs->questions, QStringList{"save changes to news.txt"});
    EXPECT_EQ(Column(1), (QStringList{"9", "3", "2"}));
    dialogs->unsavedAnswers = {TUnsavedAnswer::Discard};
    QTest::keyClick(form.get(), Qt::Key_F5);
    WaitForFiles();
    EXPECT_EQ(Column(1), (QStringList{"3", "2", "1"}));
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_FALSE(form->Session1->CanUndo());
    EXPECT_TRUE(errors.isEmpty());
}
