#include "time/stamp_conversion.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace stampwright;

TEST(StampConversion, KnownValues) {
    struct Case {
        std::int64_t stamp;
        double value;
    } const cases[] = {
        {0, 25569.0},
        {1067508039, 37924.41711805556},
        {86400, 25570.0},
        {-2209161600, 0.0},            // 1899-12-30
        {2147483647, 50424.13480324074},
        {-2147483648LL, 713.8651851851852},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(StampToDateTime(c.stamp), c.value) << c.stamp;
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
    EXPECT_DOUBLE_EQ(StampToDateTime(-2209161600LL - 86400 - 21600), -1.25);
}
