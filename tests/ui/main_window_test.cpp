/*
 * Drives the whole main window the way a user does: a news file is written to disk, loaded and
 * edited by clicks and keys, and the list, labels and saved bytes are then compared. The dialogs
 * are scripted: answers are queued in dialogs->inputs or dialogs->files before the click that
 * opens the dialog, and the proposals, prompts and messages it gave are read afterwards. A file
 * that cannot be opened is reported in errors, apart from those messages. Dates appear in the form
 * m/d/yy with am and pm.
 */
#include <QAccessible>
#include <QApplication>

#include "ui/locale_settings.h"
#include "window_fixture.h"

using namespace stampwright;

TEST_F(WindowTest, AFreshWindow) {
    EXPECT_EQ(form->windowTitle(), "Quorvel Stampwright");
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
    EXPECT_EQ(form->PageControl1->tabText(0), "Main");
    EXPECT_EQ(form->PageControl1->tabText(1), "Help, etc");
    EXPECT_EQ(form->ListView1->Model().rowCount(), 0);
    EXPECT_EQ(form->FNameLabel->text(), "Filename");
    EXPECT_EQ(Count(), "No file loaded");
    EXPECT_EQ(form->StatusBar1->Panels(1)->text(), "Freeware written by Stampwright Team: stampwright@example.org");
    EXPECT_GE(form->StatusBar1->Panels(0)->width(), 160);
    // The designed widths are the least the buttons take (their order and fit: layout_test.cpp).
    EXPECT_GE(form->btnLoad->width(), 97);
    EXPECT_GE(form->btnSave->width(), 97);
    const QStringList titles{"Datetime", "Unix time", "+ data string"};
    const int widths[] = {150, 100, 300};
    auto* header = form->ListView1->horizontalHeader();
    // The loop sets lower bounds for the three columns; the exact checks after it hold the first
    // two to their designed width, which leaves the last one to grow.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(form->ListView1->Model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), titles[c]);
        EXPECT_GE(header->sectionSize(c), widths[c]);
    }
    EXPECT_EQ(header->sectionSize(0), 150);
    EXPECT_EQ(header->sectionSize(1), 100);
    // The last column takes the rest of the list's width.
    EXPECT_EQ(header->length(), form->ListView1->viewport()->width());
    EXPECT_FALSE(form->windowIcon().isNull());
}

// Load, see the rows and the count, edit a date, see the new order, save.
TEST_F(WindowTest, ATypicalRunEndToEnd) {
    // The first line carries a second | and markup on purpose: the tail after the stamp has to
    // stay one cell and be shown as typed. The lines end in LF, so the save's CR LF can be told
    // from the input.
    const QByteArray original = "300|<b>third</b>|x\n200|second\n100|first\n";
    Put(Path("news.txt"), original);
    ClickLoad(Path("news.txt"));
    EXPECT_EQ(dialogs->proposals, QStringList{"news.txt"});
    EXPECT_EQ(form->FNameLabel->text(), Path("news.txt"));
    EXPECT_EQ(Count(), "3 items in news.txt");
    EXPECT_EQ(Column(0), (QStringList{"1/1/1970 12:05:00 am", "1/1/1970 12:03:20 am", "1/1/1970 12:01:40 am"}));
    EXPECT_EQ(Column(1), (QStringList{"300", "200", "100"}));
    EXPECT_EQ(Column(2), (QStringList{"|<b>third</b>|x", "|second", "|first"}));

    ClickRow(2);
    // 0:10:00 is 600 seconds, more than the 300 of the top row, so the edited last row has to move
    // to the top. The cell keeps the text as typed and not the form 12:10:00 am.
    dialogs->inputs.push_back(QString("1/1/1970 0:10:00"));
    DoubleClickRow(2);
    EXPECT_EQ(dialogs->prompts, QStringList{"Change date|Edit date/time\nFor example: 1/1/1970 12:01:40 am|1/1/1970 12:01:40 am"});
    EXPECT_EQ(Column(0), (QStringList{"1/1/1970 0:10:00", "1/1/1970 12:05:00 am", "1/1/1970 12:03:20 am"}));
    EXPECT_EQ(Column(1), (QStringList{"600", "300", "200"}));
    EXPECT_EQ(form->ListView1->SelectedRow(), 0);  // the edited row stays selected
    EXPECT_TRUE(dialogs->messages.isEmpty());

    ClickSave();
    EXPECT_EQ(Get(Path("news.txt")), QByteArray("600|first\r\n300|<b>third</b>|x\r\n200|second\r\n"));
    EXPECT_EQ(Get(Path("news.txt.bak")), original);
    EXPECT_TRUE(errors.isEmpty());

    // The next opening proposes the file chosen last.
    ClickLoad(Path("news.txt"));
    EXPECT_EQ(dialogs->proposals.last(), Path("news.txt"));
}

