#include "app/date_edit_flow.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include "time/convert_error.h"
#include "time/date_parse.h"
#include "time/date_text.h"
#include "time/digits.h"
#include "time/local_clock.h"
#include "time/stamp_conversion.h"

namespace stampwright {

// The step names are the window's texts, in its translation context.

namespace {

NewStamp ShiftedBy(std::int64_t offset) {
    return [offset](std::int64_t stamp) { return stamp + offset; };
}

// A change the questions are told of before it starts and after it ends, even when it throws.
class Change {
public:
    Change(TDateQuestions& questions, std::size_t announced) : questions_(questions) {
        questions_.ChangeBegins(announced);
    }
    ~Change() { questions_.ChangeEnded(); }
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

private:
    TDateQuestions& questions_;
};

}  // namespace

TDateEditFlow::TDateEditFlow(TNewsSession& session, TDateQuestions& questions, TNewsSession::ShowRows show,
                             Clock now)
    : session_(session), questions_(questions), show_(std::move(show)), now_(now ? std::move(now) : Clock(UnixNow)) {}

void TDateEditFlow::Tell(TDateProblem::Kind kind) {
    TDateProblem problem;
    problem.kind = kind;
    questions_.Tell(problem);
}

// While a file is read the list it will replace takes no edit; a list that
// lacks lines takes none either, and says why.
bool TDateEditFlow::Refused() {
    if (session_.Busy()) return true;
    if (!session_.Document().UnreadLine()) return false;
    Tell(TDateProblem::Kind::Incomplete);
    return true;
}

void TDateEditFlow::ChangeDate(std::size_t row, const QString& shown, const Setup& setup) {
    const TListItems& items = session_.Items();
    if (row >= items.Count() || Refused()) return;
    const auto finished = qScopeGuard([this] { questions_.Finished(); });
    const TimeZone& zone = setup.zone;
    const std::int64_t rowStamp = items[row].Stamp();
    // The answer is read under the settings of now; the list's texts may have
    // been written under others, which would then read as another date.
    const bool listForm = items.Format() == CaptionFormat{setup.settings, setup.currentYear};
    const WallReading rowWall = ReadWall(zone, rowStamp);
    const QString offered =
        shown.isEmpty() || listForm
            ? shown
            : QString::fromStdString(DateTimeText(StampToDateTime(rowWall.wallSeconds), setup.settings,
                                                  setup.currentYear) +
                                     (rowWall.repeated ? " " + OffsetMark(rowWall.offset) : std::string()));
    // The row's date text shows the form to type; a row without one gets today's.
    const QString example =
        offered.isEmpty()
            ? QString::fromStdString(DateTimeText(WallDateTime(zone, now_()), setup.settings, setup.currentYear))
            : offered;
    QString proposal = offered;
    for (;;) {
        const std::optional<QString> entered = questions_.AskDate(example, proposal, rowStamp);
        if (!entered) return;  // a cancelled question changes nothing
        // Compare as offered, so that a caption shown as Latin-1 counts as unchanged.
        std::string text = *entered == offered ? items.Caption(row) : entered->toStdString();
        // An offset after the time, as the list shows one that came twice, says which moment is meant.
        std::optional<std::int32_t> offset;
        if (*entered != offered) {
            std::string_view rest = text;
            if ((offset = TakeOffsetMark(rest))) text = std::string(rest);
        }
        // Outside UTC a new text is a wall-clock time, read here, which the
        // zone may have skipped or shown twice: never decided silently.
        std::optional<std::int64_t> moment;
        bool notADate = false;
        const std::string typed = AsciiDigits(text);
        const bool changed = typed != items.Caption(row) || (offset && *offset != rowWall.offset);
        if (zone.kind() != TimeZone::Kind::Utc && changed) {
            std::int64_t wall = 0;
            try {
                // Through a QString as typed: bytes that are not UTF-8 read as what they show.
                const std::string readable = QString::fromStdString(typed).toStdString();
                wall = DateTimeToStamp(ParseDateTimeText(readable, setup.settings, setup.currentYear));
            } catch (const EConvertError&) {
                notADate = true;
            }
            bool again = false;
            if (!notADate && !(moment = MomentIn(zone, wall, again, offset))) {
                if (!again) return;  // which of two moments: cancelled
                proposal = *entered;
                continue;
            }
        }
        TNewsDocument::DateEdit edit;
        {
            const Change change(questions_, 0);
            edit = session_.Rearrange([&](TNewsDocument& document) {
                if (notADate) return TNewsDocument::DateEdit{};  // NotADate: nothing changed
                if (moment && typed == items.Caption(row)) return document.SetRowOtherMoment(row, *moment);
                if (moment) return document.SetRowDateAt(row, text, *moment);
                return document.SetRowDate(row, text, setup.settings, setup.currentYear);
            });
        }
        const DateEditResult result = edit.result;
        Done(std::move(edit), QCoreApplication::translate("stampwright::TForm1", "Change date"));
        switch (result) {
        case DateEditResult::Done:
            return;
        case DateEditResult::NotADate: {
            TDateProblem problem;
            problem.kind = TDateProblem::Kind::NotADate;
            problem.example = example;
            questions_.Tell(problem);
            break;
        }
        case DateEditResult::OutOfRange:
            Tell(TDateProblem::Kind::OutOfRange);
            break;
        case DateEditResult::Unordered:
            Tell(TDateProblem::Kind::Unordered);
            return;
        case DateEditResult::Incomplete:
            Tell(TDateProblem::Kind::Incomplete);
            return;
        }
        proposal = *entered;  // asked again, with the text to correct
    }
}

void TDateEditFlow::SetToNow(const RowIndexes& rows, const Setup& setup) {
    if (rows.empty() || Refused()) return;
    if (rows.size() > 1) {
        const std::int64_t now = now_();
        ChangeStamps(rows, [now](std::int64_t) { return now; }, QCoreApplication::translate("stampwright::TForm1", "Set to now"), setup);
        return;
    }
    TNewsDocument::DateEdit edit = session_.Rearrange([&](TNewsDocument& document) {
        return document.SetRowStamp(rows.front(), now_(), setup.settings, setup.currentYear);
    });
    const DateEditResult result = edit.result;
    Done(std::move(edit), QCoreApplication::translate("stampwright::TForm1", "Set to now"));
    if (result == DateEditResult::Unordered) Tell(TDateProblem::Kind::Unordered);
    if (result == DateEditResult::Incomplete) Tell(TDateProblem::Kind::Incomplete);
}

TShiftPreview TDateEditFlow::PreviewOf(const StampChangeCheck& check) {
    TShiftPreview preview;
    preview.check = check;
    if (check.outOfRange > 0)
        preview.kind = TShiftPreview::Kind::OutOfRange;
    else if (check.count == 0)
        preview.kind = TShiftPreview::Kind::None;
    else if (check.changed == 0)
        preview.kind = TShiftPreview::Kind::Unchanged;
    else
        preview.kind = check.count == 1 ? TShiftPreview::Kind::One : TShiftPreview::Kind::Many;
    return preview;
}

void TDateEditFlow::Shift(const RowIndexes& rows, const Setup& setup) {
    if (rows.empty() || Refused()) return;
    const TListItems& items = session_.Items();
    const auto preview = [&](std::int64_t offset) { return PreviewOf(CheckNewStamps(items, rows, ShiftedBy(offset))); };
    const auto finished = qScopeGuard([this] { questions_.Finished(); });
    // A shift refused for leaving the file's range asks again, with the offset as typed.
    for (bool again = false;; again = true) {
        const std::optional<std::int64_t> offset = questions_.AskShift(rows.size(), preview, again);
        // No offset moves nothing: no step for it.
        if (!offset || *offset == 0 || ChangeStamps(rows, ShiftedBy(*offset), QCoreApplication::translate("stampwright::TForm1", "Shift dates"), setup)) return;
    }
}

bool TDateEditFlow::ChangeStamps(const RowIndexes& rows, const NewStamp& newStamp, const QString& what,
                                 const Setup& setup) {
    TNewsDocument::BatchEdit edit;
    {
        // Many rows take a moment (a tenth of a second a million here): said before it starts.
        constexpr std::size_t kManyRows = 500000;
        const Change change(questions_, rows.size() >= kManyRows ? rows.size() : 0);
        edit = session_.Rearrange([&](TNewsDocument& document) {
            return document.SetRowStamps(rows, newStamp, setup.settings, setup.currentYear);
        });
    }
    if (edit.record) {
        session_.Push(std::move(*edit.record), what, show_);
        questions_.Changed(std::nullopt);  // the selection followed its rows
    }
    if (edit.result == DateEditResult::OutOfRange) {
        TDateProblem problem;
        problem.kind = TDateProblem::Kind::ShiftOutOfRange;
        problem.check = edit.check;
        questions_.Tell(problem);
    } else if (edit.result == DateEditResult::Unordered) {
        Tell(TDateProblem::Kind::Unordered);
    } else if (edit.result == DateEditResult::Incomplete) {
        Tell(TDateProblem::Kind::Incomplete);
    }
    return edit.result != DateEditResult::OutOfRange;
}

void TDateEditFlow::Done(TNewsDocument::DateEdit&& edit, const QString& what) {
    if (!edit.record) return;
    const std::size_t after = edit.record->rows.front().after;
    session_.Push(std::move(*edit.record), what, show_);
    questions_.Changed(after);
}

void TDateEditFlow::Sort() {
    if (session_.Busy()) return;
    std::optional<EditRecord> record = session_.Rearrange([](TNewsDocument& document) { return document.Sort(); });
    if (record) session_.Push(std::move(*record), QCoreApplication::translate("stampwright::TForm1", "Sort"));
}

std::optional<std::int64_t> TDateEditFlow::MomentIn(const TimeZone& zone, std::int64_t wall, bool& again,
                                                    std::optional<std::int32_t> offset) {
    again = false;
    const WallTimeAnswer answer = ResolveWallSeconds(zone, wall);
    switch (answer.kind) {
    case WallTimeAnswer::Kind::Unique:
        return answer.moment.stamp;
    case WallTimeAnswer::Kind::Nonexistent: {
        TDateProblem problem;
        problem.kind = TDateProblem::Kind::Skipped;
        problem.wall = wall;
        problem.gap = answer.gap;
        questions_.Tell(problem);
        again = true;
        return std::nullopt;
    }
    case WallTimeAnswer::Kind::Ambiguous:
        if (offset == answer.moment.offset) return answer.moment.stamp;
        if (offset == answer.later.offset) return answer.later.stamp;
        break;
    }
    switch (questions_.AskWhichMoment(wall, answer)) {
    case TWhichMoment::Earlier:
        return answer.moment.stamp;
    case TWhichMoment::Later:
        return answer.later.stamp;
    case TWhichMoment::Cancel:
        break;
    }
    return std::nullopt;
}

}  // namespace stampwright
