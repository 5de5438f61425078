/*
 * Rows are kept as small records that point into adopted buffers, and the texts they show are put
 * together on request from the stamp, the zone and the caption format. A row is added first and
 * then given its line, after which its stamp can be changed. Typed dates that differ from the made
 * text live in an arena, reached through an index in the row's flags. An edit takes its new state
 * from Prepared and applies it with SetTexts. Rows can move because they carry their ids, which
 * the reordering and the long-line lookup go by.
 */
#include "news/list_items.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "news/news_errors.h"
#include "time/date_text.h"
#include "time/stamp_conversion.h"
#include "time/stamp_text.h"

namespace stampwright {

// Zone, zone serial and caption format survive, so a list filled again shows its dates the same
// way. Views from Line, Tail or Caption storage must not be used after this.
void TListItems::Clear() {
    rows_.clear();
    rows_.shrink_to_fit();
    buffers_.clear();
    arena_.Clear();
    typed_.clear();
    typed_.shrink_to_fit();
    typedSerial_.clear();
    typedSerial_.shrink_to_fit();
    longLines_.clear();
}

void TListItems::AdoptBuffer(ByteBuffer buffer) { buffers_.push_back(std::make_shared<RowBytes>(std::move(buffer))); }

void TListItems::SetCaptionFormat(CaptionFormat format) { format_ = std::move(format); }

void TListItems::SetZone(const TimeZone& zone) {
    // Setting the same zone again must not raise the serial, or every typed date would stop
    // showing. Going to another zone and back does raise it twice, so dates typed before stay
    // hidden.
    if (zone == zone_) return;
    zone_ = zone;
    ++zoneSerial_;
}

std::size_t TListItems::Add() {
    TListItem& row = rows_.emplace_back();
    row.id_ = static_cast<std::uint32_t>(rows_.size() - 1);
    return rows_.size() - 1;
}

void TListItems::SetLine(std::size_t row, std::string_view line, std::int32_t stamp) {
    TListItem& r = rows_[row];
    r.line_ = line.data();
    r.stamp_ = stamp;
    // Plain assignment, not |=, so a changed-stamp mark or a typed date left from an earlier line
    // goes away.
    r.flags_ = TListItem::kReadWhole;
    if (line.size() <= UINT32_MAX) {
        r.length_ = static_cast<std::uint32_t>(line.size());
        return;
    }
    longLines_.emplace_back(r.id_, line.size());  // rows are added in id order
    r.flags_ |= TListItem::kLongLine;
}

std::string_view TListItems::Line(const TListItem& row) const {
    if (!(row.flags_ & TListItem::kReadWhole)) return {};
    if (!(row.flags_ & TListItem::kLongLine)) return {row.line_, row.length_};
    // A length of 0 sorts before any real one, so the search lands on the id's own entry. The
    // kLongLine flag promises that there is one, hence no check against end().
    const auto at = std::lower_bound(longLines_.begin(), longLines_.end(), std::pair{row.id_, std::uint64_t{0}});
    return {row.line_, at->second};
}

std::string_view TListItems::Tail(const TListItem& row) const {
    const std::string_view line = Line(row);
    // Without a bar, find gives npos, which substr would reject by throwing; the line's size gives
    // an empty tail instead. For "123|abc" the tail is "|abc".
    return line.substr(std::min(line.find('|'), line.size()));
}

namespace {
// Room for one more entry, growing as push_back would, so that the push_back
// after it cannot fail.
template <typename Vector>
void RoomForOne(Vector& v) {
    if (v.size() == v.capacity()) v.reserve(std::max<std::size_t>(16, 2 * v.size()));
}
}  // namespace

std::uint32_t TListItems::StoreCaption(std::int64_t stamp, std::string_view text) {
    std::string made;
    AppendDateTimeText(made, WallDateTime(zone_, stamp), format_.settings, format_.currentYear);
    if (made == text) return 0;  // the text the stamp makes is made again when shown
    // The value returned below must fit the low 29 bits of the flags. One more text than
    // kTypedIndex would spill into the kLongLine bit.
    if (typed_.size() >= TListItem::kTypedIndex) throw std::length_error("too many typed dates");
    // Both vectors get their room before either grows, and Store runs before the first push_back,
    // so a failure leaves them the same length and index-matched.
    RoomForOne(typed_);
    RoomForOne(typedSerial_);
    typed_.push_back(arena_.Store(text));
    typedSerial_.push_back(zoneSerial_);
    // The size after the push is the new index plus one: the first text stored gives 1, which
    // leaves 0 free to mean none.
    return static_cast<std::uint32_t>(typed_.size());
}

void TListItems::SetCaption(std::size_t row, std::string_view text) {
    // Storing may throw, so it comes before the row is touched. A text the row showed earlier
    // stays in typed_, since removing it would shift the indexes other rows hold.
    const std::uint32_t typed = StoreCaption(rows_[row].stamp_, text);
    rows_[row].flags_ = (rows_[row].flags_ & ~TListItem::kTypedIndex) | typed;
}

void TListItems::ClearCaption(std::size_t row) { rows_[row].flags_ &= ~TListItem::kTypedIndex; }

// A typed date survives this call, because its index in the flags is left alone; Prepared, by
// contrast, drops it unless a caption is passed.
void TListItems::SetStamp(std::size_t row, std::int64_t stamp) {
    TListItem& r = rows_[row];
    if (r.SubItemCount() == 0) throw EStringListError(0);
    if (stamp < INT32_MIN || stamp > INT32_MAX) (void)ParseStampText(std::to_string(stamp));  // throws its error
    r.stamp_ = static_cast<std::int32_t>(stamp);
    r.flags_ |= TListItem::kStampChanged;
}

RowState TListItems::Prepared(std::size_t row, std::int64_t stamp, std::optional<std::string_view> caption) {
    const TListItem& r = rows_[row];
    if (r.SubItemCount() == 0) throw EStringListError(0);
    if (stamp < INT32_MIN || stamp > INT32_MAX) (void)ParseStampText(std::to_string(stamp));  // throws its error
    RowState now{static_cast<std::int32_t>(stamp), (r.flags_ & ~TListItem::kTypedIndex) | TListItem::kStampChanged};
    // The caption is compared with the text the new stamp makes, not the row's present one. This
    // may add to typed_, so a caller takes TypedCount beforehand to be able to undo it with
    // ForgetTypedFrom.
    if (caption) now.flags |= StoreCaption(stamp, *caption);
    return now;
}

void TListItems::ForgetTypedFrom(std::size_t count) noexcept {
    if (count >= typed_.size()) return;
    typed_.erase(typed_.begin() + static_cast<std::ptrdiff_t>(count), typed_.end());
    typedSerial_.erase(typedSerial_.begin() + static_cast<std::ptrdiff_t>(std::min(count, typedSerial_.size())),
                       typedSerial_.end());
}

std::string TListItems::Caption(std::size_t row) const {
    std::string text;
    AppendCaption(text, row);
    return text;
}

void TListItems::AppendCaption(std::string& out, std::size_t row) const {
    const TListItem& r = rows_[row];
    const std::uint32_t typedIndex = r.flags_ & TListItem::kTypedIndex;
    // A text typed under an earlier zone serial is passed over, and the date is made from the
    // stamp below.
    if (typedIndex && typedSerial_[typedIndex - 1] == zoneSerial_) {
        out.append(typed_[typedIndex - 1]);
        return;
    }
    if (r.flags_ & TListItem::kReadWhole)  // a row never read whole shows no date
        AppendDateTimeText(out, WallDateTime(zone_, r.stamp_), format_.settings, format_.currentYear);
}

std::string TListItems::ShownCaption(std::size_t row) const {
    std::string out;
    const TListItem& r = rows_[row];
    const std::uint32_t typedIndex = r.flags_ & TListItem::kTypedIndex;
    const bool typed = typedIndex && typedSerial_[typedIndex - 1] == zoneSerial_;
    if (!typed && !(r.flags_ & TListItem::kReadWhole)) return out;  // a row never read whole shows no date
    if (!typed) return ShownDate(r.stamp_);
    // The typed text is shown as it stands; the zone is read just to learn whether an offset mark
    // must follow it.
    const WallReading wall = ReadWall(zone_, r.stamp_);
    out.append(typed_[typedIndex - 1]);
    if (wall.repeated) out.append(" ").append(OffsetMark(wall.offset));
    return out;
}

std::string TListItems::ShownDate(std::int64_t stamp) const {
    std::string out;
    // The one lookup the date needs also tells whether the time was shown twice.
    const WallReading wall = ReadWall(zone_, stamp);
    AppendDateTimeText(out, StampToDateTime(wall.wallSeconds), format_.settings, format_.currentYear);
    if (wall.repeated) out.append(" ").append(OffsetMark(wall.offset));
    return out;
}

// An unchanged stamp is returned as a view into the file's bytes, a changed one as a view into
// scratch, which is good only until scratch is reused or goes away.
std::string_view TListItems::StampText(std::size_t row, StampScratch& scratch) const {
    const TListItem& r = rows_[row];
    if (!(r.flags_ & TListItem::kReadWhole)) return {};
    if (!(r.flags_ & TListItem::kStampChanged)) {
        const std::string_view line = Line(r);
        return line.substr(0, line.find('|'));
    }
    // The longest value, -2147483648, takes 11 of the 12 characters, so to_chars cannot run out of
    // room and its error code is not looked at.
    const auto end = std::to_chars(scratch.data(), scratch.data() + scratch.size(), r.stamp_).ptr;
    return {scratch.data(), static_cast<std::size_t>(end - scratch.data())};
}

std::string_view TListItems::ReadStampText(std::size_t row) const {
    const std::string_view line = Line(rows_[row]);
    return line.substr(0, std::min(line.find('|'), line.size()));
}

RowState TListItems::Texts(std::size_t row) const { return {rows_[row].stamp_, rows_[row].flags_}; }

void TListItems::SetTexts(std::size_t row, const RowState& texts) noexcept {
    rows_[row].stamp_ = texts.stamp;
    rows_[row].flags_ = texts.flags;  // the long-line mark among them, which never changes
}

void TListItems::MoveRow(std::size_t from, std::size_t to) noexcept {
    const auto at = [&](std::size_t i) { return rows_.begin() + static_cast<std::ptrdiff_t>(i); };
    // Moving row 1 to 3 turns A B C D into A C D B; moving 3 to 1 gives A D B C. Equal indexes
    // change nothing.
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else if (to < from)
        std::rotate(at(to), at(from), at(from + 1));
}
// Every index must be below the row count. Example: for A B C D E with moves 0 to 3 and 4 to 1, A
// and E are set aside, B C D close up, and filling from the end gives B E C A D.
void TListItems::MoveRows(std::vector<std::pair<std::size_t, std::size_t>> moves) {
    // The closing-up loop meets the sources in rising order, so it needs to compare just the next
    // one.
    std::sort(moves.begin(), moves.end());
    std::vector<std::size_t> byTarget(moves.size());
    for (std::size_t k = 0; k < byTarget.size(); ++k) byTarget[k] = k;
    std::sort(byTarget.begin(), byTarget.end(),
              [&](std::size_t a, std::size_t b) { return moves[a].second < moves[b].second; });
    // All memory is taken by here, before the first row is overwritten.
    std::vector<TListItem> moving;
    moving.reserve(moves.size());
    for (const auto& move : moves) moving.push_back(rows_[move.first]);
    // The others close up, then open again from the end where a moving row goes.
    std::size_t kept = 0;
    for (std::size_t i = 0, k = 0; i < rows_.size(); ++i) {
        if (k < moves.size() && moves[k].first == i) {
            ++k;
            continue;
        }
        rows_[kept++] = rows_[i];
    }
    // Going backwards, the slot written is never below the next kept row to be read, so no row is
    // lost before it is copied.
    for (std::size_t i = rows_.size(), k = byTarget.size(); i-- > 0;) {
        if (k > 0 && moves[byTarget[k - 1]].second == i)
            rows_[i] = moving[byTarget[--k]];
        else
            rows_[i] = rows_[--kept];
    }
}

// Giving the result to Arrange with the same first brings this order back, as long as the stretch
// still holds the same rows.
std::vector<std::uint32_t> TListItems::IdsInOrder(std::size_t first, std::size_t count) const {
    std::vector<std::uint32_t> ids(count);
    for (std::size_t k = 0; k < count; ++k) ids[k] = rows_[first + k].id_;
    return ids;
}

void TListItems::Arrange(std::size_t first, const std::vector<std::uint32_t>& ids) {
    const auto begin = rows_.begin() + static_cast<std::ptrdiff_t>(first);
    // The rows are read from a copy, since the loop below overwrites the originals.
    std::vector<TListItem> span(begin, begin + static_cast<std::ptrdiff_t>(ids.size()));
    const auto byId = [](const TListItem& r, std::uint32_t id) { return r.id_ < id; };
    std::sort(span.begin(), span.end(), [](const TListItem& a, const TListItem& b) { return a.id_ < b.id_; });
    // The search result is used unchecked, so an id that is not in the stretch would copy a wrong
    // row or read past the end.
    for (std::size_t k = 0; k < ids.size(); ++k)
        rows_[first + k] = *std::lower_bound(span.begin(), span.end(), ids[k], byId);
}

std::vector<std::size_t> TListItems::IndexesOfIds(const std::vector<std::uint32_t>& ids) const {
    // The qualified name is needed: inside the class the member hides the free function.
    return stampwright::IndexesOfIds(rows_, ids);
}

std::vector<std::size_t> IndexesOfIds(const RowVector& list, const std::vector<std::uint32_t>& ids) {
    // Starting from list.size() makes absent ids come out right without further work.
    std::vector<std::size_t> rows(ids.size(), list.size());
    // Ids are line numbers, below the row count: a table from id to row, made
    // in one pass, answers each of them at once.
    if (std::all_of(ids.begin(), ids.end(), [&](std::uint32_t id) { return id < list.size(); })) {
        std::vector<std::uint32_t> rowOfId(list.size(), static_cast<std::uint32_t>(-1));
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].Id() < list.size()) rowOfId[list[i].Id()] = static_cast<std::uint32_t>(i);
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
    for (std::size_t i = 0; i < list.size() && found < wanted.size(); ++i) {
        // Position 0 finds the first entry of an id asked for repeatedly. Ids 5, 1, 5 sort to
        // (1,1), (5,0), (5,2), and the row with id 5 fills results 0 and 2.
        auto at = std::lower_bound(wanted.begin(), wanted.end(), std::pair{list[i].Id(), std::size_t{0}});
        for (; at != wanted.end() && at->first == list[i].Id(); ++at) {
            rows[at->second] = i;
            ++found;
        }
    }
    return rows;
}

}  // namespace stampwright
