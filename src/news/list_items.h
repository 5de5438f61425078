#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "news/byte_buffer.h"
#include "news/row_bytes.h"
#include "news/text_arena.h"
#include "time/regional_settings.h"
#include "time/time_zone.h"

namespace stampwright {

// How the list writes a row's date text: the regional settings and the year
// the rows were read under. A list keeps them, so that its texts stay as they
// were shown until it is read again.
struct CaptionFormat {
    RegionalSettings settings;
    int currentYear = 0;
    bool operator==(const CaptionFormat&) const = default;
};

// What a row holds besides its line, enough to put it back exactly.
struct RowState {
    std::int32_t stamp = 0;
    std::uint32_t flags = 0;  // see TListItem
    bool operator==(const RowState&) const = default;
};

// One article row: where its line lies in the file's bytes and its stamp, in
// 24 bytes. The texts it shows are made from these when asked (see
// TListItems): the date text from the stamp, unless the user typed it; the
// stamp text, before the line's first bar, as read, or in plain decimal once
// the stamp changed; the tail, from that bar on, as read. A row whose stamp
// could not be read has no sub-items.
class TListItem {
public:
    int SubItemCount() const { return (flags_ & kReadWhole) ? 2 : 0; }
    std::int64_t Stamp() const { return stamp_; }
    // Which line of the file the row came from; follows the row through sorts.
    std::uint32_t Id() const { return id_; }

private:
    friend class TListItems;
    static constexpr std::uint32_t kReadWhole = 1u << 31;
    static constexpr std::uint32_t kStampChanged = 1u << 30;
    static constexpr std::uint32_t kLongLine = 1u << 29;  // 4 GiB or more: its length is kept aside
    static constexpr std::uint32_t kTypedIndex = kLongLine - 1;  // 0: none, else 1 + its index

    const char* line_ = nullptr;
    std::uint32_t length_ = 0;
    std::int32_t stamp_ = 0;
    std::uint32_t id_ = 0;
    std::uint32_t flags_ = 0;
};

static_assert(sizeof(TListItem) <= 24, "a million rows should cost 24 MB");

using RowVector = std::vector<TListItem, HugePageAllocator<TListItem>>;

// Rows by index, in 32 bits: a list has fewer than 2^32 rows (see Id()), and
// a selection of millions of rows then costs half as much.
using RowIndexes = std::vector<std::uint32_t>;

// Room for a stamp written in decimal: a sign and ten digits.
using StampScratch = std::array<char, 12>;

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
    // The buffers the rows point into, for letting them leave memory (see RowBytes).
    const std::vector<std::shared_ptr<RowBytes>>& Buffers() const { return buffers_; }
    void SetCaptionFormat(CaptionFormat format);
    const CaptionFormat& Format() const { return format_; }
    // The zone the date texts are shown in; a date typed in another zone is
    // shown again as its stamp makes it.
    void SetZone(const TimeZone& zone);
    const TimeZone& Zone() const { return zone_; }

    std::size_t Add();  // an empty row at the end; returns its index
    // Takes back the last row Add made while it is still empty (no line given).
    void DropEmptyLast() {
        if (!rows_.empty() && rows_.back().SubItemCount() == 0) rows_.pop_back();
    }
    // Gives the row its line, which must lie in an adopted buffer and hold a
    // bar; stamp is the value of the text before it.
    void SetLine(std::size_t row, std::string_view line, std::int32_t stamp);
    // The row shows text as its date: kept when it is not the text its stamp
    // makes. The row is unchanged when this throws.
    void SetCaption(std::size_t row, std::string_view text);
    // The row shows the text its stamp makes.
    void ClearCaption(std::size_t row);
    // Replaces the stamp text with the plain decimal stamp; throws EStringListError
    // when the row has no sub-items, and EConvertError when the stamp's text
    // would not read back as a 32-bit integer. The row is unchanged then.
    void SetStamp(std::size_t row, std::int64_t stamp);

    std::string Caption(std::size_t row) const;
    // Whether the row shows a date as it was typed rather than the text its stamp makes.
    bool ShowsTyped(std::size_t row) const { return (rows_[row].flags_ & TListItem::kTypedIndex) != 0; }
    void AppendCaption(std::string& out, std::size_t row) const;
    // The caption as the list shows it: where the zone's clock showed its
    // time twice, the offset follows (see OffsetMark), so that the two
    // moments read apart. Finding and editing go by Caption.
    std::string ShownCaption(std::size_t row) const;
    // The date a row with stamp would show, typed text aside: for dates
    // shown beside the list's, as another version of the file has them.
    std::string ShownDate(std::int64_t stamp) const;
    std::string_view StampText(std::size_t row, StampScratch& scratch) const;
    // The stamp text as read from the file, whatever the row's stamp is now.
    std::string_view ReadStampText(std::size_t row) const;
    // From the line's first bar on, as read; it never changes.
    std::string_view Tail(std::size_t row) const { return Tail(rows_[row]); }
    std::string_view Tail(const TListItem& row) const;

    RowState Texts(std::size_t row) const;
    void SetTexts(std::size_t row, const RowState& texts) noexcept;
    // The state the row would have with stamp (its stamp text then in plain
    // decimal) and showing caption, or the text the stamp makes when there is
    // none; no row changes, so that an edit can do all that may fail before
    // SetTexts, which cannot. A caption to keep is stored now. Throws as
    // SetStamp does.
    RowState Prepared(std::size_t row, std::int64_t stamp, std::optional<std::string_view> caption);
    // Typed texts stored so far; those from count on, which no row shows after
    // an edit that failed, are dropped.
    std::size_t TypedCount() const { return typed_.size(); }
    void ForgetTypedFrom(std::size_t count) noexcept;

    // Moves one row to another index; the rows between shift by one.
    void MoveRow(std::size_t from, std::size_t to) noexcept;
    // Moves the rows at each move's first index (distinct) to its second
    // (distinct); every other row keeps its order. In one pass, with room for
    // the moving rows alone; throws only before it changes anything.
    void MoveRows(std::vector<std::pair<std::size_t, std::size_t>> moves);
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
    std::vector<std::shared_ptr<RowBytes>> buffers_;
    CaptionFormat format_;
    TimeZone zone_;
    std::uint32_t zoneSerial_ = 0;  // counts the changes of zone
    TextArena arena_;
    std::vector<std::string_view> typed_;
    std::vector<std::uint32_t> typedSerial_;  // the zone each was typed in
    std::vector<std::pair<std::uint32_t, std::uint64_t>> longLines_;  // id and length, by id
    std::string_view Line(const TListItem& row) const;
    // 0 when the stamp makes text itself, else 1 + the index text is stored at.
    std::uint32_t StoreCaption(std::int64_t stamp, std::string_view text);
};

// The indexes of the rows that hold the given ids, in one pass; rows.size() for an absent id.
std::vector<std::size_t> IndexesOfIds(const RowVector& rows, const std::vector<std::uint32_t>& ids);

}  // namespace stampwright
