#include "time/stamp_conversion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "extended_reference.h"

using namespace stampwright;

namespace {
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }
}  // namespace

// Compared bit for bit: a rounding step lost or added changes the last place.
TEST(StampConversion, KnownValues) {
    struct Case {
        std::int64_t stamp;
        double value;
    } const cases[] = {
        {0, 25569.0},
        {1067508039, 0x1.2848d5907f6e6p+15},   // 37924.417118055557
        {86400, 25570.0},
        {-2209161600, 0.0},                    // 1899-12-30
        {2147483647, 0x1.89f04504ee2ccp+15},   // 50424.13480324074
        {-2147483648LL, 0x1.64eebe635dad5p+9},  // 713.86518518518517
        // Two roundings on the way: the quotient alone rounds to ...4b1p+9.
        {-2147482872LL, 0x1.64efe4b17e4b2p+9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Bits(StampToDateTime(c.stamp)), Bits(c.value)) << c.stamp;
        EXPECT_EQ(DateTimeToStamp(StampToDateTime(c.stamp)), c.stamp);
    }
}

TEST(StampConversion, HalfSecondsRoundToEven) {
    EXPECT_EQ(DateTimeToStamp(25569.00390625), 338);   // 337.5 s
    EXPECT_EQ(DateTimeToStamp(25569.01171875), 1012);  // 1012.5 s
    EXPECT_EQ(DateTimeToStamp(25568.99609375), -338);  // -337.5 s
}

TEST(StampConversion, DaysBeforeDayZeroStayExactInverses) {
    // Floor encoding: -1.25 is 1899-12-28 18:00, not 1899-12-29 06:00.
    EXPECT_EQ(DateTimeToStamp(-1.25), -2209161600LL - 86400 - 21600);
    EXPECT_EQ(Bits(StampToDateTime(-2209161600LL - 86400 - 21600)), Bits(-1.25));
}

TEST(StampConversion, ValuesWithoutAStampGiveTheNearestLimit) {
    EXPECT_EQ(DateTimeToStamp(1e300), INT64_MAX);
    EXPECT_EQ(DateTimeToStamp(-HUGE_VAL), INT64_MIN);
    EXPECT_EQ(DateTimeToStamp(NAN), 0);
    EXPECT_EQ(DateTimeToStamp(1e-300), -2209161600LL);
}

// Stamps of every size up to 63 bits, and day values of every kind in the
// calendar's range, against the extended-format conversions they replace.
TEST(StampConversion, MatchesTheExtendedFormatBitForBit) {
    if (!reference::kAvailable) GTEST_SKIP() << "no 80-bit long double to compare with here";
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 2'000'000; ++i) {
        const int bits = static_cast<int>(random() % 63);
        const auto magnitude = static_cast<std::int64_t>(random() >> (64 - bits - 1) >> 1);
        const std::int64_t stamp = (random() & 1) ? -magnitude : magnitude;
        ASSERT_EQ(Bits(StampToDateTime(stamp)), Bits(reference::StampToDateTime(stamp))) << stamp;
    }
    std::uniform_real_distribution<double> days(-700000.0, 3000000.0);  // years 1..9999 and a margin
    for (int i = 0; i < 2'000'000; ++i) {
        double value = days(random);
        if (i % 3 == 0) value = std::ldexp(value, -static_cast<int>(random() % 80));  // near day 0
        if (i % 3 == 1) {  // next to a half second, where the roundings decide
            const double half = std::floor(value * 86400.0) + 0.5;
            value = std::nextafter(25569.0 + half / 86400.0, (random() & 1) ? HUGE_VAL : -HUGE_VAL);
        }
        ASSERT_EQ(DateTimeToStamp(value), reference::DateTimeToStamp(value)) << std::hexfloat << value;
    }
}
