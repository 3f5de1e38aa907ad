/*
 * Checks dates, times of day and their combination, from formatting and parsing through calendar
 * arithmetic to conversions of the system clock. A date counts as a number of days with 1.1.0001
 * as day 1, and a time wraps at midnight and returns the days to carry. The combined class passes
 * that carry on to its date. Parts are stored as given, so an impossible date keeps its text form
 * while comparison goes by the day it amounts to.
 */
#include "util/ZorvDate.h"

#include <chrono>

#include <boost/numeric/conversion/converter_policies.hpp>
#include <gtest/gtest.h>

#include "util/NumberText.h"

namespace zorv::util {
namespace {

TEST(ZorvDate, ReplacesEveryDirective) {
    const ZorvDate date({815, 3, 5}, {13, 4, 9, 7});
    // %X gives the milliseconds in three digits, unlike strftime, where it is the time.
    EXPECT_EQ(date.format("%H %I %M %p|%r|%R %S %T %X"), "13 01 04 pm|01:04:09 pm|13:04 09 13:04:09 007");
    // %e gives the month without a leading zero, not the day as in strftime; the unknown %q is
    // copied.
    EXPECT_EQ(date.format("%C %d %D %e %F %m %y %Y %q"), "08 05 05.03.15 3 05.03.0815 03 15 0815 %q");
    EXPECT_EQ(date.format("%c"), "13:04:09 05.03.0815");
    const std::pair<int, const char*> hours[] = {{0, "12 am"}, {11, "11 am"}, {12, "12 pm"}, {23, "11 pm"}};
    for (const auto& [hour, text] : hours) EXPECT_EQ(SimpleTime(hour, 30, 0, 0).format("%I %p"), text);
}

TEST(ZorvDate, ReadsDottedTextsWithoutCheckingRanges) {
    EXPECT_EQ(ZorvDate("1.2.2017 7:5:3").toString(), "07:05:03 01.02.2017");
    EXPECT_EQ(ZorvDate("31.02.2017").toString(), "00:00:00 31.02.2017");
    // Day 31 counted from the start of February 2017 is three days past its 28, hence 3 March.
    EXPECT_EQ(ZorvDate("31.02.2017"), ZorvDate("03.03.2017"));
    // The hour keeps the last two digits of 123; the remainder by 24 would be 3.
    EXPECT_EQ(ZorvDate("1.1.2017 123:00:00").getHour(), 23);
    // Date parts must be three numbers, and a time needs its seconds.
    for (const char* text : {"", "1.2017", "1.1.2017 12:30", "1.x.2017"}) {
        EXPECT_THROW(ZorvDate{text}, boost::bad_lexical_cast) << text;
    }
}

TEST(ZorvDate, ReadsDigitTextsAsFarAsTheyGo) {
    ZorvDate date({1, 1, 1}, {1, 1, 1, 1});
    for (const char* text : {"", " ", "heute"}) EXPECT_FALSE(parseDateTime(text, date)) << text;
    // A failed parse leaves the old value in place, milliseconds included.
    EXPECT_EQ(date.format("%c %X"), "01:01:01 01.01.0001 001");
    EXPECT_TRUE(parseDateTime("20171231235958", date));
    EXPECT_EQ(date.format("%c %X"), "23:59:58 31.12.2017 000");
    EXPECT_TRUE(parseDateTime("2016x", date));
    // Reading stops at the x, and the parts not reached become 0, even month and day.
    EXPECT_EQ(date.toString(), "00:00:00 00.00.2016");
}

TEST(SimpleDate, CountsDaysAsTheStandardCalendarDoes) {
    using namespace std::chrono;
    const sys_days first = year(1) / 1 / 1;
    SimpleDate date(1, 1, 1);
    // 800,000 days reach past the year 2190 and so cover the century rules, with += 1 carrying
    // over each month end.
    for (int number = 1; number < 800'000; ++number, date += 1) {
        const year_month_day expected = first + days(number - 1);
        ASSERT_TRUE(date.getDayNumber() == number && expected == year(date.getYear()) / date.getMonth() / date.getDay())
            << number << ": " << date.toString();
    }
    // The five extra milliseconds are less than a day and drop out.
    date.setFromMilliseconds(SimpleDate(2016, 2, 29).getMilliseconds() + 5);
    EXPECT_EQ(date.toString(), "29.02.2016");
    // The subtracted date counts as its day number: 1.2.0001 is day 32, and 32 days before
    // 29.02.2016 is 28.01.2016.
    EXPECT_EQ((date - SimpleDate(1, 2, 1)).toString(), "28.01.2016");
    EXPECT_FALSE(isLeapYear(0));
}

TEST(SimpleTime, WrapsAtMidnightAndIgnoresPartsOutOfRange) {
    SimpleTime time(0, 0, 5, 0);
    // The result is the number of days crossed, here one backwards.
    EXPECT_EQ(time.subtract(0, 0, 10, 0), -1);
    EXPECT_EQ(time.toString(), "23:59:55");
    // The three parts out of range are ignored one by one, so the time stays at 23:59:55.
    EXPECT_EQ(time.add(25, -1, 60, 0), 0);
    // A full 1000 milliseconds still counts: with the 4 seconds it reaches midnight and carries
    // one day.
    EXPECT_EQ(time.add(0, 0, 4, 1000), 1);
    EXPECT_EQ(time.subtract(0, 0, 0, 0), 0);
    EXPECT_EQ((time - SimpleTime(1, 0, 0, 0)).toString(), "23:00:00");
    time.setFromSeconds(86399);
    EXPECT_EQ(time.toString(), "23:59:59");
    time.setFromSeconds(86400);
    EXPECT_EQ(time.getMillisecondOfDay(), 0);
}

TEST(ZorvDate, CarriesDaysAndMeasuresDistances) {
    ZorvDate date("31.12.2016 23:00:00");
    // The date 1.1.0001 stands for one day; 23:00 plus 7:30 passes midnight and adds another.
    date.addDateTime(1, 1, 1, 7, 30, 0, 0);
    EXPECT_EQ(date.toString(), "06:30:00 02.01.2017");
    const ZorvDateDifference distance = ZorvDate("1.1.2017") - date;
    // The parts are magnitudes, and the sign is held in positive alone.
    EXPECT_EQ(std::tuple(distance.positive, distance.days, distance.hours, distance.minutes, distance.seconds),
              std::tuple(false, 1, 6, 30, 0));
    // Day 0 of 1.1.0001 makes zero days, so only the seven hours are taken off.
    date.subtractDateTime(1, 1, 0, 7, 0, 0, 0);
    EXPECT_EQ((date - 1).toString(), "23:30:00 31.12.2016");
    // Four billion years hold more days than the result can store, which must throw and not wrap.
    EXPECT_THROW(ZorvDate("1.1.2000000000") - ZorvDate("1.1.-2000000000"), boost::numeric::bad_numeric_cast);
}

TEST(Clock, StartsDatesAtTheLocalTimeAndConvertsFileTimes) {
    const LocalTime now = getLocalTime();
    char text[32];
    std::strftime(text, sizeof text, "%H:%M:%S %d.%m.%Y", &now.calendar);
    // Both texts come from the same reading of the clock, so a passing second cannot make them
    // differ.
    EXPECT_EQ(ZorvDate(now).toString(), text);

    TimeValue time;
    getTimeOfDay(&time, nullptr);
    EXPECT_LT(std::abs(time.seconds - std::time(nullptr)), 60);
    // File times count 100-nanosecond units from 1601, and the first number is the distance to
    // 1970. The other 25,000,019 units are 2 seconds and 500,001 microseconds, with the last 9
    // units cut off.
    const std::uint64_t fileTime = 116'444'736'000'000'000 + 25'000'019;
    fileTimeToTimeval(&fileTime, &time);
    EXPECT_EQ(time.seconds, 2);
    EXPECT_EQ(time.microseconds, 500'001);
}

}  // namespace
}  // namespace zorv::util
