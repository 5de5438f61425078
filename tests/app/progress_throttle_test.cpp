// What the progress throttle lets through while a transfer floods it.
#include <gtest/gtest.h>

#include <chrono>
#include <tuple>
#include <vector>

#include "app/progress_throttle.h"

namespace stampwright {
namespace {

using Told = std::tuple<TJobStage, std::uint64_t, std::uint64_t>;

// An interval no test run outlasts: only what the throttle must pass gets through.
constexpr auto kLong = std::chrono::hours(1);

TEST(ProgressThrottle, ANewStageOrANewlyKnownTotalGetsThroughAtOnceTheRestWaitsForFlush) {
    std::vector<Told> told;
    const TProgressThrottle tell([&](TJobStage s, std::uint64_t d, std::uint64_t t) { told.emplace_back(s, d, t); },
                                 kLong);
    tell(TJobStage::Connecting, 0, 0);
    tell(TJobStage::Connecting, 0, 0);  // held: nothing new
    tell(TJobStage::LoggingIn, 0, 0);
    tell(TJobStage::Reading, 0, 0);
    tell(TJobStage::Reading, 10, 100);  // the size is known now
    tell(TJobStage::Reading, 20, 100);  // held
    tell(TJobStage::Reading, 30, 100);  // held, in its place
    EXPECT_EQ(told, (std::vector<Told>{{TJobStage::Connecting, 0, 0},
                                       {TJobStage::LoggingIn, 0, 0},
                                       {TJobStage::Reading, 0, 0},
                                       {TJobStage::Reading, 10, 100}}));
    tell.Flush();
    EXPECT_EQ(told.back(), Told(TJobStage::Reading, 30, 100));
    tell.Flush();  // nothing held
    EXPECT_EQ(told.size(), 5u);
    tell(TJobStage::Reading, 40, 100);  // held
    tell(TJobStage::Reading, 100, 100);  // the end, always
    tell(TJobStage::MakingRows, 0, 0);  // a new stage, at once
    tell(TJobStage::MakingRows, 5, 0);  // held
    EXPECT_EQ(std::vector<Told>(told.begin() + 5, told.end()),
              (std::vector<Told>{{TJobStage::Reading, 100, 100}, {TJobStage::MakingRows, 0, 0}}));
}

}  // namespace
}  // namespace stampwright
