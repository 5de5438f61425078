// Files on servers through the real window: what is asked, what is shown and
// what is sent, with clients that stand in for a server.
#include <QFile>
#include <QDialog>
#include <QLocale>
#include <QSignalSpy>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "remote/remote_file.h"
#include "window_fixture.h"

using namespace stampwright;
using remote::RemoteError;

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A server's one file, kept in memory: what the window read and sent.
struct MemoryServer {
    std::mutex mutex;
    std::string bytes;
    remote::FileState state{0, 1000, 0640};
    int connections = 0;
    std::vector<remote::PutRequest> puts;
    bool askSecret = false;  // each connection asks for a password, as a server without a key would
    std::vector<std::string> secretsGiven;
    // How the next save ends once the file is replaced: a warning, or an
    // answer that never came.
    std::vector<std::string> warnings;
    bool outcomeUnknown = false;

    void Set(const std::string& text, std::int64_t mtime) {
        std::lock_guard lock(mutex);
        bytes = text;
        state.size = text.size();
        state.mtime = mtime;
    }
    std::string Bytes() {
        std::lock_guard lock(mutex);
        return bytes;
    }
};

class MemoryClient : public remote::Client {
public:
    explicit MemoryClient(std::shared_ptr<MemoryServer> server) : server_(std::move(server)) {}
    remote::FileState Fetch(const remote::Address& address, const std::filesystem::path& local,
                            remote::Work& work) override {
        Connect(address, work);
        std::lock_guard lock(server_->mutex);
        std::ofstream(local, std::ios::binary) << server_->bytes;
        return server_->state;
    }
    remote::PutResult Put(const remote::Address& address, const remote::PutRequest& request,
                          remote::Work& work) override {
        Connect(address, work);
        std::lock_guard lock(server_->mutex);
        server_->puts.push_back(request);
        if (request.expected && !remote::SameFile(*request.expected, server_->state))
            throw RemoteError(RemoteError::Kind::ChangedOnServer, "changed");
        server_->bytes = ReadAll(request.newText);
        server_->state.size = server_->bytes.size();
        server_->state.mtime += 10;
        if (server_->outcomeUnknown) throw RemoteError::Unknown("the connection was lost at the rename");
        remote::PutResult put;
        put.state = server_->state;
        put.backup = remote::PutResult::Backup::Made;
        put.warnings = server_->warnings;
        return put;
    }

private:
    void Connect(const remote::Address& address, remote::Work& work) {
        std::lock_guard lock(server_->mutex);
        ++server_->connections;
        if (!server_->askSecret) return;
        const std::optional<remote::Secret> secret = work.questions->Secret(address, "Password:", false);
        if (!secret) throw RemoteError(RemoteError::Kind::Stopped, "cancelled");
        server_->secretsGiven.emplace_back(secret->view());
    }
    std::shared_ptr<MemoryServer> server_;
};

// A server that never answers: only a stop ends the wait.
class SilentClient : public remote::Client {
public:
    remote::FileState Fetch(const remote::Address&, const std::filesystem::path&, remote::Work& work) override {
        Wait(work);
    }
    remote::PutResult Put(const remote::Address&, const remote::PutRequest&, remote::Work& work) override {
        Wait(work);
    }

private:
    [[noreturn]] static void Wait(remote::Work& work) {
        while (!*work.stop) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        throw RemoteError(RemoteError::Kind::Stopped, "stopped");
    }
};

const QString kAddress = QStringLiteral("sftp://site@example.org/srv/www/Data/news.txt");

}  // namespace

class ServerFiles : public ActiveWindowTest {
protected:
    void SetUp() override {
        ActiveWindowTest::SetUp();
        server = std::make_shared<MemoryServer>();
        server->Set("300|c\r\n200|b\r\n100|a\r\n", 1000);
        form->Session1->SetClientMaker([server = server](remote::Protocol) -> std::unique_ptr<remote::Client> {
            return std::make_unique<MemoryClient>(server);
        });
    }
    void OpenFromServer(const QString& address) {
        dialogs->inputs.push_back(address);
        form->actOpenServer->trigger();
        WaitForFiles();
    }
    std::shared_ptr<MemoryServer> server;
};

