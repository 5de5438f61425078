#pragma once
#include <QString>

#include <cstddef>
#include <exception>
#include <optional>
#include <string_view>

#include "news/article_rows.h"
#include "news/date_edit.h"
#include "news/edit_record.h"
#include "news/file_identity.h"
#include "news/list_items.h"
#include "news/news_lines.h"
#include "news/news_writer.h"
#include "news/stamp_changes.h"
#include "time/regional_settings.h"

namespace stampwright {

// A news file being edited: its rows, its path, and what the file on disk was
// when it was last read or written. Each edit returns a record of what it did,
// which Revert and Reapply take back and make again.
class TNewsDocument {
public:
    const TListItems& Items() const { return items_; }
    const QString& Path() const { return path_; }

    // Removes every row; the path stays.
    void Clear();
    // The line at which the last load stopped, when it did: the list then
    // holds only the lines before it, and no date of it may change.
    std::optional<std::size_t> UnreadLine() const { return unreadLine_; }
    // Told now and then how far a load has come: the file's bytes, then its rows.
    // Either may throw to stop the load.
    struct LoadProgress {
        ByteProgress bytes;
        RowProgress rows;
    };
    // A file read into rows of its own, not yet any document's.
    struct LoadedFile {
        TListItems items;
        QString path;
        FileIdentity identity;
        std::optional<std::size_t> unreadLine;
        std::exception_ptr error;  // the bad stamp's EConvertError where reading stopped at one
    };
    // Reads a file into a row per line, touching no document, so that it can
    // run on any thread; reading stops at a bad stamp, with the rows before it
    // kept (see AppendArticleRows). Throws EFOpenError when the file cannot be
    // read, is not a regular file (see OpenForReading) or has more lines than
    // mostArticles, which only tests make smaller.
    static LoadedFile Read(const QString& path, const RegionalSettings& settings, int currentYear,
                           const LoadProgress& progress = {}, std::size_t mostArticles = kMostArticles);
    // As Read, for a file's bytes already in memory; path names that file.
    static LoadedFile Read(NewsLines&& lines, const QString& path, const RegionalSettings& settings,
                           int currentYear, const RowProgress& rows = {}, std::size_t mostArticles = kMostArticles);
    // Replaces every row, and the path, with the file's.
    void Adopt(LoadedFile&& file);

    struct DateEdit {
        DateEditResult result = DateEditResult::NotADate;
        std::optional<EditRecord> record;  // when the row's stamp or the order changed
    };
    // Shows every date in the zone; no stamp changes.
    void SetZone(const TimeZone& zone) { items_.SetZone(zone); }

    // See ChangeArticleDate and SetArticleStamp. SetRowStamp shows the stamp in
    // the list's zone; SetRowDate reads the text as a UTC time. Each edit, and
    // each of those below, is whole or not at all: when it throws (for want
    // of memory), every row is as it was. An edit that would leave the row
    // as it is (the text it shows, or its own stamp) is Done with no record,
    // and orders no row.
    DateEdit SetRowDate(std::size_t row, std::string_view entered, const RegionalSettings& settings, int currentYear);
    DateEdit SetRowStamp(std::size_t row, std::int64_t stamp, const RegionalSettings& settings, int currentYear);
    // As SetRowDate for a text that the caller has read, in the list's zone,
    // as the moment stamp.
    DateEdit SetRowDateAt(std::size_t row, std::string_view entered, std::int64_t stamp);
    // The row keeps its text and takes stamp, the other moment of that text
    // in the list's zone (a time the clocks showed twice).
    DateEdit SetRowOtherMoment(std::size_t row, std::int64_t stamp);
    // Gives each of the rows (indexes in any order) the stamp newStamp makes of
    // its old one, shown as its date text, and then orders all rows once: one
    // change, one record. Nothing changes when any new stamp lies outside what
    // a news file holds (OutOfRange) or a row has no stamp text (Unordered).
    // A row whose stamp stays as it is is left alone, and when no stamp
    // changes (check.changed is 0) the result is Done with no record.
    struct BatchEdit {
        DateEditResult result = DateEditResult::Done;
        StampChangeCheck check;
        std::optional<EditRecord> record;
    };
    BatchEdit SetRowStamps(const RowIndexes& rows, const NewStamp& newStamp, const RegionalSettings& settings,
                           int currentYear);
    // Orders the rows newest first; throws EStringListError for a row without a stamp.
    // Every edit above orders its rows through the same step (SortInto).
    std::optional<EditRecord> Sort();

    // Each call takes the document from the state right after (before) the
    // record's change to the state right before (after) it.
    void Revert(const EditRecord& record);
    void Reapply(const EditRecord& record);

    // Whether the file has been written, replaced or removed by someone else
    // since it was read or saved here.
    enum class DiskChange { None, Changed, Removed };
    DiskChange ChangeOnDisk() const;
    // Throws EStringListError when the list lacks lines of its file (UnreadLine):
    // such a list is never written.
    void RefuseIncompleteSave() const;
    // What the file was when last read or written here.
    const FileIdentity& OnDisk() const { return onDisk_; }
    // After the rows were written to path elsewhere (SaveNewsFile): path is
    // now the document's file, as written.
    void Saved(const QString& path, const FileIdentity& written) {
        path_ = path;
        onDisk_ = written;
    }

private:
    // Which rows an edit changed before the rows are put in order: one (which
    // may move alone among the others, in order), many, or none (the Sort command).
    enum class Moved { None, OneRow, Many };
    // The one re-sort: orders the rows newest first and adds to record how
    // the order changed and where each of its rows went. False, with no row
    // moved, when a row without a stamp text stops it (with Moved::None it
    // throws EStringListError). Only a want of memory throws otherwise,
    // before any row moves.
    bool SortInto(EditRecord& record, Moved moved);

    template <typename Plan>
    DateEdit RecordRowEdit(std::size_t row, Plan plan);

    TListItems items_;
    QString path_;
    FileIdentity onDisk_;
    std::optional<std::size_t> unreadLine_;
};

}  // namespace stampwright
