#pragma once

#include <cstdint>
#include <ctime>

namespace zorv::util {

/// A moment, counted from 1 January 1970 in UTC.
struct TimeValue {
    std::int64_t seconds = 0;
    std::int64_t microseconds = 0;
};

struct TimeZone {
    int minutesWest = 0;  ///< of UTC, in standard time
    bool hasDaylightSaving = false;
};

/// A moment on the local calendar and clock.
struct LocalTime {
    std::tm calendar{};
    int millisecond = 0;
    std::time_t secondsSince1970 = 0;
};

/// Now. All members come from one reading of the clock.
LocalTime getLocalTime();

/// From 0 to 999.
int getCurrentMillisecond();

/// Fills those that are not null with the current time and the local zone. Returns 0.
int getTimeOfDay(TimeValue* time, TimeZone* zone);

/// Converts a file time, which counts 100 nanoseconds from 1601, unless either pointer is null. Returns 0.
int fileTimeToTimeval(const std::uint64_t* fileTime, TimeValue* time);

}  // namespace zorv::util
