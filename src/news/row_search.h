#pragma once
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "news/list_items.h"

namespace stampwright {

// Which rows hold a text in their date text or tail, by row id.
struct SearchHits {
    std::vector<std::uint8_t> byId;
    std::size_t count = 0;
    bool Has(const TListItem& row) const { return row.Id() < byId.size() && byId[row.Id()] != 0; }
};

// The row from `from` on (backwards when !forward) that is a hit, wrapping
// round the list; `from` itself counts last. Nothing when no row is a hit.
std::optional<std::size_t> NextHit(const TListItems& items, const SearchHits& hits, std::size_t from, bool forward);
// How many hits there are in rows [0, row].
std::size_t HitsUpTo(const TListItems& items, const SearchHits& hits, std::size_t row);

// Searches the rows on threads of its own, so that typing never waits for it.
// A search reads the list itself and makes the rows' date texts on its own
// threads: the list must not change while a search runs (Stop() first), nor
// go before Forget().
class RowSearch {
public:
    using Done = std::function<void(std::shared_ptr<const SearchHits>)>;
    ~RowSearch();

    // Stops a running search and starts one for text; done is called on the
    // search's own thread once it has looked at every row. A Stop() that comes
    // after that look may wait while done runs, so done must not wait for the
    // thread that stops.
    void Start(const TListItems& items, const QString& text, Done done);
    // Starts learning which tails are UTF-8, the part of a first search that
    // later ones skip, while the user has yet to type.
    void Prepare(const TListItems& items);
    // Stops a running search and waits until it has.
    void Stop();
    // Stops, and drops everything taken from the list.
    void Forget();

private:
    struct Texts {
        const TListItems* items = nullptr;
        std::vector<std::uint8_t> tailUtf8;  // by id: 0 unknown, 1 no, 2 yes
    };
    void TakeTexts(const TListItems& items);
    // Whether the k-th row's tail is UTF-8, learnt the first time it is asked.
    bool TailIsUtf8(std::size_t k);
    // Runs work(first, end) over two halves of the rows side by side; each
    // half writes only its own rows' ids.
    template <typename Work>
    void InHalves(Work work);

    std::thread worker_;
    std::atomic<bool> stop_{false};
    Texts texts_;
};

}  // namespace stampwright
