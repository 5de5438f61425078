// A list whose load stopped at a bad line, through the real window: every
// date command is refused with one message naming the line, a bar says the
// same and offers the editor and a reload, and Save keeps its own refusal.
#include "window_fixture.h"

using namespace stampwright;

class IncompleteList : public ActiveWindowTest {};

TEST_F(IncompleteList, DateCommandsAreRefusedAndTheBarOffersAWayOut) {
    Put(Path("news.txt"), "300|c\n200|b\n|x\n100|a\n");  // line 3 has no stamp
    ClickLoad(Path("news.txt"));
    ASSERT_EQ(form->ListView1->Model().rowCount(), 3);
    const QString message = "This list is incomplete: line 3 of news.txt could not be read. Correct that line and "
                            "load the file again.";
    EXPECT_TRUE(form->IncompleteBar1->isVisible());
    EXPECT_EQ(form->IncompleteBar1->MessageLabel->text(), message);
    const QStringList dates = Column(0), stamps = Column(1);

    // No dialog is answered: none may be asked for.
    form->ListView1->ShowRow(0);
    form->actChangeDate->trigger();
    form->ListView1->ShowRow(2);
    form->actSetNow->trigger();
    form->ListView1->selectAll();
    form->actShiftDates->trigger();
    EXPECT_EQ(dialogs->messages, QStringList(3, message));
    EXPECT_EQ(Column(0), dates);
    EXPECT_EQ(Column(1), stamps);
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_FALSE(form->Session1->CanUndo());

    errors.clear();
    QTest::mouseClick(form->btnSave, Qt::LeftButton);
    EXPECT_EQ(errors, QStringList{"List index out of bounds (0)"});
    EXPECT_EQ(Get(Path("news.txt")), QByteArray("300|c\n200|b\n|x\n100|a\n"));

    QTest::mouseClick(form->IncompleteBar1->btnOpenInEditor, Qt::LeftButton);
    EXPECT_EQ(dialogs->opened, QStringList{Path("news.txt")});

    // Corrected elsewhere and read again: whole, and the bar goes.
    Put(Path("news.txt"), "300|c\n200|b\n150|x\n100|a\n");
    QTest::mouseClick(form->IncompleteBar1->btnReload, Qt::LeftButton);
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
    EXPECT_EQ(Column(1), (QStringList{"3", "2", "1"}));
    EXPECT_TRUE(dialogs->questions.isEmpty());

    form->ListView1->ShowRow(2);
    dialogs->inputs.push_back(QString("1/1/1970 0:00:09"));
    form->actChangeDate->trigger();
    ASSERT_TRUE(form->isWindowModified());
    dialogs->unsavedAnswers = {TUnsavedAnswer::Cancel};
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(dialogs->questions, QStringList{"save changes to news.txt"});
    EXPECT_EQ(Column(1), (QStringList{"9", "3", "2"}));
    dialogs->unsavedAnswers = {TUnsavedAnswer::Discard};
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(Column(1), (QStringList{"3", "2", "1"}));
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_FALSE(form->Session1->CanUndo());
    EXPECT_TRUE(errors.isEmpty());
}
