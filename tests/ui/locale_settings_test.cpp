#include "ui/locale_settings.h"

#include <gtest/gtest.h>

#include "time/date_parse.h"
#include "time/date_text.h"
#include "time/stamp_conversion.h"

using namespace stampwright;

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
            const std::string text = DateTimeText(StampToDateTime(1067508039), s);
            EXPECT_EQ(text, c.shown);
            EXPECT_EQ(DateTimeToStamp(ParseDateTimeText(text, s, 2026)), 1067508039);
        }
    }
}

TEST(RegionalSettingsFromLocale, NamesAndDesignatorsComeFromTheLocale) {
    const RegionalSettings de = RegionalSettingsFromLocale(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(de.longMonthNames[2], "März");
    EXPECT_EQ(de.longDayNames[0], "Sonntag");
    const RegionalSettings ja = RegionalSettingsFromLocale(QLocale(QStringLiteral("ja_JP")));
    EXPECT_EQ(ja.amDesignator, "午前");
    EXPECT_EQ(ja.pmDesignator, "午後");
    EXPECT_EQ(RegionalSettingsFromLocale(QLocale::c()), RegionalSettings{});
}
