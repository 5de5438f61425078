#include <gtest/gtest.h>

#include "zone_sweep.h"

using namespace zone_sweep;

// Every hour of the 32-bit range in each zone, with the seconds around every change.
TEST(ZoneSweep, EveryHourAgreesWithDate) {
    for (const std::string& zone : kZones) {
        const auto transitions = zone_reference::ZdumpTransitions(zone);
        EXPECT_EQ(CheckStamps(zone, SampleStamps(3600, transitions), transitions, false), "");
    }
}
