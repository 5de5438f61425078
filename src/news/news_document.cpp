#include "news/news_document.h"

#include <algorithm>

#include "news/article_rows.h"
#include "news/date_edit.h"
#include "news/news_lines.h"
#include "news/new_order.h"
#include "news/newest_first.h"
#include "news/read_errors.h"
#include "news/news_errors.h"
#include "time/convert_error.h"
#include "time/date_text.h"
#include "time/digits.h"
#include "time/stamp_conversion.h"
#include "time/time_zone.h"

namespace stampwright {

void TNewsDocument::Clear() {
    items_.Clear();
    unreadLine_.reset();
}

TNewsDocument::LoadedFile TNewsDocument::Read(const QString& path, const RegionalSettings& settings,
                                               int currentYear, const LoadProgress& progress,
                                               std::size_t mostArticles) {
    NewsLines lines = ReadNewsLines(path, progress.bytes);
    return Read(std::move(lines), path, settings, currentYear, progress.rows, mostArticles);
}

TNewsDocument::LoadedFile TNewsDocument::Read(NewsLines&& lines, const QString& path, const RegionalSettings& settings,
                                               int currentYear, const RowProgress& rows, std::size_t mostArticles) {
    LoadedFile file;
    file.path = path;
    file.identity = lines.identity;
    try {
        AppendArticleRows(file.items, std::move(lines), settings, currentYear, rows, mostArticles);
    } catch (const ETooManyArticles& e) {
        throw EFOpenError(path.toStdString(), TooManyArticlesReason(e.Most()));
    } catch (const EConvertError&) {
        // The last row was that line's, left empty: the list holds the lines read.
        file.unreadLine = file.items.Count();
        file.items.DropEmptyLast();
        file.error = std::current_exception();
    }
    return file;
}

void TNewsDocument::RefuseIncompleteSave() const {
    // The lines after the one that could not be read are not in the list:
    // written, they would be lost. (The row they stopped at, as the list shows it.)
    if (unreadLine_) throw EStringListError(static_cast<long long>(*unreadLine_ - 1));
}

void TNewsDocument::Adopt(LoadedFile&& file) {
    items_ = std::move(file.items);
    path_ = std::move(file.path);
    onDisk_ = file.identity;
    unreadLine_ = file.unreadLine;
}

// The row's new state is worked out first and then given to it, and the rows
// are ordered on a copy put in place last: until then nothing that can fail
// has changed more than the row's texts, which are given back.
template <typename Plan>
TNewsDocument::DateEdit TNewsDocument::RecordRowEdit(std::size_t row, Plan plan) {
    DateEdit edit;
    if (unreadLine_) {
        edit.result = DateEditResult::Incomplete;
        return edit;
    }
    const std::size_t typedBefore = items_.TypedCount();
    const RowState was = items_.Texts(row);
    bool given = false;
    try {
        const DatePlan planned = plan();
        edit.result = planned.result;
        if (!planned.now) return edit;
        EditRecord record;
        record.rows.reserve(1);
        record.rows.push_back({static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(row), was, *planned.now});
        items_.SetTexts(row, *planned.now);
        given = true;
        if (!SortInto(record, Moved::OneRow)) edit.result = DateEditResult::Unordered;  // the new date stays
        edit.record = std::move(record);
        return edit;
    } catch (...) {
        if (given) items_.SetTexts(row, was);  // the row has not moved: the order changes last
        items_.ForgetTypedFrom(typedBefore);
        throw;
    }
}

TNewsDocument::DateEdit TNewsDocument::SetRowDate(std::size_t row, std::string_view entered,
                                                  const RegionalSettings& settings, int currentYear) {
    return RecordRowEdit(row, [&] { return PlanEnteredDate(items_, row, entered, settings, currentYear); });
}

TNewsDocument::DateEdit TNewsDocument::SetRowStamp(std::size_t row, std::int64_t stamp,
                                                   const RegionalSettings& settings, int currentYear) {
    if (items_.Zone().kind() == TimeZone::Kind::Utc)
        return RecordRowEdit(row, [&] { return PlanStamp(items_, row, stamp, settings, currentYear); });
    return RecordRowEdit(row, [&] {
        if (stamp < kFirstStamp || stamp > kLastStamp) return DatePlan{DateEditResult::OutOfRange, {}};
        return PlanDate(items_, row, DateTimeText(WallDateTime(items_.Zone(), stamp), settings, currentYear), stamp);
    });
}

TNewsDocument::DateEdit TNewsDocument::SetRowDateAt(std::size_t row, std::string_view entered, std::int64_t stamp) {
    return RecordRowEdit(row, [&] { return PlanDateAt(items_, row, entered, stamp); });
}

TNewsDocument::DateEdit TNewsDocument::SetRowOtherMoment(std::size_t row, std::int64_t stamp) {
    return RecordRowEdit(row, [&] { return PlanOtherMoment(items_, row, stamp); });
}

TNewsDocument::BatchEdit TNewsDocument::SetRowStamps(const RowIndexes& asked, const NewStamp& newStamp,
                                                     const RegionalSettings& settings, int currentYear) {
    // A selection comes in order already; only other lists are copied to be put in order.
    RowIndexes ordered;
    const bool inOrder = std::adjacent_find(asked.begin(), asked.end(), std::greater_equal<>()) == asked.end();
    if (!inOrder) {
        ordered = asked;
        std::sort(ordered.begin(), ordered.end());
        ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
    }
    const RowIndexes& rows = inOrder ? asked : ordered;
    BatchEdit edit;
    if (unreadLine_) {
        edit.result = DateEditResult::Incomplete;
        return edit;
    }
    edit.check = CheckNewStamps(items_, rows, newStamp);
    if (edit.check.withoutStamp > 0) edit.result = DateEditResult::Unordered;
    if (edit.check.outOfRange > 0) edit.result = DateEditResult::OutOfRange;
    if (edit.result != DateEditResult::Done || edit.check.changed == 0) return edit;

    const std::size_t typedBefore = items_.TypedCount();
    EditRecord record;
    bool given = false;
    try {
        // Every new state is worked out, and each text to keep stored, before
        // any row changes. A row whose stamp stays is left as it is.
        record.rows.reserve(edit.check.changed);
        // Under the list's own settings a row's date text is the one its stamp
        // makes; under others it is kept as written now, as a list made under
        // those would show it.
        const bool ownFormat = items_.Format() == CaptionFormat{settings, currentYear};
        std::string caption;
        for (const std::size_t row : rows) {
            const std::int64_t stamp = newStamp(items_[row].Stamp());
            if (stamp == items_[row].Stamp()) continue;
            std::optional<std::string_view> shown;
            if (!ownFormat) {
                caption.clear();
                AppendDateTimeText(caption, WallDateTime(items_.Zone(), stamp), settings, currentYear);
                shown = caption;
            }
            const auto index = static_cast<std::uint32_t>(row);
            record.rows.push_back({index, index, items_.Texts(row), items_.Prepared(row, stamp, shown)});
        }
        for (const RowChange& change : record.rows) items_.SetTexts(change.before, change.now);
        given = true;
        // Changing stamps moves no row; only the ordering does.
        if (!SortInto(record, Moved::Many)) edit.result = DateEditResult::Unordered;  // the new dates stay
        edit.record = std::move(record);
        return edit;
    } catch (...) {
        if (given)  // no row has moved: the order changes last
            for (const RowChange& change : record.rows) items_.SetTexts(change.before, change.was);
        items_.ForgetTypedFrom(typedBefore);
        throw;
    }
}

std::optional<EditRecord> TNewsDocument::Sort() {
    EditRecord record;
    SortInto(record, Moved::None);
    if (record.orderBefore.empty()) return std::nullopt;
    return record;
}

bool TNewsDocument::SortInto(EditRecord& record, Moved moved) {
    switch (moved) {
    case Moved::OneRow:
        if (const std::optional<std::size_t> place = PlaceAmongOrdered(items_, record.rows[0].before)) {
            // Every other row is in order: this one moves alone.
            items_.MoveRow(record.rows[0].before, *place);
            record.rows[0].after = static_cast<std::uint32_t>(*place);
            record.oneRowMoved = *place != record.rows[0].before;
            return true;
        }
        break;
    case Moved::Many:
        // When the new stamps keep the order (a shift of every row), there is none to make.
        if (IsNewestFirst(items_)) return true;
        break;
    case Moved::None:
        if (PlaceAmongOrdered(items_, items_.Count())) return true;  // in order, and no row without a stamp
        break;
    }
    std::optional<NewOrder> order;
    try {
        order.emplace(items_);
    } catch (const EStringListError&) {
        if (moved == Moved::None) throw;  // the Sort command's own error
        return false;                     // a row without a stamp text: no row has moved
    }
    order->Describe(items_, record);
    std::vector<std::uint32_t> ids(record.rows.size());  // to find where each row went, in one pass
    for (std::size_t k = 0; k < ids.size(); ++k) ids[k] = items_[record.rows[k].before].Id();
    const std::vector<std::size_t> after = order->IndexesOf(ids);
    for (std::size_t k = 0; k < ids.size(); ++k) record.rows[k].after = static_cast<std::uint32_t>(after[k]);
    order->Commit(items_);
    return true;
}

namespace {

// The changed rows' moves, made again or taken back.
std::vector<std::pair<std::size_t, std::size_t>> Moves(const EditRecord& record, bool forward) {
    std::vector<std::pair<std::size_t, std::size_t>> moves;
    moves.reserve(record.rows.size());
    for (const RowChange& row : record.rows)
        moves.emplace_back(forward ? row.before : row.after, forward ? row.after : row.before);
    return moves;
}

}  // namespace

// The order goes back first: only it can fail (for want of memory), and it
// does so before it changes anything; the texts then cannot fail. Every row
// then stands where its record says.
void TNewsDocument::Revert(const EditRecord& record) {
    if (!record.orderBefore.empty()) items_.Arrange(record.orderStart, record.orderBefore);
    if (record.oneRowMoved) items_.MoveRow(record.rows[0].after, record.rows[0].before);
    if (record.changedRowsMoved) items_.MoveRows(Moves(record, false));
    for (const RowChange& row : record.rows) items_.SetTexts(row.before, row.was);
}

void TNewsDocument::Reapply(const EditRecord& record) {
    if (!record.orderAfter.empty()) items_.Arrange(record.orderStart, record.orderAfter);
    if (record.oneRowMoved) items_.MoveRow(record.rows[0].before, record.rows[0].after);
    if (record.changedRowsMoved) items_.MoveRows(Moves(record, true));
    for (const RowChange& row : record.rows) items_.SetTexts(row.after, row.now);
}

TNewsDocument::DiskChange TNewsDocument::ChangeOnDisk() const {
    if (path_.isEmpty()) return DiskChange::None;
    const std::optional<FileIdentity> now = FileIdentity::Of(path_);
    if (!now || *now == onDisk_) return DiskChange::None;  // unknown counts as unchanged: the save says why it fails
    return now->exists ? DiskChange::Changed : DiskChange::Removed;
}

}  // namespace stampwright
