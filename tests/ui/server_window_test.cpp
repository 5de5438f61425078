// Opening, editing and saving a news file on real servers started on
// 127.0.0.1, through the real window and its questions.
#include <QRegularExpression>

#include <unistd.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "remote/clients.h"
#include "ui/secret_dialog.h"
#include "ui/secret_edit.h"
#include "ftps_server.h"
#include "sshd_server.h"
#include "when_open.h"
#include "window_fixture.h"
#include "silent_port.h"

using namespace stampwright;
using stampwright::testing::SilentPort;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives "<missing>", while an empty one gives "", because an
// insertion of no bytes marks only the output stream as failed, not the input.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return in ? out.str() : "<missing>";
}

// Writing truncates an existing file rather than replacing it, so its inode and permission bits
// stay. The temporary stream is closed at the end of the statement, so the bytes are in the file
// before the next step runs.
void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Keeps only the permission bits, with the set-id and sticky ones. A file that cannot be read by
// stat gives 0, which never equals the 0640 the tests expect.
unsigned Mode(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Three items, newest first, with stamps 100 apart in the past, so setting any of them to now
// moves it to the top. Every line ends in CRLF, which lets a saved file be compared byte for byte.
const std::string kNews = "1700000300|c|x\r\n1700000200|b|y\r\n1700000100|a|z\r\n";

}  // namespace

// Gives each test its own SSH server holding kNews as news.txt, and a window whose session makes
// SFTP clients set up for that server. Host keys are not trusted here: a test either calls
// TrustHostKey() or scripts an answer to the question before it opens the file.
class OnAnSftpServer : public ActiveWindowTest {
protected:
    void SetUp() override {
        // Must come first, because the client maker below is set on the base's form.
        ActiveWindowTest::SetUp();
        server = std::make_unique<stampwright::testing::SshdServer>();
        news = server->files() / "news.txt";
        WriteFile(news, kNews);
        // Set outright, so the mode does not depend on the umask of the run; the tests check that
        // saving and putting back keep 0640.
        fs::permissions(news, fs::perms(0640));
        remote::SftpSetup setup;
        setup.askpassProgram = STAMPWRIGHT_ASKPASS;
        setup.extraOptions = server->clientOptions();
        setup.onceKnownHosts = server->folder() / "once_known_hosts";
        // The setup is captured by value because the maker is called long after SetUp has
        // returned. The protocol is ignored: each client made here is an SFTP one.
        form->Session1->SetClientMaker([setup](remote::Protocol) { return remote::MakeSftpClient(setup); });
        address = QString::fromStdString(server->AddressOf("news.txt"));
    }
    void TearDown() override {
        // The base is torn down while the server still runs, so whatever the window does at its
        // end still finds the server there.
        ActiveWindowTest::TearDown();
        server.reset();
    }
    // Goes the way a user does: the address is queued as the answer to the input question, then
    // the action is triggered and the file work waited for. Answers to questions the open itself
    // raises must be queued before this call.
    void OpenFromServer() {
        dialogs->inputs.push_back(address);
        form->actOpenServer->trigger();
        WaitForFiles();
    }
    // Sets the row's date to now: its stamp, and only it, changes.
    void EditRow(int row) {
        ClickRow(row);
        form->actSetNow->trigger();
        // A failed ASSERT returns only from this helper, so the calling test goes on after it.
        ASSERT_TRUE(form->isWindowModified());
    }
    // Held by pointer so that SetUp and TearDown decide when the server starts and ends.
    std::unique_ptr<stampwright::testing::SshdServer> server;
    fs::path news;
    QString address;
};

