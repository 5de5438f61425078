/*
 * Checks how stamp text is read into a 32-bit number and how a 64-bit number is written. Refused
 * text falls into two kinds, not an integer at all or a whole number out of range, and each test
 * catches the exception to compare its kind and the text it quotes.
 */
#include "time/stamp_text.h"

#include <gtest/gtest.h>

#include "time/convert_error.h"

using namespace stampwright;

// Eight hex digits are read as a 32-bit pattern, so $FFFFFFFF is -1 and $80000000 is INT32_MIN.
// Negating that last one gives INT32_MIN again, as +2147483648 doesn't fit.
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
    // Leading spaces are accepted, but not a tab or a trailing space. The long run of nines ending
    // in x shows that a stray letter outweighs the size of the number, and a sign must come before
    // the hex prefix, not after it.
    const char* const bad[] = {
        "", " ", "+", "-", "12 ", "1 2", "\t1", "1a", "99999999999999999999x", "$000000001",
        "$", "0x", "$G", "0x 1", "+-1", "--1", "1.0", "\xe2\x88\x92" "1", "0b1", "1e3", "00x1", "$-1",
    };
    for (const char* text : bad) {
        try {
            ParseStampText(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.What(), EConvertError::Kind::NotAnInteger);
            // what() is the standard exception text, while What() above is the kind; only the case
            // of the first letter tells them apart.
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(ParseStampText, AWholeNumberOutside32BitsIsOutOfRange) {
    for (const char* text : {"2147483648", "-2147483649", "99999999999999999999", " +0002147483648", "$123456789",
                             "0x100000000"}) {
        try {
            ParseStampText(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.What(), EConvertError::Kind::OutOfRange) << text;
            // The quoted text is the input as typed, with its leading space, plus sign and zeros.
            EXPECT_EQ(e.Text(), text);
            EXPECT_EQ(e.Message(), "'" + std::string(text) +
                                       "' is outside the range of Unix time that a news file can hold: from "
                                       "-2147483648 to 2147483647");
        }
    }
}

// A stamp text of a megabyte makes a message of a line, cut between characters.
TEST(ParseStampText, ALongTextIsQuotedInPart) {
    // The limit counts characters, not bytes: these 80 take 83 bytes, since the last two need 2
    // and 3. A cut made by bytes would split one of them.
    const std::string eighty = std::string(78, 'x') + "\xc3\xa9\xe2\x82\xac";  // 80 characters, é and € last
    const struct {
        std::string text, quoted;
        EConvertError::Kind kind;
    } cases[] = {
        {eighty, eighty, EConvertError::Kind::NotAnInteger},
        {eighty + "\xe2\x82\xac" + std::string(1 << 20, 'y'), eighty + "\u2026", EConvertError::Kind::NotAnInteger},
        {std::string(1 << 20, '9'), std::string(80, '9') + "\u2026", EConvertError::Kind::OutOfRange},
    };
    // Exactly 80 characters are quoted whole; from the 81st on, an ellipsis takes the place of the
    // rest. The kind still follows from the text itself, so a megabyte of nines is out of range.
    for (const auto& c : cases) {
        try {
            ParseStampText(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.What(), c.kind);
            EXPECT_EQ(e.Text(), c.quoted);
        }
    }
}

TEST(StampNumberText, PlainDecimal) {
    EXPECT_EQ(StampNumberText(0), "0");
    EXPECT_EQ(StampNumberText(1067508039), "1067508039");
    EXPECT_EQ(StampNumberText(-2209125600), "-2209125600");
    // INT64_MIN has no positive counterpart in 64 bits, so writing the sign and then negating the
    // value would overflow.
    EXPECT_EQ(StampNumberText(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(StampNumberText(3155760000), "3155760000");
}
