#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "news/list_items.h"
#include "time/regional_settings.h"

namespace stampwright {

enum class DateEditResult {
    Done,
    NotADate,    // the text does not read as a date; nothing changed
    OutOfRange,  // the file cannot hold the date's stamp (outside 32 bits); nothing changed
    Unordered,   // a row without a stamp text stops the ordering; the new date stays
    Incomplete,  // the list lacks lines that could not be read; nothing changed
};

// The moments a news file can hold: its stamps are 32-bit.
inline constexpr std::int64_t kFirstStamp = INT32_MIN;  // 1901-12-13 20:45:52
inline constexpr std::int64_t kLastStamp = INT32_MAX;   // 2038-01-19 03:14:07

// What giving a row a date would make of it, worked out while nothing changes
// (a text to keep is stored already, see TListItems::Prepared): the row's new
// state, none when the edit is refused or would leave the row as it is.
struct DatePlan {
    DateEditResult result = DateEditResult::Done;
    std::optional<RowState> now;
};
// As ChangeArticleDate, SetArticleDate and SetArticleStamp below, which give
// the row its planned state and then order the rows.
DatePlan PlanEnteredDate(TListItems& items, std::size_t row, std::string_view entered,
                         const RegionalSettings& settings, int currentYear);
DatePlan PlanDate(TListItems& items, std::size_t row, std::string_view caption, std::int64_t stamp);
DatePlan PlanStamp(TListItems& items, std::size_t row, std::int64_t stamp, const RegionalSettings& settings,
                   int currentYear);
// A text already shown (in the digits of any script) leaves the row as it is;
// any other is read as the moment stamp, as PlanDate.
DatePlan PlanDateAt(TListItems& items, std::size_t row, std::string_view entered, std::int64_t stamp);
// The other moment of the text the row shows, one the clocks showed twice:
// the text stays, the stamp is stamp.
DatePlan PlanOtherMoment(TListItems& items, std::size_t row, std::int64_t stamp);

// Gives a row the date text the user entered (called only when the dialog was
// confirmed): the row shows the text as typed and takes its stamp; then all
// rows are ordered newest first. The text shown already, like the stamp the
// row has with the text it shows, changes nothing and orders no row.
DateEditResult ChangeArticleDate(TListItems& items, std::size_t row, std::string_view entered,
                                 const RegionalSettings& settings, int currentYear);

// Gives a row a stamp and the date text worked out for it (in any zone): the
// stamp and the text change together or not at all; then orders the rows.
DateEditResult SetArticleDate(TListItems& items, std::size_t row, std::string_view caption, std::int64_t stamp);

// Orders the rows newest first; Unordered when a row without a stamp text stops it.
DateEditResult OrderArticles(TListItems& items);

// Gives a row a stamp, shown as its date text; then orders the rows.
DateEditResult SetArticleStamp(TListItems& items, std::size_t row, std::int64_t stamp,
                               const RegionalSettings& settings, int currentYear);

}  // namespace stampwright
