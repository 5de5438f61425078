#include "news/row_search.h"

#include <algorithm>

#include "news/text_finder.h"
#include "news/utf8_check.h"

namespace stampwright {

std::optional<std::size_t> NextHit(const TListItems& items, const SearchHits& hits, std::size_t from, bool forward) {
    const std::size_t n = items.Count();
    if (hits.count == 0 || n == 0) return std::nullopt;
    for (std::size_t step = 1; step <= n; ++step) {
        const std::size_t row = forward ? (from + step) % n : (from + n - step % n) % n;
        if (hits.Has(items[row])) return row;
    }
    return std::nullopt;
}

std::size_t HitsUpTo(const TListItems& items, const SearchHits& hits, std::size_t row) {
    std::size_t count = 0;
    for (std::size_t i = 0; i <= row && i < items.Count(); ++i) count += hits.Has(items[i]) ? 1 : 0;
    return count;
}

RowSearch::~RowSearch() { Stop(); }

void RowSearch::Stop() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
    stop_ = false;
}

void RowSearch::Forget() {
    Stop();
    texts_ = {};
}

void RowSearch::TakeTexts(const TListItems& items) {
    // Tails never change, and what is known of them stays while the rows do.
    if (texts_.items != &items || texts_.tailUtf8.size() != items.Count()) texts_.tailUtf8.assign(items.Count(), 0);
    texts_.items = &items;
}

bool RowSearch::TailIsUtf8(std::size_t k) {
    const TListItems& items = *texts_.items;
    const TListItem& row = items[k];
    if (row.Id() >= texts_.tailUtf8.size()) return IsValidUtf8(items.Tail(row));
    std::uint8_t& known = texts_.tailUtf8[row.Id()];
    if (known == 0) known = IsValidUtf8(items.Tail(row)) ? 2 : 1;
    return known == 2;
}

template <typename Work>
void RowSearch::InHalves(Work work) {
    const std::size_t n = texts_.items->Count();
    std::thread other(work, n / 2, n);
    work(0, n / 2);
    other.join();
}

void RowSearch::Prepare(const TListItems& items) {
    Stop();
    TakeTexts(items);
    worker_ = std::thread([this] {
        InHalves([this](std::size_t first, std::size_t end) {
            for (std::size_t k = first; k < end; ++k) {
                if ((k & 1023) == 0 && stop_) return;
                (void)TailIsUtf8(k);
            }
        });
    });
}

void RowSearch::Start(const TListItems& items, const QString& text, Done done) {
    Stop();
    TakeTexts(items);
    worker_ = std::thread([this, finder = TextFinder(text), done = std::move(done)] {
        auto hits = std::make_shared<SearchHits>();
        const TListItems& items = *texts_.items;
        hits->byId.assign(items.Count(), 0);
        if (finder.IsEmpty()) return done(hits);
        InHalves([&](std::size_t first, std::size_t end) {
            std::string caption;
            for (std::size_t k = first; k < end; ++k) {
                if ((k & 1023) == 0 && stop_) return;
                const TListItem& row = items[k];
                if (row.Id() >= hits->byId.size()) continue;
                caption.clear();
                items.AppendCaption(caption, k);
                hits->byId[row.Id()] = finder.FoundIn(caption, IsValidUtf8(caption)) ||
                                       finder.FoundIn(items.Tail(row), TailIsUtf8(k));
            }
        });
        if (stop_) return;
        hits->count = static_cast<std::size_t>(std::count(hits->byId.begin(), hits->byId.end(), 1));
        done(hits);
    });
}

}  // namespace stampwright
