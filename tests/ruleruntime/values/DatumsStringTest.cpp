/*
 * Tests the date functions, which turn a text and its pattern into a day number and back, complete
 * partial dates, and split a range into its two ends. The day number is the common form: readers
 * produce it, and formatting and the calendar split consume it. The readers differ in how they
 * report failure, by an exception, by keinDatum or by falling back to 1 January 1970, so a caller
 * must know which one it uses.
 */
#include "ruleruntime/values/DatumsString.h"

#include <gtest/gtest.h>

#include "ruleruntime/values/DatumsBereich.h"
#include "support/Thrown.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {
namespace {

TEST(DayNumber, CountsEveryDayFrom1400To10000) {
    // These are the Julian day numbers of the two dates, so they pin the count to a known scale;
    // the round trips below would pass with a shifted one.
    EXPECT_EQ(erzeugeTagesnummer(1, 1, 1970), 2440588U);
    EXPECT_EQ(erzeugeTagesnummer(1, 1, 2000), 2451545U);
    ASSERT_EQ(zerlegeTagesnummer(erzeugeTagesnummer(31, 12, 10000)), (Kalenderdatum{10000, 12, 31}));
    // Tries every eleventh day, some 285000 in all. ASSERT stops at the first mismatch instead of
    // reporting each one, and the last day is tested separately above because the loop ends before
    // it.
    for (Tagesnummer day = erzeugeTagesnummer(1, 1, 1400); day < erzeugeTagesnummer(31, 12, 10000); day += 11) {
        ASSERT_EQ(alsTagesnummer(zerlegeTagesnummer(day)), day);
    }
    // 1900 is divisible by 100 but not by 400 and so has no 29 February. The next two dates lie
    // one day outside the supported range.
    const Kalenderdatum none[] = {{1900, 2, 29}, {1399, 12, 31}, {10001, 1, 1},
                                  {2017, 4, 31}, {2017, 13, 1},  {2017, 1, 0}};
    for (const auto& [year, month, day] : none) EXPECT_EQ(erzeugeTagesnummer(day, month, year), keinDatum) << year;
}

TEST(DayNumber, ATwoDigitYearIsNeverInTheFuture) {
    const int now = getAktuellesJahr();
    // The current year is the latest one possible. If it is 2024, 24 becomes 2024 and 25 becomes
    // 1925.
    EXPECT_EQ(vierstelligesJahr(now % 100), now);
    EXPECT_EQ(vierstelligesJahr((now + 1) % 100), now - 99);
}

TEST(DateText, IsReadByItsPatternAndElseAs1970) {
    struct Case {
        DatumsString text;
        Kalenderdatum date;
        bool readable;
    };
    // A missing year becomes 1970, and an unreadable text becomes 1 January 1970 without an
    // exception, so only istNachMusterLesbar tells it from that real date. Digits and separators
    // must stand where the pattern has them: "0110512017" has the right length but digits in place
    // of the dots.
    const Case cases[] = {
        {{"01.05.2017", "dd.MM.yyyy"}, {2017, 5, 1}, true},  {{"1.5.2017", "d.M.yyyy"}, {2017, 5, 1}, true},
        {{"20170501", "yyyyMMdd"}, {2017, 5, 1}, true},      {{"15.05.", "dd.MM."}, {1970, 5, 15}, true},
        {{"1.5.2017", "dd.MM.yyyy"}, {1970, 1, 1}, false},   {{"01-05-2017", "dd.MM.yyyy"}, {1970, 1, 1}, false},
        {{"0110512017", "dd.MM.yyyy"}, {1970, 1, 1}, false}, {{"01.05(", "dd.MM("}, {1970, 1, 1}, false}};
    for (const auto& [text, date, readable] : cases) {
        EXPECT_EQ(zerlegeTagesnummer(parseDatum(text)), date) << text.getWert();
        EXPECT_EQ(istNachMusterLesbar(text), readable) << text.getWert();
    }
}

TEST(DateText, EachReaderRefusesADayThatDoesNotExistInItsOwnWay) {
    // The text fits its pattern, but the day is not in the calendar. parseDatum, which tolerates
    // unreadable text, throws here, whereas the two readers that are given a year answer
    // keinDatum.
    const DatumsString text("31.02.2017", "dd.MM.yyyy");
    EXPECT_THROW(parseDatum(text), KalenderFehler);
    EXPECT_EQ(thrownBy([&] { parseDatumStreng(text); }),
              "ParserFehler - Die einzelnen Werte fuer Tag, Monat und Jahr sind ungültig."_l9);
    EXPECT_EQ(thrownBy([] {
                  parseDatumStreng({"abc", "dd.MM.yyyy"});
              }),
              "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    EXPECT_EQ(parseDatumMitJahr(text, 2017), keinDatum);
    EXPECT_EQ(parseDatumMitReferenz(text, DatumsGrenze::ENDE, 2017), keinDatum);
}

TEST(DateText, IsCompletedAtEitherEndOfItsPeriod) {
    struct Case {
        DatumsString text;
        std::string_view pattern, first, last;
    };
    // Missing parts are filled from the period: the year 2017 from the reference, day and month
    // from its first or last day. "02.2016" ends on the 29th because its own year is a leap year.
    // A complete day gives the same result at both ends.
    const Case cases[] = {{{"15.05.", "dd.MM."}, "dd.MM.yyyy", "15.05.2017", "15.05.2017"},
                          {{"15.05", "dd.MM"}, "dd.MM.yyyy", "15.05.2017", "15.05.2017"},
                          {{"2015", "yyyy"}, "ddMMyyyy", "01012015", "31122015"},
                          {{"02.2016", "MM.yyyy"}, "dd.MM.yyyy", "01.02.2016", "29.02.2016"}};
    for (const auto& [text, pattern, first, last] : cases) {
        EXPECT_EQ(formatiereDatum(parseDatumMitReferenz(text, DatumsGrenze::ANFANG, 2017), pattern), first);
        EXPECT_EQ(formatiereDatum(parseDatumMitReferenz(text, DatumsGrenze::ENDE, 2017), pattern), last);
    }
}

TEST(DateText, IsWrittenWithTwoDigitsAndAClosingSeparator) {
    // The day number stands for 1 January 2000. "d" and "M" are written with two digits as well;
    // the pattern "/" alone gives unpadded parts, each followed by the sign.
    const std::pair<std::string_view, std::string_view> cases[] = {{"d.M.yyyy", "01.01.2000"},
                                                                   {"yyyy-MM", "2000-01"},
                                                                   {"dd.MM.", "01.01."},
                                                                   {"ddMMyyyy", "01012000"},
                                                                   {"/", "1/1/2000/"}};
    for (const auto& [pattern, text] : cases) EXPECT_EQ(formatiereDatum(2451545, pattern), text);
}

TEST(DateText, IsCheckedByPosition) {
    struct Case {
        std::string_view value, pattern;
        bool valid;
    };
    // Without a year, 29 February is refused while 28 February passes. Month and year or a year
    // alone are enough, but a day alone is not, and the value must be as long as its pattern.
    const Case cases[] = {{"29022016", "ddMMyyyy", true}, {"29022017", "ddMMyyyy", false},
                          {"2802", "ddMM", true},         {"2902", "ddMM", false},
                          {"3104", "ddMM", false},        {"0113", "ddMM", false},
                          {"0213", "MMyy", true},         {"02x3", "MMyy", false},
                          {"2017", "yyyy", true},         {"01", "dd", false},
                          {"011", "ddMM", false},         {"ab", "xx", false}};
    for (const auto& [value, pattern, valid] : cases) EXPECT_EQ(istGueltigesDatum(value, pattern), valid) << value;
}

TEST(DateRange, TakesItsYearsFromTheWrapMode) {
    struct Case {
        std::string_view value, separator;
        Jahreswechsel wrap;
        std::string_view from, to;
    };
    // The year shifts only if the end would lie before the beginning: 15.01. to 15.12. stays in
    // 2017 despite endeImFolgejahr. An impossible day such as 32.12. causes no shift either but is
    // passed on as it is. Without a separator the text is still split in two, and a single date
    // serves as both ends.
    const Case cases[] = {{"15.12.-15.01.", "-", Jahreswechsel::endeImFolgejahr, "15.12.2017", "15.01.2018"},
                          {"15.12-15.01", "-", Jahreswechsel::anfangImVorjahr, "15.12.2016", "15.01.2017"},
                          {"15.12.-15.01.", "-", Jahreswechsel::keiner, "15.12.2017", "15.01.2017"},
                          {"15.01.15.12.", "", Jahreswechsel::endeImFolgejahr, "15.01.2017", "15.12.2017"},
                          {"32.12.-15.01.", "-", Jahreswechsel::endeImFolgejahr, "32.12.2017", "15.01.2017"},
                          {"15.01.", "-", Jahreswechsel::endeImFolgejahr, "15.01.2017", "15.01.2017"}};
    for (const auto& [value, separator, wrap, from, to] : cases) {
        const auto [first, second] = zerlegeDatumBereich(value, separator, "dd.MM.", true, 2017, wrap);
        EXPECT_EQ(first.getWert(), from) << value;
        EXPECT_EQ(second.getWert(), to) << value;
    }
}

}  // namespace
}  // namespace tabrelrules_30_0