TEST_F(ServerFiles, TheListNamesTheAddressAndIsSavedBackThroughTheServer) {
    OpenFromServer(kAddress);
    ASSERT_EQ(Column(1), (QStringList{"300", "200", "100"}));
    EXPECT_EQ(form->FNameLabel->text(), kAddress);
    EXPECT_TRUE(form->windowTitle().startsWith("news.txt"));
    EXPECT_EQ(Count(), "3 items in news.txt");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    ClickRow(1);
    form->actSetNow->trigger();
    ASSERT_TRUE(form->isWindowModified());
    ClickSave();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_FALSE(form->isWindowModified());
    ASSERT_EQ(server->puts.size(), 1u);
    // Sent as a local save writes it, compared with the file as read, with its backup asked for.
    const std::string sent = server->Bytes();
    EXPECT_EQ(sent.substr(sent.size() - 7), "100|a\r\n");
    EXPECT_NE(sent, "300|c\r\n200|b\r\n100|a\r\n");
    ASSERT_TRUE(server->puts[0].expected);
    EXPECT_EQ(server->puts[0].expected->mtime, 1000);
    EXPECT_TRUE(server->puts[0].keepBackup);
    EXPECT_EQ(Column(1).size(), 3);

    // The next save compares with what this one wrote, not with the first read.
    ClickRow(2);
    form->actSetNow->trigger();
    ClickSave();
    ASSERT_EQ(server->puts.size(), 2u);
    EXPECT_EQ(server->puts[1].expected->mtime, 1010);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Open Recent offers the address again.
    EXPECT_EQ(form->Files1->RecentFiles().value(0), kAddress);
}

TEST_F(ServerFiles, AFileChangedOnTheServerIsAskedAboutBeforeItIsReplaced) {
    OpenFromServer(kAddress);
    ClickRow(0);
    form->actSetNow->trigger();
    server->Set("999|someone else\r\n", 2000);

    dialogs->overwriteAnswers = {false};
    ClickSave();
    EXPECT_EQ(dialogs->questions.filter("overwrite").value(0), "overwrite changed news.txt");
    EXPECT_EQ(server->Bytes(), "999|someone else\r\n");
    EXPECT_TRUE(form->isWindowModified());

    dialogs->overwriteAnswers = {true};
    ClickSave();
    ASSERT_EQ(server->puts.size(), 3u);  // refused, then asked and sent without the comparison
    EXPECT_FALSE(server->puts[2].expected);
    EXPECT_NE(server->Bytes().find("200|b\r\n100|a\r\n"), std::string::npos);
    EXPECT_FALSE(form->isWindowModified());
}

TEST_F(ServerFiles, APasswordIsAskedOnceAndNeverKept) {
    server->askSecret = true;
    dialogs->secrets = {QStringLiteral("s3cret")};
    OpenFromServer(kAddress);
    ClickRow(0);
    form->actSetNow->trigger();
    ClickSave();  // the save's connection is not asked again
    EXPECT_EQ(dialogs->questions.filter("secret").size(), 1);
    EXPECT_EQ(server->secretsGiven, (std::vector<std::string>{"s3cret", "s3cret"}));
    // A cancelled password reads nothing and says nothing.
    form.reset();  // and what the window wrote is in the settings file
    {
        QSettings settings;
        for (const QString& key : settings.allKeys())
            EXPECT_FALSE(settings.value(key).toString().contains("s3cret")) << key.toStdString();
    }
    form = std::make_unique<TForm1>(dialogs);
    form->Session1->SetClientMaker([server = server](remote::Protocol) -> std::unique_ptr<remote::Client> {
        return std::make_unique<MemoryClient>(server);
    });
    dialogs->secrets = {std::nullopt};
    OpenFromServer(kAddress);
    EXPECT_EQ(dialogs->questions.filter("secret").size(), 2);  // a new window asks again
    EXPECT_EQ(Column(1), QStringList());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ServerFiles, PlainFtpIsReadOnlyAfterTheWarningEachTime) {
    const QString plain = QStringLiteral("ftp://site@example.org/news.txt");
    dialogs->plainFtpAnswers = {false};
    Load(plain);
    EXPECT_EQ(server->connections, 0);
    EXPECT_EQ(dialogs->questions.filter("plain ftp").size(), 1);

    dialogs->plainFtpAnswers = {true};
    Load(plain);
    EXPECT_EQ(server->connections, 1);
    EXPECT_EQ(Column(1), (QStringList{"300", "200", "100"}));

    dialogs->plainFtpAnswers = {true};
    form->actReload->trigger();
    WaitForFiles();
    EXPECT_EQ(dialogs->questions.filter("plain ftp").size(), 3);
}

