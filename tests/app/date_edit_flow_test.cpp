// The date commands without a window: what they ask, what they tell and what
// they make of the rows and the history, with questions answered by a script.
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/date_edit_flow.h"
#include "app/news_session.h"
#include "news/date_edit.h"
#include "time/date_text.h"
#include "time/stamp_conversion.h"

using namespace stampwright;

namespace {

// Drives the date commands against a real session loaded from small temporary files of
// "stamp|text" lines. A test loads rows, queues answers in the script and calls a command; it then
// compares the list's stamps, the session's history and what the script recorded. Session, script
// and flow live together for one test, so answers must be queued before the command that asks for
// them. After a command that changes rows the expected stamps run from newest to oldest, while an
// undo must bring back the earlier order even if that was unsorted.
constexpr int kYear = 2026;
// The flow's clock returns this fixed value, so a row set to now gets exactly 1000.
constexpr std::int64_t kNow = 1000;
using Kind = TDateProblem::Kind;

// Answers in the order given; a question with no answer left fails the test.
class Script : public TDateQuestions {
public:
    // A queued nullopt is the user cancelling. An empty queue is something else: a question the
    // test did not foresee.
    std::deque<std::optional<QString>> dates;
    std::deque<TWhichMoment> moments;
    std::deque<std::optional<std::int64_t>> shifts;
    std::vector<std::int64_t> previewOffsets;  // shown in the shift dialog before it is answered

    QStringList asked;  // "example|proposal|row stamp"
    std::vector<WallTimeAnswer> momentsAsked;
    std::vector<bool> shiftAgain;
    std::vector<TShiftPreview> previews;
    std::vector<TDateProblem> told;
    std::vector<std::optional<std::size_t>> changed;
    std::vector<std::size_t> announced;
    // Must be back at 0 after a command; anything else means a begin without its end, or the
    // reverse.
    int open = 0;  // changes begun and not ended
    int finished = 0;

    std::optional<QString> AskDate(const QString& example, const QString& proposal, std::int64_t stamp) override {
        asked << example + "|" + proposal + "|" + QString::number(stamp);
        // The empty answer is spelled out with its full type because Next deduces T from both
        // arguments; a bare std::nullopt would not compile.
        return Next(dates, std::optional<QString>());
    }
    TWhichMoment AskWhichMoment(std::int64_t, const WallTimeAnswer& answer) override {
        momentsAsked.push_back(answer);
        return Next(moments, TWhichMoment::Cancel);
    }
    std::optional<std::int64_t> AskShift(std::size_t, const Preview& preview, bool again) override {
        shiftAgain.push_back(again);
        // The offsets are previewed afresh at each asking, so three offsets and two askings leave
        // six previews, the first three from the first asking.
        for (const std::int64_t offset : previewOffsets) previews.push_back(preview(offset));
        return Next(shifts, std::optional<std::int64_t>());
    }
    void Tell(const TDateProblem& problem) override { told.push_back(problem); }
    void ChangeBegins(std::size_t rows) override {
        ++open;
        announced.push_back(rows);
    }
    void ChangeEnded() override { --open; }
    void Changed(std::optional<std::size_t> row) override { changed.push_back(row); }
    void Finished() override { ++finished; }

