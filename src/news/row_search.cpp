/*
 * Finds the rows whose caption or tail holds a text, and steps through the hits by binary search
 * over their ascending positions. Search and Prepare stop the previous task, note the list and
 * hand back a closure that carries the turn number; the work starts when the caller runs it, split
 * over two threads where a second can be had. Stop raises the turn number, so older closures
 * return nothing and a running one leaves its loops at the next check. What is learnt of the
 * tails' UTF-8 state is kept between searches.
 */
#include "news/row_search.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>

#include "news/text_finder.h"
#include "news/utf8_check.h"

namespace stampwright {

// With hits at 2, 5 and 9, going forward from 5 gives 9 and from 9 wraps to 2; backwards from 5
// gives 2 and from 2 wraps to 9.
std::optional<std::size_t> NextHit(const TListItems& items, const SearchHits& hits, std::size_t from, bool forward) {
    const std::vector<std::size_t>& rows = hits.rows;
    if (rows.empty() || items.Count() == 0) return std::nullopt;
    if (forward) {
        const auto next = std::upper_bound(rows.begin(), rows.end(), from);
        return next != rows.end() ? *next : rows.front();
    }
    const auto next = std::lower_bound(rows.begin(), rows.end(), from);
    return next != rows.begin() ? *(next - 1) : rows.back();
}

std::size_t HitsUpTo(const TListItems&, const SearchHits& hits, std::size_t row) {
    return static_cast<std::size_t>(std::upper_bound(hits.rows.begin(), hits.rows.end(), row) - hits.rows.begin());
}

class RowSearch::Running {
public:
    Running(Turn& turn, std::uint64_t mine) : turn_(turn) {
        const std::lock_guard lock(turn_.mutex);
        // A second call of the same task while the first still runs is turned away too, so running
        // has a single owner to clear it.
        taken_ = turn_.latest == mine && !turn_.running;
        if (taken_) turn_.running = true;
    }
    ~Running() {
        if (!taken_) return;
        {
            const std::lock_guard lock(turn_.mutex);
            turn_.running = false;
        }
        // A waiting Stop() may return, and the RowSearch go, before this line; the turn is still
        // there because the task holds its own share of it.
        turn_.ended.notify_all();
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    bool Taken() const { return taken_; }

private:
    Turn& turn_;
    bool taken_ = false;
};

RowSearch::~RowSearch() { Stop(); }

void RowSearch::Stop() {
    Turn& turn = *turn_;
    std::unique_lock lock(turn.mutex);
    ++turn.latest;
    turn.ended.wait(lock, [&] { return !turn.running; });
}

void RowSearch::Forget() {
    Stop();
    texts_ = {};
}

bool RowSearch::Stopped(std::uint64_t turn) {
    const std::lock_guard lock(turn_->mutex);
    return turn_->latest != turn;
}

void RowSearch::TakeTexts(const TListItems& items) {
    // Tails never change, and what is known of them stays while the rows do.
    if (texts_.items != &items || texts_.tailUtf8.size() != items.Count()) texts_.tailUtf8.assign(items.Count(), 0);
    texts_.items = &items;
}

bool RowSearch::TailIsUtf8(std::size_t k) {
    const TListItems& items = *texts_.items;
    const TListItem& row = items[k];
    // An id without a slot is worked out afresh and not remembered.
    if (row.Id() >= texts_.tailUtf8.size()) return IsValidUtf8(items.Tail(row));
    std::uint8_t& known = texts_.tailUtf8[row.Id()];
    if (known == 0) known = IsValidUtf8(items.Tail(row)) ? 2 : 1;
    return known == 2;
}

template <typename Work>
void RowSearch::InHalves(Work work) {
    const std::size_t n = texts_.items->Count();
    std::exception_ptr failed;
    std::thread other;
    try {
        other = std::thread([&] {
            try {
                work(n / 2, n);
            } catch (...) {
                // An exception leaving a thread's function would end the program, so it is carried
                // over and thrown after the join.
                failed = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        // Out of threads: this one does both halves.
        work(n / 2, n);
    }
    try {
        work(0, n / 2);
    } catch (...) {
        // The other half still uses this frame's variables, and destroying a joinable thread would
        // end the program.
        if (other.joinable()) other.join();
        throw;
    }
    if (other.joinable()) other.join();
    if (failed) std::rethrow_exception(failed);
}

std::function<bool()> RowSearch::Prepare(const TListItems& items) {
    Stop();
    TakeTexts(items);
    const std::uint64_t turn = turn_->latest;
    return [this, turn, shared = turn_] {
        // Comes before any use of this: once the destructor's Stop() has run, the turn no longer
        // matches and the object may be gone.
        const Running running(*shared, turn);
        if (!running.Taken()) return false;
        InHalves([this, turn](std::size_t first, std::size_t end) {
            for (std::size_t k = first; k < end; ++k) {
                if ((k & 1023) == 0 && Stopped(turn)) return;
                (void)TailIsUtf8(k);
            }
        });
        return true;
    };
}

RowSearch::Task RowSearch::Search(const TListItems& items, const QString& text) {
    Stop();
    TakeTexts(items);
    const std::uint64_t turn = turn_->latest;
    return [this, turn, text, shared = turn_] {
        const Running running(*shared, turn);
        return running.Taken() ? Find(turn, text) : nullptr;
    };
}

std::shared_ptr<const SearchHits> RowSearch::Find(std::uint64_t turn, const QString& text) {
    // Made here rather than where the search is asked for: it folds the text.
    const TextFinder finder(text);
    auto hits = std::make_shared<SearchHits>();
    const TListItems& items = *texts_.items;
    hits->byId.assign(items.Count(), 0);
    if (finder.IsEmpty()) return hits;
    InHalves([&](std::size_t first, std::size_t end) {
        std::string caption;
        for (std::size_t k = first; k < end; ++k) {
            if ((k & 1023) == 0 && Stopped(turn)) return;
            const TListItem& row = items[k];
            if (row.Id() >= hits->byId.size()) continue;
            caption.clear();
            items.AppendCaption(caption, k);
            hits->byId[row.Id()] = finder.FoundIn(caption, IsValidUtf8(caption)) ||
                                   finder.FoundIn(items.Tail(row), TailIsUtf8(k));
        }
    });
    // A stopped half leaves zeros for rows it never read, so its result must not pass as complete.
    if (Stopped(turn)) return nullptr;
    for (std::size_t k = 0; k < items.Count(); ++k)
        if (hits->Has(items[k])) hits->rows.push_back(k);
    hits->count = hits->rows.size();
    return hits;
}

}  // namespace stampwright
