#pragma once
// The device's local date and time as one number: milliseconds since midnight at the start of
// 1 January of the year 1, on the proleptic Gregorian calendar. Stored waits use this count.
#include <cstdint>
#include <ctime>

namespace eng {

// The span of readings: the start of the year 1 to the last millisecond of the year 9999. A
// clock outside it reads as its nearest end, so a reading, and the difference of any two,
// always fits (a device set before the year 1, or moved on a million times by a century).
constexpr int64_t kEarliestMillis = 0;
constexpr int64_t kLatestMillis = 3'652'059LL * 86'400'000 - 1;

// Fields past their range (tm_hour 27, tm_mday 40) carry over as the calendar would.
int64_t millisSinceYearOne(const std::tm& local);
std::tm localTimeAt(int64_t millis);
// The running engine's device clock.
int64_t localClockMillis();

}  // namespace eng