    std::vector<Kind> Told() const {
        std::vector<Kind> kinds;
        for (const TDateProblem& p : told) kinds.push_back(p.kind);
        return kinds;
    }

private:
    template <typename T>
    static T Next(std::deque<T>& answers, T none) {
        // The failure is recorded without stopping the test, and the caller gets its cancelling
        // answer, so the flow is not left asking for more.
        if (answers.empty()) {
            ADD_FAILURE() << "no question was expected";
            return none;
        }
        // Copied before the pop, which destroys the element that front() refers to.
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class DateFlow : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TNewsSession session;
    Script script;
    // Declared after session and script because it is built from them: members are constructed in
    // this order and destroyed in reverse. Resetting the script by assignment keeps the same
    // object, so the flow goes on talking to it.
    TDateEditFlow flow{session, script, {}, [] { return kNow; }};

    std::string Write(const char* name, const char* text) {
        const QString path = dir.filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // The file object closes as the function returns, which flushes the text before a load can
        // open the path.
        return path.toStdString();
    }
    void StartLoad(const std::string& path, const char* zone) {
        session.StartLoad(QString::fromStdString(path), RegionalSettings{}, kYear, zone);
    }
    void WaitForLoad() {
        QEventLoop loop;
        QObject::connect(&session, &TNewsSession::jobFinished, &loop, &QEventLoop::quit);
        // Ends the wait after 20 seconds if the job never reports, so that the assertion below
        // fails instead of the test hanging. The loop is the timer's context, so the timer cannot
        // fire once the loop is gone.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        // The loop runs only if the load is still going; with the job already over, no signal
        // would come to end it early.
        if (session.Loading()) loop.exec();
        ASSERT_FALSE(session.Loading());
    }
    void Load(const char* text, const char* zone = "UTC") {
        StartLoad(Write("news.txt", text), zone);
        WaitForLoad();
        ASSERT_GT(session.Items().Count(), 0u);
    }
    // Uses the list's own zone and the settings and year it was loaded with, so that dates typed
    // in a test are read as the list writes them. It returns a copy, which a test may alter.
    TDateEditFlow::Setup Setup() const { return {session.Items().Zone(), RegionalSettings{}, kYear}; }
    QString Caption(std::size_t row) const { return QString::fromStdString(session.Items().Caption(row)); }
    std::vector<std::int64_t> Stamps() const {
        std::vector<std::int64_t> stamps;
        // Read in list order, so one comparison checks both the dates and where the rows went.
        for (std::size_t r = 0; r < session.Items().Count(); ++r) stamps.push_back(session.Items()[r].Stamp());
        return stamps;
    }
    void ChangeDate(std::size_t row) { flow.ChangeDate(row, Caption(row), Setup()); }
};

}  // namespace

// One row's new date: what is asked, what is told, where the row goes, and
// that the change with its new order is one step of the history.
TEST_F(DateFlow, ChangingADateAsksUntilItIsTakenRefusedForGoodOrCancelled) {
    struct Case {
        const char* name;
        const char* zone;
        // One entry for each time the date is asked; nullopt cancels.
        std::vector<std::optional<QString>> typed;
        std::vector<TWhichMoment> moments;
        std::vector<std::int64_t> stamps;  // afterwards, in the list's order
        std::vector<Kind> told;
        std::vector<std::size_t> proposedAgain;  // of typed: the answers proposed back
    };
    // Row 1 is changed: stamp 100 in UTC, a day of 2020 in Berlin.
    const std::int64_t b0 = 1700000000, b1 = 1600000000;
    // In UTC, ten past midnight on 1/1/1970 is 10 * 60 = 600. In Berlin, 3:30 on 3/30/25 is summer
    // time, two hours ahead of UTC, which gives 1743298200. On 10/26/25 the clock shows 2:30
    // twice: first at two hours ahead, 1761438600, then at one hour ahead, 1761442200, which is
    // 3600 seconds later. Each of these is newer than the other row, so the changed row moves to
    // the top.
    const Case cases[] = {
        {"a plain change in UTC", "UTC", {"1/1/1970 12:10:00 am"}, {}, {600, 300}, {}, {}},
        {"a text not a date, then corrected", "UTC", {"soon", "1/1/1970 12:10:00 am"}, {}, {600, 300}, {Kind::NotADate}, {0}},
        {"out of range, then cancelled", "UTC", {"1/1/2040", std::nullopt}, {}, {300, 100}, {Kind::OutOfRange}, {0}},
        {"cancelled", "UTC", {std::nullopt}, {}, {300, 100}, {}, {}},
        {"a gap refused, then corrected", "Europe/Berlin", {"3/30/25 2:30:00 am", "3/30/25 3:30:00 am"}, {},
         {1743298200, b0}, {Kind::Skipped}, {0}},
        {"an overlap: the earlier moment", "Europe/Berlin", {"10/26/25 2:30:00 am"}, {TWhichMoment::Earlier},
         {1761438600, b0}, {}, {}},
        {"an overlap: the later moment", "Europe/Berlin", {"10/26/25 2:30:00 am"}, {TWhichMoment::Later},
         {1761442200, b0}, {}, {}},
        {"an overlap: cancelled", "Europe/Berlin", {"10/26/25 2:30:00 am"}, {TWhichMoment::Cancel}, {b0, b1}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script = Script{};
        const bool utc = std::string(c.zone) == "UTC";
        const std::string file = utc ? "300|b\n100|a\n" : std::to_string(b0) + "|b\n" + std::to_string(b1) + "|a\n";
        Load(file.c_str(), c.zone);
        // Stamps and caption are taken before the command, because afterwards row 1 may be a
        // different item.
        const std::vector<std::int64_t> before = Stamps();
        const QString offered = Caption(1);
        script.dates.assign(c.typed.begin(), c.typed.end());
        script.moments.assign(c.moments.begin(), c.moments.end());
        ChangeDate(1);
        // Empty queues show that the flow asked as often as the case foresaw; one question too
        // many would already have failed in Next.
        EXPECT_TRUE(script.dates.empty());
        EXPECT_TRUE(script.moments.empty());
        EXPECT_EQ(Stamps(), c.stamps);
        EXPECT_EQ(script.Told(), c.told);
        // Asked first with the row's own text, then again with the text as typed.
        ASSERT_EQ(script.asked.size(), c.typed.size());
        EXPECT_EQ(script.asked[0], offered + "|" + offered + "|" + QString::number(before[1]));
        // Entry k names the typed text that question k + 1 must propose. With "soon" typed first
        // and {0}, the second question proposes "soon".
        for (std::size_t k = 0; k < c.proposedAgain.size(); ++k)
            EXPECT_EQ(script.asked[k + 1].section('|', 1, 1), *c.typed[c.proposedAgain[k]]);
        EXPECT_EQ(script.momentsAsked.size(), c.moments.size());
        EXPECT_EQ(script.finished, 1);
        EXPECT_EQ(script.open, 0);
        const bool changed = c.stamps != before;
        EXPECT_EQ(session.HistoryCount(), changed ? 1u : 0u);
        if (!changed) continue;
        EXPECT_EQ(script.changed, (std::vector<std::optional<std::size_t>>{0}));  // the row went to the top
        EXPECT_EQ(session.UndoText(), "Change date");
        session.Step(true);  // one step takes back the new date and the new order together
        EXPECT_EQ(Stamps(), before);
    }
}

TEST_F(DateFlow, TheProblemsCarryWhatTheUserIsToldWith) {
    Load("300|b\n100|a\n", "Europe/Berlin");
    script.dates = {"soon", "3/30/25 2:30:00 am", std::nullopt};
    const QString example = Caption(1);
    ChangeDate(1);
    // Fatal, because the lines below index both problems.
    ASSERT_EQ(script.Told(), (std::vector<Kind>{Kind::NotADate, Kind::Skipped}));
    EXPECT_EQ(script.told[0].example, example);
    const TDateProblem& gap = script.told[1];
    // The wall time is the clock reading counted as if it were UTC, not a real moment. It lies in
    // the gap from 2:00 to 3:00, whose 3600 seconds are the difference between the offsets 7200
    // and 3600.
    EXPECT_EQ(gap.wall, 1743301800);  // 2:30 on the clock
    EXPECT_EQ(gap.gap.wallStart, 1743300000);
    EXPECT_EQ(gap.gap.wallEnd, 1743303600);
    EXPECT_EQ(gap.gap.offsetBefore, 3600);
    EXPECT_EQ(gap.gap.offsetAfter, 7200);
    EXPECT_EQ(script.asked[0].section('|', 1, 1), example);
}

// Under settings other than the list's, its texts would read as other dates:
// the row's date is offered as these settings write it.
TEST_F(DateFlow, UnderOtherSettingsTheDateIsOfferedAsTheyWriteIt) {
    Load("300|b\n100|a\n");
    TDateEditFlow::Setup other = Setup();
    other.settings.twentyFourHour = true;
    const QString written = QString::fromStdString(DateTimeText(StampToDateTime(100), other.settings, kYear));
    // If both settings wrote the date alike, the test could not tell which text was offered.
    ASSERT_NE(written, Caption(1));
    script.dates = {written};  // taken as offered: nothing changes
    // The caption passed in is still the list's text, and the question must not show it.
    flow.ChangeDate(1, Caption(1), other);
    EXPECT_EQ(script.asked, QStringList{written + "|" + written + "|100"});
    EXPECT_EQ(session.HistoryCount(), 0u);
    EXPECT_EQ(Stamps(), (std::vector<std::int64_t>{300, 100}));
}

TEST_F(DateFlow, AShiftPreviewsAsksAgainWhenOutOfRangeAndIsOneStep) {
    Load("300|c\n200|b\n100|a\n");
    // One offset for each outcome: 60 moves 200 and 100 to 260 and 160, 0 changes nothing, and
    // kLastStamp pushes both rows past the end.
    script.previewOffsets = {60, 0, kLastStamp};
    // The first answer is refused and leads to a second asking, flagged as a repeat; the second is
    // taken.
    script.shifts = {kLastStamp, std::int64_t{60}};
    flow.Shift({1, 2}, Setup());
    EXPECT_EQ(Stamps(), (std::vector<std::int64_t>{300, 260, 160}));
    EXPECT_EQ(script.shiftAgain, (std::vector<bool>{false, true}));
    ASSERT_EQ(script.Told(), (std::vector<Kind>{Kind::ShiftOutOfRange}));
    EXPECT_EQ(script.told[0].check.outOfRange, 2u);
    // A row of the list, not a place in the selection: row 1, with stamp 200, is the first of the
    // two selected.
    EXPECT_EQ(script.told[0].check.firstOutOfRange, 1u);
    EXPECT_EQ(script.told[0].check.firstOutOfRangeStamp, 200 + kLastStamp);
    ASSERT_EQ(script.previews.size(), 6u);
    EXPECT_EQ(script.previews[0].kind, TShiftPreview::Kind::Many);
    EXPECT_EQ(script.previews[0].check.earliest, 160);
    EXPECT_EQ(script.previews[0].check.latest, 260);
    EXPECT_EQ(script.previews[1].kind, TShiftPreview::Kind::Unchanged);
    EXPECT_EQ(script.previews[2].kind, TShiftPreview::Kind::OutOfRange);
    EXPECT_EQ(session.HistoryCount(), 1u);
    EXPECT_EQ(session.UndoText(), "Shift dates");
    // For several rows no single row is named, hence nullopt.
    EXPECT_EQ(script.changed, (std::vector<std::optional<std::size_t>>{std::nullopt}));
    EXPECT_EQ(script.announced, (std::vector<std::size_t>{0, 0}));  // few rows: nothing to announce
    EXPECT_EQ(script.open, 0);

    // An offset of nothing, or none, is no step.
    script = Script{};
    script.shifts = {std::int64_t{0}};
    flow.Shift({0}, Setup());
    script.shifts = {std::nullopt};
    // Previewed on the row with stamp 300, this gives 250, but the question is then cancelled, so
    // the row keeps its stamp.
    script.previewOffsets = {-50};
    flow.Shift({0}, Setup());
    ASSERT_EQ(script.previews.size(), 1u);
    EXPECT_EQ(script.previews[0].kind, TShiftPreview::Kind::One);
    EXPECT_EQ(script.previews[0].check.earliest, 250);
    // Still the one step from the shift by 60 above.
    EXPECT_EQ(session.HistoryCount(), 1u);
    EXPECT_EQ(Stamps(), (std::vector<std::int64_t>{300, 260, 160}));
}

TEST_F(DateFlow, SetToNowOnOneRowAndOnManyIsOneStepInOrder) {
    Load("300|c\n2000|x\n200|b\n100|a\n");  // out of order already: set to now orders all
    // Row 3 goes from 100 to 1000 and lands at row 1, below 2000. The misplaced 2000 moves too,
    // since the whole list is put in order.
    flow.SetToNow({3}, Setup());
    EXPECT_EQ(Stamps(), (std::vector<std::int64_t>{2000, 1000, 300, 200}));
    EXPECT_EQ(script.changed, (std::vector<std::optional<std::size_t>>{1}));
    EXPECT_EQ(session.UndoText(), "Set to now");
    // Rows 2 and 3 are now the stamps 300 and 200; both become 1000, and equal stamps are allowed.
    flow.SetToNow({2, 3}, Setup());
    EXPECT_EQ(Stamps(), (std::vector<std::int64_t>{2000, 1000, 1000, 1000}));
    EXPECT_EQ(session.HistoryCount(), 2u);
    session.Step(true);
    EXPECT_EQ(Stamps(), (std::vector<std::int64_t>{2000, 1000, 300, 200}));
    session.Step(true);
    // The second undo brings back the unsorted order of the file, so the sorting belongs to the
    // same step as the new date.
    EXPECT_EQ(Stamps(), (std::vector<std::int64_t>{300, 2000, 200, 100}));
    EXPECT_TRUE(script.told.empty());
}

TEST_F(DateFlow, SortIsOneStepThatUndoTakesBack) {
    Load("100|a\n300|b\n200|c\n");
    flow.Sort();
    EXPECT_EQ(Stamps(), (std::vector<std::int64_t>{300, 200, 100}));
    EXPECT_EQ(session.UndoText(), "Sort");
    flow.Sort();  // in order: no step
    EXPECT_EQ(session.HistoryCount(), 1u);
    session.Step(true);
    // Back to the order of the file, which no sorting by date would give.
    EXPECT_EQ(Stamps(), (std::vector<std::int64_t>{100, 300, 200}));
}

// While a file is read, and while the list lacks lines, no command asks or changes anything.
TEST_F(DateFlow, NothingChangesWhileBusyOrIncomplete) {
    Load("300|b\n100|a\n");
    const std::string next = Write("next.txt", "9|z\n");
    // No answers are queued, so a command that asked anything would also fail in Next.
    const auto tryAll = [&] {
        ChangeDate(0);
        flow.SetToNow({0}, Setup());
        flow.SetToNow({0, 1}, Setup());
        flow.Shift({0, 1}, Setup());
        flow.Sort();
    };
    StartLoad(next, "UTC");
    ASSERT_TRUE(session.Busy());
    tryAll();
    EXPECT_TRUE(script.asked.isEmpty());
    EXPECT_TRUE(script.shiftAgain.empty());
    // While busy the commands are refused without a word, unlike the incomplete list below.
    EXPECT_TRUE(script.told.empty());
    // The old rows are still in the list while the next file is being read.
    EXPECT_EQ(Stamps(), (std::vector<std::int64_t>{300, 100}));
    EXPECT_EQ(session.HistoryCount(), 0u);
    // The pending load must end before the next one is started.
    WaitForLoad();

    // The middle line has no number for a stamp, so it stays unread while the list still gets
    // rows.
    Load("300|b\nx|c\n100|a\n");
    ASSERT_TRUE(session.Document().UnreadLine());
    script = Script{};
    tryAll();
    EXPECT_TRUE(script.asked.isEmpty());
    EXPECT_TRUE(script.shiftAgain.empty());
    // Four problems from five calls: one for the date change, two for set to now and one for the
    // shift.
    EXPECT_EQ(script.Told(), (std::vector<Kind>(4, Kind::Incomplete)));  // Sort is no date edit: it says nothing
    EXPECT_EQ(session.HistoryCount(), 0u);
}
