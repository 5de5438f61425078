#include "news/date_edit.h"

#include <string>

#include "news/news_errors.h"
#include "news/newest_first.h"
#include "time/date_parse.h"
#include "time/convert_error.h"
#include "time/date_text.h"
#include "time/digits.h"
#include "time/stamp_conversion.h"

namespace stampwright {

DateEditResult OrderArticles(TListItems& items) {
    try {
        SortNewestFirst(items);
        return DateEditResult::Done;
    } catch (const EStringListError&) {
        return DateEditResult::Unordered;
    }
}

namespace {
DateEditResult Apply(TListItems& items, std::size_t row, const DatePlan& plan) {
    if (!plan.now) return plan.result;
    items.SetTexts(row, *plan.now);
    return OrderArticles(items);
}
}  // namespace

// The stamp and the shown text change together or not at all, so a row never
// shows a date that its stamp does not hold.
DatePlan PlanDate(TListItems& items, std::size_t row, std::string_view caption, std::int64_t stamp) {
    if (stamp < kFirstStamp || stamp > kLastStamp) return {DateEditResult::OutOfRange, {}};
    if (items[row].SubItemCount() == 0) return {DateEditResult::Unordered, {}};  // a row that was never read whole
    if (stamp == items[row].Stamp() && caption == items.Caption(row)) return {};
    return {DateEditResult::Done, items.Prepared(row, stamp, caption)};
}

DatePlan PlanEnteredDate(TListItems& items, std::size_t row, std::string_view entered,
                         const RegionalSettings& settings, int currentYear) {
    // Kept in the digits every other row is written in: a date typed in
    // Arabic-Indic or full-width digits would otherwise stay so, and lay out
    // differently from its neighbours.
    const std::string typed = AsciiDigits(entered);
    // An unchanged text keeps the stamp text as read: re-deriving it could
    // move a two-digit year by a century or drop a sign or leading blanks.
    if (typed == items.Caption(row)) return {};
    std::int64_t stamp;
    try {
        stamp = DateTimeToStamp(ParseDateTimeText(typed, settings, currentYear));
    } catch (const EConvertError&) {
        return {DateEditResult::NotADate, {}};
    }
    return PlanDate(items, row, typed, stamp);
}

DatePlan PlanStamp(TListItems& items, std::size_t row, std::int64_t stamp, const RegionalSettings& settings,
                   int currentYear) {
    if (stamp < kFirstStamp || stamp > kLastStamp) return {DateEditResult::OutOfRange, {}};
    return PlanDate(items, row, DateTimeText(StampToDateTime(stamp), settings, currentYear), stamp);
}

DatePlan PlanDateAt(TListItems& items, std::size_t row, std::string_view entered, std::int64_t stamp) {
    // In the digits every other row is written in, as PlanEnteredDate keeps it.
    const std::string typed = AsciiDigits(entered);
    if (typed == items.Caption(row)) return {};
    return PlanDate(items, row, typed, stamp);
}

DatePlan PlanOtherMoment(TListItems& items, std::size_t row, std::int64_t stamp) {
    return PlanDate(items, row, items.Caption(row), stamp);
}

DateEditResult SetArticleDate(TListItems& items, std::size_t row, std::string_view caption, std::int64_t stamp) {
    return Apply(items, row, PlanDate(items, row, caption, stamp));
}

DateEditResult ChangeArticleDate(TListItems& items, std::size_t row, std::string_view entered,
                                 const RegionalSettings& settings, int currentYear) {
    return Apply(items, row, PlanEnteredDate(items, row, entered, settings, currentYear));
}

DateEditResult SetArticleStamp(TListItems& items, std::size_t row, std::int64_t stamp,
                               const RegionalSettings& settings, int currentYear) {
    return Apply(items, row, PlanStamp(items, row, stamp, settings, currentYear));
}

}  // namespace stampwright
