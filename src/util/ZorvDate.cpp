#include "util/ZorvDate.h"

#include <cstdio>
#include <cstdlib>

#include <boost/numeric/conversion/cast.hpp>

#include "util/Concat.h"
#include "util/Strings.h"

namespace zorv::util {

ZorvDate::ZorvDate() : ZorvDate(getLocalTime()) {}

ZorvDate::ZorvDate(const LocalTime& moment) : SimpleDate(moment), SimpleTime(moment) {}

ZorvDate::ZorvDate(const SimpleDate& date, const SimpleTime& time) : SimpleDate(date), SimpleTime(time) {}

ZorvDate::ZorvDate(std::string_view text) : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0) {
    const auto [date, time] = splitAtFirst(" ", text);
    SimpleDate::parse(date);
    if (!time.empty()) SimpleTime::parse(time);
}

std::int64_t ZorvDate::getMilliseconds() const {
    return SimpleDate::getMilliseconds() + getMillisecondOfDay();
}

std::strong_ordering ZorvDate::operator<=>(const ZorvDate& other) const {
    return getMilliseconds() <=> other.getMilliseconds();
}

ZorvDate& ZorvDate::operator+=(int days) {
    addDays(days);
    return *this;
}

ZorvDate& ZorvDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

ZorvDateDifference ZorvDate::operator-(const ZorvDate& other) const {
    const std::int64_t distance = std::abs(getMilliseconds() - other.getMilliseconds());
    SimpleTime rest(0, 0, 0, 0);
    rest.setFromMilliseconds(distance % millisecondsPerDay);
    return {.positive = *this >= other,
            .days = boost::numeric_cast<int>(distance / millisecondsPerDay),
            .hours = rest.getHour(),
            .seconds = rest.getSecond(),
            .minutes = rest.getMinute(),
            .milliseconds = rest.getMillisecond()};
}

void ZorvDate::addDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    SimpleDate::add(year, month, day + SimpleTime::add(hour, minute, second, millisecond));
}

void ZorvDate::subtractDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    SimpleDate::subtract(year, month, day - SimpleTime::subtract(hour, minute, second, millisecond));
}

std::string ZorvDate::toString() const {
    return concat(SimpleTime::toString(), ' ', SimpleDate::toString());
}

std::string ZorvDate::format(std::string_view pattern) const {
    return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", toString())));
}

bool parseDateTime(std::string_view text, ZorvDate& date) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    const int numbersRead =
        std::sscanf(std::string(text).c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day, &hour, &minute, &second);
    if (numbersRead < 1) return false;
    date = ZorvDate(SimpleDate(year, month, day), SimpleTime(hour, minute, second, 0));
    return true;
}

}  // namespace zorv::util
