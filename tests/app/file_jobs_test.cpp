// The file commands without a window: every piece of file work ends with one
// result that says what happened to the file, and the session takes no change
// of its rows while a job reads them, nor from another thread.
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/command_rules.h"
#include "app/explained_error.h"
#include "app/file_flow.h"
#include "app/news_session.h"
#include "app/settings_store.h"
#include "news/news_errors.h"
#include "remote/remote_file.h"
#include "file_bytes.h"
#include "scripted_questions.h"

using namespace stampwright;
using Outcome = TJobResult::Outcome;
using stampwright::testing::Put;
using stampwright::testing::Read;

namespace {

const char* Name(Outcome outcome) {
    switch (outcome) {
    case Outcome::Done: return "done";
    case Outcome::DoneWithWarning: return "done with a warning";
    case Outcome::Declined: return "declined";
    case Outcome::Stopped: return "stopped";
    case Outcome::Failed: return "failed";
    }
    return "?";
}

class FileJobs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<TSettings>(dir.filePath(QStringLiteral("settings.ini")));
        questions = std::make_shared<stampwright::testing::ScriptedQuestions>();
        flow = std::make_unique<TFileFlow>(session, questions, *settings, [](const QString&) {
            return TFileFlow::ReadSetup{};
        });
        QObject::connect(flow.get(), &TFileFlow::workStarted, [this](TFileWork) { ++started; });
        QObject::connect(flow.get(), &TFileFlow::workEnded,
                         [this](TFileWork work, const TJobResult& result, const QString&) {
                             ended.push_back({work, result});
                         });
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Runs a command and the event loop until its work has ended; its one result.
    TJobResult Run(const std::function<void()>& command) {
        ended.clear();
        command();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!ended.empty() && !session.Busy()) loop.quit();
        });
        poll.start(5);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        if (ended.empty() || session.Busy()) loop.exec();
        EXPECT_EQ(ended.size(), 1u) << "one piece of work, one result";
        return ended.empty() ? TJobResult{Outcome::Failed, nullptr, {}} : ended.back().result;
    }
    void Open(const QString& path) {
        const TJobResult result = Run([&] { flow->OpenFile(path); });
        ASSERT_EQ(result.outcome, Outcome::Done) << Name(result.outcome);
    }

    struct Ended {
        TFileWork work;
        TJobResult result;
    };
    QTemporaryDir dir;
    std::unique_ptr<TSettings> settings;
    TNewsSession session;
    std::shared_ptr<stampwright::testing::ScriptedQuestions> questions;
    std::unique_ptr<TFileFlow> flow;
    std::vector<Ended> ended;
    int started = 0;
};

}  // namespace

TEST_F(FileJobs, EachReadAndSaveEndsWithTheOneResultThatHappened) {
    const std::string original = "300|c\r\n200|b\r\n100|a\r\n";
    const std::string theirs = "400|d\r\n300|c\r\n200|b\r\n100|a\r\n";
    struct Case {
        const char* name;
        std::function<void()> prepare;  // after the file was opened, before the command
        std::function<void(TFileFlow&)> command;
        Outcome outcome;
        std::string fileAfter;  // news.txt once the work has ended
    } const cases[] = {
        {"a save", [] {}, [](TFileFlow& f) { f.Save(); }, Outcome::Done, original},
        {"a save over a file another program changed, not overwritten",
         [&] { Put(Path("news.txt"), theirs); }, [](TFileFlow& f) { f.Save(); }, Outcome::Declined, theirs},
        {"a save over a file another program changed, overwritten",
         [&] {
             Put(Path("news.txt"), theirs);
             questions->overwrites = {true};
         },
         [](TFileFlow& f) { f.Save(); }, Outcome::Done, original},
        // Cancel while the save waits for the answer: it is still before its point of no return.
        {"a save cancelled while it asks",
         [&] {
             Put(Path("news.txt"), theirs);
             questions->overwrites = {true};
             questions->whileAsked = [&] { flow->Cancel(); };
         },
         [](TFileFlow& f) { f.Save(); }, Outcome::Stopped, theirs},
        {"a read of a file that is not there", [] {},
         [&](TFileFlow& f) { f.OpenFile(Path("missing.txt")); }, Outcome::Failed, original},
        {"a save into a folder that is not there",
         [&] { questions->files = {Path("gone/news.txt")}; }, [](TFileFlow& f) { f.SaveAs(); }, Outcome::Failed,
         original},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(Path("news.txt"), original);
        Open(Path("news.txt"));
        c.prepare();
        const TJobResult result = Run([&] { c.command(*flow); });
        questions->whileAsked = nullptr;
        questions->overwrites.clear();
        EXPECT_EQ(Name(result.outcome), std::string(Name(c.outcome))) << questions->asked.join(u',').toStdString();
        questions->asked.clear();
        EXPECT_EQ(result.outcome == Outcome::Failed, result.error != nullptr);
        EXPECT_EQ(Read(Path("news.txt")), c.fileAfter);
        // What did not happen leaves the list as unsaved or saved as it was.
        EXPECT_TRUE(session.IsClean());
        EXPECT_EQ(session.Items().Count(), 3u);
    }
}

