// The window with the real Qt dialogs, answered by a timer that finds the open dialog.
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <functional>

#include "when_open.h"
#include "window_fixture.h"

using namespace stampwright;


class RealDialogs : public WindowTest {
protected:
    void SetUp() override {
        SetCurrentRegionalSettings(RegionalSettings{});
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
};

TEST_F(RealDialogs, LoadEditAndMessageThroughTheQtDialogs) {
    SKIP_WITHOUT_ACTIVATION();
    Put(Path("my news.txt"), "100|a\n300|b\n");
    WhenOpen<QFileDialog>([this](QFileDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(Path("my news.txt"));
        static_cast<QDialog*>(d)->accept();  // public as a QDialog
    });
    QTest::mouseClick(form->btnLoad, Qt::LeftButton);
    WaitForFiles();
    ASSERT_EQ(form->FNameLabel->text(), Path("my news.txt"));
    ASSERT_EQ(Column(1), (QStringList{"100", "300"}));

    QString title, prompt, shown, selected;
    int maxLength = 0;
    WhenOpen<QInputDialog>([&](QInputDialog* d) {
        title = d->windowTitle();
        prompt = d->labelText();
        auto* edit = d->findChild<QLineEdit*>();
        shown = edit->text();
        selected = edit->selectedText();
        maxLength = edit->maxLength();
        edit->setText("1/1/1970 0:10:00");
        QTest::keyClick(edit, Qt::Key_Return);  // OK is the default button
    });
    ClickRow(0);
    DoubleClickRow(0);
    EXPECT_EQ(title, "Change date");
    EXPECT_EQ(prompt, "Edit date/time\nFor example: 1/1/1970 12:01:40 am");
    EXPECT_EQ(shown, "1/1/1970 12:01:40 am");
    EXPECT_EQ(selected, shown);
    EXPECT_EQ(maxLength, 255);
    EXPECT_EQ(Column(1), (QStringList{"600", "300"}));

    // Cancel with Esc: nothing changes.
    WhenOpen<QInputDialog>([](QInputDialog* d) {
        d->findChild<QLineEdit*>()->setText("1/1/1999");
        QTest::keyClick(d, Qt::Key_Escape);
    });
    DoubleClickRow(0);
    EXPECT_EQ(Column(1), (QStringList{"600", "300"}));

    // The unsaved edit is asked about: Esc is Cancel and keeps everything.
    QString question;
    QList<QMessageBox::StandardButton> choices;
    WhenOpen<QMessageBox>([&](QMessageBox* box) {
        question = box->text();
        for (QAbstractButton* b : box->buttons()) choices << box->standardButton(b);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::mouseClick(form->btnLoad, Qt::LeftButton);
    EXPECT_EQ(question, "Save the changes to my news.txt?");
    EXPECT_TRUE(choices.contains(QMessageBox::Save) && choices.contains(QMessageBox::Discard) &&
                choices.contains(QMessageBox::Cancel));
    EXPECT_EQ(Column(1), (QStringList{"600", "300"}));
    EXPECT_TRUE(form->isWindowModified());

    // Discard, then a cancelled file dialog: nothing was loaded, so the list keeps its edits.
    WhenOpen<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
    WhenOpen<QFileDialog>([](QFileDialog* d) { d->reject(); });
    QTest::mouseClick(form->btnLoad, Qt::LeftButton);
    EXPECT_EQ(Column(1), (QStringList{"600", "300"}));
    EXPECT_TRUE(form->isWindowModified());
    EXPECT_EQ(Get(Path("my news.txt")), QByteArray("100|a\n300|b\n"));

    // The simple message dialog: title, text, one OK answering Esc.
    Put(Path("empty.txt"), "");
    WhenOpen<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
    Load(Path("empty.txt"));
    ASSERT_EQ(form->ListView1->Model().rowCount(), 0);

    QString messageTitle, messageText;
    int buttons = 0;
    WhenOpen<QDialog>([&](QDialog* d) {
        messageTitle = d->windowTitle();
        messageText = d->findChild<QLabel*>()->text();
        buttons = static_cast<int>(d->findChildren<QPushButton*>().size());
        QTest::keyClick(d, Qt::Key_Escape);
    });
    ClickSave();
    EXPECT_EQ(messageTitle, "Quorvel Stampwright");
    EXPECT_EQ(messageText, "Cannot save empty list");
    EXPECT_EQ(buttons, 1);
}

TEST_F(RealDialogs, TheErrorBox) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenOpen<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    form->Edit1->setText("12 ");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_EQ(title, "Quorvel Stampwright");
    EXPECT_EQ(text, "'12 ' is not a valid integer value.");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST_F(RealDialogs, TheShiftDialogPreviewsAndGivesItsOffset) {
    SKIP_WITHOUT_ACTIVATION();
    Put(Path("news.txt"), "200000|b\n100000|a\n");
    Load(Path("news.txt"));
    form->ListView1->selectAll();
    QStringList previews;
    QString title;
    WhenOpen<QDialog>([&](QDialog* d) {
        title = d->windowTitle();
        const QList<QSpinBox*> boxes = d->findChildren<QSpinBox*>();  // days, hours, minutes, seconds
        ASSERT_EQ(boxes.size(), 4);
        const auto labels = d->findChildren<QLabel*>();
        const auto previewText = [&] { return labels.last()->text(); };  // the last label, under the fields
        previews << previewText();
        boxes[1]->setFocus();
        boxes[1]->selectAll();
        QTest::keyClicks(boxes[1], "-3");  // hours
        previews << previewText();
        boxes[0]->selectAll();
        QTest::keyClicks(boxes[0], "-1");  // and back a day
        previews << previewText();
        QTest::keyClick(boxes[0], Qt::Key_Return);  // OK is the default button
    });
    form->actShiftDates->trigger();
    EXPECT_EQ(title, "Shift dates");
    EXPECT_EQ(previews, (QStringList{"Nothing would change.",
                                     "Changes 2 articles: the new dates run from 1/2/1970 12:46:40 am to 1/3/1970 4:33:20 am.",
                                     "Changes 2 articles: the new dates run from 1/1/1970 12:46:40 am to 1/2/1970 4:33:20 am."}));
    EXPECT_EQ(Column(1), (QStringList{"102800", "2800"}));
}

// The question before a save without backup: Escape is Cancel and touches no
// file; "Save Without Backup" saves.
TEST_F(RealDialogs, TheQuestionBeforeASaveWithoutBackup) {
    SKIP_WITHOUT_ACTIVATION();  // Escape is typed into the question
    Put(Path("news.txt"), "200|b\n100|a\n");
    ASSERT_TRUE(QDir().mkdir(Path("news.txt.bak")));
    Load(Path("news.txt"));
    form->ListView1->ShowRow(1);
    WhenOpen<QInputDialog>([](QInputDialog* d) {
        d->setTextValue("1/1/1970 0:10:00");
        d->accept();
    });
    form->actChangeDate->trigger();
    ASSERT_TRUE(form->isWindowModified());

    QString text, detail, escapeText;
    QStringList buttons;
    WhenOpen<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        detail = box->informativeText();
        for (QAbstractButton* b : box->buttons()) buttons << b->text().remove('&');
        escapeText = box->escapeButton() ? box->escapeButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    ClickSave();
    EXPECT_TRUE(text.contains(Path("news.txt"))) << text.toStdString();
    EXPECT_TRUE(detail.startsWith("news.txt.bak is a folder.")) << detail.toStdString();
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Cancel", "Save Without Backup"}));
    EXPECT_EQ(escapeText.remove('&'), "Cancel");
    EXPECT_EQ(Get(Path("news.txt")), QByteArray("200|b\n100|a\n"));
    EXPECT_TRUE(form->isWindowModified());

    WhenOpen<QMessageBox>([](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove('&') == "Save Without Backup") b->click();
    });
    ClickSave();
    EXPECT_EQ(Get(Path("news.txt")), QByteArray("600|a\r\n200|b\r\n"));
    EXPECT_FALSE(form->isWindowModified());
}

// The copy a cut-short save left may be older than the file's newest text:
// Enter and Escape decide later, and no file changes.
TEST_F(RealDialogs, TheLeftCopyQuestionChangesNoFileOnEnterOrEscape) {
    SKIP_WITHOUT_ACTIVATION();
    Put(Path("news.txt"), "300|c\r\n200|b\r\n");
    Put(Path("news.txt.before-save"), "9|old\r\n");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        QString text, defaultButton;
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            if (box->defaultButton()) defaultButton = box->defaultButton()->text();
            QTest::keyClick(box, key);
        });
        form->LoadFile(Path("news.txt"));
        WaitForFiles();
        QTest::qWait(50);
        EXPECT_TRUE(text.contains("news.txt.before-save")) << text.toStdString();
        EXPECT_EQ(defaultButton, "Decide &Later");
        EXPECT_EQ(Get(Path("news.txt")), QByteArray("300|c\r\n200|b\r\n"));
        EXPECT_EQ(Get(Path("news.txt.before-save")), QByteArray("9|old\r\n"));
        EXPECT_EQ(Column(1), (QStringList{"300", "200"}));
        EXPECT_FALSE(form->Files1->Busy());
    }
}