TEST_F(OnAnSftpServer, AHostKeyIsAskedThenTheFileIsEditedAndSavedBackWithItsBackupOnce) {
    // One answer only: a test that made the window ask twice would also fail the comparison of
    // questions below.
    dialogs->hostKeyAnswers = {THostKeyAnswer::Remember};
    OpenFromServer();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString() << errorDetails.join('\n').toStdString();
    // The question must name the host with its port, the key's type and its fingerprint, all taken
    // from the running server.
    const QString asked = QString::fromStdString("host key 127.0.0.1:" + std::to_string(server->port()) + " " +
                                                 server->hostKeyType() + " " + server->hostKeyFingerprint());
    EXPECT_EQ(dialogs->questions, QStringList{asked});
    ASSERT_EQ(Column(1).size(), 3);
    EXPECT_EQ(form->FNameLabel->text(), address);

    EditRow(2);  // the oldest comes first now
    ClickSave();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString() << errorDetails.join('\n').toStdString();
    EXPECT_FALSE(form->isWindowModified());
    const std::string saved = ReadFile(news);
    // The first line now starts with the time of the edit, which the test cannot know, so the
    // comparison starts after the first line break.
    EXPECT_EQ(saved.substr(saved.find("\r\n") + 2), "1700000300|c|x\r\n1700000200|b|y\r\n");
    // Starting at the first '|' skips just that unknown stamp and shows that item "a" kept its
    // title and body while moving from last to first.
    EXPECT_EQ(saved.substr(saved.find('|')), "|a|z\r\n1700000300|c|x\r\n1700000200|b|y\r\n");
    EXPECT_EQ(ReadFile(server->files() / "news.txt.bak"), kNews);
    EXPECT_EQ(Mode(news), 0640u);
    // Remembered: the next connection asks nothing; the backup stays the first version.
    EditRow(1);
    ClickSave();
    // Still the one question from the first open: neither save's connection asked about the host
    // key again.
    EXPECT_EQ(dialogs->questions.size(), 1);
    // Had the second save renewed the backup, it would hold the text of the first save, with "a"
    // on top.
    EXPECT_EQ(ReadFile(server->files() / "news.txt.bak"), kNews);
    std::size_t files = 0;
    // Counts what is in the served folder: news.txt and news.txt.bak make the two.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(server->files())) ++files;
    EXPECT_EQ(files, 2u) << "a temporary file was left";
}

// A file of many READs is listed whole, to its last line without a break, and
// saved back beside its backup as it was read.
TEST_F(OnAnSftpServer, AFileOfManyPiecesIsListedWholeAndSavedBackAsItWasRead) {
    // Trusted beforehand, so no host key question comes up and no answer needs to be queued.
    server->TrustHostKey();
    const int lines = 30000;
    std::string text, others;
    // Stamps fall by one a line, so the file is already newest first and row i is line i.
    for (int i = 0; i < lines; ++i) {
        const std::string line = std::to_string(1700000000 - i) + "|title " + std::to_string(i) + "|body";
        text += line + (i + 1 == lines ? "" : i % 3 == 0 ? "\n" : i % 3 == 1 ? "\r\n" : "\r");
        if (i > 0) others += line + "\r\n";
    }
    // Guards the point of the test: the 30000 lines come to 838889 bytes, above the 786432 asked
    // for here. Fewer or shorter lines could fit in too few pieces.
    ASSERT_GT(text.size(), 3u * 256 * 1024);
    WriteFile(news, text);
    OpenFromServer();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString() << errorDetails.join('\n').toStdString();
    const QStringList stamps = Column(1);
    ASSERT_EQ(stamps.size(), lines);
    EXPECT_EQ(stamps.front(), "1700000000");
    // With 30000 lines the last stamp is 1699970001; a lost final line would show here.
    EXPECT_EQ(stamps.back(), QString::number(1700000000 - lines + 1));

    EditRow(0);  // the newest stays first
    ClickSave();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString() << errorDetails.join('\n').toStdString();
    const std::string saved = ReadFile(news);
    EXPECT_EQ(saved.substr(saved.find('|'), 14), "|title 0|body\r");
    // Compared inside EXPECT_TRUE, so a failure does not print two texts of some 800 kB; the same
    // goes for the backup below.
    EXPECT_TRUE(saved.substr(saved.find("\r\n") + 2) == others);
    EXPECT_TRUE(ReadFile(server->files() / "news.txt.bak") == text);
}

