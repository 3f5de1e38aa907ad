#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

namespace zorv::util {

/// The distance between two moments; the sign is in `positive` alone.
struct ZorvDateDifference {
    bool positive = true;  ///< the first moment is not earlier than the second
    int days = 0;
    int hours = 0;
    int seconds = 0;
    int minutes = 0;
    int milliseconds = 0;
};

/// A date with a time of day. Name the base for an operation that both have, such as SimpleTime::parse.
class ZorvDate : public SimpleDate, public SimpleTime {
public:
    /// Now, in local time.
    ZorvDate();
    explicit ZorvDate(const LocalTime& moment);
    ZorvDate(const SimpleDate& date, const SimpleTime& time);

    /// Reads "DD.MM.YYYY" or "DD.MM.YYYY HH:MM:SS". Throws boost::bad_lexical_cast.
    explicit ZorvDate(std::string_view text);

    /// The counts of the date and the time together.
    std::int64_t getMilliseconds() const;

    bool operator==(const ZorvDate& other) const { return std::is_eq(*this <=> other); }
    std::strong_ordering operator<=>(const ZorvDate& other) const;

    ZorvDate& operator+=(int days);
    ZorvDate& operator-=(int days);
    ZorvDate operator+(int days) const { return ZorvDate(*this) += days; }
    ZorvDate operator-(int days) const { return ZorvDate(*this) -= days; }

    /// Throws boost::numeric::bad_numeric_cast when the days do not fit.
    ZorvDateDifference operator-(const ZorvDate& other) const;

    /// These move the time as SimpleTime::add does, then the date as SimpleDate::add does, with the days carried.
    void addDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond);
    void subtractDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond);

    /// "HH:MM:SS DD.MM.YYYY".
    std::string toString() const;

    /// Replaces %c by toString(), and the directives of both bases.
    std::string format(std::string_view pattern) const;
};

/// Reads YYYYMMDDHHMMSS as far as it goes; what is missing becomes 0, and no range is checked.
/// Without even a year, it answers false and leaves the date.
bool parseDateTime(std::string_view text, ZorvDate& date);

}  // namespace zorv::util
