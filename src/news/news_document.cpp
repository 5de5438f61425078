#include "news/news_document.h"

#include <algorithm>

#include "news/article_rows.h"
#include "news/date_edit.h"
#include "news/news_lines.h"
#include "news/newest_first.h"
#include "news/news_errors.h"
#include "time/convert_error.h"
#include "time/date_text.h"
#include "time/digits.h"
#include "time/stamp_conversion.h"
#include "time/time_zone.h"

namespace stampwright {

namespace {

// The order of the rows before a change; afterwards only the stretch that
// moved is kept in the record.
class OrderWatch {
public:
    explicit OrderWatch(const TListItems& items) : before_(items.IdsInOrder(0, items.Count())) {}

    void Finish(const TListItems& items, EditRecord& record) const {
        const std::size_t n = before_.size();
        std::size_t first = 0;
        while (first < n && items[first].Id() == before_[first]) ++first;
        if (first == n) return;
        std::size_t end = n;
        while (end > first && items[end - 1].Id() == before_[end - 1]) --end;
        record.orderStart = first;
        record.orderBefore.assign(before_.begin() + static_cast<std::ptrdiff_t>(first),
                                  before_.begin() + static_cast<std::ptrdiff_t>(end));
        record.orderAfter = items.IdsInOrder(first, end - first);
    }

    std::uint32_t IdBefore(std::size_t index) const { return before_[index]; }

    // Where the row that stood at index `before` stands after the change.
    std::size_t IndexAfter(std::size_t before, const EditRecord& record) const {
        const std::size_t start = record.orderStart;
        if (before < start || before >= start + record.orderAfter.size()) return before;
        const auto at = std::find(record.orderAfter.begin(), record.orderAfter.end(), before_[before]);
        return start + static_cast<std::size_t>(at - record.orderAfter.begin());
    }

private:
    std::vector<std::uint32_t> before_;
};

}  // namespace

void TNewsDocument::Clear() {
    items_.Clear();
    unreadLine_.reset();
}

TNewsDocument::LoadedFile TNewsDocument::Read(const QString& path, const RegionalSettings& settings,
                                               int currentYear, const LoadProgress& progress) {
    NewsLines lines = ReadNewsLines(path, progress.bytes);
    LoadedFile file;
    file.path = path;
    file.identity = lines.identity;
    try {
        AppendArticleRows(file.items, std::move(lines), settings, currentYear, progress.rows);
    } catch (const EConvertError&) {
        file.unreadLine = file.items.Count();  // the last row is that line's, left empty
        file.error = std::current_exception();
    }
    return file;
}

void TNewsDocument::Adopt(LoadedFile&& file) {
    items_ = std::move(file.items);
    path_ = std::move(file.path);
    onDisk_ = file.identity;
    unreadLine_ = file.unreadLine;
}

void TNewsDocument::Load(const QString& path, const RegionalSettings& settings, int currentYear,
                         const LoadProgress& progress) {
    LoadedFile file = Read(path, settings, currentYear, progress);
    const std::exception_ptr error = file.error;
    Adopt(std::move(file));
    if (error) std::rethrow_exception(error);
}

template <typename Change>
TNewsDocument::DateEdit TNewsDocument::RecordRowEdit(std::size_t row, Change change) {
    DateEdit edit;
    if (unreadLine_) {
        edit.result = DateEditResult::Incomplete;
        return edit;
    }
    const RowState was = items_.Texts(row);
    EditRecord record;
    std::size_t after = row;
    if (NewestFirstExcept(items_, row)) {
        // The sort is stable, so it moves this row alone: it is found near
        // where it was, and taking the edit back moves it back.
        const std::uint32_t id = items_[row].Id();
        edit.result = change();
        for (std::size_t distance = 0; distance < items_.Count(); ++distance) {
            if (row + distance < items_.Count() && items_[row + distance].Id() == id) {
                after = row + distance;
                break;
            }
            if (distance <= row && items_[row - distance].Id() == id) {
                after = row - distance;
                break;
            }
        }
        record.oneRowMoved = after != row;
    } else {
        const OrderWatch order(items_);
        edit.result = change();
        order.Finish(items_, record);
        after = order.IndexAfter(row, record);
    }
    const RowState now = items_.Texts(after);
    if (was != now || record.oneRowMoved || !record.orderBefore.empty()) {
        record.rows.push_back({static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(after), was, now});
        edit.record = std::move(record);
    }
    return edit;
}

TNewsDocument::DateEdit TNewsDocument::SetRowDate(std::size_t row, std::string_view entered,
                                                  const RegionalSettings& settings, int currentYear) {
    return RecordRowEdit(row, [&] { return ChangeArticleDate(items_, row, entered, settings, currentYear); });
}

TNewsDocument::DateEdit TNewsDocument::SetRowStamp(std::size_t row, std::int64_t stamp,
                                                   const RegionalSettings& settings, int currentYear) {
    if (items_.Zone().kind() == TimeZone::Kind::Utc)
        return RecordRowEdit(row, [&] { return SetArticleStamp(items_, row, stamp, settings, currentYear); });
    return RecordRowEdit(row, [&] {
        return SetArticleDate(items_, row, DateTimeText(WallDateTime(items_.Zone(), stamp), settings, currentYear), stamp);
    });
}

TNewsDocument::DateEdit TNewsDocument::SetRowDateAt(std::size_t row, std::string_view entered, std::int64_t stamp) {
    return RecordRowEdit(row, [&] {
        // In the digits every other row is written in, as ChangeArticleDate keeps it.
        const std::string typed = AsciiDigits(entered);
        if (typed == items_.Caption(row)) return OrderArticles(items_);
        return SetArticleDate(items_, row, typed, stamp);
    });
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
    if (edit.result != DateEditResult::Done || rows.empty()) return edit;

    EditRecord record;
    record.rows.resize(rows.size());
    // Under the list's own settings a row's date text is the one its stamp
    // makes; under others it is kept as written now, as a list made under
    // those would show it.
    const bool ownFormat = items_.Format() == CaptionFormat{settings, currentYear};
    std::string caption;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::size_t row = rows[k];
        record.rows[k].before = rows[k];
        record.rows[k].was = items_.Texts(row);
        const std::int64_t stamp = newStamp(items_[row].Stamp());
        items_.SetStamp(row, stamp);
        if (ownFormat) {
            items_.ClearCaption(row);
            continue;
        }
        caption.clear();
        AppendDateTimeText(caption, WallDateTime(items_.Zone(), stamp), settings, currentYear);
        items_.SetCaption(row, caption);
    }
    // Changing stamps moves no row; only the sort does. When the new stamps
    // keep the order (a shift of every row), nothing needs watching.
    if (IsNewestFirst(items_)) {
        for (RowChange& change : record.rows) {
            change.after = change.before;
            change.now = items_.Texts(change.after);
        }
        edit.record = std::move(record);
        return edit;
    }
    const OrderWatch order(items_);
    try {
        SortNewestFirst(items_);
    } catch (const EStringListError&) {
        edit.result = DateEditResult::Unordered;  // another row stops the ordering; the new dates stay
    }
    order.Finish(items_, record);
    std::vector<std::uint32_t> ids(rows.size());  // to find where each row went, in one pass over the list
    for (std::size_t k = 0; k < rows.size(); ++k) ids[k] = order.IdBefore(record.rows[k].before);
    const std::vector<std::size_t> after = items_.IndexesOfIds(ids);
    ids = {};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        RowChange& change = record.rows[k];
        change.after = static_cast<std::uint32_t>(after[k]);
        change.now = items_.Texts(change.after);
    }
    edit.record = std::move(record);
    return edit;
}

