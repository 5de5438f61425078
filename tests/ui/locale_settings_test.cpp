/*
 * Checks how a locale becomes the program's regional settings, and that dates shown with those
 * settings can be read again. A QLocale goes through RegionalSettingsFromLocale; DateTimeText then
 * writes a stamp with the result, and ParseDateTimeText with DateTimeToStamp turns the text back
 * into a number that must equal the first. The year 2026 is handed to both directions as a fixed
 * reference for two-digit years, so the results do not depend on the day the tests run.
 */
#include "ui/locale_settings.h"

#include <gtest/gtest.h>

#include "time/date_parse.h"
#include "time/date_text.h"
#include "time/stamp_conversion.h"

using namespace stampwright;

// The sample moment, 1067508039, is 12355 whole days and 36039 seconds after 1970 began, which is
// 10:00:39 on 2003-10-30 with no time zone added. Its day, 30, cannot pass for a month, so a
// swapped day and month would show.
TEST(RegionalSettingsFromLocale, MapsTheLocaleTable) {
    struct Case {
        const char* locale;
        const char* pattern;
        const char* dateSep;
        const char* timeSep;
        const char* decimal;
        bool twentyFour;
        bool leadingZero;
        bool designatorFirst;
        const char* shown;  // 2003-10-30 10:00:39
    } const cases[] = {
        {"C", "m/d/yy", "/", ":", ".", false, false, false, "10/30/03 10:00:39 am"},
        {"en_US", "M/d/yy", "/", ":", ".", false, false, false, "10/30/03 10:00:39 AM"},
        {"en_GB", "dd/MM/yyyy", "/", ":", ".", true, true, false, "30/10/2003 10:00:39"},
        {"de_DE", "dd.MM.yy", ".", ":", ",", true, true, false, "30.10.03 10:00:39"},
        {"ja_JP", "yyyy/MM/dd", "/", ":", ".", true, false, false, "2003/10/30 10:00:39"},
        {"ko_KR", "yy. M. d.", ".", ":", ".", false, false, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const RegionalSettings s = RegionalSettingsFromLocale(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(s.shortDatePattern, c.pattern);
        EXPECT_EQ(s.dateSeparator, c.dateSep);
        EXPECT_EQ(s.timeSeparator, c.timeSep);
        EXPECT_EQ(s.decimalSeparator, c.decimal);
        EXPECT_EQ(s.twentyFourHour, c.twentyFour);
        EXPECT_EQ(s.hourLeadingZero, c.leadingZero);
        EXPECT_EQ(s.designatorFirst, c.designatorFirst);
        if (c.shown) {
            const std::string text = DateTimeText(StampToDateTime(1067508039), s, 2026);
            EXPECT_EQ(text, c.shown);
            EXPECT_EQ(DateTimeToStamp(ParseDateTimeText(text, s, 2026)), 1067508039);
        }
    }
}

TEST(RegionalSettingsFromLocale, NamesAndDesignatorsComeFromTheLocale) {
    const RegionalSettings de = RegionalSettingsFromLocale(QLocale(QStringLiteral("de_DE")));
    // Index 2 of the month names is March and index 0 of the day names is Sunday: both lists count
    // from zero, and the days start on Sunday although a German week starts on Monday.
    EXPECT_EQ(de.longMonthNames[2], "März");
    EXPECT_EQ(de.longDayNames[0], "Sonntag");
    const RegionalSettings ja = RegionalSettingsFromLocale(QLocale(QStringLiteral("ja_JP")));
    EXPECT_EQ(ja.amDesignator, "午前");
    EXPECT_EQ(ja.pmDesignator, "午後");
    EXPECT_EQ(RegionalSettingsFromLocale(QLocale::c()), RegionalSettings{});
}

namespace {
// Characters that steer or control text rather than show it.
bool HasInvisible(const QString& text) {
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) return true;
    return false;
}
QString Shown(const RegionalSettings& s, std::int64_t stamp) {
    return QString::fromStdString(DateTimeText(StampToDateTime(stamp), s, 2026));
}
}  // namespace

TEST(RegionalSettingsFromLocale, EveryLocaleShowsDatesThatReadBack) {
    // Noon and midnight (12 am/pm), a second after each, both ends of the
    // two-digit-year window of 2026, the last second a file can hold.
    const std::int64_t stamps[] = {189302400,  189345600,  189345601, 189302401, 1067508039, 1767225599,
                                   2147483647, 2147472000, 1000000000, 946684800, 951782400};
    const QList<QLocale> all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // An empty list would let the loop pass without testing anything.
    ASSERT_GT(all.size(), 500);
    int failures = 0;
    for (const QLocale& locale : all) {
        const RegionalSettings s = RegionalSettingsFromLocale(locale);
        const QString pattern = locale.dateFormat(QLocale::ShortFormat) + " / " + locale.timeFormat(QLocale::ShortFormat);
        for (const std::int64_t stamp : stamps) {
            const QString text = Shown(s, stamp);
            std::int64_t back = 0;
            try {
                back = DateTimeToStamp(ParseDateTimeText(text.toStdString(), s, 2026));
            } catch (const std::exception&) {
                // A text that cannot be parsed counts as a mismatch: no stamp in the list is
                // negative, so -1 equals none of them.
                back = -1;
            }
            // A format character that the locale's own pattern holds may appear, such as the
            // right-to-left mark U+200F in Arabic dates; it counts as a failure when the pattern
            // has none.
            const bool invisible = HasInvisible(text) && !HasInvisible(pattern);
            // failures goes up for a bad result alone, because && stops first on a good one, and
            // the post-increment lets the first ten be printed while the rest are still counted.
            if ((back != stamp || invisible) && failures++ < 10)
                ADD_FAILURE() << locale.name().toStdString() << " (" << pattern.toStdString() << "): \""
                              << text.toStdString() << "\" reads back as " << back << ", not " << stamp
                              << (invisible ? ", and holds a character its pattern does not" : "");
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(RegionalSettingsFromLocale, DatesAsTheRegionsWriteThem) {
    // Day 15 and hour 19 leave no doubt which field is the month and whether the clock has 12 or
    // 24 hours.
    const std::int64_t stamp = 1576436827;  // 2019-12-15 19:07:07
    const struct {
        const char* locale;
        const char* shown;
    } cases[] = {
        {"en_US", "12/15/19 7:07:07 PM"},
        {"en_GB", "15/12/2019 19:07:07"},
        {"de_DE", "15.12.19 19:07:07"},
        {"fr_FR", "15/12/2019 19:07:07"},
        {"ja_JP", "2019/12/15 19:07:07"},
        {"ar_EG", "15\u200F/12\u200F/2019 7:07:07 \u0645"},
        {"bg_BG", "15.12.19 \u0433. 19:07:07"},
        {"el_GR", "15/12/19 7:07:07 \u03BC.\u03BC."},
        {"ru_RU", "15.12.2019 19:07:07"},
        {"hu_HU", "2019. 12. 15. 19:07:07"},
        {"ko_KR", "19. 12. 15. \uC624\uD6C4 7:07:07"},
        {"fa_IR", "2019/12/15 19:07:07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const RegionalSettings s = RegionalSettingsFromLocale(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(Shown(s, stamp), QString::fromUtf8(c.shown));
    }
}
