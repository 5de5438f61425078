// What the window's look at an open file on a server may know and do: the
// certificates trusted in this run without a question, no question at all
// from the look itself, and an end as soon as the watch stops.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "app/file_watch.h"
#include "app/server_questions.h"
#include "app/settings_store.h"
#include "scripted_questions.h"
#include "wait_for.h"

using namespace stampwright;
using stampwright::testing::WaitFor;

namespace {

// The port is the one part that varies, so a lookup that fails for At(port + 1000) fails because
// of the port alone.
remote::Address At(int port) {
    remote::Address address;
    address.protocol = remote::Protocol::Ftps;
    address.user = "site";
    address.host = "127.0.0.1";
    address.port = port;
    address.path = "/news.txt";
    return address;
}

// questions is built over user and settings and declared after both, so it is destroyed before
// them.
class KnownCertificates : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<TSettings>(dir.filePath(QStringLiteral("settings.ini")));
        user = std::make_shared<stampwright::testing::ScriptedQuestions>();
        // The question runs at once, here: the test is the window's thread.
        questions = std::make_unique<TServerQuestions>([](std::function<void()> call) { return call(), true; }, user,
                                                       *settings);
    }
    QTemporaryDir dir;
    std::unique_ptr<TSettings> settings;
    std::shared_ptr<stampwright::testing::ScriptedQuestions> user;
    std::unique_ptr<TServerQuestions> questions;
};

// Each case takes a port of its own, 2101 to 2104, so what one case accepts cannot answer for the
// next. Trust has to come from TrustCertificate in this run: a certificate that is only in the
// settings is unknown until that call has accepted it, which then happens without a question.
TEST_F(KnownCertificates, AreThoseTrustedInThisRunForTheirHostAndPortAlone) {
    const std::string mine = "AA:BB", other = "CC:DD";
    struct Case {
        const char* name;
        std::optional<TCertificateAnswer> answer;  // none: the settings hold it, nothing is asked
        bool trusted;
    };
    const Case cases[] = {
        {"trusted once", TCertificateAnswer::TrustOnce, true},
        {"trusted and remembered", TCertificateAnswer::Remember, true},
        {"remembered earlier", std::nullopt, true},
        {"not trusted", TCertificateAnswer::Cancel, false},
    };
    int port = 2100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++port;
        if (c.answer)
            user->certificateAnswers.push_back(*c.answer);
        else
            settings->setValue("servers/certificate/127.0.0.1:" + QString::number(port), QString::fromStdString(mine));
        // Remembered, but not accepted yet in this run: not known.
        EXPECT_FALSE(questions->KnownCertificate(At(port), mine));
        // Emptied so that the next comparison sees the questions of this one TrustCertificate
        // call, not those of earlier cases.
        user->asked.clear();
        EXPECT_EQ(questions->TrustCertificate(At(port), mine, "self-signed"), c.trusted);
        EXPECT_EQ(user->asked, c.answer ? QStringList{"certificate"} : QStringList());
        // What one piece of work learnt, the others know; another certificate or port is not known.
        const auto work = questions->For(nullptr);
        // work is made after the answer was given to questions, so a yes here shows that the two
        // share what was accepted. The refused certificate of the last case stays unknown.
        EXPECT_EQ(work->KnownCertificate(At(port), mine), c.trusted);
        EXPECT_FALSE(work->KnownCertificate(At(port), other));
        EXPECT_FALSE(work->KnownCertificate(At(port + 1000), mine));
        // Still the count from TrustCertificate: the three lookups through work added no question.
        EXPECT_EQ(user->asked.size(), c.answer ? 1 : 0);
    }
}

