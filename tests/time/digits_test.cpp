// Dates and stamps typed in the decimal digits of any script read as the same
// digits in ASCII; messages still quote what was typed.
#include <gtest/gtest.h>

#include "time/convert_error.h"
#include "time/date_parse.h"
#include "time/digits.h"
#include "time/stamp_conversion.h"
#include "time/stamp_text.h"

using namespace stampwright;

TEST(Digits, EveryScriptsDecimalDigitsReadAsAscii) {
    struct Case {
        const char* name;
        const char* text;
    } const cases[] = {
        {"Arabic-Indic", "\u0661\u0665/\u0663/\u0662\u0660\u0662\u0664 \u0668:\u0663\u0660:\u0660\u0660"},
        {"Extended Arabic-Indic (Persian)", "\u06F1\u06F5/\u06F3/\u06F2\u06F0\u06F2\u06F4 \u06F8:\u06F3\u06F0:\u06F0\u06F0"},
        {"Devanagari", "\u0967\u096B/\u0969/\u0968\u0966\u0968\u096A \u096E:\u0969\u0966:\u0966\u0966"},
        {"Bengali", "\u09E7\u09EB/\u09E9/\u09E8\u09E6\u09E8\u09EA \u09EE:\u09E9\u09E6:\u09E6\u09E6"},
        {"Thai", "\u0E51\u0E55/\u0E53/\u0E52\u0E50\u0E52\u0E54 \u0E58:\u0E53\u0E50:\u0E50\u0E50"},
        {"full-width", "\uFF11\uFF15/\uFF13/\uFF12\uFF10\uFF12\uFF14 \uFF18:\uFF13\uFF10:\uFF10\uFF10"},
        {"mixed with ASCII", "1\u0665/3/20\u0662\u0664 8:30:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AsciiDigits(c.text), "15/3/2024 8:30:00");
    }
    // Letters of those scripts and bytes that are not UTF-8 stay as they are.
    EXPECT_EQ(AsciiDigits("\u0645 \u0968\xff"), "\u0645 2\xff");
}

TEST(Digits, DatesAndStampsTypedInThemAreRead) {
    RegionalSettings arabic;
    arabic.shortDatePattern = "d/m/yyyy";
    arabic.amDesignator = "\u0635";
    arabic.pmDesignator = "\u0645";
    // 15 March 2024, 8:30 pm, as typed on an Arabic keyboard.
    const TDateTime v = ParseDateTimeText(
        "\u0661\u0665/\u0663/\u0662\u0660\u0662\u0664 \u0668:\u0663\u0660:\u0660\u0660 \u0645", arabic, 2026);
    EXPECT_EQ(DateTimeToStamp(v), 1710534600);
    EXPECT_EQ(ParseStampInput("\u0661\u0660\u0666\u0667\u0665\u0660\u0668\u0660\u0663\u0669"), 1067508039);
    EXPECT_EQ(ParseStampInput("-\u096B"), -5);
    try {
        ParseStampInput("\u0661\u0662x");
        FAIL() << "read a stamp with a letter in it";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'\u0661\u0662x' is not a valid integer value");
    }
    // What a news file holds is read in ASCII digits only, as the script that reads it does.
    EXPECT_THROW(ParseStampText("\u0661\u0662"), EConvertError);
}
