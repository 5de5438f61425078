#include <gtest/gtest.h>

#include "zone_sweep.h"

using namespace zone_sweep;

// A week apart (plus a few seconds, so the time of day wanders) and the two
// seconds either side of every change: date's wall time, typed back as text.
TEST(ZoneSweep, StampsAroundEveryChangeAgreeWithDate) {
    for (const std::string& zone : kZones) {
        const auto transitions = zone_reference::ZdumpTransitions(zone);
        EXPECT_EQ(transitions.empty(), zone == "UTC") << zone;
        EXPECT_EQ(CheckStamps(zone, SampleStamps(7 * 86400 + 13, transitions), transitions, true), "");
    }
}

TEST(ZoneSweep, EveryGapIsRefusedAndEveryOverlapHasTwoMoments) {
    for (const std::string& zone : kZones) {
        EXPECT_EQ(CheckGapsAndOverlaps(zone, zone_reference::ZdumpTransitions(zone)), "");
    }
}