// A server's file as a scripted client looks at it: each question its look
// puts to the work, and how it ends.
struct LookLog {
    // Guards the fields below, which the look writes on its own thread while the test polls them
    // from the window's thread.
    std::mutex mutex;
    std::vector<std::string> answered;  // the questions that gave a yes or an answer
    bool stopSeen = false;
    bool looked = false;
    // Set before the watch resumes. It keeps a look under way until its stop flag is raised, so
    // the test can stop the watch in the middle of one.
    bool holdUntilStopped = false;
};

// Only the look is scripted; Fetch and Put throw, so a watch that tried to transfer the file would
// get an error instead of a state.
class LookingClient : public remote::Client {
public:
    explicit LookingClient(std::shared_ptr<LookLog> log) : log_(std::move(log)) {}
    remote::FileState Fetch(const remote::Address&, const std::filesystem::path&, remote::Work&) override {
        throw remote::RemoteError(remote::RemoteError::Kind::Failed, "not here");
    }
    remote::PutResult Put(const remote::Address&, const remote::PutRequest&, remote::Work&) override {
        throw remote::RemoteError(remote::RemoteError::Kind::Failed, "not here");
    }
    // Puts seven questions to the work and notes those that got a yes or a value. The list is
    // gathered locally and published in one go, so the test never sees half of it.
    std::optional<remote::FileState> LookWithoutAsking(const remote::Address& address, remote::Work& work) override {
        std::vector<std::string> answered;
        if (remote::Questions* q = work.questions) {
            if (q->Secret(address, "Password:", false)) answered.push_back("secret");
            if (q->KnownSecret(address, "Password:")) answered.push_back("known secret");
            if (q->TrustCertificate(address, "AA:BB", "self-signed")) answered.push_back("trust");
            if (q->KnownCertificate(address, "AA:BB")) answered.push_back("known certificate");
            if (q->UnknownHostKey(address, "ED25519", "SHA256:x") != remote::HostKeyAnswer::Cancel)
                answered.push_back("host key");
            if (q->Confirm(address, "Allow?")) answered.push_back("confirm");
            if (q->ReplaceWithoutAtomicRename(address)) answered.push_back("two steps");
        }
        bool hold = false;
        {
            // The lock ends with this block, before the wait. Held through it, it would block
            // Asked() in the test, which could then never get as far as stopping the watch.
            std::lock_guard lock(log_->mutex);
            log_->answered = answered;
            hold = log_->holdUntilStopped;
        }
        // As against a server that never answers.
        const QDeadlineTimer deadline(20000);
        while (hold && !(work.stop && work.stop->load()) && !deadline.hasExpired()) QThread::msleep(10);
        // stopSeen is read from the flag again, which tells a look ended by a stop from one that
        // ran into the 20 second deadline.
        std::lock_guard lock(log_->mutex);
        log_->stopSeen = work.stop && work.stop->load();
        log_->looked = true;
        // Differs from the state given to WatchServer, 99 against 4 and 1800000000 against
        // 1700000000, so a look that is allowed to finish reports a change.
        return remote::FileState{99, 1800000000, std::nullopt, false};
    }

private:
    std::shared_ptr<LookLog> log_;
};

// Answers yes to everything, and keeps what reached it.
class EagerQuestions : public remote::Questions {
public:
    explicit EagerQuestions(std::shared_ptr<std::vector<std::string>> reached) : reached_(std::move(reached)) {}
    remote::HostKeyAnswer UnknownHostKey(const remote::Address&, const std::string&, const std::string&) override {
        return Reached("host key"), remote::HostKeyAnswer::ConnectOnce;
    }
    std::optional<remote::Secret> Secret(const remote::Address&, const std::string&, bool) override {
        return Reached("secret"), remote::Secret("typed");
    }
    std::optional<remote::Secret> KnownSecret(const remote::Address&, const std::string&) override {
        return Reached("known secret"), remote::Secret("known");
    }
    bool KnownCertificate(const remote::Address&, const std::string&) override {
        return Reached("known certificate"), true;
    }
    bool Confirm(const remote::Address&, const std::string&) override { return Reached("confirm"), true; }
    bool TrustCertificate(const remote::Address&, const std::string&, const std::string&) override {
        return Reached("trust"), true;
    }
    bool ReplaceWithoutAtomicRename(const remote::Address&) override { return Reached("two steps"), true; }

private:
    // Takes no lock: the test reads the list only after the change has been told, when the look
    // has put its questions.
    void Reached(const char* what) { reached_->push_back(what); }
    std::shared_ptr<std::vector<std::string>> reached_;
};