TEST_F(WindowTest, CancelledOrUnchangedEditsChangeNothing) {
    // The older row stands first, so a sort set off by either edit would show as a changed order.
    Put(Path("news.txt"), "100|a\n300|b\n");
    ClickLoad(Path("news.txt"));
    ClickRow(0);
    dialogs->inputs.push_back(std::nullopt);  // cancelled
    DoubleClickRow(0);
    EXPECT_EQ(Column(1), (QStringList{"100", "300"}));
    dialogs->inputs.push_back(Cell(0, 0));  // OK, text unchanged: nothing changes, nothing moves
    DoubleClickRow(0);
    EXPECT_EQ(Column(1), (QStringList{"100", "300"}));
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_FALSE(form->actUndo->isEnabled());
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(WindowTest, ARejectedDateKeepsTheRowAndIsAskedAgain) {
    Put(Path("news.txt"), "300|b\n100|a\n");
    ClickLoad(Path("news.txt"));
    ClickRow(1);
    // A text that is no date, then one the file cannot hold, then a good one.
    dialogs->inputs = {QString("soon"), QString("1/1/2040"), QString("1/1/1970 0:10:00")};
    // One double-click uses up all three answers: each refusal opens the prompt again, until the
    // text for 600 seconds is accepted.
    DoubleClickRow(1);
    EXPECT_EQ(dialogs->messages, (QStringList{"The date/time format you have entered is not valid.",
                                              "The date is outside the range that a news file can hold."}));
    // The limits are those of a signed 32-bit stamp, -2147483648 and 2147483647. The lower year is
    // written in full because 1901 lies outside the two-digit years, while 38 stands for 2038.
    EXPECT_EQ(dialogs->details, (QStringList{"Enter it like 1/1/1970 12:01:40 am",
                                             "A news file holds dates from 12/13/1901 8:45:52 pm to 1/19/38 3:14:07 am."}));
    const QString prompt = "Change date|Edit date/time\nFor example: 1/1/1970 12:01:40 am|";
    // The prompt comes back with the refused text to correct, while its example stays the row's
    // present date.
    EXPECT_EQ(dialogs->prompts, (QStringList{prompt + "1/1/1970 12:01:40 am", prompt + "soon", prompt + "1/1/2040"}));
    EXPECT_EQ(Column(0), (QStringList{"1/1/1970 0:10:00", "1/1/1970 12:05:00 am"}));
    EXPECT_EQ(Column(1), (QStringList{"600", "300"}));

    // Cancelling the second asking leaves the row as it was: it never shows a date it does not hold.
    dialogs->inputs = {QString("soon"), std::nullopt};
    DoubleClickRow(0);
    EXPECT_EQ(Column(0), (QStringList{"1/1/1970 0:10:00", "1/1/1970 12:05:00 am"}));
    EXPECT_EQ(Column(1), (QStringList{"600", "300"}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WindowTest, DoubleClickWithoutASelectedRowDoesNothing) {
    Put(Path("news.txt"), "300|b\n");
    ClickLoad(Path("news.txt"));
    form->ListView1->clearSelection();
    // One row leaves the bottom of the viewport empty, so a point 5 pixels above its lower edge
    // hits no row.
    QTest::mouseDClick(form->ListView1->viewport(), Qt::LeftButton, {}, QPoint(5, form->ListView1->viewport()->height() - 5));
    EXPECT_TRUE(dialogs->prompts.isEmpty());
}

TEST_F(WindowTest, ClickingAColumnHeaderKeepsTheOrderAndTheSortOrdersNewestFirst) {
    Put(Path("news.txt"), "100|a\n300|b\n200|c\n");
    ClickLoad(Path("news.txt"));
    auto* header = form->ListView1->horizontalHeader();
    for (int c = 0; c < 3; ++c)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(c) + 5, 5));
    EXPECT_EQ(Column(1), (QStringList{"100", "300", "200"}));
    ClickRow(0);
    // Loading and the header clicks left the file's order; this call sorts by stamp, largest
    // first, and the row of 100 goes from index 0 to 2.
    form->IndexFilesListSort();
    EXPECT_EQ(Column(1), (QStringList{"300", "200", "100"}));
    EXPECT_EQ(form->ListView1->SelectedRow(), 2);  // the selection moves with its row
}

TEST_F(WindowTest, ErrorsReachTheErrorBoxAndTheProgramGoesOn) {
    // A bad stamp: the rows before it stay; the bar, not a box over it, says why.
    Put(Path("bad.txt"), "300|b\nx|c\n100|a\n");
    ClickLoad(Path("bad.txt"));
    EXPECT_TRUE(errors.isEmpty());
    // Reading ends at the bad second line, so the valid 100|a after it is not taken either.
    EXPECT_EQ(form->ListView1->Model().rowCount(), 1);
    EXPECT_EQ(Count(), "1 items in bad.txt");
    EXPECT_EQ(form->FNameLabel->text(), Path("bad.txt"));
    EXPECT_EQ(form->IncompleteBar1->MessageLabel->text(),
              "This list is incomplete: line 2 of bad.txt could not be read ('x' is not a valid integer value). "
              "Correct that line and load the file again.");
    // Nothing to save or change: the commands say why.
    for (QAction* a : {form->actSave, form->actSaveAs}) {
        // Saving is off because the list holds 1 of the file's 3 lines, and writing it back would
        // drop the other two.
        EXPECT_FALSE(a->isEnabled());
        EXPECT_EQ(a->statusTip(), "The list is incomplete: a line of the file could not be read.");
    }
    EXPECT_FALSE(form->btnSave->isEnabled());
    ClickRow(0);
    EXPECT_FALSE(form->actChangeDate->isEnabled());
    EXPECT_TRUE(form->actCopy->isEnabled());

    // A missing file: the list and the name it belongs to stay.
    ClickLoad(Path("missing.txt"));
    EXPECT_EQ(errors, QStringList{"Cannot open file \"" + Path("missing.txt") + "\". No such file or directory."});
    EXPECT_EQ(form->ListView1->Model().rowCount(), 1);
    EXPECT_EQ(form->FNameLabel->text(), Path("bad.txt"));

    // A cancelled dialog changes nothing either.
    dialogs->files.push_back(std::nullopt);
    QTest::mouseClick(form->btnLoad, Qt::LeftButton);
    EXPECT_EQ(form->FNameLabel->text(), Path("bad.txt"));

    // An empty file: saving says there is nothing to save.
    Put(Path("empty.txt"), "");
    ClickLoad(Path("empty.txt"));
    ClickSave();
    EXPECT_EQ(dialogs->messages, QStringList{"Cannot save empty list"});

    // And the program still works.
    Put(Path("news.txt"), "5|a\n");
    ClickLoad(Path("news.txt"));
    EXPECT_EQ(Count(), "1 items in news.txt");
    // The missing file is the one failure that reached errors; the bad line and the empty save
    // were told elsewhere.
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(WindowTest, AnEditPast2038IsRefusedAtTheEdit) {
    Put(Path("news.txt"), "300|b\n");
    ClickLoad(Path("news.txt"));
    ClickRow(0);
    // The refusal asks again, so the second entry is needed to cancel and end the edit.
    dialogs->inputs = {QString("1/1/2040"), std::nullopt};
    DoubleClickRow(0);
    EXPECT_EQ(dialogs->messages, QStringList{"The date is outside the range that a news file can hold."});
    EXPECT_FALSE(form->isWindowModified());
    ClickSave();
    // The stamp is untouched, but a save writes CR LF even for a list that was not changed.
    EXPECT_EQ(Get(Path("news.txt")), QByteArray("300|b\r\n"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WindowTest, AnAmpersandInThePathIsShownAndUsed) {
    const QString path = Path("R&D news.txt");
    Put(path, "1|a\n");
    ClickLoad(path);
    EXPECT_EQ(form->FNameLabel->text(), path);
    EXPECT_EQ(form->FNameLabel->textFormat(), Qt::PlainText);
    ClickSave();
    EXPECT_EQ(Get(path), QByteArray("1|a\r\n"));
}

TEST_F(WindowTest, TailsThatAreNotUtf8ShowAsLatin1) {
    // The bytes c3 a9 are é in UTF-8, and e9 alone is é in Latin-1. Both lines are in one file, so
    // a single encoding for the whole file would get one of them wrong.
    Put(Path("news.txt"), "2|caf\xc3\xa9\n1|caf\xe9\n");
    ClickLoad(Path("news.txt"));
    EXPECT_EQ(Column(2), (QStringList{QString::fromUtf8("|caf\xc3\xa9"), QString::fromUtf8("|caf\xc3\xa9")}));
}

TEST_F(WindowTest, KeyboardOrder) {
    SKIP_WITHOUT_ACTIVATION();
    // Tab passes over a disabled button, which is why a list has to be loaded before the order is
    // tested.
    Put(Path("news.txt"), "1|a\n");
    ClickLoad(Path("news.txt"));  // Save can act
    form->btnLoad->setFocus();
    QTest::keyClick(form->btnLoad, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->btnSave);
    QTest::keyClick(form->btnSave, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->ListView1);
}

TEST_F(WindowTest, ControlsAreExposedUnderTheirVisibleText) {
    Put(Path("news.txt"), "1067508039|a\n");
    ClickLoad(Path("news.txt"));
    auto name = [](QObject* o) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
        // A widget without an accessible interface gives a text that matches none of the names
        // below, so the check fails instead of following a null pointer.
        return i ? i->text(QAccessible::Name) : QString("<none>");
    };
    EXPECT_EQ(name(form->btnLoad), "Load news.txt");
    EXPECT_EQ(name(form->btnSave), "Save");
    EXPECT_EQ(name(form->FNameLabel), Path("news.txt"));
    EXPECT_EQ(name(form->StatusBar1->Panels(0)), "1 items in news.txt");
    EXPECT_EQ(name(form->StatusBar1->Panels(1)), form->StatusBar1->Panels(1)->text());
    EXPECT_EQ(name(form->Edit2), "Datetime");
    EXPECT_EQ(name(form->Edit1), "Unix time");
    EXPECT_EQ(name(form->Button1), "to unix time");
    EXPECT_EQ(name(form->Label3), "Date / time");

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->ListView1);
    // These two must stop the test, because the lines after them use the pointers.
    ASSERT_NE(list, nullptr);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "10/30/03 10:00:39 am");
    EXPECT_EQ(table->columnDescription(2), "+ data string");
}

TEST_F(WindowTest, ResizingKeepsTheStripsAndFillsTheRest) {
    // The strips keep their heights, at least the designed ones; the list takes the rest.
    form->PageControl1->setCurrentWidget(form->TabSheet2);
    QApplication::processEvents();
    const int group = form->GroupBox1->height();
    form->PageControl1->setCurrentWidget(form->TabSheet1);
    QApplication::processEvents();
    const int listBefore = form->ListView1->height(), strip = form->Panel1->height();
    EXPECT_GE(strip, 57);
    EXPECT_GE(group, 89);
    form->resize(form->width() + 200, form->height() + 150);
    QApplication::processEvents();
    EXPECT_EQ(form->Panel1->height(), strip);
    EXPECT_EQ(form->ListView1->height(), listBefore + 150);
    EXPECT_EQ(form->ListView1->width(), form->TabSheet1->width());
    form->PageControl1->setCurrentWidget(form->TabSheet2);
    QApplication::processEvents();
    EXPECT_EQ(form->GroupBox1->height(), group);
}

// The system's announcement of new regional settings replaces the ones in force.
TEST_F(WindowTest, ALocaleChangeReloadsTheSettings) {
    RegionalSettings stale;
    stale.shortDatePattern = "yyyy-mm-dd";
    stale.dateSeparator = "-";
    SetCurrentRegionalSettings(stale);
    const RegionalSettings system = RegionalSettingsFromLocale(QLocale::system());
    // If the system's settings equalled the stale ones, the last check would pass even with the
    // event ignored.
    ASSERT_NE(system, stale);
    QEvent change(QEvent::LocaleChange);
    // sendEvent runs the handler before it returns, so no event loop is needed before the check.
    QApplication::sendEvent(form.get(), &change);
    EXPECT_EQ(CurrentRegionalSettings(), system);
}