TEST_F(OnAnSftpServer, AFileChangedOnTheServerIsAskedAboutAndKeptWhenNotOverwritten) {
    server->TrustHostKey();
    OpenFromServer();
    ASSERT_EQ(Column(1).size(), 3);
    EditRow(0);
    // Written behind the window's back, after the open and before the save, so what the save finds
    // differs from what was read.
    WriteFile(news, "1800000000|someone else\r\n");
    dialogs->overwriteAnswers = {false};
    ClickSave();
    EXPECT_EQ(dialogs->questions, QStringList{"overwrite changed news.txt"});
    EXPECT_EQ(ReadFile(news), "1800000000|someone else\r\n");
    // Declining keeps the edit in the window as unsaved, so it can still be saved later, and it is
    // not reported as an error.
    EXPECT_TRUE(form->isWindowModified());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A save in place that was cut off on the server left the old text beside
// the file: the open offers it back, and putting it back writes it into the
// file itself, which stays the same file; discarding only removes the copy.
TEST_F(OnAnSftpServer, TheOldTextACutOffSaveLeftIsOfferedBackAtTheOpen) {
    server->TrustHostKey();
    // All three answers run on one window and one server, so each round writes both files anew and
    // clears the questions of the round before.
    for (const TLeftCopyAnswer answer : {TLeftCopyAnswer::Later, TLeftCopyAnswer::Discard, TLeftCopyAnswer::PutBack}) {
        SCOPED_TRACE(static_cast<int>(answer));
        WriteFile(news, "1800000000|half of the new text\r\n");
        WriteFile(server->files() / "news.txt.before-save", kNews);
        // The inode is noted before the open, to tell writing into the file from renaming another
        // file over it.
        struct stat before {};
        ASSERT_EQ(::stat(news.c_str(), &before), 0);
        dialogs->questions.clear();
        dialogs->leftCopyAnswers = {answer};
        OpenFromServer();
        EXPECT_EQ(dialogs->questions, QStringList{"put back news.txt from news.txt.before-save"});
        // The copy is removed by work that may still be running when the open returns, so its
        // removal is waited for. Only Later leaves it in place.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return fs::exists(server->files() / "news.txt.before-save") == (answer == TLeftCopyAnswer::Later);
        }));
        // Putting the text back is followed by reading the file again; this waits for that too
        // before the content is checked.
        WaitForFiles();
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_EQ(ReadFile(news), answer == TLeftCopyAnswer::PutBack ? kNews : "1800000000|half of the new text\r\n");
        struct stat after {};
        ASSERT_EQ(::stat(news.c_str(), &after), 0);
        // The same inode means that other names and open handles of the file see the restored text
        // as well.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode & 07777, 0640u);
        // Read again once put back: the list shows the text now in the file.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Column(1).size() == (answer == TLeftCopyAnswer::PutBack ? 3 : 1); }))
            << Column(1).join('\n').toStdString();
        // Needed after Later, which leaves the copy; for the other answers there is nothing left,
        // and removing a missing file is no error.
        fs::remove(server->files() / "news.txt.before-save");
    }
}

TEST_F(OnAnSftpServer, AChangedHostKeyIsRefusedWithAWarningAndNeverOffered) {
    // Another key than the server's own is put down as trusted, so the key the server shows
    // conflicts with the known one.
    server->TrustHostKey(/*anotherKey=*/true);
    OpenFromServer();
    EXPECT_TRUE(dialogs->questions.isEmpty()) << dialogs->questions.join('\n').toStdString();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("host key has changed")) << errors[0].toStdString();
    // The details must give the fingerprint of the key the server really showed, so the user can
    // compare it.
    EXPECT_TRUE(errorDetails[0].contains(QString::fromStdString(server->hostKeyFingerprint())))
        << errorDetails[0].toStdString();
    EXPECT_EQ(Column(1), QStringList());
}