// The prompt itself comes back, without the password and saying why, so that
// the address need not be typed again; nothing connects meanwhile.
TEST_F(ServerFiles, AnAddressThatIsNoneComesBackSayingWhyAndConnectsNowhere) {
    dialogs->inputs = {QStringLiteral("sftp://site:s3cret@example.org/news.txt"),
                       QStringLiteral("sftp://example.org:0/news.txt"), std::nullopt};
    form->actOpenServer->trigger();
    WaitForFiles();
    EXPECT_EQ(server->connections, 0);
    EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('\n').toStdString();
    ASSERT_EQ(dialogs->prompts.size(), 3);
    EXPECT_TRUE(dialogs->prompts[1].endsWith("|sftp://site@example.org/news.txt")) << dialogs->prompts[1].toStdString();
    EXPECT_TRUE(dialogs->prompts[1].contains("password")) << dialogs->prompts[1].toStdString();
    EXPECT_TRUE(dialogs->prompts[2].endsWith("|sftp://example.org:0/news.txt")) << dialogs->prompts[2].toStdString();
    EXPECT_TRUE(dialogs->prompts[2].contains("port")) << dialogs->prompts[2].toStdString();
    for (const QString& prompt : dialogs->prompts) EXPECT_FALSE(prompt.contains("s3cret")) << prompt.toStdString();
    // The dialog proposes the last address opened.
    OpenFromServer(kAddress);
    dialogs->inputs.push_back(std::nullopt);
    form->actOpenServer->trigger();
    EXPECT_TRUE(dialogs->prompts.last().endsWith("|" + kAddress));
}

TEST_F(ServerFiles, EscapeStopsAServerThatDoesNotAnswerAtOnce) {
    Put(Path("news.txt"), "300|c\r\n");
    Load(Path("news.txt"));
    form->Session1->SetClientMaker(
        [](remote::Protocol) -> std::unique_ptr<remote::Client> { return std::make_unique<SilentClient>(); });
    form->LoadFile(kAddress);
    ASSERT_TRUE(form->Files1->Busy());
    const auto start = std::chrono::steady_clock::now();
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->Files1->Busy());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(Column(1), QStringList{"300"});
    EXPECT_EQ(form->FNameLabel->text(), Path("news.txt"));
    EXPECT_TRUE(errors.isEmpty());
}

// Past the rename a save is a save: a later failure is a warning beside
// "Saved", and a rename whose answer never came is said to be unknown,
// never that the file is as it was.
TEST_F(ServerFiles, WhatHappenedAfterTheRenameIsSaidAsItHappened) {
    OpenFromServer(kAddress);
    ClickRow(1);
    form->actSetNow->trigger();
    server->warnings = {"Another program wrote into news.txt during the save; its change is in news.txt.bak."};
    ClickSave();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_TRUE(form->SaveNote1->Text().contains("its change is in news.txt.bak"))
        << form->SaveNote1->Text().toStdString();

    ClickRow(2);
    form->actSetNow->trigger();
    server->outcomeUnknown = true;
    ClickSave();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("could not be told")) << errors[0].toStdString();
    EXPECT_FALSE(errors[0].contains("as it was")) << errors[0].toStdString();
}

TEST_F(ServerFiles, WhatWentWrongIsSaidWithTheServersOwnWords) {
    form->Session1->SetClientMaker([](remote::Protocol) -> std::unique_ptr<remote::Client> {
        struct Refusing : MemoryClient {
            using MemoryClient::MemoryClient;
            remote::FileState Fetch(const remote::Address&, const std::filesystem::path&, remote::Work&) override {
                throw RemoteError(RemoteError::Kind::HostKeyChanged,
                                  "Host key for [127.0.0.1]:2222 has changed: SHA256:abc");
            }
        };
        return std::make_unique<Refusing>(nullptr);
    });
    OpenFromServer(kAddress);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("host key has changed")) << errors[0].toStdString();
    EXPECT_TRUE(errorDetails[0].contains("SHA256:abc"));
    EXPECT_EQ(Column(1), QStringList());
}

