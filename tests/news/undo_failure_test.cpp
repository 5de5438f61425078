// Taking an edit back, or making it again, either completes or leaves every
// row as it was, also when memory runs out half-way.
#include <cstdlib>
#include <new>

#include "news/news_document.h"
#include "news/news_writer.h"
#include "news_fixture.h"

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
}  // namespace

using UndoFailure = NewsFolder;

TEST_F(UndoFailure, AReplayThatCannotAllocateChangesNothing) {
    Put(Path("news.txt"), "500|e\n400|d\n300|c\n200|b\n100|a\n");
    TNewsDocument doc;
    doc.Load(Path("news.txt"), RegionalSettings{}, 2026);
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
