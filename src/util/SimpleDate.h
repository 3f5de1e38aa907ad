#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/Clock.h"

namespace zorv::util {

/// In the Gregorian calendar; no year before 1 is one.
bool isLeapYear(int year);

/// The days of the year before the first of that month. A month beyond 12 counts the whole year.
int daysBeforeMonth(int month, int year);

/// A date of the Gregorian calendar. Nothing checks the fields: 31 February is written so and counted as a day in
/// March.
class SimpleDate {
public:
    /// Today, in local time.
    SimpleDate();
    explicit SimpleDate(const LocalTime& moment);
    SimpleDate(int year, int month, int day);
    virtual ~SimpleDate() = default;

    int getYear() const { return year_; }
    int getMonth() const { return month_; }
    int getDay() const { return day_; }
    void setYear(int year) { year_ = year; }
    void setMonth(int month) { month_ = month; }
    void setDay(int day) { day_ = day; }
    void setToToday();

    /// Reads DD.MM.YYYY. Throws boost::bad_lexical_cast.
    void parse(std::string_view text);

    /// 1 January of the year 1 is day 1.
    std::int64_t getDayNumber() const;
    std::int64_t getDayOfYear() const;

    /// The day number in milliseconds. It stops growing beyond a hundred million years.
    std::int64_t getMilliseconds() const;
    void setFromMilliseconds(std::int64_t count);

    void addDays(int days);
    void subtractDays(int days);

    /// These move by the day number of the given date, not by years and months: (1, 1, n) is n days.
    void add(int year, int month, int day);
    void subtract(int year, int month, int day);

    SimpleDate& operator+=(int days);
    SimpleDate& operator-=(int days);
    SimpleDate operator+(int days) const { return SimpleDate(*this) += days; }
    SimpleDate operator-(int days) const { return SimpleDate(*this) -= days; }

    SimpleDate& operator+=(const SimpleDate& other);
    SimpleDate& operator-=(const SimpleDate& other);
    SimpleDate operator+(const SimpleDate& other) const { return SimpleDate(*this) += other; }
    SimpleDate operator-(const SimpleDate& other) const { return SimpleDate(*this) -= other; }

    bool operator==(const SimpleDate& other) const { return std::is_eq(*this <=> other); }
    std::strong_ordering operator<=>(const SimpleDate& other) const;

    /// Replaces %d, %m, %Y, %y, %C (century), %D (%d.%m.%y), %F (%d.%m.%Y) and %e (the month, unpadded).
    /// There is no escape for "%".
    std::string format(std::string_view pattern) const;

    /// DD.MM.YYYY.
    std::string toString() const;

    /// Padded with zeros to two digits, the whole year to four.
    std::string formatYear() const;
    std::string formatYear2() const;
    std::string formatCentury() const;
    std::string formatMonth() const;
    std::string formatDay() const;

private:
    void setFromDayNumber(std::int64_t dayNumber);

    int year_;
    int month_;
    int day_;
};

}  // namespace zorv::util