class ServerLook : public ::testing::Test {
protected:
    void SetUp() override {
        // The closures copy the shared pointers as they are now. A log assigned to the fixture
        // later reaches new clients only after SetUp has run again.
        access.makeClient = [log = log](remote::Protocol) { return std::make_unique<LookingClient>(log); };
        // Keeps the address of each stop flag. The test compares it with null and never reads
        // through it, as the flag may be gone by then.
        access.questions = [reached = reached, stops = stops](const std::atomic<bool>* stop) {
            stops->push_back(stop);
            return std::make_unique<EagerQuestions>(reached);
        };
        watch = std::make_unique<TFileWatch>();
        watch->SetServerInterval(std::chrono::milliseconds(0));
        QObject::connect(watch.get(), &TFileWatch::changedOnServer, [this](const QString&) { ++told; });
        watch->WatchServer(QStringLiteral("ftps://site@127.0.0.1/news.txt"), {4, 1700000000, std::nullopt, false},
                           access);
    }
    bool Looked() {
        std::lock_guard lock(log->mutex);
        return log->looked;
    }
    bool Asked() {
        std::lock_guard lock(log->mutex);
        return !log->answered.empty();
    }
    std::shared_ptr<LookLog> log = std::make_shared<LookLog>();
    std::shared_ptr<std::vector<std::string>> reached = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<const std::atomic<bool>*>> stops =
        std::make_shared<std::vector<const std::atomic<bool>*>>();
    TServerAccess access;
    std::unique_ptr<TFileWatch> watch;
    int told = 0;
};

// The session would say yes to all seven questions. The five missing from answered were therefore
// refused on the way, and their absence from reached shows that the session never heard them.
TEST_F(ServerLook, KnowsTheSessionsAnswersButPutsNoQuestionToIt) {
    watch->Resume();
    ASSERT_TRUE(WaitFor([&] { return told == 1; }, 10000));
    std::lock_guard lock(log->mutex);
    EXPECT_EQ(log->answered, (std::vector<std::string>{"known secret", "known certificate"}));
    EXPECT_EQ(*reached, (std::vector<std::string>{"known secret", "known certificate"}));
    // The session's questions know the look's stop flag.
    ASSERT_EQ(stops->size(), 1u);
    EXPECT_NE(stops->front(), nullptr);
}

TEST_F(ServerLook, EndsWhenTheWatchStopsOrGoes) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "stopped");
        // Runs again in each round, after the framework's own call, to build a new watch whose
        // clients write to the current log.
        SetUp();
        log->holdUntilStopped = true;
        watch->Resume();
        // The answers are published before the client starts to wait, so once they show, the look
        // is under way and held.
        ASSERT_TRUE(WaitFor([&] { return Asked(); }, 10000));
        EXPECT_FALSE(Looked());
        // The client shares ownership of the log, so it can still write its result after the watch
        // is gone.
        if (destroyed) watch.reset();
        else watch->Stop();
        ASSERT_TRUE(WaitFor([&] { return Looked(); }, 15000));
        std::lock_guard lock(log->mutex);
        EXPECT_TRUE(log->stopSeen);
        // The look did return a changed state, but after the stop it must not be told.
        EXPECT_EQ(told, 0);
        // The old log's mutex is still locked here. The copy in access.makeClient keeps that log
        // alive until the next SetUp, after the lock has been released.
        log = std::make_shared<LookLog>();
    }
}

}  // namespace
