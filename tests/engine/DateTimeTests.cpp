#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Engine::DateTime;
using Engine::TimeSpan;

// Durations read from outside data (remote timers in seconds, saved offsets) may be anything a double holds;
// they become the nearest span a tick count can hold.
TEST(TimeSpanTest, FromSecondsClampsWhatATickCountCannotHold) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    const struct {
        double Seconds;
        int64_t Ticks;
    } cases[] = {
        {1.5, 15'000'000},   {-2.0, -20'000'000}, {1e11, 1'000'000'000'000'000'000},
        {9.3e11, INT64_MAX}, {1e308, INT64_MAX},  {INF, INT64_MAX},
        {-1e308, INT64_MIN}, {-INF, INT64_MIN},   {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(c.Seconds).Ticks(), c.Ticks) << c.Seconds << " s";
    }
    EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), INT64_MAX);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-1e300).Ticks(), INT64_MIN);
}

// A moment moved past either end of the calendar stops at that end instead of wrapping around.
TEST(DateTimeTest, MovingAMomentStaysInsideTheCalendar) {
    const DateTime now(2026, 12, 27, 5, 0, 0);
    const struct {
        DateTime From;
        TimeSpan By;
        DateTime Expected;
    } cases[] = {
        {now, TimeSpan::FromSeconds(60), DateTime(2026, 12, 27, 5, 1, 0)},
        {now, TimeSpan(INT64_MAX), DateTime::MaxValue()},
        {now, TimeSpan::FromSeconds(1e308), DateTime::MaxValue()},
        {DateTime::MaxValue(), TimeSpan(1), DateTime::MaxValue()},
        {now, TimeSpan(INT64_MIN), DateTime::MinValue()},
        {DateTime::MinValue(), TimeSpan(-1), DateTime::MinValue()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((c.From + c.By).Ticks(), c.Expected.Ticks()) << c.By.Ticks();
        DateTime moved = c.From;
        moved += c.By;
        EXPECT_EQ(moved.Ticks(), c.Expected.Ticks()) << c.By.Ticks();
    }
    EXPECT_EQ((now - TimeSpan(INT64_MIN)).Ticks(), DateTime::MaxValue().Ticks());
    EXPECT_EQ((now - TimeSpan(INT64_MAX)).Ticks(), DateTime::MinValue().Ticks());
    EXPECT_EQ((now - TimeSpan::FromSeconds(60)).Ticks(), DateTime(2026, 12, 27, 4, 59, 0).Ticks());
}

} // namespace