namespace {

// A server whose one step fails as told; the others work.
class FailingClient : public remote::Client {
public:
    enum class At { Open, Save, Settle };
    FailingClient(At at, RemoteError error) : at_(at), error_(std::move(error)) {}
    remote::FileState Fetch(const remote::Address&, const std::filesystem::path& local, remote::Work&) override {
        if (at_ == At::Open) throw error_;
        std::ofstream(local, std::ios::binary) << "300|c\r\n";
        remote::FileState state{7, 1000, 0640};
        state.leftCopy = at_ == At::Settle;
        return state;
    }
    remote::PutResult Put(const remote::Address&, const remote::PutRequest&, remote::Work&) override { throw error_; }
    void SettleLeftCopy(const remote::Address&, bool, remote::Work&) override { throw error_; }

private:
    At at_;
    RemoteError error_;
};

}  // namespace

// The message says which work failed on which file of which server, and what
// became of that file only where the work could change it; the server's or
// ssh's own lines stand under it as lines, other control characters shown.
TEST_F(ServerFiles, AFailureSaysWhatFailedWhereAndTheServersWordsAsTheyCame) {
    using At = FailingClient::At;
    const std::string timedOut =
        "Connection timed out during banner exchange\r\nConnection to example.org port 22 timed out\r\n";
    const struct {
        const char* name;
        At at;
        TLeftCopyAnswer answer;
        RemoteError error;
        QString message;
        QString detail;
    } cases[] = {
        {"an open the server does not answer", At::Open, TLeftCopyAnswer::Later,
         RemoteError(RemoteError::Kind::Failed, timedOut),
         "Could not open news.txt on example.org: the server did not answer in time; check the address, and that "
         "the server is on and can be reached from here.",
         "Connection timed out during banner exchange\nConnection to example.org port 22 timed out"},
        {"an open whose login is refused", At::Open, TLeftCopyAnswer::Later,
         RemoteError(RemoteError::Kind::LoginRefused, "site@example.org: Permission denied (publickey,password)."),
         "Could not open news.txt on example.org: the server did not accept the password or key for user site; "
         "check the user name and the password, or that your public key is on the server.",
         "site@example.org: Permission denied (publickey,password)."},
        {"an open whose key is refused", At::Open, TLeftCopyAnswer::Later,
         RemoteError(RemoteError::Kind::LoginRefused, "site@example.org: Permission denied (publickey)."),
         "Could not open news.txt on example.org: the server takes only keys, and took none of yours for user "
         "site; check the user name, and that your public key is on the server.",
         "site@example.org: Permission denied (publickey)."},
        {"an open of a key others may read", At::Open, TLeftCopyAnswer::Later,
         RemoteError(RemoteError::Kind::LoginRefused,
                     "Permissions 0644 for '/home/me/.ssh/id_ed25519' are too open.\n"
                     "Load key \"/home/me/.ssh/id_ed25519\": bad permissions\n"
                     "site@example.org: Permission denied (publickey)."),
         "Could not open news.txt on example.org: ssh does not use the key /home/me/.ssh/id_ed25519, since others "
         "may read it; make it readable to you alone with chmod 600.",
         "Permissions 0644 for '/home/me/.ssh/id_ed25519' are too open.\n"
         "Load key \"/home/me/.ssh/id_ed25519\": bad permissions\n"
         "site@example.org: Permission denied (publickey)."},
        {"an open where nothing answers", At::Open, TLeftCopyAnswer::Later,
         RemoteError(RemoteError::Kind::Failed, "ssh: connect to host example.org port 22: Connection refused"),
         "Could not open news.txt on example.org: nothing answers on port 22 of example.org; check the address and "
         "its port.",
         "ssh: connect to host example.org port 22: Connection refused"},
        {"an open of a server with no name", At::Open, TLeftCopyAnswer::Later,
         RemoteError(RemoteError::Kind::Failed,
                     "ssh: Could not resolve hostname example.org: Name or service not known"),
         "Could not open news.txt on example.org: no server of the name example.org is known; check how it is "
         "spelled.",
         "ssh: Could not resolve hostname example.org: Name or service not known"},
        {"a save the server ends", At::Save, TLeftCopyAnswer::Later,
         RemoteError(RemoteError::Kind::Failed,
                     "Received disconnect from 203.0.113.5 port 22:2: Too many authentication failures"),
         "Could not save news.txt on example.org: the server gave up after too many failed logins, perhaps because "
         "ssh offered it too many keys; name the one to use with IdentityFile and IdentitiesOnly in your ssh "
         "configuration, and the file on the server is as it was.",
         "Received disconnect from 203.0.113.5 port 22:2: Too many authentication failures"},
        {"an open of a file that is not there", At::Open, TLeftCopyAnswer::Later,
         RemoteError(RemoteError::Kind::NotFound, "No such file"),
         "Could not open news.txt on example.org: the file is not on the server.", "No such file"},
        {"a save", At::Save, TLeftCopyAnswer::Later,
         RemoteError(RemoteError::Kind::Failed, "The server has no room\x1b[0m\tfor it.\n"),
         "Could not save news.txt on example.org: the file on the server is as it was.",
         "The server has no room\u241b[0m\u2409for it."},
        {"putting the old text back", At::Settle, TLeftCopyAnswer::PutBack,
         RemoteError(RemoteError::Kind::Failed, "Permission denied"),
         "Could not put the previous text back into news.txt on example.org.", "Permission denied"},
        {"removing the old text's copy", At::Settle, TLeftCopyAnswer::Discard,
         RemoteError(RemoteError::Kind::Failed, "Permission denied"),
         "Could not remove the copy of the previous text of news.txt on example.org.", "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->Session1->SetClientMaker([&c](remote::Protocol) -> std::unique_ptr<remote::Client> {
            return std::make_unique<FailingClient>(c.at, c.error);
        });
        errors.clear();
        errorDetails.clear();
        dialogs->leftCopyAnswers = {c.answer};
        dialogs->unsavedAnswers = {TUnsavedAnswer::Discard};  // after the failed save
        OpenFromServer(kAddress);
        if (c.at == At::Save) {
            ClickRow(0);
            form->actSetNow->trigger();
            ClickSave();
        }
        ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
        EXPECT_EQ(errors[0], c.message);
        EXPECT_EQ(errorDetails[0], c.detail);
    }
}

