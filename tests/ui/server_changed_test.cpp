// A file on a real SFTP or FTPS server on 127.0.0.1 changed by someone else
// while the window has it open: looked at cheaply when the window becomes
// active again, asking nothing.
#include <QApplication>

#include <fstream>

#include "ftps_server.h"
#include "remote/clients.h"
#include "sshd_server.h"
#include "window_fixture.h"

using namespace stampwright;
namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

const std::string kNews = "1700000300|c|x\r\n1700000200|b|y\r\n1700000100|a|z\r\n";

}  // namespace

class ComingBack : public ActiveWindowTest {
protected:
    // Another window takes the focus, and then the window has it again.
    void ComeBack() {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        other.hide();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};

class ChangedOnServer : public ComingBack {
protected:
    void SetUp() override {
        ActiveWindowTest::SetUp();
        SKIP_WITHOUT_ACTIVATION();
        server = std::make_unique<stampwright::testing::SshdServer>();
        news = server->files() / "news.txt";
        WriteFile(news, kNews);
        remote::SftpSetup setup;
        setup.askpassProgram = STAMPWRIGHT_ASKPASS;
        setup.extraOptions = server->clientOptions();
        setup.onceKnownHosts = server->folder() / "once_known_hosts";
        form->Session1->SetClientMaker([setup](remote::Protocol) { return remote::MakeSftpClient(setup); });
        server->TrustHostKey();
        dialogs->inputs.push_back(QString::fromStdString(server->AddressOf("news.txt")));
        form->actOpenServer->trigger();
        WaitForFiles();
        ASSERT_EQ(Column(1).size(), 3);
    }
    void TearDown() override {
        ActiveWindowTest::TearDown();
        server.reset();
    }
    std::unique_ptr<stampwright::testing::SshdServer> server;
    fs::path news;
};

TEST_F(ChangedOnServer, TheBarSaysSoWhenTheWindowComesBackAtMostOnceAnIntervalAndReloadFetchesIt) {
    WriteFile(news, "1800000000|someone else\r\n" + kNews);
    // Within the interval since the read, nothing is looked at.
    form->Watch1->SetServerInterval(std::chrono::hours(1));
    ComeBack();
    QTest::qWait(1000);
    EXPECT_FALSE(form->ChangedBar1->isVisible());
    form->Watch1->SetServerInterval(std::chrono::milliseconds(0));
    ComeBack();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ChangedBar1->isVisible(); }, 10000));
    EXPECT_EQ(form->ChangedBar1->MessageLabel->text(), "news.txt was changed on the server.");
    EXPECT_EQ(Column(1).size(), 3);  // not fetched
    EXPECT_TRUE(dialogs->questions.isEmpty());
    QTest::mouseClick(form->ChangedBar1->btnReload, Qt::LeftButton);
    WaitForFiles();
    EXPECT_EQ(Column(1).size(), 4);
    EXPECT_FALSE(form->ChangedBar1->isVisible());
    // What was fetched is the server's file as it is: no change to tell.
    ComeBack();
    QTest::qWait(1000);
    EXPECT_FALSE(form->ChangedBar1->isVisible());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// FTP keeps no connection: the look logs in anew with the certificate trusted
// once and the password typed at the open, and asks neither again.
TEST_F(ComingBack, AFileChangedOnAnFtpsServerIsToldWithoutAQuestion) {
    SKIP_WITHOUT_ACTIVATION();
    stampwright::testing::FtpsTestServer server;
    server.Write("news.txt", kNews);
    form->Session1->SetClientMaker([](remote::Protocol protocol) { return remote::MakeFtpClient(protocol); });
    dialogs->trustAnswers = {TCertificateAnswer::TrustOnce};
    dialogs->secrets = {QString::fromUtf8(stampwright::testing::FtpsTestServer::kPassword)};
    Load(QString::fromStdString(remote::AddressText(server.AddressOf("/news.txt"))));
    ASSERT_EQ(Column(1).size(), 3);
    ASSERT_EQ(dialogs->questions.size(), 2) << dialogs->questions.join('\n').toStdString();
    dialogs->questions.clear();
    form->Watch1->SetServerInterval(std::chrono::milliseconds(0));
    // Unchanged: nothing to tell.
    ComeBack();
    QTest::qWait(1500);
    EXPECT_FALSE(form->ChangedBar1->isVisible());
    server.Write("news.txt", "1800000000|someone else\r\n" + kNews);
    ComeBack();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ChangedBar1->isVisible(); }, 10000));
    EXPECT_EQ(form->ChangedBar1->MessageLabel->text(), "news.txt was changed on the server.");
    EXPECT_EQ(Column(1).size(), 3);  // not fetched
    EXPECT_EQ(dialogs->questions, QStringList()) << dialogs->questions.join('\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}
