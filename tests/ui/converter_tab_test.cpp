/*
 * Drives the converter tab with real mouse and key events through the window that the fixture
 * opens. Button2 turns the Unix stamp in Edit1 into date text in Label3, and Button1 turns the
 * date text in Edit2 into a stamp in Edit3. Refused input adds a message to the fixture's errors
 * list and leaves the output as it was, so the tests check both the messages and the texts.
 */
#include "time/date_text.h"
#include "time/local_clock.h"
#include "time/date_parse.h"
#include "time/stamp_conversion.h"
#include "window_fixture.h"

using namespace stampwright;

using ConverterTab = WindowTest;

TEST_F(ConverterTab, DesignValuesAndTheCurrentTime) {
    EXPECT_EQ(form->GroupBox1->title(), " Debug stuff : Convert: ");
    EXPECT_EQ(form->Edit1->text(), "1067508039");
    EXPECT_EQ(form->Edit3->text(), "unix value");
    EXPECT_EQ(form->Label3->text(), "Date / time");
    EXPECT_EQ(form->Label4->text(), "Datetime");
    EXPECT_EQ(form->Label2->text(), "Unix time");
    // The designed widths are the least the fields take (their order and fit: layout_test.cpp).
    form->PageControl1->setCurrentWidget(form->TabSheet2);
    // Showing the page only queues its layout, so the widths below are real only after the events
    // have run.
    QApplication::processEvents();
    EXPECT_GE(form->Edit2->width(), 129);
    EXPECT_GE(form->Edit3->width(), 121);
    // Edit2 holds the present moment in the window's zone (UTC unless chosen), whatever the
    // machine's own zone, as a date text that reads back to the present stamp.
    const double shown = ParseDateTimeText(form->Edit2->text().toStdString());
    // Five seconds allow for the time between the filling of Edit2 and this check.
    EXPECT_NEAR(static_cast<double>(DateTimeToStamp(shown)), static_cast<double>(UnixNow()), 5.0);
    EXPECT_TRUE(form->Memo1->isReadOnly());
}

TEST_F(ConverterTab, ConvertsBothWays) {
    // Edit1 still holds its design value: 1067508039 is 12355 days of 86400 seconds plus 36039
    // seconds, which is 10:00:39.
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_EQ(form->Label3->text(), "10/30/03 10:00:39 am");

    form->Edit1->setText("0");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    // Stamp 0 falls on midnight, and a midnight shows as the date alone.
    EXPECT_EQ(form->Label3->text(), "1/1/1970");

    form->Edit2->setText("1/2/1970");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(form->Edit3->text(), "86400");

    form->Edit2->setText("10/30/2003 10:00:39 am");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(form->Edit3->text(), "1067508039");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ConverterTab, BadInputShowsTheMessageAndChangesNothing) {
    // Dates are read month first, so 31 is refused as a month.
    form->Edit2->setText("31/12/2003");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(errors, QStringList{"'31/12/2003' is not a valid date and time."});
    EXPECT_EQ(form->Edit3->text(), "unix value");

    form->Edit1->setText("2147483648");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    // The first message is still in the list, hence last().
    EXPECT_EQ(errors.last(), "'2147483648' is outside the range of Unix time that a news file can hold: "
                             "from -2147483648 to 2147483647.");
    EXPECT_EQ(form->Label3->text(), "Date / time");
}

// A number too large for a stamp is called so; what is no number, not.
TEST_F(ConverterTab, AStampOutsideTheRangeIsCalledSo) {
    const char* const range = " is outside the range of Unix time that a news file can hold: from -2147483648 to 2147483647.";
    // Digits followed by a stray letter are no number, however large they are. Hexadecimal may
    // fill 32 bits, so 0xFFFFFFFF converts although 4294967295 is above the decimal limit, while
    // the 33 bits of 0x1FFFFFFFF are out of range.
    const struct {
        QString typed;
        QString error;  // none: converted
    } cases[] = {
        {"2147483647", ""},
        {"-2147483648", ""},
        {"-2147483649", "'-2147483649'" + QString(range)},
        {"+99999999999999999999999", "'+99999999999999999999999'" + QString(range)},
        {QStringLiteral("\uFF12\uFF11\uFF14\uFF17\uFF14\uFF18\uFF13\uFF16\uFF14\uFF18"),  // full-width digits
         QStringLiteral("'\uFF12\uFF11\uFF14\uFF17\uFF14\uFF18\uFF13\uFF16\uFF14\uFF18'") + range},
        {"21474836480x", "'21474836480x' is not a valid integer value."},
        {"--2147483649", "'--2147483649' is not a valid integer value."},
        {"-", "'-' is not a valid integer value."},
        {"0x1FFFFFFFF", "'0x1FFFFFFFF'" + QString(range)},
        {"0xFFFFFFFF", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        errors.clear();
        // Puts back the text that a converted case replaced, so that an unchanged label again
        // means that nothing was converted.
        form->Label3->setText("Date / time");
        form->Edit1->setText(c.typed);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        EXPECT_EQ(errors, c.error.isEmpty() ? QStringList{} : QStringList{c.error});
        EXPECT_EQ(form->Label3->text() == "Date / time", !c.error.isEmpty());
    }
}

TEST_F(ConverterTab, KeyboardOrderAndHelpText) {
    SKIP_WITHOUT_ACTIVATION();
    form->PageControl1->setCurrentWidget(form->TabSheet2);
    QWidget* order[] = {form->Edit2, form->Edit1, form->Button1, form->Button2, form->Edit3, form->Memo1};
    form->Edit2->setFocus();
    // Six widgets take five Tabs, and each key goes to whichever widget the last one focused.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i + 1]) << i;
    }
    const QString help = form->Memo1->toPlainText();
    for (const char* heading : {"\nINSTRUCTIONS:\n1) ", "\n\n2) ", "\n\n3) ", "\n\n4) ", "\n\nDISCLAIMER:\n",
                                "\n\nFEEDBACK / SUPPORT:\n", "https://quorvel.example.com/\n",
                                "Stampwright Team <stampwright@example.org>"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(heading))) << heading;
}
