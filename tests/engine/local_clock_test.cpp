// The local clock as one count of milliseconds since the start of the year 1.
#include <gtest/gtest.h>

#include <climits>

#include "engine/LocalClock.h"

namespace {

std::tm date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

TEST(LocalClock, CountsFromTheStartOfTheYearOne) {
    struct Case {
        std::tm when;
        int64_t millis;
    };
    const Case cases[] = {
        {date(1, 1, 1), 0},
        {date(1, 1, 2), 86'400'000},
        {date(2000, 1, 1), 63'082'281'600'000},  // 730119 days, leap years of four centuries
        {date(2000, 1, 1, 23, 59, 59), 63'082'281'600'000 + 86'399'000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::millisSinceYearOne(c.when), c.millis) << c.millis;
        const std::tm back = eng::localTimeAt(c.millis);
        EXPECT_EQ(eng::millisSinceYearOne(back), c.millis);
    }
}

TEST(LocalClock, MovesAcrossDaysMonthsAndLeapDays) {
    const int64_t leapDay = eng::millisSinceYearOne(date(2024, 2, 29, 23, 30));
    const std::tm next = eng::localTimeAt(leapDay + 3'600'000);
    EXPECT_EQ(next.tm_mon, 2);
    EXPECT_EQ(next.tm_mday, 1);
    EXPECT_EQ(next.tm_hour, 0);
    EXPECT_EQ(next.tm_min, 30);
    // Fields past their range carry over: 27 o'clock is 3 the next morning.
    EXPECT_EQ(eng::millisSinceYearOne(date(2026, 12, 31, 27)),
              eng::millisSinceYearOne(date(2027, 1, 1, 3)));
    const std::tm newYear = eng::localTimeAt(eng::millisSinceYearOne(date(2026, 12, 31, 27)));
    EXPECT_EQ(newYear.tm_year, 127);
    EXPECT_EQ(newYear.tm_mon, 0);
}

// A device clock before the year 1 or far past 9999, or fields at the int limits, read as the
// nearest end of the span: never a wrapped count, so waits computed from readings hold.
TEST(LocalClock, ReadingsOutsideTheSpanReadAsItsNearestEnd) {
    std::tm fieldsAtTheLimit = date(2026, 1, 1);
    fieldsAtTheLimit.tm_mday = fieldsAtTheLimit.tm_hour = fieldsAtTheLimit.tm_min =
        fieldsAtTheLimit.tm_sec = INT_MAX;
    std::tm fieldsAtTheBottom = date(2026, 1, 1);
    fieldsAtTheBottom.tm_mday = fieldsAtTheBottom.tm_hour = fieldsAtTheBottom.tm_min =
        fieldsAtTheBottom.tm_sec = INT_MIN;
    struct Case {
        const char* what;
        std::tm when;
        int64_t millis;
    };
    const Case cases[] = {
        {"the day before the year 1", date(0, 12, 31), eng::kEarliestMillis},
        {"the year -5000000", date(-5'000'000, 6, 1), eng::kEarliestMillis},
        {"the lowest year there is", date(INT_MIN + 1900, 1, 1), eng::kEarliestMillis},
        {"the last second of 9999", date(9999, 12, 31, 23, 59, 59), eng::kLatestMillis - 999},
        {"the year 10000", date(10000, 1, 1), eng::kLatestMillis},
        {"the highest year there is", date(INT_MAX, 12, 31), eng::kLatestMillis},
        {"every field at the int limit", fieldsAtTheLimit, eng::kLatestMillis},
        {"every field at the lowest int", fieldsAtTheBottom, eng::kEarliestMillis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(eng::millisSinceYearOne(c.when), c.millis);
    }
    const std::tm first = eng::localTimeAt(INT64_MIN);
    EXPECT_EQ(first.tm_year + 1900, 1);
    EXPECT_EQ(first.tm_yday + first.tm_mon + first.tm_hour, 0);
    const std::tm last = eng::localTimeAt(INT64_MAX);
    EXPECT_EQ(last.tm_year + 1900, 9999);
    EXPECT_EQ(last.tm_mon, 11);
    EXPECT_EQ(last.tm_mday, 31);
    EXPECT_EQ(last.tm_sec, 59);
}

}  // namespace
