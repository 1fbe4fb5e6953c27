#pragma once
// The device's local date and time as one number: milliseconds since midnight at the start of
// 1 January of the year 1, on the proleptic Gregorian calendar. Stored waits use this count.
#include <cstdint>
#include <ctime>

namespace eng {

// Fields past their range (tm_hour 27, tm_mday 40) carry over as the calendar would.
int64_t millisSinceYearOne(const std::tm& local);
std::tm localTimeAt(int64_t millis);
// The running engine's device clock.
int64_t localClockMillis();

}  // namespace eng
