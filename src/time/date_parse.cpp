#include "time/date_parse.h"

#include <cstdint>
#include <optional>
#include <string>

#include "time/case_fold.h"
#include "time/civil.h"
#include "time/convert_error.h"
#include "time/date_pattern.h"
#include "time/digits.h"
#include "time/year_window.h"
#include "time/local_clock.h"

namespace stampwright {

namespace {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

DateOrder OrderOf(const RegionalSettings& s) {
    // The first field decides; a pattern without any is read month first.
    char first = 0;
    ForEachPatternPart(
        s.shortDatePattern, s.dateSeparator,
        [&](char field, std::size_t) {
            if (!first) first = field;
        },
        [](std::string_view) {});
    if (first == 'd') return DateOrder::DayMonthYear;
    if (first == 'y') return DateOrder::YearMonthDay;
    return DateOrder::MonthDayYear;
}

// Bidirectional marks steer how a text is shown and are no part of it:
// U+200E, U+200F and U+061C.
std::size_t BidiMarkAt(std::string_view text, std::size_t pos) {
    const std::string_view rest = text.substr(pos);
    if (rest.size() >= 3 && rest[0] == '\xE2' && rest[1] == '\x80' && (rest[2] == '\x8E' || rest[2] == '\x8F')) return 3;
    if (rest.size() >= 2 && rest[0] == '\xD8' && rest[1] == '\x9C') return 2;
    return 0;
}

// What the short date pattern says about reading a date besides the order of
// its fields: the literal text between the fields and after the last one,
// which the reader passes over, and whether the month is written as a name.
struct DateShape {
    DateOrder order = DateOrder::MonthDayYear;
    std::string between[2];      // without blanks and bidirectional marks
    bool blankBetween[2] = {};   // a blank alone separates those two fields
    std::string tail;
    bool monthByName = false;
};

std::string Trimmed(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t mark = BidiMarkAt(text, i)) {
            i += mark;
        } else if (text[i] == ' ') {
            ++i;
        } else {
            out += text[i++];
        }
    }
    return out;
}

DateShape ShapeOf(const RegionalSettings& s) {
    DateShape shape;
    shape.order = OrderOf(s);
    std::string literal;  // since the last field
    int fields = 0;
    ForEachPatternPart(
        s.shortDatePattern, s.dateSeparator,
        [&](char field, std::size_t run) {
            if (field == 'd' && run > 2) return;  // a weekday's name is no field that is read
            if (fields >= 1 && fields <= 2) {
                shape.between[fields - 1] = Trimmed(literal);
                shape.blankBetween[fields - 1] =
                    shape.between[fields - 1].empty() && literal.find(' ') != std::string::npos;
            }
            literal.clear();
            ++fields;
            if (field == 'm' && run > 2) shape.monthByName = true;
        },
        [&](std::string_view text) { literal += text; });
    shape.tail = Trimmed(literal);
    return shape;
}

struct Number {
    std::int64_t value = 0;
    int digits = 0;
};

// A cursor over the text; every token may be surrounded by blanks.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    std::size_t Position() const { return pos_; }
    void Rewind(std::size_t pos) { pos_ = pos; }

    // Blanks, and the bidirectional marks that may stand among them.
    void SkipBlanks() {
        for (;;) {
            if (pos_ < text_.size() && text_[pos_] == ' ')
                ++pos_;
            else if (const std::size_t mark = BidiMarkAt(text_, pos_))
                pos_ += mark;
            else
                return;
        }
    }
    // A separator that is a blank: at least one, where blanks may stand anyway.
    bool TakeBlank() {
        const std::size_t start = pos_;
        SkipBlanks();
        if (text_.substr(start, pos_ - start).find(' ') != std::string_view::npos) return true;
        pos_ = start;
        return false;
    }
    bool AtEndAfterBlanks() {
        SkipBlanks();
        return pos_ == text_.size();
    }

    std::optional<Number> ReadNumber() {
        SkipBlanks();
        Number n;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            if (n.value < 1000000000) n.value = n.value * 10 + (text_[pos_] - '0');  // saturates far above any valid field
            ++n.digits;
            ++pos_;
        }
        if (n.digits == 0) return std::nullopt;
        return n;
    }

    // Consumes the literal (after blanks) when it is next; otherwise moves nothing.
    bool Take(std::string_view literal) {
        if (!literal.empty() && literal.find_first_not_of(' ') == std::string_view::npos) return TakeBlank();
        const std::size_t start = pos_;
        SkipBlanks();
        if (!literal.empty() && text_.substr(pos_, literal.size()) == literal) {
            pos_ += literal.size();
            return true;
        }
        pos_ = start;
        return false;
    }

    // In any case, by Unicode's rules: the longest candidate that matches wins.
    std::optional<bool> TakeDesignator(const RegionalSettings& s) {
        const std::pair<std::string_view, bool> candidates[] = {
            {s.amDesignator, false}, {s.pmDesignator, true}, {"AM", false}, {"PM", true}};
        std::optional<bool> pm;
        TakeLongest(candidates, pm);
        return pm;
    }

    // A month's long or short name in any case; 1 for January.
    std::optional<Number> ReadMonthName(const RegionalSettings& s) {
        std::pair<std::string_view, int> candidates[24];
        for (int m = 0; m < 12; ++m) {
            candidates[m] = {s.longMonthNames[static_cast<std::size_t>(m)], m + 1};
            candidates[12 + m] = {s.shortMonthNames[static_cast<std::size_t>(m)], m + 1};
        }
        std::optional<int> month;
        TakeLongest(candidates, month);
        if (!month) return std::nullopt;
        return Number{*month, 2};
    }

