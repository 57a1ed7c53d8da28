/*
 * Checks server time, time windows and timers by advancing the clock by hand, so no test waits for
 * real time to pass.
 */
#include "engine/core/Time.h"

#include "game/foundation/TimeData.h"
#include "game/foundation/Timer.h"
#include "support/Test.h"

namespace velmora {
namespace {

using GameTimeTest = Test;

TEST_F(GameTimeTest, ServerTimeRunsOnFromItsSyncThroughStallsAndPauses) {
    Time::Advance(40);
    ServerTime::Sync(DateTime(2025, 1, 1, 23, 0, 0));
    const RealTimeData window(ServerTime::Now(), DateTime(2025, 1, 2));
    EXPECT_EQ(ServerTime::GetTimeUntilNextUtcMidnight(), TimeSpan::FromHours(1));

    // A scale of 0 pauses the game, yet server time must go on: 23:00 plus 3599.5 seconds leaves
    // half a second before midnight.
    Time::SetScale(0);
    Time::Advance(3599.5);
    EXPECT_TRUE(ServerTime::IsSameDate(ServerTime::SyncedTime(), ServerTime::Now()));
    EXPECT_FALSE(window.IsTimeOut());
    EXPECT_EQ(window.GetRemainingTime(), TimeSpan::FromSeconds(0.5));

    Time::Advance(0.5);
    EXPECT_FALSE(ServerTime::IsSameDate(ServerTime::SyncedTime(), ServerTime::Now()));
    EXPECT_TRUE(window.IsTimeOut());
    EXPECT_EQ(ServerTime::GetTimeUntilNextUtcMidnight(), TimeSpan::FromDays(1));
}

TEST_F(GameTimeTest, ASessionTimerEndsExactlyAtItsDuration) {
    SessionTimeData timer(TimeSpan::FromSeconds(10));
    // Both 9.75 and 0.25 are exact in binary, so their sum is exactly 10 with no rounding.
    timer.AddElapsedSec(9.75F);
    EXPECT_FALSE(timer.IsTimeOut());
    EXPECT_EQ(timer.GetRemainingTime(), TimeSpan::FromSeconds(0.25));
    timer.AddElapsedSec(0.25F);
    EXPECT_TRUE(timer.IsTimeOut());
    EXPECT_EQ(TimeKey::ToBuffId(TimeKey::GetByBuffId("SpeedBoost")), "SpeedBoost");
}

TEST_F(GameTimeTest, OnlyATimerWithACallbackStartsAgain) {
    Timer plain(5);
    for (const float step : {3, 2, 1}) plain.Update(step);
    EXPECT_TRUE(plain.IsTimeOut());
    // Without a callback the time runs on past the duration of 5.
    EXPECT_EQ(plain.Elapsed(), 6);

    int calls = 0;
    Timer repeating(2, [&] { ++calls; });
    // The first step fires and starts again from zero. Carrying the spare 0.5 over would bring the
    // next 1.5 to the full 2.
    for (const float step : {2.5F, 1.5F}) repeating.Update(step);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(repeating.IsTimeOut());
}

} // namespace
} // namespace velmora
