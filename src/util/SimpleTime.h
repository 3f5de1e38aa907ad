#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/Clock.h"

namespace zorv::util {

inline constexpr int millisecondsPerDay = 86'400'000;

/// A time of day. Nothing checks the fields when they are set; in a count, an hour, minute or second
/// outside its range stands for 0.
class SimpleTime {
public:
    /// Now, in local time.
    SimpleTime();
    explicit SimpleTime(const LocalTime& moment);
    SimpleTime(int hour, int minute, int second, int millisecond);
    virtual ~SimpleTime() = default;

    int getHour() const { return hour_; }
    int getMinute() const { return minute_; }
    int getSecond() const { return second_; }
    int getMillisecond() const { return millisecond_; }
    void setHour(int hour) { hour_ = hour; }
    void setMinute(int minute) { minute_ = minute; }
    void setSecond(int second) { second_ = second; }
    void setMillisecond(int millisecond) { millisecond_ = millisecond; }
    void setToNow();

    /// Reads HH:MM:SS; of a longer hour, the last two characters. Throws boost::bad_lexical_cast.
    void parse(std::string_view text);

    std::int64_t getMillisecondOfDay() const;
    int getSecondOfDay() const;

    /// A count outside the day gives midnight.
    void setFromMilliseconds(std::int64_t count);
    void setFromSeconds(int count);

    /// These wrap at midnight and return by how many days the date moves, backwards as a negative number.
    /// The duration is counted like a time of day: 25 hours add nothing.
    int add(int hours, int minutes, int seconds, int milliseconds);
    int subtract(int hours, int minutes, int seconds, int milliseconds);

    SimpleTime& operator+=(const SimpleTime& duration);
    SimpleTime& operator-=(const SimpleTime& duration);
    SimpleTime operator+(const SimpleTime& duration) const { return SimpleTime(*this) += duration; }
    SimpleTime operator-(const SimpleTime& duration) const { return SimpleTime(*this) -= duration; }

    bool operator==(const SimpleTime& other) const { return std::is_eq(*this <=> other); }
    std::strong_ordering operator<=>(const SimpleTime& other) const;

    /// Replaces %H, %M, %S, %X (millisecond), %I (hour of 12), %p (am or pm), %R (%H:%M), %T (%H:%M:%S)
    /// and %r (%I:%M:%S %p). There is no escape for "%".
    std::string format(std::string_view pattern) const;

    /// HH:MM:SS.
    std::string toString() const;

    /// Padded with zeros to two digits, the millisecond to three.
    std::string formatHour() const;
    std::string formatHour12() const;
    std::string formatMinute() const;
    std::string formatSecond() const;
    std::string formatMillisecond() const;

private:
    int moveBy(std::int64_t milliseconds);

    int millisecond_;
    int second_;
    int minute_;
    int hour_;
};

}  // namespace zorv::util
