// What ssh asks and tells, as the window says it: the program's own words
// naming the key, server and user, ssh's (or the server's) words beneath, in
// the user's language; and a notice that comes and goes as ssh says.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "ui/secret_dialog.h"
#include "ui/ssh_question_text.h"
#include "ui/translations.h"
#include "when_open.h"
#include "window_fixture.h"

using namespace stampwright;

namespace {
const QString kAddress = QStringLiteral("sftp://web@example.org/srv/news.txt");
}  // namespace

class SshQuestions : public WindowTest {
protected:
    void TearDown() override {
        WindowTest::TearDown();
        InstallTranslations(QLocale::c());
        QCoreApplication::processEvents();
    }
};

TEST_F(SshQuestions, EachPromptIsSaidInTheProgramsWordsWithTheAskersBeneath) {
    const struct {
        const char* prompt;
        bool again;
        const char* heading;
        const char* words;
    } secrets[] = {
        {"web@example.org's password: ", false, "The server example.org asks for the password of user web.",
         "web@example.org's password:"},
        {"(web@example.org) Password: ", true,
         "The server example.org did not accept the password for user web. Type it again, or cancel.",
         "(web@example.org) Password:"},
        {"(web@example.org) Verification code: ", false, "The server example.org asks user web, in its own words:",
         "Verification code:"},
        {"Enter web@example.org's old password: ", false,
         "The password of user web on example.org has expired: type the current one first.",
         "Enter web@example.org's old password:"},
        {"Retype web@example.org's new password: ", false, "Type the new password for user web on example.org once more.",
         "Retype web@example.org's new password:"},
        {"Enter PIN for ED25519-SK key /home/web/.ssh/id_sk: ", false,
         "To connect to example.org, type the PIN of your security key /home/web/.ssh/id_sk.",
         "Enter PIN for ED25519-SK key /home/web/.ssh/id_sk:"},
        // Matching nothing known: as it came, under a heading that names the server.
        {"Your token, please:", false, "Connecting to example.org, ssh asks:", "Your token, please:"},
    };
    for (const auto& c : secrets) {
        SCOPED_TRACE(c.prompt);
        const TSshQuestion q = TSshQuestionText::Secret(kAddress, QString::fromUtf8(c.prompt), c.again);
        EXPECT_EQ(q.heading, QString::fromUtf8(c.heading));
        EXPECT_EQ(q.words, QString::fromUtf8(c.words));
    }
    // FTP has no ssh: its login's password is asked in the program's words alone.
    for (const bool again : {false, true}) {
        const TSshQuestion ftp = TSshQuestionText::Secret(QStringLiteral("ftps://web@example.org:2121/news.txt"),
                                                          QStringLiteral("Password for web on example.org"), again);
        EXPECT_EQ(ftp.heading, again ? "The server example.org did not accept the password for user web. Type it "
                                       "again, or cancel."
                                     : "The server example.org asks for the password of user web.");
        EXPECT_TRUE(ftp.words.isEmpty()) << ftp.words.toStdString();
    }
    const TSshQuestion mismatch = TSshQuestionText::Confirm(
        kAddress, "Warning: the ED25519 host key for 'example.org' differs from the key for the IP address "
                  "'203.0.113.5'\nAre you sure you want to continue connecting (yes/no)? ");
    EXPECT_EQ(mismatch.heading, "The ED25519 host key of example.org differs from the one known for its IP address "
                                "203.0.113.5. Someone may be intercepting the connection.");
    EXPECT_EQ(mismatch.goOn, "Connect &Anyway");

    // In the user's language, server and user still named.
    ASSERT_TRUE(InstallTranslations(QLocale(QStringLiteral("de"))));
    EXPECT_EQ(TSshQuestionText::Secret(kAddress, "web@example.org's password: ", true).heading,
              "Der Server example.org hat das Passwort für den Benutzer web nicht angenommen. Geben Sie es erneut "
              "ein oder brechen Sie ab.");
}

// The agent's question whether a key may be used, in the real message box.
TEST_F(SshQuestions, AKeysUseIsAskedNamingTheKeyAndTheServer) {
    SKIP_WITHOUT_ACTIVATION();
    QString text, informative, goOn;
    WhenOpen<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        informative = box->informativeText();
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::AcceptRole) goOn = b->text(), b->click();
    });
    TQtDialogs real;
    EXPECT_TRUE(real.AskSshConfirm(form.get(), kAddress,
                                   "Allow use of key /home/web/.ssh/id_ed25519?\nKey fingerprint SHA256:abcd."));
    EXPECT_EQ(text, "Allow ssh to use your key /home/web/.ssh/id_ed25519 to connect to example.org?");
    EXPECT_EQ(informative, "Allow use of key /home/web/.ssh/id_ed25519?\nKey fingerprint SHA256:abcd.");
    EXPECT_EQ(goOn, "&Allow");
}

// Touch your security key: shown without waiting, gone when ssh goes on.
TEST_F(SshQuestions, ANoticeIsShownWithoutWaitingUntilItIsEnded) {
    TQtDialogs real;
    real.ShowSshNotice(form.get(), kAddress, "Confirm user presence for key ED25519-SK SHA256:abcd");
    QMessageBox* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) shown = box;
    ASSERT_NE(shown, nullptr) << "no notice is shown";
    EXPECT_EQ(shown->text(), "To connect to example.org, touch your security key (its ED25519-SK key SHA256:abcd).");
    EXPECT_EQ(shown->informativeText(), "Confirm user presence for key ED25519-SK SHA256:abcd");
    EXPECT_FALSE(shown->isModal());
    QPointer<QMessageBox> notice = shown;
    real.EndSshNotice();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(notice.isNull() || !notice->isVisible());
}
