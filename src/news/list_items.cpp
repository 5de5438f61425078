#include "news/list_items.h"

#include <algorithm>

#include "news/news_errors.h"
#include "time/stamp_text.h"

namespace stampwright {

std::string_view TListItem::SubItems(int index) const {
    if (index < 0 || index >= subItemCount_) throw EStringListError(index);
    return index == 0 ? stampText_ : tail_;
}

void TListItems::Clear() {
    rows_.clear();
    rows_.shrink_to_fit();
    buffers_.clear();
    arena_.Clear();
}

void TListItems::AdoptBuffer(ByteBuffer buffer) { buffers_.push_back(std::move(buffer)); }

std::size_t TListItems::Add() {
    TListItem& row = rows_.emplace_back();
    row.id_ = static_cast<std::uint32_t>(rows_.size() - 1);
    return rows_.size() - 1;
}

void TListItems::SetCaption(std::size_t row, std::string_view text) { rows_[row].caption_ = arena_.Store(text); }

void TListItems::AddSubItemsInBuffer(std::size_t row, std::string_view stampText, std::string_view tail,
                                     std::int64_t stamp) {
    TListItem& r = rows_[row];
    r.stampText_ = stampText;
    r.tail_ = tail;
    r.stamp_ = stamp;
    r.subItemCount_ = 2;
}

void TListItems::SetStamp(std::size_t row, std::int64_t stamp) {
    TListItem& r = rows_[row];
    if (r.subItemCount_ == 0) throw EStringListError(0);
    r.stampText_ = arena_.Store(StampNumberText(stamp));
    r.stamp_ = stamp;
}

RowTexts TListItems::Texts(std::size_t row) const {
    const TListItem& r = rows_[row];
    return {r.caption_, r.stampText_, r.stamp_, r.subItemCount_};
}

void TListItems::SetTexts(std::size_t row, const RowTexts& texts) noexcept {
    TListItem& r = rows_[row];
    r.caption_ = texts.caption;
    r.stampText_ = texts.stampText;
    r.stamp_ = texts.stamp;
    r.subItemCount_ = texts.subItemCount;
}

void TListItems::MoveRow(std::size_t from, std::size_t to) noexcept {
    const auto at = [&](std::size_t i) { return rows_.begin() + static_cast<std::ptrdiff_t>(i); };
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else if (to < from)
        std::rotate(at(to), at(from), at(from + 1));
}

std::vector<std::uint32_t> TListItems::IdsInOrder(std::size_t first, std::size_t count) const {
    std::vector<std::uint32_t> ids(count);
    for (std::size_t k = 0; k < count; ++k) ids[k] = rows_[first + k].id_;
    return ids;
}

void TListItems::Arrange(std::size_t first, const std::vector<std::uint32_t>& ids) {
    const auto begin = rows_.begin() + static_cast<std::ptrdiff_t>(first);
    std::vector<TListItem> span(begin, begin + static_cast<std::ptrdiff_t>(ids.size()));
    const auto byId = [](const TListItem& r, std::uint32_t id) { return r.id_ < id; };
    std::sort(span.begin(), span.end(), [](const TListItem& a, const TListItem& b) { return a.id_ < b.id_; });
    for (std::size_t k = 0; k < ids.size(); ++k)
        rows_[first + k] = *std::lower_bound(span.begin(), span.end(), ids[k], byId);
}

std::vector<std::size_t> TListItems::IndexesOfIds(const std::vector<std::uint32_t>& ids) const {
    std::vector<std::size_t> rows(ids.size(), rows_.size());
    // Ids are line numbers, below the row count: a table from id to row, made
    // in one pass, answers each of them at once.
    if (std::all_of(ids.begin(), ids.end(), [&](std::uint32_t id) { return id < rows_.size(); })) {
        std::vector<std::uint32_t> rowOfId(rows_.size(), static_cast<std::uint32_t>(-1));
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i].id_ < rows_.size()) rowOfId[rows_[i].id_] = static_cast<std::uint32_t>(i);
        for (std::size_t k = 0; k < ids.size(); ++k)
            if (rowOfId[ids[k]] != static_cast<std::uint32_t>(-1)) rows[k] = rowOfId[ids[k]];
        return rows;
    }
    // Otherwise the wanted ids sorted, each with where it was asked for: every
    // row is then looked up once, however many ids are wanted.
    std::vector<std::pair<std::uint32_t, std::size_t>> wanted(ids.size());
    for (std::size_t k = 0; k < ids.size(); ++k) wanted[k] = {ids[k], k};
    std::sort(wanted.begin(), wanted.end());
    std::size_t found = 0;
    for (std::size_t i = 0; i < rows_.size() && found < wanted.size(); ++i) {
        auto at = std::lower_bound(wanted.begin(), wanted.end(), std::pair{rows_[i].id_, std::size_t{0}});
        for (; at != wanted.end() && at->first == rows_[i].id_; ++at) {
            rows[at->second] = i;
            ++found;
        }
    }
    return rows;
}

}  // namespace stampwright
