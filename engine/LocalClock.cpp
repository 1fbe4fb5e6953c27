#include "engine/LocalClock.h"

#include <algorithm>

#include "engine/Engine.h"

namespace eng {
namespace {

constexpr int64_t kMillisPerDay = 86'400'000;

// Days from 1 January of the year 1 to the given date (month 1..12); linear in the day.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 306 days lie between 1 March of the year 0 and 1 January of the year 1.
    return era * 146097 + doe - 306;
}

int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

int64_t millisSinceYearOne(const std::tm& local) {
    // Months past December move the year, so the day count sees a month of 1..12.
    int64_t month = local.tm_mon;
    int64_t year = 1900 + static_cast<int64_t>(local.tm_year) + floorDiv(month, 12);
    month -= floorDiv(month, 12) * 12;
    // A hundred million years either way stays outside the span whatever the other int fields
    // add (all of them together are under seven million years), and keeps the sums below in
    // range.
    year = std::clamp<int64_t>(year, -100'000'000, 100'000'000);
    const int64_t days = daysFromCivil(year, month + 1, local.tm_mday);
    const int64_t seconds = ((days * 24 + local.tm_hour) * 60 + local.tm_min) * 60 + local.tm_sec;
    return std::clamp(seconds * 1000, kEarliestMillis, kLatestMillis);
}

std::tm localTimeAt(int64_t millis) {
    millis = std::clamp(millis, kEarliestMillis, kLatestMillis);
    int64_t days = floorDiv(millis, kMillisPerDay);
    int64_t inDay = (millis - days * kMillisPerDay) / 1000;
    // Back from the day count to a date, the inverse of daysFromCivil.
    const int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2);
    std::tm t{};
    t.tm_year = static_cast<int>(y - 1900);
    t.tm_mon = static_cast<int>(m - 1);
    t.tm_mday = static_cast<int>(d);
    t.tm_hour = static_cast<int>(inDay / 3600);
    t.tm_min = static_cast<int>(inDay % 3600 / 60);
    t.tm_sec = static_cast<int>(inDay % 60);
    t.tm_isdst = -1;
    return t;
}

int64_t localClockMillis() {
    return millisSinceYearOne(engine().device().localTime());
}

}  // namespace eng