std::optional<EditRecord> TNewsDocument::Sort() {
    const OrderWatch order(items_);
    SortNewestFirst(items_);
    EditRecord record;
    order.Finish(items_, record);
    if (record.orderBefore.empty()) return std::nullopt;
    return record;
}

// The order goes back first: only it can fail (for want of memory), and it
// does so before it changes anything; the texts then cannot fail. Every row
// then stands where its record says.
void TNewsDocument::Revert(const EditRecord& record) {
    if (!record.orderBefore.empty()) items_.Arrange(record.orderStart, record.orderBefore);
    if (record.oneRowMoved) items_.MoveRow(record.rows[0].after, record.rows[0].before);
    for (const RowChange& row : record.rows) items_.SetTexts(row.before, row.was);
}

void TNewsDocument::Reapply(const EditRecord& record) {
    if (!record.orderAfter.empty()) items_.Arrange(record.orderStart, record.orderAfter);
    if (record.oneRowMoved) items_.MoveRow(record.rows[0].before, record.rows[0].after);
    for (const RowChange& row : record.rows) items_.SetTexts(row.after, row.now);
}

TNewsDocument::DiskChange TNewsDocument::ChangeOnDisk() const {
    if (path_.isEmpty()) return DiskChange::None;
    const std::optional<FileIdentity> now = FileIdentity::Of(path_);
    if (!now || *now == onDisk_) return DiskChange::None;  // unknown counts as unchanged: the save says why it fails
    return now->exists ? DiskChange::Changed : DiskChange::Removed;
}

std::optional<SaveReport> TNewsDocument::SaveAs(const QString& path, const AskSaveWithoutBackup& ask) {
    std::optional<SaveReport> report = SaveNewsFile(path, items_, ask);
    if (!report) return report;
    path_ = path;
    onDisk_ = report->written;
    return report;
}

}  // namespace stampwright