namespace {

// A server that asks for a password before it gives its file.
struct AskingServer {
    std::atomic<bool> asking{false};
    std::atomic<int> answered{0};  // 1: a password, 2: none
};

class AskingClient : public remote::Client {
public:
    explicit AskingClient(std::shared_ptr<AskingServer> server) : server_(std::move(server)) {}
    remote::FileState Fetch(const remote::Address& address, const std::filesystem::path& local,
                            remote::Work& work) override {
        server_->asking = true;
        const std::optional<remote::Secret> secret = work.questions->Secret(address, "Password:", false);
        server_->answered = secret ? 1 : 2;
        if (!secret) throw RemoteError(RemoteError::Kind::Stopped, "cancelled");
        std::ofstream(local, std::ios::binary) << "1|a\r\n";
        return remote::FileState{5, 1000, 0640};
    }
    remote::PutResult Put(const remote::Address&, const remote::PutRequest&, remote::Work&) override {
        throw RemoteError(RemoteError::Kind::Failed, "not here");
    }

private:
    std::shared_ptr<AskingServer> server_;
};

// The password question as a real modal dialog, which stays up until it is
// closed, or five seconds have passed: then it is answered as if typed.
class HeldDialogs : public ScriptedDialogs {
public:
    std::function<void()> shown;
    bool up = false;
    std::optional<bool> typed;  // false: it went away unanswered
    std::optional<remote::Secret> AskSecret(QWidget* parent, const QString&, const QString&, bool) override {
        QDialog dialog(parent);
        QTimer::singleShot(5000, &dialog, &QDialog::accept);
        QTimer::singleShot(0, &dialog, [&] {
            up = dialog.isVisible();
            if (shown) shown();
        });
        typed = dialog.exec() == QDialog::Accepted;
        if (!*typed) return std::nullopt;
        return remote::Secret("typed");
    }
};

}  // namespace

