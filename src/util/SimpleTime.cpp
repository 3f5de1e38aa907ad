#include "util/SimpleTime.h"

#include <utility>

#include "util/Concat.h"
#include "util/NumberText.h"
#include "util/Strings.h"

namespace zorv::util {
namespace {

constexpr int millisecondsPerSecond = 1000;
constexpr int secondsPerMinute = 60;
constexpr int minutesPerHour = 60;
constexpr int hoursPerDay = 24;
constexpr int noon = 12;

int zeroUnlessBelow(int limit, std::int64_t value) {
    return value >= 0 && value < limit ? static_cast<int>(value) : 0;
}

}  // namespace

SimpleTime::SimpleTime() : SimpleTime(getLocalTime()) {}

SimpleTime::SimpleTime(const LocalTime& moment)
    : SimpleTime(moment.calendar.tm_hour, moment.calendar.tm_min, moment.calendar.tm_sec, moment.millisecond) {}

SimpleTime::SimpleTime(int hour, int minute, int second, int millisecond)
    : millisecond_(millisecond), second_(second), minute_(minute), hour_(hour) {}

void SimpleTime::setToNow() {
    *this = SimpleTime();
}

void SimpleTime::parse(std::string_view text) {
    std::string rest(text);
    const int second = toInt(cutAfterLast(rest, ':'));
    const int minute = toInt(cutAfterLast(rest, ':'));
    *this = SimpleTime(toInt(cutRight(rest, 2)), minute, second, 0);
}

std::int64_t SimpleTime::getMillisecondOfDay() const {
    return std::int64_t{getSecondOfDay()} * millisecondsPerSecond + millisecond_;
}

int SimpleTime::getSecondOfDay() const {
    const int minutes = zeroUnlessBelow(hoursPerDay, hour_) * minutesPerHour + zeroUnlessBelow(minutesPerHour, minute_);
    return minutes * secondsPerMinute + zeroUnlessBelow(secondsPerMinute, second_);
}

void SimpleTime::setFromMilliseconds(std::int64_t count) {
    const int milliseconds = zeroUnlessBelow(millisecondsPerDay, count);
    const int seconds = milliseconds / millisecondsPerSecond;
    const int minutes = seconds / secondsPerMinute;
    *this = SimpleTime(minutes / minutesPerHour, minutes % minutesPerHour, seconds % secondsPerMinute,
                       milliseconds % millisecondsPerSecond);
}

void SimpleTime::setFromSeconds(int count) {
    setFromMilliseconds(std::int64_t{count} * millisecondsPerSecond);
}

int SimpleTime::add(int hours, int minutes, int seconds, int milliseconds) {
    return moveBy(SimpleTime(hours, minutes, seconds, milliseconds).getMillisecondOfDay());
}

int SimpleTime::subtract(int hours, int minutes, int seconds, int milliseconds) {
    return moveBy(-SimpleTime(hours, minutes, seconds, milliseconds).getMillisecondOfDay());
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& duration) {
    moveBy(duration.getMillisecondOfDay());
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& duration) {
    moveBy(-duration.getMillisecondOfDay());
    return *this;
}

std::strong_ordering SimpleTime::operator<=>(const SimpleTime& other) const {
    return getMillisecondOfDay() <=> other.getMillisecondOfDay();
}

std::string SimpleTime::format(std::string_view pattern) const {
    const std::string halfOfDay = hour_ >= 0 && hour_ < noon ? "am" : "pm";
    const std::pair<std::string_view, std::string> directives[] = {
        {"%H", formatHour()},
        {"%I", formatHour12()},
        {"%M", formatMinute()},
        {"%p", halfOfDay},
        {"%r", concat(formatHour12(), ':', formatMinute(), ':', formatSecond(), ' ', halfOfDay)},
        {"%R", concat(formatHour(), ':', formatMinute())},
        {"%S", formatSecond()},
        {"%T", toString()},
        {"%X", formatMillisecond()},
    };
    std::string text(pattern);
    for (const auto& [directive, value] : directives) text = replaceAll(text, directive, value);
    return text;
}

std::string SimpleTime::toString() const {
    return concat(formatHour(), ':', formatMinute(), ':', formatSecond());
}

std::string SimpleTime::formatHour() const {
    return zeroPadNumber(intToString(hour_), 2);
}

std::string SimpleTime::formatHour12() const {
    const int hour = hour_ > noon && hour_ < hoursPerDay ? hour_ - noon : hour_;
    return zeroPadNumber(intToString(hour == 0 ? noon : hour), 2);
}

std::string SimpleTime::formatMinute() const {
    return zeroPadNumber(intToString(minute_), 2);
}

std::string SimpleTime::formatSecond() const {
    return zeroPadNumber(intToString(second_), 2);
}

std::string SimpleTime::formatMillisecond() const {
    return zeroPadNumber(intToString(millisecond_), 3);
}

int SimpleTime::moveBy(std::int64_t milliseconds) {
    const std::int64_t total = getMillisecondOfDay() + milliseconds;
    const std::int64_t days = total / millisecondsPerDay - (total % millisecondsPerDay < 0 ? 1 : 0);
    setFromMilliseconds(total - days * millisecondsPerDay);
    return static_cast<int>(days);
}

}  // namespace zorv::util