// The window's own password question, with the real dialogs, on a server
// that takes no password: the second time it says what was refused, for
// which user on which server, in the program's words above ssh's.
class WithRealDialogs : public WindowTest {
protected:
    // Does not call the base's SetUp: the window is made without scripted dialogs, so its own are
    // used. Settings are reset before the window is built, so nothing kept from an earlier test
    // reaches it.
    void SetUp() override {
        SetCurrentRegionalSettings(RegionalSettings{});
        QSettings().clear();
        SetErrorSink([this](const QString& text, const QString& detail) {
            errors << text;
            errorDetails << detail;
        });
        form = std::make_unique<TForm1>();
        form->show();
        // The dialogs are driven by real key events, so the window must be on screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
};

TEST_F(WithRealDialogs, AWrongPasswordIsAskedForAgainNamingTheUserAndTheServer) {
    SKIP_WITHOUT_ACTIVATION();
    stampwright::testing::SshdServer::Options options;
    options.passwords = true;
    stampwright::testing::SshdServer server(options);
    server.TrustHostKey();
    WriteFile(server.files() / "news.txt", kNews);
    remote::SftpSetup setup;
    setup.askpassProgram = STAMPWRIGHT_ASKPASS;
    setup.extraOptions = server.clientOptions();
    setup.onceKnownHosts = server.folder() / "once_known_hosts";
    form->Session1->SetClientMaker([setup](remote::Protocol) { return remote::MakeSftpClient(setup); });
    struct Shown {
        QString heading, words;
    };
    std::vector<Shown> shown;
    // The first is answered wrong, the second cancelled.
    const auto answer = [&shown](TSecretDialog* d) {
        shown.push_back({d->label()->text(), d->detail()->isVisible() ? d->detail()->text() : QString()});
        if (shown.size() > 1) return QTest::keyClick(d->edit(), Qt::Key_Escape);
        // Each character is sent as a key press that carries only its text, with no key code,
        // straight to the edit.
        for (const QChar c : QStringLiteral("not it")) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(d->edit(), &press);
        }
        QTest::keyClick(d->edit(), Qt::Key_Return);
    };
    // Set up before Load, which runs the dialogs before it returns. The second wait starts only
    // after the first dialog is answered, so one dialog is not taken for both.
    WhenOpen<TSecretDialog>([&](TSecretDialog* d) {
        answer(d);
        WhenOpen<TSecretDialog>(answer);
    });
    Load(QString::fromStdString(server.AddressOf("news.txt")));
    const QString user = QString::fromStdString(server.user());
    // Checked before the entries are indexed, since a missing second dialog would leave shown[1]
    // out of range.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].heading, "The server 127.0.0.1 asks for the password of user " + user + ".");
    EXPECT_EQ(shown[0].words, user + "@127.0.0.1's password:");
    EXPECT_EQ(shown[1].heading,
              "The server 127.0.0.1 did not accept the password for user " + user + ". Type it again, or cancel.");
    EXPECT_EQ(shown[1].words, user + "@127.0.0.1's password:");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();  // cancelled: nothing to tell
    EXPECT_EQ(Column(1), QStringList());
}

