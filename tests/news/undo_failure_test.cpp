// Every edit, and taking it back or making it again, either completes or
// leaves every row as it was, also when memory runs out half-way.
#include <cstdlib>
#include <functional>
#include <new>

#include "news/news_document.h"
#include "news/news_writer.h"
#include "news_fixture.h"
#include "document_files.h"

using namespace stampwright;

namespace {
// Allocations left before the next one fails; negative while no failure is armed.
long allocationsLeft = -1;
}  // namespace

// Every plain form is replaced, so that each allocation is freed by its own kind.
namespace {
void* Allocate(std::size_t size) noexcept {
    if (allocationsLeft == 0) return nullptr;
    if (allocationsLeft > 0) --allocationsLeft;
    return std::malloc(size ? size : 1);
}
void* AllocateOrThrow(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
// The operator new above takes its memory from malloc; g++ for arm64, inlining
// these into the tests, still expects the standard delete there and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
std::string Shown(const TNewsDocument& doc) {
    std::string s;
    ForEachSavedPiece(doc.Items(), [&](std::string_view bytes, bool) { s += bytes; });
    for (std::size_t row = 0; row < doc.Items().Count(); ++row) s += doc.Items().Caption(row) + "\n";
    return s;
}

// Runs step with its first, second, ... allocation failing until it runs
// through, and says how many failed; each failure must leave the list as it was.
int FailEachAllocation(const TNewsDocument& doc, const std::function<void()>& step) {
    const std::string before = Shown(doc);
    for (int k = 0;; ++k) {
        allocationsLeft = k;
        try {
            step();
            allocationsLeft = -1;
            return k;
        } catch (const std::bad_alloc&) {
            allocationsLeft = -1;
        }
        EXPECT_EQ(Shown(doc), before) << "with allocation " << k << " failing";
        if (k > 10000) {
            ADD_FAILURE() << "never completes";
            return k;
        }
    }
}
}  // namespace

using UndoFailure = NewsFolder;

TEST_F(UndoFailure, AReplayThatCannotAllocateChangesNothing) {
    Put(Path("news.txt"), "500|e\n400|d\n300|c\n200|b\n100|a\n");
    TNewsDocument doc;
    LoadDocument(doc, Path("news.txt"), RegionalSettings{}, 2026);
    const std::string before = Shown(doc);
    // Rows move past each other, so the record holds an order to put back.
    const TNewsDocument::BatchEdit edit =
        doc.SetRowStamps({3, 4}, [](std::int64_t s) { return s + 1000; }, RegionalSettings{}, 2026);
    ASSERT_TRUE(edit.record);
    ASSERT_FALSE(edit.record->orderBefore.empty());
    const std::string after = Shown(doc);

    allocationsLeft = 0;
    EXPECT_THROW(doc.Revert(*edit.record), std::bad_alloc);
    allocationsLeft = -1;
    EXPECT_EQ(Shown(doc), after);
    doc.Revert(*edit.record);
    EXPECT_EQ(Shown(doc), before);

    allocationsLeft = 0;
    EXPECT_THROW(doc.Reapply(*edit.record), std::bad_alloc);
    allocationsLeft = -1;
    EXPECT_EQ(Shown(doc), before);
    doc.Reapply(*edit.record);
    EXPECT_EQ(Shown(doc), after);
}

TEST_F(UndoFailure, EveryEditIsWholeOrNotAtAll) {
    const RegionalSettings us;
    RegionalSettings other;  // a list shown under other settings keeps the texts these make
    other.shortDatePattern = "d.m.yyyy";
    other.twentyFourHour = true;
    using Edit = std::function<std::optional<EditRecord>(TNewsDocument&)>;
    const auto row = [](TNewsDocument::DateEdit e) { return std::move(e.record); };
    const auto batch = [](TNewsDocument::BatchEdit e) { return std::move(e.record); };
    const std::string ordered = "$1F4|e\n400|d\n 300|c\n200|b\n100|a\n";
    const std::string unordered = "300|c\n500|e\n100|a\n400|d\n200|b\n";
    const struct {
        const char* name;
        const std::string& file;
        Edit edit;
    } cases[] = {
        // A typed text the stamp does not make is kept aside: it costs allocations too.
        {"one row moves", ordered, [&](TNewsDocument& d) { return row(d.SetRowDate(3, "1/1/1970 0:07:00", us, 2026)); }},
        {"one row stays", ordered, [&](TNewsDocument& d) { return row(d.SetRowDate(2, "1/1/1970 0:05:01", us, 2026)); }},
        {"every row reordered", unordered,
         [&](TNewsDocument& d) { return row(d.SetRowDate(0, "1/1/1970 0:10:00", us, 2026)); }},
        {"a stamp set", unordered, [&](TNewsDocument& d) { return row(d.SetRowStamp(4, 450, us, 2026)); }},
        {"a date read aside", ordered, [&](TNewsDocument& d) { return row(d.SetRowDateAt(4, "noon", 350)); }},
        {"a shift past other rows", ordered, [&](TNewsDocument& d) {
             return batch(d.SetRowStamps({3, 4}, [](std::int64_t s) { return s + 1000; }, us, 2026));
         }},
        {"a shift under other settings", unordered, [&](TNewsDocument& d) {
             return batch(d.SetRowStamps({0, 2, 4}, [](std::int64_t s) { return s + 250; }, other, 2026));
         }},
        {"a shift keeping the order", ordered, [&](TNewsDocument& d) {
             return batch(d.SetRowStamps({0, 1}, [](std::int64_t s) { return s + 50; }, other, 2026));
         }},
        {"a sort", unordered, [&](TNewsDocument& d) { return d.Sort(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put(Path("news.txt"), c.file);
        // What the edit makes when nothing fails.
        TNewsDocument reference;
        LoadDocument(reference, Path("news.txt"), us, 2026);
        const std::string before = Shown(reference);
        ASSERT_TRUE(c.edit(reference));
        const std::string after = Shown(reference);
        ASSERT_NE(after, before);

        TNewsDocument doc;
        LoadDocument(doc, Path("news.txt"), us, 2026);
        std::optional<EditRecord> record;
        EXPECT_GT(FailEachAllocation(doc, [&] { record = c.edit(doc); }), 0);
        ASSERT_TRUE(record);
        EXPECT_EQ(Shown(doc), after);
        EXPECT_GT(FailEachAllocation(doc, [&] { doc.Revert(*record); }) + record->orderBefore.empty(), 0);
        EXPECT_EQ(Shown(doc), before);
        FailEachAllocation(doc, [&] { doc.Reapply(*record); });
        EXPECT_EQ(Shown(doc), after);
    }
}

// An edit that leaves the rows as they are records nothing and orders no row,
// even in a list that is not in order.
TEST_F(UndoFailure, AnEditThatChangesNothingRecordsNothing) {
    const RegionalSettings us;
    Put(Path("news.txt"), "$64|b\n 300|c\n100|a\n");  // not newest first; stamp texts a rewrite would change
    TNewsDocument doc;
    LoadDocument(doc, Path("news.txt"), us, 2026);
    const auto nothingChanges = [&](const std::function<TNewsDocument::DateEdit()>& edit) {
        const std::string before = Shown(doc);
        const TNewsDocument::DateEdit done = edit();
        EXPECT_EQ(done.result, DateEditResult::Done);
        EXPECT_FALSE(done.record);
        EXPECT_EQ(Shown(doc), before);
    };
    const struct {
        const char* name;
        std::function<TNewsDocument::DateEdit()> edit;
    } cases[] = {
        {"the shown text again", [&] { return doc.SetRowDate(0, doc.Items().Caption(0), us, 2026); }},
        {"the shown text in other digits",
         [&] { return doc.SetRowDate(2, "\u0661/\u0661/\u0661\u0669\u0667\u0660 \u0661\u0662:\u0660\u0661:\u0664\u0660 am", us, 2026); }},
        {"the row's own stamp", [&] { return doc.SetRowStamp(1, 300, us, 2026); }},
        {"the shown text read aside", [&] { return doc.SetRowDateAt(0, doc.Items().Caption(0), 7); }},
        {"its own text and stamp read aside", [&] { return doc.SetRowDateAt(1, doc.Items().Caption(1), 300); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nothingChanges(c.edit);
    }

    // A typed text, entered again.
    const std::string typed = "1/1/1970 0:01:40";  // row 2's moment, not as it shows it
    ASSERT_TRUE(doc.SetRowDate(2, typed, us, 2026).record);  // which orders the rows: c, b, a
    ASSERT_EQ(doc.Items().Caption(2), typed);
    {
        SCOPED_TRACE("a typed text again");
        nothingChanges([&] { return doc.SetRowDate(2, typed, us, 2026); });
    }

    const std::string before = Shown(doc);
    const TNewsDocument::BatchEdit shift = doc.SetRowStamps({0, 1, 2}, [](std::int64_t s) { return s; }, us, 2026);
    EXPECT_EQ(shift.result, DateEditResult::Done);
    EXPECT_EQ(shift.check.count, 3u);
    EXPECT_EQ(shift.check.changed, 0u);
    EXPECT_FALSE(shift.record);
    EXPECT_EQ(Shown(doc), before);

    // Rows that keep their stamp are left as they are; only the other is recorded.
    const TNewsDocument::BatchEdit some =
        doc.SetRowStamps({0, 1, 2}, [](std::int64_t s) { return s == 300 ? 50 : s; }, us, 2026);
    EXPECT_EQ(some.check.changed, 1u);
    ASSERT_TRUE(some.record);
    ASSERT_EQ(some.record->rows.size(), 1u);
    EXPECT_EQ(some.record->rows[0].before, 0u);
    EXPECT_EQ(some.record->rows[0].after, 2u);
    std::string saved;
    ForEachSavedPiece(doc.Items(), [&](std::string_view bytes, bool) { saved += bytes; });
    EXPECT_EQ(saved, "$64|b\r\n100|a\r\n50|c\r\n");
    EXPECT_EQ(doc.Items().Caption(1), typed);
}
