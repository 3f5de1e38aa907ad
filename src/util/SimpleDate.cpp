#include "util/SimpleDate.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

#include "util/Concat.h"
#include "util/NumberText.h"
#include "util/SimpleTime.h"
#include "util/Strings.h"

namespace zorv::util {
namespace {

constexpr int february = 2;
constexpr int december = 12;
constexpr int monthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

/// Leaves room in 64 bits for a time of day and for the difference of two counts.
constexpr std::int64_t maxCountedDays = std::numeric_limits<std::int64_t>::max() / millisecondsPerDay / 2 - 100;

constexpr std::int64_t daysBeforeYear(std::int64_t year) {
    const std::int64_t years = year - 1;
    return years * 365 + years / 4 - years / 100 + years / 400;
}

}  // namespace

bool isLeapYear(int year) {
    return year > 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysBeforeMonth(int month, int year) {
    const int wholeMonths = std::clamp(month, 1, december + 1) - 1;
    const int leapDay = wholeMonths >= february && isLeapYear(year) ? 1 : 0;
    return std::accumulate(monthLengths, monthLengths + wholeMonths, leapDay);
}

SimpleDate::SimpleDate() : SimpleDate(getLocalTime()) {}

SimpleDate::SimpleDate(const LocalTime& moment)
    : SimpleDate(moment.calendar.tm_year + 1900, moment.calendar.tm_mon + 1, moment.calendar.tm_mday) {}

SimpleDate::SimpleDate(int year, int month, int day) : year_(year), month_(month), day_(day) {}

void SimpleDate::setToToday() {
    *this = SimpleDate();
}

void SimpleDate::parse(std::string_view text) {
    std::string rest(text);
    const int day = toInt(cutBefore(rest, '.'));
    const int month = toInt(cutBefore(rest, '.'));
    *this = SimpleDate(toInt(rest), month, day);
}

std::int64_t SimpleDate::getDayNumber() const {
    return daysBeforeYear(year_) + getDayOfYear();
}

std::int64_t SimpleDate::getDayOfYear() const {
    return std::int64_t{daysBeforeMonth(month_, year_)} + day_;
}

std::int64_t SimpleDate::getMilliseconds() const {
    return std::clamp(getDayNumber(), -maxCountedDays, maxCountedDays) * millisecondsPerDay;
}

void SimpleDate::setFromMilliseconds(std::int64_t count) {
    setFromDayNumber(count / millisecondsPerDay);
}

void SimpleDate::addDays(int days) {
    setFromDayNumber(getDayNumber() + days);
}

void SimpleDate::subtractDays(int days) {
    setFromDayNumber(getDayNumber() - days);
}

void SimpleDate::add(int year, int month, int day) {
    *this += SimpleDate(year, month, day);
}

void SimpleDate::subtract(int year, int month, int day) {
    *this -= SimpleDate(year, month, day);
}

SimpleDate& SimpleDate::operator+=(int days) {
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator+=(const SimpleDate& other) {
    setFromDayNumber(getDayNumber() + other.getDayNumber());
    return *this;
}

SimpleDate& SimpleDate::operator-=(const SimpleDate& other) {
    setFromDayNumber(getDayNumber() - other.getDayNumber());
    return *this;
}

std::strong_ordering SimpleDate::operator<=>(const SimpleDate& other) const {
    return getDayNumber() <=> other.getDayNumber();
}

std::string SimpleDate::format(std::string_view pattern) const {
    const std::pair<std::string_view, std::string> directives[] = {
        {"%C", formatCentury()},
        {"%d", formatDay()},
        {"%D", concat(formatDay(), '.', formatMonth(), '.', formatYear2())},
        {"%e", intToString(month_)},
        {"%F", toString()},
        {"%m", formatMonth()},
        {"%y", formatYear2()},
        {"%Y", formatYear()},
    };
    std::string text(pattern);
    for (const auto& [directive, value] : directives) text = replaceAll(text, directive, value);
    return text;
}

std::string SimpleDate::toString() const {
    return concat(formatDay(), '.', formatMonth(), '.', formatYear());
}

std::string SimpleDate::formatYear() const {
    return zeroPadNumber(intToString(year_), 4);
}

std::string SimpleDate::formatYear2() const {
    return zeroPadNumber(intToString(year_ % 100), 2);
}

std::string SimpleDate::formatCentury() const {
    return zeroPadNumber(intToString(year_ / 100), 2);
}

std::string SimpleDate::formatMonth() const {
    return zeroPadNumber(intToString(month_), 2);
}

std::string SimpleDate::formatDay() const {
    return zeroPadNumber(intToString(day_), 2);
}

void SimpleDate::setFromDayNumber(std::int64_t dayNumber) {
    // The mean length of a year leads to the right one or to one just after it.
    constexpr std::int64_t daysIn400Years = daysBeforeYear(401);
    std::int64_t year = dayNumber * 400 / daysIn400Years + 2;
    while (daysBeforeYear(year) >= dayNumber) --year;

    const auto dayOfYear = static_cast<int>(dayNumber - daysBeforeYear(year));
    year_ = static_cast<int>(year);
    month_ = december;
    while (daysBeforeMonth(month_, year_) >= dayOfYear) --month_;
    day_ = dayOfYear - daysBeforeMonth(month_, year_);
}

}  // namespace zorv::util
