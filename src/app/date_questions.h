#pragma once
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "news/stamp_changes.h"
#include "time/time_zone.h"

namespace stampwright {

enum class TWhichMoment { Earlier, Later, Cancel };

// Why a date edit changed nothing, or not all it was asked to: the data the
// user is told it with, never the words, which are the window's.
struct TDateProblem {
    enum class Kind {
        NotADate,         // example: the form to type
        OutOfRange,       // a typed date a news file cannot hold
        Skipped,          // wall: a time the zone's clocks skipped, see gap
        ShiftOutOfRange,  // check: how many rows would leave the range, the first and its stamp
        Unordered,        // a row without a stamp text stops the ordering
        Incomplete,       // the list lacks lines that could not be read
    };
    Kind kind = Kind::NotADate;
    QString example;
    std::int64_t wall = 0;
    WallTimeAnswer::Gap gap;
    StampChangeCheck check;
};

// What a shift by an offset would do, said while the offset is typed.
struct TShiftPreview {
    enum class Kind {
        None,        // no row would take a stamp: nothing to say
        OutOfRange,  // check.outOfRange rows would leave the range, the first at check.firstOutOfRange
        Unchanged,   // no stamp would change
        One,         // one row, dated check.earliest
        Many,        // check.count rows, from check.earliest to check.latest
    };
    Kind kind = Kind::None;
    StampChangeCheck check;
};

// The questions a date edit asks and what it tells, on the window's thread.
class TDateQuestions {
public:
    virtual ~TDateQuestions() = default;
    // The row's new date text: proposal in the field, example showing the
    // form to type, rowStamp the moment the row holds now. Nothing: cancelled.
    virtual std::optional<QString> AskDate(const QString& example, const QString& proposal,
                                           std::int64_t rowStamp) = 0;
    // Which of answer's two moments (moment, then later) the wall time means.
    virtual TWhichMoment AskWhichMoment(std::int64_t wall, const WallTimeAnswer& answer) = 0;
    // By how much, in seconds, to move rowCount rows' dates; again: the last
    // offset was refused, and is shown as typed. Nothing: cancelled.
    using Preview = std::function<TShiftPreview(std::int64_t seconds)>;
    virtual std::optional<std::int64_t> AskShift(std::size_t rowCount, const Preview& preview, bool again) = 0;
    virtual void Tell(const TDateProblem& problem) = 0;

    // The rows are about to change, which may take a moment; announced: the
    // count of rows to say so for first, 0 when it is quick.
    virtual void ChangeBegins(std::size_t /*announced*/) {}
    virtual void ChangeEnded() {}
    // A step went on the history: movedRow where its one row went; none for
    // many rows, whose selection followed them.
    virtual void Changed(std::optional<std::size_t> /*movedRow*/) {}
    // The command that asked is over, however it ended.
    virtual void Finished() {}
};

}  // namespace stampwright
