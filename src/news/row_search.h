#pragma once
#include <QString>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "news/list_items.h"

namespace stampwright {

// Which rows hold a text in their date text or tail: by row id, and the
// positions of those rows in the list's order, as they were when searched.
struct SearchHits {
    std::vector<std::uint8_t> byId;
    std::vector<std::size_t> rows;  // ascending
    std::size_t count = 0;
    bool Has(const TListItem& row) const { return row.Id() < byId.size() && byId[row.Id()] != 0; }
};

// The row from `from` on (backwards when !forward) that is a hit, wrapping
// round the list; `from` itself counts last. Nothing when no row is a hit.
// Both look only at the hits' positions: no row is read.
std::optional<std::size_t> NextHit(const TListItems& items, const SearchHits& hits, std::size_t from, bool forward);
// How many hits there are in rows [0, row].
std::size_t HitsUpTo(const TListItems& items, const SearchHits& hits, std::size_t row);

// Searches the rows, on threads the caller chooses, so that typing never
// waits for it. A search reads the list itself and makes the rows' date
// texts: the list must not change while a search runs (Stop() first), nor go
// before Forget().
class RowSearch {
public:
    // Runs on any thread; none when it was stopped before it ended.
    using Task = std::function<std::shared_ptr<const SearchHits>()>;
    ~RowSearch();

    // Stops a running search and makes one for text. Only the latest one made
    // runs: an older one, or one that a Stop() came before, returns none at once.
    Task Search(const TListItems& items, const QString& text);
    // The same for learning which tails are UTF-8, the part of a first search
    // that later ones skip, while the user has yet to type.
    std::function<bool()> Prepare(const TListItems& items);
    // Stops a running search and waits until it has: it looks at its stop
    // every thousand rows, so this is a matter of microseconds.
    void Stop();
    // Stops, and drops everything taken from the list.
    void Forget();

private:
    struct Texts {
        const TListItems* items = nullptr;
        std::vector<std::uint8_t> tailUtf8;  // by id: 0 unknown, 1 no, 2 yes
    };
    // Which search runs now, and whether it still may.
    struct Turn {
        std::mutex mutex;
        std::condition_variable ended;
        std::uint64_t latest = 0;
        bool running = false;
    };
    // Counts the search that turn made as running while it is the latest.
    class Running;
    void TakeTexts(const TListItems& items);
    bool Stopped(std::uint64_t turn);
    // Whether the k-th row's tail is UTF-8, learnt the first time it is asked.
    bool TailIsUtf8(std::size_t k);
    // Runs work(first, end) over two halves of the rows side by side; each
    // half writes only its own rows' ids.
    template <typename Work>
    void InHalves(Work work);
    std::shared_ptr<const SearchHits> Find(std::uint64_t turn, const QString& text);

    // Shared with the searches made: one that runs after this has gone finds that it may not.
    std::shared_ptr<Turn> turn_ = std::make_shared<Turn>();
    Texts texts_;
};

}  // namespace stampwright