private:
    template <typename Candidates, typename Value>
    void TakeLongest(const Candidates& candidates, std::optional<Value>& found) {
        const std::size_t start = pos_;
        SkipBlanks();
        std::size_t best = 0;
        for (const auto& [word, value] : candidates) {
            const std::size_t n = word.empty() ? 0 : MatchFolded(text_.substr(pos_), word);
            if (n > best) {
                best = n;
                found = value;
            }
        }
        pos_ = found ? pos_ + best : start;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

std::int64_t WindowedYear(const Number& year, int currentYear) {
    if (year.digits > 2) return year.value;
    const std::int64_t start = TwoDigitYearWindowStart(currentYear);
    std::int64_t y = year.value + (start / 100) * 100;
    if (y < start) y += 100;
    return y;
}

// The shape of the settings last read; a run reads many texts under the same settings.
const DateShape& CachedShapeOf(const RegionalSettings& s) {
    thread_local std::string pattern, separator;
    thread_local DateShape shape;
    thread_local bool known = false;
    if (!known || pattern != s.shortDatePattern || separator != s.dateSeparator) {
        shape = ShapeOf(s);
        pattern = s.shortDatePattern;
        separator = s.dateSeparator;
        known = true;
    }
    return shape;
}

// Returns the day number, or nothing when the text does not start with a valid date.
std::optional<std::int64_t> ScanDate(Scanner& sc, const RegionalSettings& s, int currentYear) {
    const DateShape& shape = CachedShapeOf(s);
    const DateOrder order = shape.order;
    // The regional separator, or what the pattern itself writes there.
    const auto separator = [&](int k) {
        return sc.Take(s.dateSeparator) || (!shape.between[k].empty() && sc.Take(shape.between[k])) ||
               (shape.blankBetween[k] && sc.TakeBlank());
    };
    // A month written as a name stands second, or first when the day comes last.
    const auto field = [&](int k) -> std::optional<Number> {
        const bool month = (k == 0 && order == DateOrder::MonthDayYear) || (k == 1 && order != DateOrder::MonthDayYear);
        if (month && shape.monthByName)
            if (const auto name = sc.ReadMonthName(s)) return name;
        return sc.ReadNumber();
    };
    const auto first = field(0);
    if (!first || !separator(0)) return std::nullopt;
    const auto second = field(1);
    if (!second) return std::nullopt;
    std::optional<Number> third;
    if (separator(1)) {  // a separator may also end the date
        third = sc.ReadNumber();
        if (third) sc.Take(s.dateSeparator);
    }
    if (third && !shape.tail.empty()) sc.Take(shape.tail);  // text the pattern writes after the date
    Number year{currentYear, 4};
    std::int64_t month = 0, day = 0;
    if (!third) {
        const bool dayFirst = order == DateOrder::DayMonthYear;
        day = dayFirst ? first->value : second->value;
        month = dayFirst ? second->value : first->value;
    } else if (order == DateOrder::DayMonthYear) {
        day = first->value, month = second->value, year = *third;
    } else if (order == DateOrder::MonthDayYear) {
        month = first->value, day = second->value, year = *third;
    } else {
        year = *first, month = second->value, day = third->value;
    }
    const std::int64_t y = WindowedYear(year, currentYear);
    if (y < 1 || y > 9999 || month < 1 || month > 12 || day < 1 ||
        day > LastDayOfMonth(y, static_cast<unsigned>(month)))
        return std::nullopt;
    return DaysFromCivil(y, static_cast<unsigned>(month), static_cast<unsigned>(day)) + UnixEpochDay;
}

// Returns the milliseconds of the day, or nothing when no valid time is next.
std::optional<std::int64_t> ScanTime(Scanner& sc, const RegionalSettings& s) {
    std::optional<bool> pm = sc.TakeDesignator(s);
    const auto hour = sc.ReadNumber();
    if (!hour) return std::nullopt;
    std::int64_t minute = 0, second = 0, ms = 0;
    if (sc.Take(s.timeSeparator)) {
        const auto m = sc.ReadNumber();
        if (!m) return std::nullopt;
        minute = m->value;
        if (sc.Take(s.timeSeparator)) {
            const auto sec = sc.ReadNumber();
            if (!sec) return std::nullopt;
            second = sec->value;
            if (sc.Take(s.decimalSeparator)) {
                const auto frac = sc.ReadNumber();
                if (!frac) return std::nullopt;
                ms = frac->value;
            }
        }
    }
    if (!pm) pm = sc.TakeDesignator(s);

    std::int64_t h = hour->value;
    if (pm) {
        if (h < 1 || h > 12) return std::nullopt;
        h = h % 12 + (*pm ? 12 : 0);
    } else if (h > 23) {
        return std::nullopt;
    }
    if (minute > 59 || second > 59 || ms > 999) return std::nullopt;
    return ((h * 60 + minute) * 60 + second) * 1000 + ms;
}

}  // namespace

TDateTime ParseDateTimeText(std::string_view text, const RegionalSettings& settings, int currentYear) {
    const std::string digits = AsciiDigits(text);  // a date typed in any script's digits
    Scanner sc(digits);
    if (const auto day = ScanDate(sc, settings, currentYear)) {
        if (sc.AtEndAfterBlanks()) return EncodeDateTime(*day, 0);
        // After a complete time, whatever follows is ignored.
        if (const auto ms = ScanTime(sc, settings)) return EncodeDateTime(*day, *ms);
    } else {
        sc.Rewind(0);
        if (const auto ms = ScanTime(sc, settings); ms && sc.AtEndAfterBlanks()) return EncodeDateTime(0, *ms);
    }
    throw EConvertError(EConvertError::Kind::NotADate, std::string(text));
}

TDateTime ParseDateTimeText(std::string_view text) {
    return ParseDateTimeText(text, CurrentRegionalSettings(), CurrentYear());
}

}  // namespace stampwright
