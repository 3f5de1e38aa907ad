/*
 * Reads the system clock and the local time zone, and converts file times. Moments pass through
 * toTimeValue, which splits them into whole seconds and the remaining microseconds.
 */
#include "util/Clock.h"

#include <chrono>

namespace zorv::util {
namespace {

using FileTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::uint64_t fileTimeOf1970 = 116'444'736'000'000'000;

template <typename Duration>
TimeValue toTimeValue(Duration since1970) {
    // Both steps round toward zero, so 1.5 seconds before 1970 becomes -1 second and -500000
    // microseconds.
    const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(since1970).count();
    return {.seconds = microseconds / std::micro::den, .microseconds = microseconds % std::micro::den};
}

TimeValue now() {
    return toTimeValue(std::chrono::system_clock::now().time_since_epoch());
}

int millisecondOf(const TimeValue& time) {
    return static_cast<int>(time.microseconds / 1000);
}

TimeZone readTimeZone() {
    // tzset fills the globals timezone and daylight, so it must run before they are read.
    tzset();
    return {.minutesWest = static_cast<int>(timezone / 60), .hasDaylightSaving = daylight != 0};
}

}  // namespace

LocalTime getLocalTime() {
    const TimeValue time = now();
    LocalTime local{.millisecond = millisecondOf(time), .secondsSince1970 = time.seconds};
    localtime_r(&local.secondsSince1970, &local.calendar);
    return local;
}

int getCurrentMillisecond() {
    return millisecondOf(now());
}

int getTimeOfDay(TimeValue* time, TimeZone* zone) {
    if (time) *time = now();
    if (zone) {
        // Read once, at the first request for a zone. A later change of the process's time zone
        // does not show here.
        static const TimeZone localZone = readTimeZone();
        *zone = localZone;
    }
    return 0;
}

int fileTimeToTimeval(const std::uint64_t* fileTime, TimeValue* time) {
    // For a time before 1970 the unsigned difference wraps, and the cast to a signed type makes it
    // negative.
    if (fileTime && time) {
        *time = toTimeValue(FileTimeTicks(static_cast<std::int64_t>(*fileTime - fileTimeOf1970)));
    }
    return 0;
}

}  // namespace zorv::util
