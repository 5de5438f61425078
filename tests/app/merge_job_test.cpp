// The merge as file work: the list's file read again as someone else left
// it, the user's date changes carried over, and one step to take them back.
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/explained_error.h"
#include "app/file_flow.h"
#include "app/news_session.h"
#include "app/settings_store.h"
#include "news/news_writer.h"
#include "file_bytes.h"
#include "scripted_questions.h"

using namespace stampwright;
using Outcome = TJobResult::Outcome;
using stampwright::testing::Put;
using stampwright::testing::Read;

namespace {

class MergeJob : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<TSettings>(dir.filePath(QStringLiteral("settings.ini")));
        questions = std::make_shared<stampwright::testing::ScriptedQuestions>();
        flow = std::make_unique<TFileFlow>(session, questions, *settings,
                                           [](const QString&) { return TFileFlow::ReadSetup{}; });
        QObject::connect(flow.get(), &TFileFlow::workEnded,
                         [this](TFileWork work, const TJobResult& result, const QString&) {
                             ended.push_back({work, result});
                         });
        path = dir.filePath(QStringLiteral("news.txt"));
    }

    // Runs a command and the event loop until no work runs and some has ended.
    void Run(const std::function<void()>& command) {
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
    }
    // The user's own edit: row takes stamp, as one step.
    void Change(std::size_t row, std::int64_t stamp) {
        auto edit = session.Rearrange(
            [&](TNewsDocument& document) { return document.SetRowStamp(row, stamp, RegionalSettings{}, 0); });
        ASSERT_TRUE(edit.record);
        session.Push(std::move(*edit.record), QStringLiteral("Change date"));
    }
    std::string Shown() const {
        std::string out;
        ForEachSavedPiece(session.Items(), [&](std::string_view bytes, bool) { out.append(bytes); });
        return out;
    }

    struct Ended {
        TFileWork work;
        TJobResult result;
    };
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TSettings> settings;
    TNewsSession session;
    std::shared_ptr<stampwright::testing::ScriptedQuestions> questions;
    std::unique_ptr<TFileFlow> flow;
    std::vector<Ended> ended;
};

}  // namespace

// From the save's question or from the command itself; conflicts answered,
// cancelled, or none. The file on disk is never written by a merge.
TEST_F(MergeJob, MergesIntoTheFileAsItIsNowAsOneUndoableStep) {
    const std::string original = "300|c\r\n200|b\r\n100|a\r\n";
    struct Case {
        const char* name;
        std::string theirs;
        bool fromSave;
        std::optional<std::vector<MergeChoice>> answer;  // to the conflicts, when asked
        bool conflictsAsked;
        Outcome outcome;
        std::string shown;  // the list afterwards; empty: as before the merge
    };
    const Case cases[] = {
        {"SaveAnsweredMerge", "400|d\n300|c\n200|b\n100|a\n", true, std::nullopt, false, Outcome::Done,
         "400|d\r\n350|b\r\n300|c\r\n100|a\r\n"},
        {"NoConflict", "300|c\r\n200|b\n100|a\r\n50|z\r\n", false, std::nullopt, false, Outcome::Done,
         "350|b\r\n300|c\r\n100|a\r\n50|z\r\n"},
        {"ConflictUseMine", "300|c\n150|b\n100|a\n", false, std::vector{MergeChoice::Mine}, true, Outcome::Done,
         "350|b\r\n300|c\r\n100|a\r\n"},
        {"ConflictUseTheirs", "300|c\n150|b\n100|a\n", false, std::vector{MergeChoice::Theirs}, true, Outcome::Done,
         "300|c\r\n150|b\r\n100|a\r\n"},
        {"ConflictCancelled", "300|c\n150|b\n100|a\n", false, std::nullopt, true, Outcome::Declined, ""},
        {"HalfRead", "300|c\nnot a stamp|b\n100|a\n", false, std::nullopt, false, Outcome::Failed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(path, original);
        questions->conflictAnswers.clear();
        questions->conflictsAsked.clear();
        if (!session.IsClean()) questions->unsaved.push_back(TUnsavedAnswer::Discard);
        Run([&] { flow->OpenFile(path); });
        ASSERT_EQ(ended.back().result.outcome, Outcome::Done);
        Change(1, 350);
        const std::string before = Shown();
        Put(path, c.theirs);
        if (c.conflictsAsked) questions->conflictAnswers.push_back(c.answer);
        if (c.fromSave) {
            questions->overwriteOrMerge.push_back(TOverwriteAnswer::Merge);
            Run([&] { flow->Save(); });
            ASSERT_EQ(ended.size(), 2u);  // the save declined; the merge followed it
            EXPECT_EQ(ended.front().work, TFileWork::Saving);
            EXPECT_EQ(ended.front().result.outcome, Outcome::Declined);
        } else {
            Run([&] { flow->Merge(); });
            EXPECT_EQ(ended.size(), 1u);
        }
        ASSERT_FALSE(ended.empty());
        EXPECT_EQ(ended.back().work, TFileWork::Merging);
        EXPECT_EQ(ended.back().result.outcome, c.outcome);
        EXPECT_EQ(questions->conflictsAsked.size(), c.conflictsAsked ? 1u : 0u);
        EXPECT_EQ(Read(path), c.theirs) << "a merge writes nothing";
        if (c.shown.empty()) {
            EXPECT_EQ(Shown(), before) << "the list stays as it was";
            EXPECT_FALSE(session.IsClean());
            if (c.outcome == Outcome::Failed) {
                try {
                    std::rethrow_exception(ended.back().result.error);
                } catch (const EExplained& e) {
                    EXPECT_TRUE(e.Message().contains(QStringLiteral("Line 2 "))) << e.Message().toStdString();
                } catch (...) {
                    ADD_FAILURE() << "not explained";
                }
            }
            continue;
        }
        EXPECT_EQ(Shown(), c.shown);
        // One step: undo gives the file as it is now, clean; redo the merge, unsaved.
        const bool changed = c.answer != std::vector{MergeChoice::Theirs};
        EXPECT_EQ(session.IsClean(), !changed);
        if (!changed) continue;
        EXPECT_EQ(session.HistoryCount(), 1u);
        session.Step(true);
        EXPECT_TRUE(session.IsClean());
        EXPECT_FALSE(session.CanUndo());
        session.Step(false);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_FALSE(session.IsClean());
    }
}

// After a save, the changes are counted from what it wrote.
TEST_F(MergeJob, ChangesCountFromTheLastSave) {
    Put(path, "300|c\r\n$C8|b\r\n100|a\r\n");
    Run([&] { flow->OpenFile(path); });
    Change(1, 250);
    Run([&] { flow->Save(); });
    ASSERT_EQ(ended.back().result.outcome, Outcome::Done);
    EXPECT_TRUE(session.MyChanges().empty());
    Change(2, 90);
    EXPECT_EQ(session.MyChanges(), (std::vector<StampChange>{{"a", "100", "90"}}));
    Put(path, "300|c\r\n250|b\r\n100|a\r\n0|z\r\n");
    Run([&] { flow->Merge(); });
    EXPECT_EQ(Shown(), "300|c\r\n250|b\r\n90|a\r\n0|z\r\n");
}
