/*
 * Checks the integer id made from a notification's fire time: month, day, hour, minute and second
 * in two digits each, with the year and the milliseconds left out. UnpaddedId builds the same
 * fields without padding, to show that a pair of dates that collides there gets two ids here.
 */
#include "economy/notifications/PushNotification.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <unordered_set>

namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Parlune::PushNotification;

// The id as fields run together without padding, as the game once made it: different dates can collide.
int UnpaddedId(DateTime time) {
    return std::stoi(std::to_string(time.Month()) + std::to_string(time.Day()) + std::to_string(time.Hour()) +
                     std::to_string(time.Minute()) + std::to_string(time.Second()));
}

TEST(PushNotificationTest, TheIdIsTheFireTimeAsMonthDayHourMinuteSecondInTwoDigitsEach) {
    struct Case {
        DateTime Time;
        int Id;
    };
    // 5 March at 14:07:09 reads 0305140709, and as an integer it loses the leading zero. The
    // default date and 1 January 2027 share 101000000, as both are midnight on the first of
    // January.
    for (const Case& c :
         {Case{DateTime(2026, 3, 5, 14, 7, 9), 305140709}, Case{DateTime(), 101000000},
          Case{DateTime(2026, 12, 31, 23, 59, 59, 999), 1231235959}, Case{DateTime(2027, 1, 1, 0, 0, 0), 101000000}}) {
        EXPECT_EQ(PushNotification::GetIdByFireTime(c.Time), c.Id) << c.Time.ToIso8601();
    }
    EXPECT_LT(1231235959, INT_MAX) << "the largest id fits a signed 32-bit integer";

    PushNotification notification;
    notification.SetFireTime(DateTime(2026, 3, 5, 14, 7, 9));
    EXPECT_EQ(notification.Id(), 305140709);
}

TEST(PushNotificationTest, FireTimesWhoseUnpaddedFieldsRanTogetherNoLongerShareAnId) {
    // Unpadded, both dates read 113957 (1 13 9 5 7 and 11 3 9 5 7). Padded, they give 113090507
    // and 1103090507.
    const DateTime january(2026, 1, 13, 9, 5, 7);
    const DateTime november(2026, 11, 3, 9, 5, 7);
    ASSERT_EQ(UnpaddedId(january), UnpaddedId(november)) << "the pair collided under the old rule";
    EXPECT_NE(PushNotification::GetIdByFireTime(january), PushNotification::GetIdByFireTime(november));

    const DateTime sameSecondNextYear = january + TimeSpan::FromDays(365);
    EXPECT_EQ(PushNotification::GetIdByFireTime(january), PushNotification::GetIdByFireTime(sameSecondNextYear))
        << "the year is ignored";
}

TEST(PushNotificationTest, EveryMinuteOfALeapYearHasItsOwnId) {
    std::unordered_set<int> ids;
    // Minute steps keep the seconds at 59 throughout, and the end is exclusive, so the 366 days
    // give 527040 ids.
    const DateTime start(2028, 1, 1, 0, 0, 59);
    const DateTime end(2029, 1, 1);
    int minutes = 0;
    for (DateTime time = start; time < end; time += TimeSpan::FromMinutes(1)) {
        ids.insert(PushNotification::GetIdByFireTime(time));
        ++minutes;
    }
    EXPECT_EQ(minutes, 366 * 24 * 60);
    EXPECT_EQ(ids.size(), static_cast<size_t>(minutes));
}

} // namespace