// ssh's own lines under the message, as the lines they are; and an open says
// nothing of the server's file, which it never touches.
TEST_F(OnAnSftpServer, AServerThatDoesNotAnswerIsToldInSshsOwnLines) {
    SilentPort silent;
    remote::SftpSetup setup;
    setup.askpassProgram = STAMPWRIGHT_ASKPASS;
    setup.extraOptions = server->clientOptions();
    // ssh gives up after one second, which keeps the test short.
    setup.extraOptions.insert(setup.extraOptions.end(), {"-o", "ConnectTimeout=1"});
    // Replaces the maker from SetUp, so this window uses the short timeout.
    form->Session1->SetClientMaker([setup](remote::Protocol) { return remote::MakeSftpClient(setup); });
    const QString quiet = "sftp://127.0.0.1:" + QString::number(silent.port()) + "/srv/news.txt";
    Load(quiet);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "Could not open news.txt on 127.0.0.1: the server did not answer in time; check the "
                         "address, and that the server is on and can be reached from here.");
    const QString detail = errorDetails[0];
    EXPECT_TRUE(detail.contains("timed out")) << detail.toStdString();
    // The detail must keep its real line breaks. U+240A and U+240D are the visible symbols for LF
    // and CR, and finding one would mean the breaks had been turned into signs for display on one
    // line.
    EXPECT_TRUE(detail.contains('\n')) << detail.toStdString();
    EXPECT_FALSE(detail.contains(QChar(0x240A)) || detail.contains(QChar(0x240D))) << detail.toStdString();
    EXPECT_EQ(Column(1), QStringList());
}

TEST(OnAnFtpsServer, TheCertificateIsTrustedByItsFingerprintOnceAndThePasswordAskedOnce) {
    // Its own window: the fixture above starts an SSH server.
    stampwright::testing::FtpsTestServer server;
    server.Write("news.txt", kNews, 0640);
    // Clears any certificate remembered by an earlier test; with one in place the trust question
    // would differ or not come.
    QSettings().clear();
    // No error is expected at any step, so each one reported fails the test at once with its text.
    SetErrorSink([](const QString& text, const QString& detail) {
        ADD_FAILURE() << text.toStdString() << "\n" << detail.toStdString();
    });
    auto dialogs = std::make_shared<ScriptedDialogs>();
    TForm1 form(dialogs);
    // The protocol is passed on here, as the FTP client is made for the one the address names.
    form.Session1->SetClientMaker([](remote::Protocol protocol) { return remote::MakeFtpClient(protocol); });
    const QString address = QString::fromStdString(remote::AddressText(server.AddressOf("/news.txt")));
    dialogs->trustAnswers = {TCertificateAnswer::Remember};
    dialogs->secrets = {QString::fromUtf8(stampwright::testing::FtpsTestServer::kPassword)};
    // The flow is checked again after each workEnded, because one piece of work may be followed by
    // another. Each wait lasts at most 60 seconds.
    const auto waitForFiles = [&] {
        while (form.Files1->Busy()) {
            QSignalSpy ended(form.Files1, &TFileFlow::workEnded);
            ASSERT_TRUE(ended.wait(60000));
        }
    };
    form.LoadFile(address);
    waitForFiles();
    ASSERT_EQ(form.ListView1->Model().rowCount(), 3);
    // Asserted, not just expected, because both questions are indexed next.
    ASSERT_EQ(dialogs->questions.size(), 2) << dialogs->questions.join('\n').toStdString();
    // The certificate is asked about first; the password only for a certificate trusted.
    EXPECT_EQ(dialogs->questions[0], "trust 127.0.0.1:" + QString::number(server.port()) + " " +
                                         QString::fromStdString(server.fingerprint()));
    EXPECT_TRUE(dialogs->questions[1].startsWith("secret " + address)) << dialogs->questions[1].toStdString();

    // Row 2 is the oldest item, "a", which goes to the top once its date is now.
    form.ListView1->setCurrentIndex(form.ListView1->Model().index(2, 0));
    form.actSetNow->trigger();
    ASSERT_TRUE(form.isWindowModified());
    form.actSave->trigger();
    waitForFiles();
    EXPECT_FALSE(form.isWindowModified());
    // Trusted and typed before: the save's connection asks nothing.
    EXPECT_EQ(dialogs->questions.size(), 2) << dialogs->questions.join('\n').toStdString();
    const std::string saved = server.Read("news.txt");
    EXPECT_EQ(saved.substr(saved.find('|')), "|a|z\r\n1700000300|c|x\r\n1700000200|b|y\r\n");
    EXPECT_EQ(server.Read("news.txt.bak"), kNews);
    EXPECT_EQ(server.ModeOf("news.txt"), 0640u);
    // Exactly the file and its backup: no temporary file is left on the server.
    EXPECT_EQ(server.Names(), (std::vector<std::string>{"news.txt", "news.txt.bak"}));
    // The sink outlives the test, so it is taken off before another test runs.
    SetErrorSink(nullptr);
}

