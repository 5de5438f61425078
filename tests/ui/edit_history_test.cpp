// The history of edits: what it keeps within its budget, where the document
// is clean, and a replay that fails. A program of its own, since it counts and
// fails the allocations of the whole process.
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "news/news_writer.h"
#include "app/edit_history.h"
#include "app/news_session.h"

using namespace stampwright;

namespace {
// Allocations left before the next one fails; negative while no failure is armed.
long allocationsLeft = -1;
// Blocks allocated and not yet freed.
long liveBlocks = 0;

void* Allocate(std::size_t size) noexcept {
    if (allocationsLeft == 0) return nullptr;
    if (allocationsLeft > 0) --allocationsLeft;
    void* p = std::malloc(size ? size : 1);
    if (p) ++liveBlocks;
    return p;
}
void* AllocateOrThrow(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void Free(void* p) noexcept {
    if (p) --liveBlocks;
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }
#pragma GCC diagnostic pop

namespace {

// A record of about rows rows' changes, told apart by its first row's index.
EditRecord Record(std::uint32_t mark, std::size_t rows = 1) {
    EditRecord record;
    record.rows.resize(rows);
    record.rows[0].before = mark;
    return record;
}

TEditHistory::Step StepOf(std::uint32_t mark, QString text = QStringLiteral("Change date"), std::size_t rows = 1) {
    return TEditHistory::Step{Record(mark, rows), std::move(text), {}};
}

std::uint32_t UndoMark(const TEditHistory& h) { return h.Undoable() ? h.Undoable()->record.rows[0].before : 0; }

}  // namespace

TEST(EditHistory, ItsBudgetCountsTheStepsTexts) {
    TEditHistory history(1 << 20);
    history.Push(StepOf(1));
    const std::size_t plain = history.Bytes();
    EXPECT_GT(plain, sizeof(EditRecord) + sizeof(RowChange));
    history.Push(StepOf(2, QString(100000, u'x')));
    EXPECT_GE(history.Bytes() - plain, 200000u);  // UTF-16

    // A budget that holds the long text alone: the step before it goes.
    history.SetBudget(history.Bytes() - 1);
    EXPECT_EQ(history.Count(), 1u);
    EXPECT_EQ(UndoMark(history), 2u);
    EXPECT_LT(history.Bytes(), 300000u);
}

TEST(EditHistory, ItsOldestStepsReallyGoPastItsBudgetButNeverTheNewest) {
    TEditHistory history(1 << 20);
    history.Push(StepOf(1, QStringLiteral("Shift dates"), 1000));
    const std::size_t one = history.Bytes();
    history.SetBudget(one * 5 / 2);
    for (std::uint32_t mark = 2; mark <= 5; ++mark) {
        history.Push(StepOf(mark, QStringLiteral("Shift dates"), 1000));
        EXPECT_LE(history.Bytes(), one * 5 / 2);
    }
    EXPECT_EQ(history.Count(), 2u);
    EXPECT_EQ(history.Bytes(), 2 * one);
    // Undo reaches the two newest steps, and no further.
    EXPECT_EQ(UndoMark(history), 5u);
    history.MoveBack();
    EXPECT_EQ(UndoMark(history), 4u);
    history.MoveBack();
    EXPECT_EQ(history.Undoable(), nullptr);
    EXPECT_EQ(history.Redoable()->record.rows[0].before, 4u);

    // A step larger than the whole budget stays, alone.
    history.SetBudget(one / 2);
    EXPECT_EQ(history.Count(), 2u);  // the steps to redo stay until the next push
    history.Push(StepOf(6, QStringLiteral("Shift dates"), 1000));
    EXPECT_EQ(history.Count(), 1u);
    EXPECT_EQ(UndoMark(history), 6u);
    EXPECT_EQ(history.Bytes(), one);
}

TEST(EditHistory, ItsMemoryDoesNotGrowWithTheStepsItDrops) {
    TEditHistory history(1 << 20);
    history.Push(StepOf(1, QStringLiteral("Change date"), 4));
    history.SetBudget(history.Bytes() * 10);
    const auto pushMany = [&](int n) {
        for (int i = 0; i < n; ++i) history.Push(StepOf(2, QStringLiteral("Change date"), 4));
    };
    pushMany(100);
    const std::size_t count = history.Count();
    EXPECT_EQ(count, 10u);
    const long blocks = liveBlocks;
    pushMany(20000);
    EXPECT_EQ(history.Count(), count);
    // The deque's blocks come and go with its ends; each dropped step would leave one behind.
    EXPECT_LT(liveBlocks - blocks, 16);
}

TEST(EditHistory, CleanIsTheStateLastMarkedWhileItCanBeReached) {
    TEditHistory history(1 << 20);
    EXPECT_TRUE(history.IsClean());
    history.Push(StepOf(1));
    EXPECT_FALSE(history.IsClean());
    history.MoveBack();
    EXPECT_TRUE(history.IsClean());
    history.MoveForward();
    history.MarkClean();  // saved
    EXPECT_TRUE(history.IsClean());
    history.MoveBack();
    EXPECT_FALSE(history.IsClean());
    history.MoveForward();
    EXPECT_TRUE(history.IsClean());

    // A push after undo removes the saved state: nothing is clean until the next save.
    history.MoveBack();
    history.Push(StepOf(2));
    EXPECT_EQ(history.Count(), 1u);
    EXPECT_FALSE(history.IsClean());
    history.MoveBack();
    EXPECT_FALSE(history.IsClean());
    history.MoveForward();
    history.MarkClean();
    EXPECT_TRUE(history.IsClean());

    // So does dropping it for the budget.
    history.MoveBack();
    history.MarkClean();  // the state before every step
    history.MoveForward();
    history.SetBudget(history.Bytes());
    history.Push(StepOf(3));
    EXPECT_EQ(history.Count(), 1u);
    history.MoveBack();
    EXPECT_FALSE(history.IsClean());

    history.Clear();
    EXPECT_TRUE(history.IsClean());
    EXPECT_EQ(history.Count(), 0u);
    EXPECT_EQ(history.Bytes(), 0u);
}

namespace {
std::string Saved(const TNewsSession& session) {
    std::string s;
    ForEachSavedPiece(session.Items(), [&](std::string_view bytes, bool) { s += bytes; });
    return s;
}
}  // namespace

// The session replays a step through its document; a replay that fails leaves
// the rows and the history as they were and throws.
TEST(SessionHistory, AFailedReplayChangesNothingAndThrows) {
    QTemporaryDir dir;
    const QString path = dir.filePath("news.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("500|e\n400|d\n300|c\n200|b\n100|a\n");
    }
    TNewsSession session;
    session.Rearrange([&](TNewsDocument& document) { document.Adopt(TNewsDocument::Read(path, RegionalSettings{}, 2026)); });
    const std::string before = Saved(session);
    // Rows move past others, so the record holds an order, whose replay allocates.
    TNewsDocument::BatchEdit edit = session.Rearrange([](TNewsDocument& document) {
        return document.SetRowStamps({3, 4}, [](std::int64_t s) { return s + 1000; }, RegionalSettings{}, 2026);
    });
    ASSERT_TRUE(edit.record);
    ASSERT_FALSE(edit.record->orderBefore.empty());
    std::vector<RowIndexes> shown;
    QSignalSpy history(&session, &TNewsSession::historyChanged), clean(&session, &TNewsSession::cleanChanged);
    session.Push(std::move(*edit.record), QStringLiteral("Shift dates"), [&](RowIndexes rows) { shown.push_back(rows); });
    EXPECT_EQ(clean.count(), 1);
    EXPECT_EQ(clean.last().at(0).toBool(), false);
    const std::string after = Saved(session);
    history.clear();
    clean.clear();

    for (const bool back : {true, false}) {
        SCOPED_TRACE(back ? "undo" : "redo");
        const std::string now = Saved(session);
        allocationsLeft = 0;
        EXPECT_THROW(session.Step(back), std::bad_alloc);
        allocationsLeft = -1;
        EXPECT_EQ(Saved(session), now);
        EXPECT_EQ(session.CanUndo(), back);
        EXPECT_EQ(session.CanRedo(), !back);
        EXPECT_EQ(back ? session.UndoText() : session.RedoText(), "Shift dates");
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(history.count(), 0);
        EXPECT_EQ(clean.count(), 0);

        // Tried again with memory, it goes through and shows the rows it changed.
        session.Step(back);
        EXPECT_EQ(Saved(session), back ? before : after);
        EXPECT_EQ(session.IsClean(), back);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].size(), 2u);
        EXPECT_EQ(clean.count(), 1);
        EXPECT_EQ(clean.last().at(0).toBool(), back);
        shown.clear();
        history.clear();
        clean.clear();
    }
}
