#include "time/date_parse.h"

#include <cstdint>
#include <optional>
#include <string>

#include "time/civil.h"
#include "time/convert_error.h"
#include "time/local_clock.h"

namespace stampwright {

namespace {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

DateOrder OrderOf(std::string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = Lower(pattern[i]);
        if (c == '\'' || c == '"') {  // quoted text is not a field
            const std::size_t close = pattern.find(pattern[i], i + 1);
            if (close == std::string_view::npos) break;
            i = close;
        } else if (c == 'd') {
            return DateOrder::DayMonthYear;
        } else if (c == 'm') {
            return DateOrder::MonthDayYear;
        } else if (c == 'y') {
            return DateOrder::YearMonthDay;
        }
    }
    return DateOrder::MonthDayYear;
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

    void SkipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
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
        const std::size_t start = pos_;
        SkipBlanks();
        if (!literal.empty() && text_.substr(pos_, literal.size()) == literal) {
            pos_ += literal.size();
            return true;
        }
        pos_ = start;
        return false;
    }

    // Case-insensitive: the longest candidate that matches wins.
    std::optional<bool> TakeDesignator(const RegionalSettings& s) {
        const std::size_t start = pos_;
        SkipBlanks();
        const std::pair<std::string_view, bool> candidates[] = {
            {s.amDesignator, false}, {s.pmDesignator, true}, {"AM", false}, {"PM", true}};
        std::optional<bool> pm;
        std::size_t best = 0;
        for (const auto& [word, isPm] : candidates) {
            if (word.size() > best && MatchesFolded(word)) {
                best = word.size();
                pm = isPm;
            }
        }
        pos_ = pm ? pos_ + best : start;
        return pm;
    }

private:
    bool MatchesFolded(std::string_view word) const {
        if (text_.size() - pos_ < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (Lower(text_[pos_ + i]) != Lower(word[i])) return false;
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

std::int64_t WindowedYear(const Number& year, int currentYear) {
    if (year.digits > 2) return year.value;
    const int pivot = currentYear - 50;
    std::int64_t y = year.value + (pivot / 100) * 100;
    if (y < pivot) y += 100;
    return y;
}

// Returns the day number, or nothing when the text does not start with a valid date.
std::optional<std::int64_t> ScanDate(Scanner& sc, const RegionalSettings& s, int currentYear) {
    const auto first = sc.ReadNumber();
    if (!first || !sc.Take(s.dateSeparator)) return std::nullopt;
    const auto second = sc.ReadNumber();
    if (!second) return std::nullopt;
    std::optional<Number> third;
    if (sc.Take(s.dateSeparator)) {  // a separator may also end the date
        third = sc.ReadNumber();
        if (third) sc.Take(s.dateSeparator);
    }

    const DateOrder order = OrderOf(s.shortDatePattern);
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
    Scanner sc(text);
    if (const auto day = ScanDate(sc, settings, currentYear)) {
        if (sc.AtEndAfterBlanks()) return EncodeDateTime(*day, 0);
        // After a complete time, whatever follows is ignored.
        if (const auto ms = ScanTime(sc, settings)) return EncodeDateTime(*day, *ms);
    } else {
        sc.Rewind(0);
        if (const auto ms = ScanTime(sc, settings); ms && sc.AtEndAfterBlanks()) return EncodeDateTime(0, *ms);
    }
    throw EConvertError("'" + std::string(text) + "' is not a valid date and time");
}

TDateTime ParseDateTimeText(std::string_view text) {
    return ParseDateTimeText(text, CurrentRegionalSettings(), CurrentYear());
}

}  // namespace stampwright