// Trust Once holds for the window's life, as Connect Once does for a host
// key: a second open in the window asks nothing, another window asks again,
// and the certificate is written nowhere.
TEST(OnAnFtpsServer, TrustOnceHoldsForTheWindowAndIsWrittenNowhere) {
    stampwright::testing::FtpsTestServer server;
    server.Write("news.txt", kNews, 0640);
    QSettings().clear();
    SetErrorSink([](const QString& text, const QString& detail) {
        ADD_FAILURE() << text.toStdString() << "\n" << detail.toStdString();
    });
    const QString address = QString::fromStdString(remote::AddressText(server.AddressOf("/news.txt")));
    const QString trust = "trust 127.0.0.1:" + QString::number(server.port()) + " " +
                          QString::fromStdString(server.fingerprint());
    const QString password = QString::fromUtf8(stampwright::testing::FtpsTestServer::kPassword);
    // Shared by both windows: loads the address, waits until the file work is over and checks that
    // the three items are listed, so each open is known to have really succeeded.
    const auto open = [&](TForm1& form) {
        form.LoadFile(address);
        while (form.Files1->Busy()) {
            QSignalSpy ended(form.Files1, &TFileFlow::workEnded);
            ASSERT_TRUE(ended.wait(60000));
        }
        EXPECT_EQ(form.ListView1->Model().rowCount(), 3);
    };
    auto dialogs = std::make_shared<ScriptedDialogs>();
    {
        // The block ends this window before the settings are looked at, so anything written as it
        // closes is caught too.
        TForm1 form(dialogs);
        form.Session1->SetClientMaker([](remote::Protocol protocol) { return remote::MakeFtpClient(protocol); });
        dialogs->trustAnswers = {TCertificateAnswer::TrustOnce};
        dialogs->secrets = {password};
        open(form);
        ASSERT_EQ(dialogs->questions.size(), 2) << dialogs->questions.join('\n').toStdString();
        EXPECT_EQ(dialogs->questions[0], trust);
        // Cleared so that the next comparison sees only the second open, for which no answers are
        // queued.
        dialogs->questions.clear();
        open(form);
        EXPECT_EQ(dialogs->questions, QStringList()) << dialogs->questions.join('\n').toStdString();
    }
    QSettings settings;
    settings.sync();
    EXPECT_EQ(settings.allKeys().filter("certificate"), QStringList());
    // The raw file is searched as well, in case the fingerprint was stored under a key without
    // "certificate" in its name. If there is no settings file to open, nothing was written and the
    // check holds.
    QFile file(settings.fileName());
    const QByteArray written = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    EXPECT_FALSE(written.contains(QByteArray::fromStdString(server.fingerprint()))) << written.toStdString();

    TForm1 another(dialogs);
    another.Session1->SetClientMaker([](remote::Protocol protocol) { return remote::MakeFtpClient(protocol); });
    dialogs->trustAnswers = {TCertificateAnswer::TrustOnce};
    dialogs->secrets = {password};
    open(another);
    // Only the trust questions are compared; whether the password is asked for again is not judged
    // here.
    EXPECT_EQ(dialogs->questions.filter(QRegularExpression("^trust ")), QStringList{trust})
        << dialogs->questions.join('\n').toStdString();
    SetErrorSink(nullptr);
}