// The certificate question trusts once or for good, by its two buttons only:
// Enter and Escape are Cancel.
TEST_F(RealDialogs, TheCertificateQuestionTrustsOnceOrRemembersAndOtherwiseNot) {
    SKIP_WITHOUT_ACTIVATION();  // keys are typed into the question
    const auto click = [](const QString& name) {
        return [name](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove('&') == name) b->click();
        };
    };
    const auto type = [](Qt::Key key) { return [key](QMessageBox* box) { QTest::keyClick(box, key); }; };
    const struct {
        const char* name;
        std::function<void(QMessageBox*)> answer;
        TCertificateAnswer expected;
    } cases[] = {
        {"Trust Once", click("Trust Once"), TCertificateAnswer::TrustOnce},
        {"Trust and Remember", click("Trust and Remember"), TCertificateAnswer::Remember},
        {"Enter", type(Qt::Key_Return), TCertificateAnswer::Cancel},
        {"Escape", type(Qt::Key_Escape), TCertificateAnswer::Cancel},
    };
    TQtDialogs real;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList buttons;
        QString defaultText, escapeText;
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons()) buttons << b->text().remove('&');
            if (box->defaultButton()) defaultText = box->defaultButton()->text();
            if (box->escapeButton()) escapeText = box->escapeButton()->text();
            c.answer(box);
        });
        EXPECT_EQ(real.AskTrustCertificate(form.get(), "127.0.0.1:21", "AB:CD", "self-signed certificate", {}),
                  c.expected);
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"Cancel", "Trust Once", "Trust and Remember"}));
        EXPECT_EQ(defaultText.remove('&'), "Cancel");
        EXPECT_EQ(escapeText.remove('&'), "Cancel");
    }
}
