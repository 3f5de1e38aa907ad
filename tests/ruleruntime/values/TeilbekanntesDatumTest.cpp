/*
 * Pins down how dates with unknown parts, written as zeros, are checked, completed, restored and
 * sorted. A DatumsString pairs the value with a pattern that tells where day, month and year
 * stand. Completing changes the text in place, and restoring needs the list of parts that
 * ergaenzeUnbekannteTeile returned.
 */
#include "ruleruntime/values/TeilbekanntesDatum.h"

#include <gtest/gtest.h>

#include "support/Thrown.h"

namespace tabrelrules_30_0 {
namespace {

DatumsString date(std::string_view value) {
    return {value, "dd.MM.yyyy"};
}

TEST(PartialDate, EachKindNamesWhatIsWrong) {
    struct Case {
        std::string_view value;
        int day, month, year;  // the message id when up to this part may be unknown
    };
    // The unknown parts have to run from the day upwards: "00.00.2016" is refused with 53 if only
    // the day may be unknown and passes from monat on, while "15.00.2016" is refused by all three
    // kinds. A part written as a single zero is refused too, with ids of its own.
    const Case cases[] = {{"00.05.2016", 0, 0, 0},    {"00.00.2016", 53, 0, 0},   {"00.00.0000", 53, 55, 0},
                          {"15.00.2016", 53, 56, 56}, {"15.05.0000", 55, 55, 58}, {"15.00.0000", 53, 56, 58},
                          {"0.05.2016", 60, 60, 60},  {"0.00.2016", 60, 61, 61},  {"0.0.2016", 60, 60, 61},
                          {"00.0.2016", 54, 59, 59},  {"00.0.0000", 54, 59, 62},  {"15.0.2016", 54, 57, 57}};
    for (const Case& c : cases) {
        const auto id = [&](TeilBekanntArt kind) {
            return static_cast<int>(pruefeTeilbekanntheit(date(c.value), kind));
        };
        // The kind keine reports nothing, even for values that the other kinds refuse.
        EXPECT_EQ(id(TeilBekanntArt::keine), 0) << c.value;
        EXPECT_EQ(id(TeilBekanntArt::tag), c.day) << c.value;
        EXPECT_EQ(id(TeilBekanntArt::monat), c.month) << c.value;
        EXPECT_EQ(id(TeilBekanntArt::jahr), c.year) << c.value;
    }
    EXPECT_EQ(thrownBy([] { pruefeTeilbekanntheit(date("00.05.2016"), TeilBekanntArt{7}); }),
              "Unbekannte Art der Teilbekanntheit: '7");
}

TEST(PartialDate, IsCompletedToTheFirstOrLastDayItCouldMean) {
    struct Case {
        DatumsString text;
        DatumsGrenze end;
        std::string_view completed;
    };
    // The end of a month depends on the year: 2016 is a leap year, so February ends on the 29th. A
    // full date stays as it is, and the result keeps the pattern of its input.
    Case cases[] = {{date("00.00.2016"), DatumsGrenze::ANFANG, "01.01.2016"},
                    {date("00.00.2016"), DatumsGrenze::ENDE, "31.12.2016"},
                    {date("15.02.2016"), DatumsGrenze::ENDE, "15.02.2016"},
                    {{"20160200", "yyyyMMdd"}, DatumsGrenze::ENDE, "20160229"}};
    for (auto& [text, end, completed] : cases) {
        ergaenzeTeilbekanntesDatum(text, end);
        EXPECT_EQ(text.getWert(), completed);
    }
}

TEST(PartialDate, GetsItsPlaceholdersBack) {
    DatumsString text = date("00.00.0000");
    // An unknown year becomes 2000. The completed text no longer shows which parts were unknown,
    // so only the returned list can bring the zeros back.
    const std::vector<DatumsTeil> replaced = ergaenzeUnbekannteTeile(text);
    EXPECT_EQ(text.getWert(), "01.01.2000");
    setzeTeileZurueck(text, replaced);
    EXPECT_EQ(text.getWert(), "00.00.0000");
}

TEST(PartialDate, SortsAfterTheLastDayItCouldMean) {
    // "00.12.2016" and "00.00.2016" could both mean 31 December, yet each sorts after that day,
    // the one with more unknown parts last, and still before the next year. An unknown year comes
    // after any year listed here.
    const std::string_view ascending[] = {"31.12.2016", "00.12.2016", "00.00.2016",
                                          "01.01.2017", "31.12.4000", "00.00.0000"};
    for (std::size_t i = 1; i < std::size(ascending); ++i) {
        EXPECT_LT(datumsSortierschluessel(date(ascending[i - 1])), datumsSortierschluessel(date(ascending[i]))) << i;
    }
}

TEST(PartialDate, AValueTooShortForItsPatternHasNoSuchPart) {
    // "01.05" ends before the year that its pattern puts at offset 6. Reading then gives an empty
    // text and setting returns false.
    for (DatumsString text : {date("01.05"), date(""), DatumsString("010", "ddMMyyyy")}) {
        EXPECT_EQ(getDatumsTeilText(text, DatumsTeil::jahr), "") << text.getWert();
        EXPECT_FALSE(setzeDatumsTeil(text, DatumsTeil::jahr, "2000")) << text.getWert();
    }
}

}  // namespace
}  // namespace tabrelrules_30_0
