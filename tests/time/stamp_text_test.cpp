#include "time/stamp_text.h"

#include <gtest/gtest.h>

#include "time/convert_error.h"

using namespace stampwright;

TEST(ParseStampText, AcceptedForms) {
    struct Case {
        const char* text;
        std::int32_t value;
    } const cases[] = {
        {"0", 0},
        {"1067508039", 1067508039},
        {"  1067508039", 1067508039},
        {"+42", 42},
        {"-42", -42},
        {" -0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$10", 16},
        {"x10", 16},
        {"X1f", 31},
        {"0x10", 16},
        {"0XaBcD", 0xabcd},
        {"$FFFFFFFF", -1},
        {"$7fffffff", INT32_MAX},
        {"$80000000", INT32_MIN},
        {"-$10", -16},
        {" +0x10", 16},
        {"-$80000000", INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseStampText(c.text), c.value) << c.text;
}

TEST(ParseStampText, RejectsWithTheTextInTheMessage) {
    const char* const bad[] = {
        "", " ", "+", "-", "2147483648", "-2147483649", "99999999999999999999", "12 ", "1 2", "\t1", "1a",
        "$", "0x", "$123456789", "$G", "0x 1", "+-1", "--1", "1.0", "\xe2\x88\x92" "1", "0b1", "1e3", "00x1", "$-1",
    };
    for (const char* text : bad) {
        try {
            ParseStampText(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(StampNumberText, PlainDecimal) {
    EXPECT_EQ(StampNumberText(0), "0");
    EXPECT_EQ(StampNumberText(1067508039), "1067508039");
    EXPECT_EQ(StampNumberText(-2209125600), "-2209125600");
    EXPECT_EQ(StampNumberText(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(StampNumberText(3155760000), "3155760000");
}
