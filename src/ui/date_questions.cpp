#include "ui/date_questions.h"

#include <QCoreApplication>
#include <QLayout>
#include <QProgressBar>

#include <algorithm>
#include <climits>

#include "app/count_text.h"
#include "time/date_text.h"
#include "time/local_clock.h"
#include "time/regional_settings.h"
#include "time/stamp_conversion.h"
#include "ui/Unit1.h"
#include "ui/bidi_text.h"
#include "ui/dialogs.h"
#include "ui/display_text.h"

// The texts are the window's, in its translation context.

namespace stampwright {

namespace {

QString FromUtf8(const std::string& s) { return QString::fromStdString(s); }

QString DateText(const TimeZone& zone, std::int64_t stamp) {
    return Isolated(FromUtf8(DateTimeText(WallDateTime(zone, stamp), CurrentRegionalSettings(), CurrentYear())));
}

QString WallText(std::int64_t wallSeconds) { return Isolated(FromUtf8(DateTimeText(StampToDateTime(wallSeconds)))); }

// "from <first> to <last>" of a news file's range, as dates the user can type back.
QString RangeLimitTexts(const QString& pattern, const TimeZone& zone) {
    return pattern.arg(DateText(zone, kFirstStamp), DateText(zone, kLastStamp));
}

}  // namespace

TWindowDateQuestions::TWindowDateQuestions(TForm1& form, TDialogs& dialogs, std::function<void()> refuseIncomplete)
    : form_(form), dialogs_(dialogs), refuseIncomplete_(std::move(refuseIncomplete)) {}

TWindowDateQuestions::~TWindowDateQuestions() = default;

QString TWindowDateQuestions::ZoneLine(std::int64_t stamp) const {
    const TimeZone& zone = form_.Zone();
    if (zone.kind() == TimeZone::Kind::Utc) return QString();
    return u'\n' + QCoreApplication::translate("stampwright::TForm1", "Time zone: %1")
                       .arg(Isolated(FromUtf8(ZoneCaption(zone, stamp))));
}

std::optional<QString> TWindowDateQuestions::AskDate(const QString& example, const QString& proposal,
                                                     std::int64_t rowStamp) {
    return dialogs_.InputQuery(&form_, QCoreApplication::translate("stampwright::TForm1", "Change date"),
                               QCoreApplication::translate("stampwright::TForm1", "Edit date/time\nFor example: %1")
                                       .arg(Isolated(example)) +
                                   ZoneLine(rowStamp),
                               proposal);
}

TWhichMoment TWindowDateQuestions::AskWhichMoment(std::int64_t wall, const WallTimeAnswer& answer) {
    const QString zoneName = Isolated(FromUtf8(form_.Zone().Name()));
    const auto option = [&](const ZonedMoment& m) {
        return QStringLiteral("%1 (%2)").arg(WallText(wall), FromUtf8(OffsetText(m.offset)));
    };
    const TMomentAnswer chosen = dialogs_.AskWhichMoment(
        &form_,
        QCoreApplication::translate("stampwright::TForm1",
                                    "%1 occurs twice in %2: the clocks went back from %3 to %4. Which moment is meant?")
            .arg(WallText(wall), zoneName, FromUtf8(OffsetText(answer.moment.offset)),
                 FromUtf8(OffsetText(answer.later.offset))),
        option(answer.moment), option(answer.later));
    switch (chosen) {
    case TMomentAnswer::Earlier:
        return TWhichMoment::Earlier;
    case TMomentAnswer::Later:
        return TWhichMoment::Later;
    case TMomentAnswer::Cancel:
        break;
    }
    return TWhichMoment::Cancel;
}

QString TWindowDateQuestions::PreviewText(const TShiftPreview& preview) const {
    const StampChangeCheck& check = preview.check;
    const TimeZone& zone = form_.Zone();
    switch (preview.kind) {
    case TShiftPreview::Kind::None:
        return QString();
    case TShiftPreview::Kind::OutOfRange: {
        // One article has no "first": its own row is named.
        const int n = static_cast<int>(check.outOfRange);
        const QString row = CountText(check.firstOutOfRange + 1);
        return n == 1 ? QCoreApplication::translate("stampwright::TForm1", "1 article would get a date outside the range that a news file can hold: row %1.").arg(row)
                      : WithCount(QCoreApplication::translate("stampwright::TForm1", "%1 articles would get a date outside the range that a news file can hold, the first at row %2.", nullptr, n),
                                  check.outOfRange)
                            .arg(row);
    }
    case TShiftPreview::Kind::Unchanged:
        return QCoreApplication::translate("stampwright::TForm1", "Nothing would change.");
    case TShiftPreview::Kind::One:
        return QCoreApplication::translate("stampwright::TForm1", "Changes 1 article: its new date is %1.")
                   .arg(DateText(zone, check.earliest)) +
               ZoneLine(check.earliest);
    case TShiftPreview::Kind::Many: {
        const int count = static_cast<int>(check.count);
        return WithCount(QCoreApplication::translate("stampwright::TForm1", "Changes %1 articles: the new dates run from %2 to %3.",
                                                     nullptr, count),
                         check.count)
                   .arg(DateText(zone, check.earliest), DateText(zone, check.latest)) +
               ZoneLine(check.earliest);
    }
    }
    return QString();
}

std::optional<std::int64_t> TWindowDateQuestions::AskShift(std::size_t rowCount, const Preview& preview, bool again) {
    return dialogs_.AskShift(
        &form_, static_cast<int>(rowCount), [&](std::int64_t offset) { return PreviewText(preview(offset)); }, again);
}

void TWindowDateQuestions::Tell(const TDateProblem& problem) {
    const TimeZone& zone = form_.Zone();
    switch (problem.kind) {
    case TDateProblem::Kind::NotADate:
        dialogs_.ShowMessage(&form_, QCoreApplication::translate("stampwright::TForm1", "The date/time format you have entered is not valid."),
                             QCoreApplication::translate("stampwright::TForm1", "Enter it like %1").arg(Isolated(problem.example)));
        return;
    case TDateProblem::Kind::OutOfRange:
        dialogs_.ShowMessage(&form_, QCoreApplication::translate("stampwright::TForm1", "The date is outside the range that a news file can hold."),
                             RangeLimitTexts(QCoreApplication::translate("stampwright::TForm1", "A news file holds dates from %1 to %2."), zone));
        return;
    case TDateProblem::Kind::Skipped: {
        const WallTimeAnswer::Gap& gap = problem.gap;
        dialogs_.ShowMessage(&form_,
                             QCoreApplication::translate("stampwright::TForm1", "%1 does not exist in %2: the clocks went from %3 to %4 (%5 to %6).")
                                 .arg(WallText(problem.wall), Isolated(FromUtf8(zone.Name())), WallText(gap.wallStart),
                                      WallText(gap.wallEnd), FromUtf8(OffsetText(gap.offsetBefore)),
                                      FromUtf8(OffsetText(gap.offsetAfter))),
                             QString());
        return;
    }
    case TDateProblem::Kind::ShiftOutOfRange: {
        const StampChangeCheck& c = problem.check;
        const QString first = Isolated(FromUtf8(DateTimeText(WallDateTime(zone, c.firstOutOfRangeStamp))));
        const int n = static_cast<int>(c.outOfRange);
        const QString row = CountText(c.firstOutOfRange + 1);
        dialogs_.ShowMessage(&form_,
                             n == 1 ? QCoreApplication::translate("stampwright::TForm1", "1 article would get a date outside the range that a news file can hold.")
                                    : WithCount(QCoreApplication::translate("stampwright::TForm1", "%1 articles would get a date outside the range that a news file can hold.",
                                                                            nullptr, n),
                                                c.outOfRange),
                             RangeLimitTexts((n == 1 ? QCoreApplication::translate("stampwright::TForm1", "It is row %1, which would be dated %2. A news file "
                                                                                    "holds dates from %3 to %4. Nothing was changed.")
                                                     : QCoreApplication::translate("stampwright::TForm1", "The first is row %1, which would be dated %2. A news file holds "
                                                                                    "dates from %3 to %4. Nothing was changed."))
                                                 .arg(row, first),
                                             zone));
        return;
    }
    case TDateProblem::Kind::Unordered:
        dialogs_.ShowMessage(&form_, QCoreApplication::translate("stampwright::TForm1", "The date/time format you have entered is not valid."),
                             QCoreApplication::translate("stampwright::TForm1", "A line of the file could not be read, so the list cannot be put "
                                                         "in order. Correct the file and load it again."));
        return;
    case TDateProblem::Kind::Incomplete:
        refuseIncomplete_();
        return;
    }
}

void TWindowDateQuestions::ChangeBegins(std::size_t announced) {
    wait_.emplace();
    announced_ = announced > 0;
    if (!announced_) return;
    const int n = static_cast<int>(std::min<std::size_t>(announced, INT_MAX));
    form_.StatusBar1->SetCountText(
        WithCount(QCoreApplication::translate("stampwright::TForm1", "Changing the dates of %1 articles\u2026", nullptr, n), announced));
    form_.ProgressBar1->setRange(0, 0);
    form_.ProgressBar1->show();
    if (QLayout* layout = form_.StatusBar1->layout()) layout->activate();
    form_.StatusBar1->repaint();
}

void TWindowDateQuestions::ChangeEnded() {
    if (announced_) form_.ProgressBar1->hide();
    announced_ = false;
    wait_.reset();
}

void TWindowDateQuestions::Changed(std::optional<std::size_t> movedRow) {
    if (movedRow)
        form_.ListView1->ShowRow(static_cast<int>(*movedRow));
    else
        form_.ListView1->scrollTo(form_.ListView1->currentIndex());
}

// After a dialog: the keyboard back on the list's current row, which a
// screen reader is told has the focus.
void TWindowDateQuestions::Finished() {
    TListView* list = form_.ListView1;
    list->setFocus(Qt::OtherFocusReason);
    list->TellCurrentCell();  // the list may have had the focus all along
}

}  // namespace stampwright