// Another certificate for a server whose certificate is trusted: the question
// says that one is trusted and would be replaced, and nothing connects unless
// the user says so.
TEST(OnAnFtpsServer, AnotherCertificateForATrustedServerIsAskedAboutAsSuch) {
    stampwright::testing::FtpsTestServer server;
    server.Write("news.txt", kNews, 0640);
    QSettings().clear();
    const QString host = "127.0.0.1:" + QString::number(server.port());
    // Stored as if this host and port had been trusted before with another certificate; the
    // server's own fingerprint cannot match it.
    QSettings().setValue("servers/certificate/" + host, "AA:BB:CC");
    auto dialogs = std::make_shared<ScriptedDialogs>();
    TForm1 form(dialogs);
    form.Session1->SetClientMaker([](remote::Protocol protocol) { return remote::MakeFtpClient(protocol); });
    dialogs->trustAnswers = {TCertificateAnswer::Cancel};
    dialogs->secrets = {QString::fromUtf8(stampwright::testing::FtpsTestServer::kPassword)};
    QStringList errors;
    SetErrorSink([&](const QString& text, const QString&) { errors << text; });
    form.LoadFile(QString::fromStdString(remote::AddressText(server.AddressOf("/news.txt"))));
    while (form.Files1->Busy()) {
        QSignalSpy ended(form.Files1, &TFileFlow::workEnded);
        ASSERT_TRUE(ended.wait(60000));
    }
    SetErrorSink(nullptr);
    // The question carries both fingerprints, the new one and the one it would replace, so the
    // user can tell a change from a first meeting.
    EXPECT_EQ(dialogs->questions.filter(QRegularExpression("^trust ")),
              QStringList{"trust " + host + " " + QString::fromStdString(server.fingerprint()) + " replacing AA:BB:CC"})
        << dialogs->questions.join('\n').toStdString();
    EXPECT_EQ(form.ListView1->Model().rowCount(), 0);
    // Cancelling leaves the earlier trust as it was.
    EXPECT_EQ(QSettings().value("servers/certificate/" + host).toString(), "AA:BB:CC");
}

// Putting the old text back on the server is file work as a save is: nothing
// else starts on the file meanwhile, and closing waits for it.
TEST_F(OnAnSftpServer, PuttingTheOldTextBackIsFileWorkThatClosingWaitsFor) {
    server->TrustHostKey();
    WriteFile(news, "1800000000|half of the new text\r\n");
    WriteFile(server->files() / "news.txt.before-save", kNews);
    const auto held = std::make_shared<HeldWork>();
    dialogs->leftCopyAnswers = {TLeftCopyAnswer::PutBack};
    // Holding starts only when the question is asked, so the open's own reading runs freely and
    // the work caught is the putting back.
    dialogs->onLeftCopyAsked = [held] { HeldWork::Hold(held); };
    // OpenFromServer is not used, because it waits for the file work to end, which cannot happen
    // while that work is held.
    dialogs->inputs.push_back(address);
    form->actOpenServer->trigger();
    QTRY_COMPARE(held->Started(), 1);
    EXPECT_TRUE(form->Files1->Busy());
    EXPECT_FALSE(form->actSave->isEnabled());
    EXPECT_FALSE(form->actOpenServer->isEnabled());
    // The close is refused for now but remembered: the window goes by itself after the release,
    // with no second call.
    EXPECT_FALSE(form->close());
    // Gives the event loop time to run, so a window that closed too early would be noticed.
    QTest::qWait(50);
    EXPECT_TRUE(form->isVisible());
    // The write has not begun, so the file still holds the cut-off text.
    EXPECT_EQ(ReadFile(news), "1800000000|half of the new text\r\n");

    held->Release();
    QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), 30000);
    EXPECT_EQ(ReadFile(news), kNews);
    EXPECT_FALSE(fs::exists(server->files() / "news.txt.before-save"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Puts the normal way of starting background work back, so later tests are not held.
    TBackground::SetStarter(nullptr);
    dialogs->onLeftCopyAsked = nullptr;
}