// Cancelled while its password question is up: the question goes away at once
// and the connection is answered no.
TEST(ServerQuestions, AQuestionUpWhenItsOpenIsCancelledGoesAwayAndAnswersNo) {
    SetErrorSink([](const QString& text, const QString&) { ADD_FAILURE() << text.toStdString(); });
    auto dialogs = std::make_shared<HeldDialogs>();
    auto server = std::make_shared<AskingServer>();
    TForm1 form(dialogs);
    form.Session1->SetClientMaker([server](remote::Protocol) -> std::unique_ptr<remote::Client> {
        return std::make_unique<AskingClient>(server);
    });
    dialogs->shown = [&] { QTimer::singleShot(50, &form, [&] { form.Files1->Cancel(); }); };
    form.LoadFile(kAddress);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->answered != 0; }, 20000));
    EXPECT_TRUE(dialogs->up);
    ASSERT_TRUE(dialogs->typed.has_value());
    EXPECT_FALSE(*dialogs->typed) << "the question stayed up after the open was cancelled";
    EXPECT_EQ(server->answered, 2);
    EXPECT_FALSE(form.Files1->Busy());
    EXPECT_EQ(form.ListView1->Model().rowCount(), 0);
    SetErrorSink(nullptr);
}

// Cancelled after its question was posted to the window's thread but before
// that thread came to it: it never comes up.
TEST_F(ServerFiles, AQuestionOfAnOpenCancelledBeforeItComesUpIsNeverShown) {
    auto asking = std::make_shared<AskingServer>();
    form->Session1->SetClientMaker([asking](remote::Protocol) -> std::unique_ptr<remote::Client> {
        return std::make_unique<AskingClient>(asking);
    });
    form->LoadFile(kAddress);
    // The window's thread is kept from its events until the question is on its way.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!asking->asking && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(asking->asking);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    form->Files1->Cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return asking->answered != 0; }, 20000));
    EXPECT_EQ(asking->answered, 2);
    EXPECT_TRUE(dialogs->questions.isEmpty()) << dialogs->questions.join('\n').toStdString();
    EXPECT_FALSE(form->Files1->Busy());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

namespace {

// A fast transfer: a progress report every few microseconds.
class FastClient : public remote::Client {
public:
    static constexpr std::uint64_t kTotal = 987654321;
    explicit FastClient(std::chrono::steady_clock::duration* took) : took_(took) {}
    remote::FileState Fetch(const remote::Address&, const std::filesystem::path& local, remote::Work& work) override {
        const auto start = std::chrono::steady_clock::now();
        for (std::uint64_t i = 0; i < 20000; ++i) {
            work.progress(i * (kTotal / 20000), kTotal);
            std::this_thread::sleep_for(std::chrono::microseconds(10));
        }
        work.progress(kTotal - 7, kTotal);  // the last, held back by the throttle
        *took_ = std::chrono::steady_clock::now() - start;
        std::ofstream(local, std::ios::binary) << "1|a\r\n";
        return remote::FileState{5, 1000, 0640};
    }
    remote::PutResult Put(const remote::Address&, const remote::PutRequest&, remote::Work&) override {
        throw RemoteError(RemoteError::Kind::Failed, "not here");
    }

private:
    std::chrono::steady_clock::duration* took_;
};

}  // namespace

TEST_F(ServerFiles, ATransfersProgressReachesTheWindowAboutThirtyTimesASecondTheLastAlways) {
    std::chrono::steady_clock::duration took{};
    form->Session1->SetClientMaker([&took](remote::Protocol) -> std::unique_ptr<remote::Client> {
        return std::make_unique<FastClient>(&took);
    });
    std::vector<std::uint64_t> told;
    QObject::connect(form->Session1, &TNewsSession::jobProgress, form.get(), [&](TJobStage, std::uint64_t done, std::uint64_t size) {
        if (size == FastClient::kTotal) told.push_back(done);
    });
    OpenFromServer(kAddress);
    ASSERT_EQ(Column(1), QStringList{"1"});
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
    EXPECT_LE(told.size(), static_cast<std::size_t>(ms / 30 + 3)) << "in " << ms << " ms";
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), FastClient::kTotal - 7);
}

namespace {

// A server that is slow to reach: the open holds where the test says, in
// the connecting stage, then with a part of the bytes read.
class StagedClient : public remote::Client {
public:
    static constexpr std::uint64_t kTotal = 12u << 20;
    static constexpr std::uint64_t kDone = 3250586;  // 3.1 MiB
    std::atomic<int> step{0};     // the test lets the work on, one step at a time
    std::atomic<int> reached{0};  // where the work waits