TEST_F(FileJobs, AReadThatStopsAtABadLineIsDoneWithItsLineAsTheWarning) {
    Put(Path("news.txt"), "300|c\r\nnot a stamp|b\r\n100|a\r\n");
    const TJobResult result = Run([&] { flow->OpenFile(Path("news.txt")); });
    EXPECT_EQ(Name(result.outcome), std::string(Name(Outcome::DoneWithWarning)));
    EXPECT_NE(result.error, nullptr);
    EXPECT_EQ(session.Items().Count(), 1u);  // the lines before it

    // Such a list is not saved: refused before any work starts, naming why.
    started = 0;
    const TJobResult save = Run([&] { flow->Save(); });
    EXPECT_EQ(started, 0);
    ASSERT_EQ(save.outcome, Outcome::Failed);
    EXPECT_THROW(std::rethrow_exception(save.error), EExplained);
    EXPECT_EQ(Read(Path("news.txt")), "300|c\r\nnot a stamp|b\r\n100|a\r\n");
}

TEST_F(FileJobs, AStoppedReadLeavesTheListAsItWas) {
    Put(Path("news.txt"), "300|c\r\n200|b\r\n100|a\r\n");
    Open(Path("news.txt"));
    Put(Path("other.txt"), "9|z\r\n");
    const TJobResult result = Run([&] {
        flow->OpenFile(Path("other.txt"));
        flow->Cancel();
    });
    EXPECT_EQ(Name(result.outcome), std::string(Name(Outcome::Stopped)));
    EXPECT_EQ(session.Items().Count(), 3u);
    EXPECT_EQ(session.Path(), Path("news.txt"));
}

TEST_F(FileJobs, OneJobAtATimeAndNoChangeOfTheRowsWhileOneReadsThem) {
    Put(Path("news.txt"), "300|c\r\n200|b\r\n100|a\r\n");
    Open(Path("news.txt"));
    ASSERT_TRUE(session.StartSave(Path("news.txt"), {}));
    // Nothing has run the event loop yet: the save is still the session's work.
    EXPECT_FALSE(session.StartSave(Path("news.txt"), {}));
    EXPECT_FALSE(session.StartLoad(Path("news.txt"), {}, 2026));
    EXPECT_FALSE(session.StartSettle(Path("news.txt"), false));
    const auto refused = [&](const char* what, const std::function<void()>& change) {
        SCOPED_TRACE(what);
#ifdef QT_NO_DEBUG
        EXPECT_THROW(change(), std::logic_error);
#else
        EXPECT_DEATH(change(), "while a job reads them");
#endif
    };
    refused("a rearrangement", [&] { session.Rearrange([](TNewsDocument&) { return 0; }); });
    refused("a step put on the history", [&] { session.Push(EditRecord{}, QStringLiteral("x")); });
    refused("emptying the list", [&] { session.Clear(); });
    const TJobResult saved = Run([] {});
    EXPECT_EQ(Name(saved.outcome), std::string(Name(Outcome::Done)));

    // Idle, a change from another thread is refused as well.
    bool threw = false;
#ifdef QT_NO_DEBUG
    std::thread([&] {
        try {
            session.Clear();
        } catch (const std::logic_error&) {
            threw = true;
        }
    }).join();
    EXPECT_TRUE(threw);
#endif
    EXPECT_EQ(session.Items().Count(), 3u);
    session.Clear();  // and taken from its own
    EXPECT_EQ(session.Items().Count(), 0u);
    (void)threw;
}

