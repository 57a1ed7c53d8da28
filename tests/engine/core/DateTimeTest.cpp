/*
 * Checks dates and durations against known tick counts, round trips through text, and a clock that
 * is set once and then carried on by frame time. Texts that must parse are written out again and
 * compared, and malformed or impossible ones must give an empty result instead of an exception.
 * Arithmetic that leaves the range of dates does throw.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "support/Test.h"

namespace velmora {
namespace {

using DateTimeTest = Test;

TEST_F(DateTimeTest, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'709'251'199'500).ToString("O"), "2024-02-29T23:59:59.5000000");
    EXPECT_EQ(DateTime(2024, 2, 29, 23).AddHours(2).Date(), DateTime(2024, 3, 1));
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks).AddSeconds(1), std::out_of_range);
}

TEST_F(DateTimeTest, DatesReadBackAsWritten) {
    for (const char* text : {"0001-01-01T00:00:00", "2025-01-01T00:05:10.25Z", "9999-12-31T23:59:59.9999999"})
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    for (const char* text : {"", "0000-01-01T00:00:00", "2025-02-29T00:00:00", "2025-01-01T24:00:00",
                             "2025-01-01T00:00:00.", "2025-01-01T00:00:00Zx"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST_F(DateTimeTest, DurationsReadBackAsWritten) {
    EXPECT_EQ(TimeSpan::FromDays(1.5).ToString(), "1.12:00:00");
    // The hh field leaves out whole days: 25.5 hours are one day and 01:30.
    EXPECT_EQ(TimeSpan::FromHours(25.5).ToString(R"(hh\:mm\:ss)"), "01:30:00");
    for (const char* text : {"00:05:00", "-00:00:01.5000000", "-12.03:04:05.0000001"})
        EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
    for (const char* text : {"", "5", "00:60:00", "9999999.00:00:00", "1.00:00"})
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
}

TEST_F(DateTimeTest, AClockThatIsHandedInFollowsTheFrames) {
    // Time that passed before the clock is set must not count: 20:00:00 plus the later 90 seconds
    // is 20:01:30, and nine hours more is 05:01:30 on the next day.
    Time::Advance(7);
    WallClock::Set(DateTime(2025, 1, 1, 20), TimeSpan::FromHours(9));
    Time::Advance(90);
    EXPECT_EQ(WallClock::UtcNow().ToString(), "2025-01-01T20:01:30Z");
    EXPECT_EQ(WallClock::LocalNow(), DateTime(2025, 1, 2, 5, 1, 30));
}

} // namespace
} // namespace velmora
