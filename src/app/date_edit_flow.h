#pragma once
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "app/date_questions.h"
#include "app/news_session.h"
#include "news/stamp_changes.h"
#include "time/regional_settings.h"
#include "time/time_zone.h"

namespace stampwright {

// The date commands on the session's rows: changing one row's date, setting
// rows to the present moment, shifting them, and sorting. Each changes the
// rows through the session as one step of its history, asks and tells
// through its questions, and refuses while the session reads or writes.
class TDateEditFlow {
public:
    using Clock = std::function<std::int64_t()>;
    // show is told the rows each undo and redo changes; now gives the present moment.
    TDateEditFlow(TNewsSession& session, TDateQuestions& questions, TNewsSession::ShowRows show = {},
                  Clock now = {});

    // The dates are shown and read in zone, written and read under settings.
    struct Setup {
        TimeZone zone;
        RegionalSettings settings;
        int currentYear = 0;
    };
    // Asks for row's new date, offering shown (its date text as the list
    // shows it), until it is taken, refused for good or cancelled.
    void ChangeDate(std::size_t row, const QString& shown, const Setup& setup);
    // rows: in ascending order, each once.
    void SetToNow(const RowIndexes& rows, const Setup& setup);
    void Shift(const RowIndexes& rows, const Setup& setup);
    // Orders the rows newest first as a step of its own.
    void Sort();

    // The moment a typed wall-clock time means in zone. Nothing once the user
    // has been told that the clocks skipped it (again: the text is to come
    // back) or has cancelled the question which of two moments it is; that
    // question is not asked when offset, typed after the time, names one.
    std::optional<std::int64_t> MomentIn(const TimeZone& zone, std::int64_t wallSeconds, bool& again,
                                         std::optional<std::int32_t> offset = std::nullopt);

    // What the shift dialog says a shift would do.
    static TShiftPreview PreviewOf(const StampChangeCheck& check);

private:
    bool Refused();
    // Gives the rows new stamps as one step; false when they were refused as
    // outside the file's range.
    bool ChangeStamps(const RowIndexes& rows, const NewStamp& newStamp, const QString& what, const Setup& setup);
    void Done(TNewsDocument::DateEdit&& edit, const QString& what);
    void Tell(TDateProblem::Kind kind);

    TNewsSession& session_;
    TDateQuestions& questions_;
    TNewsSession::ShowRows show_;
    Clock now_;
};

}  // namespace stampwright