TEST_F(FileJobs, TheCommandsThatMayActFollowTheJobAndTheList) {
    const auto on = [](const TCommandRules& r) {
        std::string s;
        for (const auto& [name, set] : {std::pair{"open", r.open}, {"reload", r.reload}, {"save", r.save},
                                        {"edit", r.editRows}, {"copy", r.copy}, {"find", r.find}, {"undo", r.undo}})
            if (set) s += std::string(s.empty() ? "" : " ") + name;
        return s;
    };
    EXPECT_EQ(on(TCommandRules::For(session, false)), "open");
    Put(Path("news.txt"), "300|c\r\n200|b\r\n100|a\r\n");
    Open(Path("news.txt"));
    EXPECT_EQ(on(TCommandRules::For(session, false)), "open reload save find");
    EXPECT_EQ(on(TCommandRules::For(session, true)), "open reload save edit copy find");
    // While a save reads the rows, nothing that would change them or start other work.
    ASSERT_TRUE(session.StartSave(Path("news.txt"), {}));
    EXPECT_EQ(on(TCommandRules::For(session, true)), "");
    Run([] {});
    session.Push(EditRecord{}, QStringLiteral("x"));
    EXPECT_EQ(on(TCommandRules::For(session, true)), "open reload save edit copy find undo");

    // A half-read list is neither saved nor changed, and says why.
    Put(Path("half.txt"), "300|c\r\nnot a stamp|b\r\n");
    questions->unsaved = {TUnsavedAnswer::Discard};
    Run([&] { flow->OpenFile(Path("half.txt")); });
    const TCommandRules half = TCommandRules::For(session, true);
    EXPECT_EQ(on(half), "open reload copy find");
    EXPECT_FALSE(half.incomplete.isEmpty());
}

namespace {
// A server's file that is always there: it only notes which address it was asked for.
class NotingClient : public remote::Client {
public:
    explicit NotingClient(std::vector<std::string>* asked) : asked_(asked) {}
    remote::FileState Fetch(const remote::Address& address, const std::filesystem::path& local,
                            remote::Work&) override {
        asked_->push_back(remote::AddressText(address));
        std::ofstream(local, std::ios::binary) << "1|a\r\n";
        return remote::FileState{5, 1000, 0640};
    }
    remote::PutResult Put(const remote::Address&, const remote::PutRequest&, remote::Work&) override {
        throw remote::RemoteError(remote::RemoteError::Kind::Failed, "not here");
    }

private:
    std::vector<std::string>* asked_;
};
}  // namespace

// A refused address brings the prompt back with what was typed, less any
// password, and the reason; only a good one connects, and only it is kept.
TEST_F(FileJobs, ARefusedAddressComesBackWithoutItsPasswordAndSaysWhy) {
    std::vector<std::string> connected;
    session.SetClientMaker([&](remote::Protocol) { return std::make_unique<NotingClient>(&connected); });
    const struct {
        QString typed;
        QString offeredBack;  // empty: it was taken
        QString reasonNames;
    } steps[] = {
        {"sftp://site:s3cret@example.org/srv/news.txt", "sftp://site@example.org/srv/news.txt", "password"},
        {"ftps://site:s3cret@example.org", "ftps://site@example.org", "password"},
        {"ftps://site@example.org", "ftps://site@example.org", "names no file"},
        {" sftp://site@example.org:99999/news.txt ", "sftp://site@example.org:99999/news.txt", "port"},
        {"sftp://site@example.org/srv/news.txt", {}, {}},
    };
    for (const auto& step : steps) questions->files.push_back(step.typed);
    const TJobResult result = Run([&] { flow->OpenFromServer(); });
    EXPECT_EQ(result.outcome, Outcome::Done) << Name(result.outcome);
    ASSERT_EQ(questions->proposals.size(), std::size(steps));
    EXPECT_EQ(questions->problems.front(), QString());
    for (std::size_t i = 0; i + 1 < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].typed.toStdString());
        EXPECT_EQ(questions->proposals[i + 1], steps[i].offeredBack);
        EXPECT_TRUE(questions->problems[i + 1].contains(steps[i].reasonNames))
            << questions->problems[i + 1].toStdString();
    }
    EXPECT_TRUE(questions->told.isEmpty()) << questions->told.join('\n').toStdString();
    for (const QString& shown : questions->proposals + questions->problems)
        EXPECT_FALSE(shown.contains("s3cret")) << shown.toStdString();
    EXPECT_EQ(connected, std::vector<std::string>{"sftp://site@example.org/srv/news.txt"});
    EXPECT_EQ(settings->value("open/server").toString(), "sftp://site@example.org/srv/news.txt");
    EXPECT_EQ(session.Path(), "sftp://site@example.org/srv/news.txt");
}