    remote::FileState Fetch(const remote::Address&, const std::filesystem::path& local, remote::Work& work) override {
        work.stage(remote::Stage::Connecting);
        Hold(work, 1);
        work.stage(remote::Stage::Transferring);
        work.progress(kDone, kTotal);
        Hold(work, 2);
        std::ofstream(local, std::ios::binary) << "1|a\r\n";
        return remote::FileState{5, 1000, 0640};
    }
    remote::PutResult Put(const remote::Address&, const remote::PutRequest&, remote::Work&) override {
        throw RemoteError(RemoteError::Kind::Failed, "not here");
    }

private:
    void Hold(remote::Work& work, int at) {
        reached = at;
        while (step < at) {
            if (*work.stop) throw RemoteError(RemoteError::Kind::Stopped, "stopped");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

}  // namespace

TEST_F(ServerFiles, TheStatusBarSaysWhatAServerOpenIsDoingWhileItDoesIt) {
    auto client = std::make_shared<StagedClient>();
    struct Shared : remote::Client {
        std::shared_ptr<StagedClient> client;
        remote::FileState Fetch(const remote::Address& a, const std::filesystem::path& l, remote::Work& w) override {
            return client->Fetch(a, l, w);
        }
        remote::PutResult Put(const remote::Address& a, const remote::PutRequest& r, remote::Work& w) override {
            return client->Put(a, r, w);
        }
    };
    form->Session1->SetClientMaker([client](remote::Protocol) -> std::unique_ptr<remote::Client> {
        auto shared = std::make_unique<Shared>();
        shared->client = client;
        return shared;
    });
    form->LoadFile(kAddress);
    ASSERT_TRUE(form->Files1->Busy());
    const QLocale locale = QLocale::system();
    // The window's thread never waits for the work: these come through its event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Count() == QStringLiteral("Connecting to example.org\u2026"); }, 5000))
        << Count().toStdString();
    EXPECT_TRUE(form->ProgressBar1->isVisible());
    EXPECT_EQ(form->ProgressBar1->maximum(), 0);  // busy: no size known yet
    client->step = 1;
    const QString reading = QStringLiteral("Reading news.txt: %1 of %2 MiB")
                                .arg(locale.toString(3.1, 'f', 1), locale.toString(12.0, 'f', 1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Count() == reading; }, 5000)) << Count().toStdString();
    EXPECT_EQ(form->ProgressBar1->maximum(), 1000);
    EXPECT_EQ(form->ProgressBar1->value(), 258);
    client->step = 2;
    WaitForFiles();
    EXPECT_EQ(Column(1), QStringList{"1"});
    EXPECT_FALSE(form->ProgressBar1->isVisible());
}

namespace {

// The memory server reached slowly for a save: held while connecting, then
// once the bytes are about to go.
class SlowSaveClient : public MemoryClient {
public:
    SlowSaveClient(std::shared_ptr<MemoryServer> server, std::shared_ptr<std::atomic<int>> step)
        : MemoryClient(std::move(server)), step_(std::move(step)) {}
    remote::PutResult Put(const remote::Address& address, const remote::PutRequest& request,
                          remote::Work& work) override {
        work.stage(remote::Stage::Connecting);
        Hold(work, 1);
        work.stage(remote::Stage::Transferring);
        Hold(work, 2);
        return MemoryClient::Put(address, request, work);
    }

private:
    void Hold(remote::Work& work, int at) {
        while (*step_ < at) {
            if (*work.stop) throw RemoteError(RemoteError::Kind::Stopped, "stopped");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::shared_ptr<std::atomic<int>> step_;
};

}  // namespace

TEST_F(ServerFiles, ASaveToAServerSaysWhereItGoesWhileItGoes) {
    OpenFromServer(kAddress);
    auto step = std::make_shared<std::atomic<int>>(0);
    form->Session1->SetClientMaker([server = server, step](remote::Protocol) -> std::unique_ptr<remote::Client> {
        return std::make_unique<SlowSaveClient>(server, step);
    });
    ClickRow(1);
    form->actSetNow->trigger();
    QTest::mouseClick(form->btnSave, Qt::LeftButton);
    ASSERT_TRUE(form->Files1->Busy());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Count() == QStringLiteral("Connecting to example.org\u2026"); }, 5000))
        << Count().toStdString();
    *step = 1;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Count() == QStringLiteral("Saving news.txt on example.org\u2026"); }, 5000))
        << Count().toStdString();
    EXPECT_EQ(form->ProgressBar1->maximum(), 0);
    *step = 2;
    WaitForFiles();
    EXPECT_EQ(server->puts.size(), 1u);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}
