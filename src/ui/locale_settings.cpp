#include "ui/locale_settings.h"

namespace stampwright {

namespace {

std::string Utf8(const QString& s) { return s.toStdString(); }

// Positions of pattern letters outside quoted text ('...' in Qt patterns).
template <typename Visit>
void ForEachPatternChar(const QString& pattern, Visit visit) {
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (!quoted) visit(i, pattern[i]);
    }
}

// Bidirectional marks (U+200E, U+200F, U+061C) steer how a date is shown;
// they stay in the pattern but are never its separator.
bool IsMark(QChar c) { return c.category() == QChar::Other_Format; }

std::string DateSeparatorOf(const QString& pattern) {
    QString found;
    ForEachPatternChar(pattern, [&](qsizetype, QChar c) {
        if (found.isEmpty() && !c.isLetter() && !c.isSpace() && !IsMark(c)) found = c;
    });
    return found.isEmpty() ? std::string("/") : Utf8(found);
}

void ReadTimePattern(const QString& pattern, RegionalSettings& s) {
    qsizetype hourAt = -1, hourDigits = 0, designatorAt = -1, minuteAt = -1;
    QString between;  // what the pattern writes between the hour and the minutes
    ForEachPatternChar(pattern, [&](qsizetype i, QChar c) {
        const QChar lc = c.toLower();
        if (lc == u'h') {
            if (hourAt < 0) hourAt = i;
            if (hourAt >= 0 && i == hourAt + hourDigits) ++hourDigits;
        } else if (lc == u'a') {
            if (designatorAt < 0) designatorAt = i;
        } else if (c == u'm') {
            if (minuteAt < 0) minuteAt = i;
        } else if (hourAt >= 0 && minuteAt < 0 && !c.isSpace()) {
            between += c;
        }
    });
    // One mark that is no letter, as in "H.mm" or "h:mm"; a word between them
    // ("HH 'h' mm", a script's own words) gives the plain colon instead.
    const QString separator = between.size() == 1 && !between[0].isLetter() ? between : QString();
    s.twentyFourHour = designatorAt < 0;
    s.hourLeadingZero = hourDigits >= 2;
    s.designatorFirst = designatorAt >= 0 && hourAt >= 0 && designatorAt < hourAt;
    if (!separator.isEmpty()) s.timeSeparator = Utf8(separator);
}

}  // namespace

RegionalSettings RegionalSettingsFromLocale(const QLocale& locale) {
    RegionalSettings s;
    if (locale.language() == QLocale::C) return s;

    const QString datePattern = locale.dateFormat(QLocale::ShortFormat);
    s.shortDatePattern = Utf8(datePattern);  // Qt's d, M and y fields read the same
    s.dateSeparator = DateSeparatorOf(datePattern);
    ReadTimePattern(locale.timeFormat(QLocale::ShortFormat), s);
    s.decimalSeparator = Utf8(locale.decimalPoint());
    s.digitGroupSeparator = Utf8(locale.groupSeparator());
    if (!locale.amText().isEmpty()) s.amDesignator = Utf8(locale.amText());
    if (!locale.pmText().isEmpty()) s.pmDesignator = Utf8(locale.pmText());
    for (int m = 1; m <= 12; ++m) {
        s.shortMonthNames[m - 1] = Utf8(locale.monthName(m, QLocale::ShortFormat));
        s.longMonthNames[m - 1] = Utf8(locale.monthName(m, QLocale::LongFormat));
    }
    for (int d = 1; d <= 7; ++d) {  // Qt counts from Monday, ours from Sunday
        s.shortDayNames[d % 7] = Utf8(locale.dayName(d, QLocale::ShortFormat));
        s.longDayNames[d % 7] = Utf8(locale.dayName(d, QLocale::LongFormat));
    }
    return s;
}

void ReloadRegionalSettings() { SetCurrentRegionalSettings(RegionalSettingsFromLocale(QLocale::system())); }

}  // namespace stampwright
