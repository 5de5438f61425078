#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "news/byte_buffer.h"
#include "news/text_arena.h"

namespace stampwright {

// One article row: Caption is the date text, SubItems(0) the stamp text and
// SubItems(1) the tail. A row whose stamp could not be read has no sub-items.
// The texts are views into storage owned by the list.
class TListItem {
public:
    std::string_view Caption() const { return caption_; }
    int SubItemCount() const { return subItemCount_; }
    std::string_view SubItems(int index) const;  // throws EStringListError
    // The stamp that SubItems(0) holds, read once when the text was set.
    std::int64_t Stamp() const { return stamp_; }
    // Which line of the file the row came from; follows the row through sorts.
    std::uint32_t Id() const { return id_; }

private:
    friend class TListItems;
    std::string_view caption_;
    std::string_view stampText_;
    std::string_view tail_;
    std::int64_t stamp_ = 0;
    std::uint32_t id_ = 0;
    std::uint8_t subItemCount_ = 0;
};

using RowVector = std::vector<TListItem, HugePageAllocator<TListItem>>;

// What a row holds besides its tail, enough to put it back exactly: the texts
// are views that stay valid until the list is cleared.
struct RowTexts {
    std::string_view caption;
    std::string_view stampText;
    std::int64_t stamp = 0;
    std::uint8_t subItemCount = 0;
};

// The article list: owns the rows and every byte their texts point into.
class TListItems {
public:
    std::size_t Count() const { return rows_.size(); }
    const TListItem& operator[](std::size_t row) const { return rows_[row]; }
    RowVector::const_iterator begin() const { return rows_.begin(); }
    RowVector::const_iterator end() const { return rows_.end(); }

    void Clear();
    void Reserve(std::size_t rows) { rows_.reserve(rows); }
    // Keeps a buffer alive for as long as rows may point into it.
    void AdoptBuffer(ByteBuffer buffer);

    std::size_t Add();  // an empty row at the end; returns its index
    void SetCaption(std::size_t row, std::string_view text);
    // Appends the stamp text and the tail as SubItems 0 and 1. Both must lie in
    // an adopted buffer; stamp is their value.
    void AddSubItemsInBuffer(std::size_t row, std::string_view stampText, std::string_view tail, std::int64_t stamp);
    // Replaces SubItems(0) with the plain decimal stamp; throws EStringListError
    // when the row has no sub-items.
    void SetStamp(std::size_t row, std::int64_t stamp);

    RowTexts Texts(std::size_t row) const;
    void SetTexts(std::size_t row, const RowTexts& texts) noexcept;

    // Moves one row to another index; the rows between shift by one.
    void MoveRow(std::size_t from, std::size_t to) noexcept;
    // The ids of rows [first, first + count) in their order.
    std::vector<std::uint32_t> IdsInOrder(std::size_t first, std::size_t count) const;
    // Puts the rows of [first, first + ids.size()), which hold exactly these
    // ids, in the order the ids give. Throws only before it changes anything.
    void Arrange(std::size_t first, const std::vector<std::uint32_t>& ids);

    // The rows that hold the given ids now, in one pass; Count() for an absent id.
    std::vector<std::size_t> IndexesOfIds(const std::vector<std::uint32_t>& ids) const;
    RowVector& Rows() { return rows_; }  // for reordering only

private:
    RowVector rows_;
    std::vector<ByteBuffer> buffers_;
    TextArena arena_;
};

}  // namespace stampwright
