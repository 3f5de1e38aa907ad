/*
 * Exercises the date functions a rule can call: reading dates from fields, splitting them,
 * building them from numbers, measuring distances and comparing ranges. Tests that need field data
 * run a lambda through inRule in place of the form's rules, while plain calculations are called on
 * the controller class directly. Results are compared as short strings that carry value and flags
 * together, so a lost flag fails a test just as a wrong day does.
 */
#include "RunFixture.h"
#include "ruleruntime/values/DatumsString.h"

namespace tabrelrules_30_0 {
namespace {

using RuleDates = RunFixture;
using Api = RuntimeController;

constexpr std::string_view pattern = "dd.MM.yyyy";

QELDate date(std::string_view text) {
    return QELDate(parseDatumStreng({text, pattern}));
}

/// The date or "none", followed by "?" when it is unknown and "!" when it is not relevant.
std::string written(const QELDate& value) {
    return (value.getTagesnummer() == keinDatum ? "none" : formatiereDatum(value.getTagesnummer(), pattern)) +
           (value.istWertUnbekannt() ? "?" : "") + (value.istNichtPruefungsrelevant() ? "!" : "");
}

TEST_F(RuleDates, AreReadFromFieldsAndCompleted) {
    // Has to be set before inRule, which passes the mode on to the command. The year 2020 differs
    // from the form's 2017, so the checks at the end can tell the test date from the regular one.
    mode.aktuellesDatumFuerTest = date("05.03.2020").getTagesnummer();
    const SampleDaten data{{"Tag@-2@1@1", "31.08.2016"},
                           {"Etwa@-2@1@1", "00.02.2016"},
                           {"Name@-2@1@1", "00.00.0000"},
                           {"Zeitraum@1@1@1", "01.03.2017-15.04.2017"},
                           {"Zeitraum@1@1@2", "x"}};
    inRule(data, [](auto& api) {
        const IdentifierSicht roughly("Etwa", {ohneUsb, 1, 1});
        const IdentifierSicht text("Name", {ohneUsb, 1, 1});
        EXPECT_EQ(written(api.getDatum(first, "Tag@-2@1@1")), "31.08.2016");
        // An absent field gives an unknown date, whereas the zeros in Name give no date without a
        // flag.
        EXPECT_EQ(written(api.getDatum(first, "Tag@-2@1@2")), "none?");
        EXPECT_EQ(written(api.getDatum(text)), "none");
        // Day 00 reads as the first of the month here; the completing call below, with false,
        // gives the last day instead, the 29th because 2016 is a leap year.
        EXPECT_EQ(written(api.getDatum(roughly)), "01.02.2016");
        EXPECT_EQ(written(api.getDatumErgaenzt(roughly, false, pattern)), "29.02.2016");
        EXPECT_EQ(written(api.getDatumErgaenzt(text, true, pattern)), "none!");
        EXPECT_EQ(written(api.getDatumVon({"Zeitraum", first})), "01.03.2017");
        EXPECT_EQ(written(api.getDatumBis({"Zeitraum", first})), "15.04.2017");
        // Row 2 holds text that is not a range, which makes the end not relevant.
        EXPECT_EQ(written(api.getDatumBis({"Zeitraum", {1, 1, 2}})), "none!");
        EXPECT_EQ(written(api.getDatumBis(roughly)), "none");
        // The pattern has no year, and the result lies in 2017 rather than in the test date's
        // 2020.
        EXPECT_EQ(written(api.datumAusText("24.12.", "dd.MM.")), "24.12.2017");
        EXPECT_EQ(written(api.datumAusText("", pattern)), "none");
        EXPECT_EQ(written(api.getAktuellesDatum()), "01.01.2017");
        EXPECT_EQ(written(api.getAktuellesDatumFuerTest()), "05.03.2020");
    });
}

TEST_F(RuleDates, HaveTheirPartsTakenOutWithTheirFlags) {
    // The parts are year, quarter, month and day; August gives quarter 3. A missing date gives
    // zeros, which can move both ways if the date is unknown. Not relevant wins over unknown, so
    // the last case shows no direction.
    const std::pair<QELDate, Texts> cases[] = {{date("31.08.2016"), {"2016", "3", "8", "31"}},
                                               {date("01.12.2017"), {"2017", "4", "12", "1"}},
                                               {QELDate(keinDatum), Texts(4, "0")},
                                               {QELDate(keinDatum, true), Texts(4, "0+-")},
                                               {QELDate(keinDatum, true, true), Texts(4, "0!")}};
    for (const auto& [value, parts] : cases) {
        EXPECT_EQ((Texts{shown(Api::getJahr(value)), shown(Api::getQuartal(value)), shown(Api::getMonat(value)),
                         shown(Api::getTag(value))}),
                  parts);
    }
}

TEST_F(RuleDates, AreBuiltFromNumbersOfWhichNoneIsZero) {
    const auto n = [](int value) { return QELRationalNumber(RationalNumber(value)); };
    // 31 February does not exist, so the result is no date rather than a day in March.
    EXPECT_EQ(written(Api::erzeugeDatum(n(31), n(2), n(2017))), "none");
    // A month that may still change leaves the date computed but marks it unknown.
    EXPECT_EQ(written(Api::erzeugeDatum(n(1), {1, false, true}, n(2017))), "01.01.2017?");
    EXPECT_EQ(written(Api::erzeugeDatum(n(1), QELRationalNumber::nichtRelevant, n(2017))), "none!");
    // With four numbers the last two form the year: 20 * 100 + 17 = 2017.
    EXPECT_EQ(written(Api::erzeugeDatum(n(2), n(3), n(20), n(17))), "02.03.2017");
    // A zero in the last part gives no date, although 20 and 0 would add up to the year 2000.
    EXPECT_EQ(written(Api::erzeugeDatum(n(1), n(1), n(20), n(0))), "none");
    // 42949693 * 100 + 13 is 4294969313, which is 2^32 + 2017. Arithmetic that wrapped at 32 bits
    // would wrongly yield a date in 2017.
    EXPECT_EQ(written(Api::erzeugeDatum(n(1), n(1), n(42949693), n(13))), "none") << "2017 modulo 2^32";
    // The zero day does not shield the call from the invalid year, which still throws.
    EXPECT_THROW(Api::erzeugeDatum(n(0), n(1), QELRationalNumber::ungueltig), DivisionByZero);
}

TEST_F(RuleDates, LieWholeYearsMonthsAndDaysApart) {
    struct Case {
        std::string_view from;
        std::string_view to;
        Texts yearsMonthsDays;
    };
    // Years are not months divided by twelve: 28.02.2015 to 28.02.2016 is 12 months but 0 years,
    // while 29.02.2016 to 28.02.2017 is a full year. From 31 January, 28 February completes a
    // month and 27 February does not. A reversed pair gives negative numbers.
    const Case cases[] = {
        {"01.03.2000", "28.02.2001", {"0", "11", "364"}},    {"01.03.2000", "01.03.2001", {"1", "12", "365"}},
        {"28.02.2015", "28.02.2016", {"0", "12", "365"}},    {"29.02.2016", "28.02.2017", {"1", "12", "365"}},
        {"31.01.2017", "28.02.2017", {"0", "1", "28"}},      {"31.01.2017", "27.02.2017", {"0", "0", "27"}},
        {"02.03.2001", "01.03.2000", {"-1", "-12", "-366"}},
    };
    for (const auto& [from, to, expected] : cases) {
        EXPECT_EQ(
            (Texts{shown(Api::jahreZwischen(date(from), date(to))), shown(Api::monateZwischen(date(from), date(to))),
                   shown(Api::tageZwischen(date(from), date(to)))}),
            expected)
            << from << ' ' << to;
    }
    // One date is unknown and the other not relevant; the result takes only the latter flag.
    EXPECT_EQ(shown(Api::tageZwischen(QELDate(keinDatum, true), QELDate(keinDatum, false, true))), "0!");
    EXPECT_EQ(shown(Api::tageZwischen(date("01.01.2017"), QELDate(keinDatum))), "0");
}

TEST_F(RuleDates, OfRangeFieldsOverlapWhenTheyShareADay) {
    // Rows 1 and 2 meet without sharing a day, row 3 is absent, and row 4 is the single day
    // 31.03., which is also the last day of row 1.
    const SampleDaten data{{"Zeitraum@1@1@1", "01.01.2017-31.03.2017"},
                           {"Zeitraum@1@1@2", "01.04.2017-30.06.2017"},
                           {"Zeitraum@1@1@4", "31.03.2017-31.03.2017"},
                           {"Notiz@1@1@1", "a"}};
    inRule(data, [](auto& api) {
        EXPECT_EQ(api.datumBereicheUeberschneidenSich(first, "Zeitraum@e@1@1-3"), no);
        EXPECT_EQ(api.datumBereicheUeberschneidenSich(first, "Zeitraum@e@1@1-20"), yes);
        EXPECT_EQ(api.datumBereichUeberschneidet(first, "Zeitraum@e@1@1", "Zeitraum@e@1@2-20"), yes);
        // Row 4 ends the day before row 2 begins, so there is no overlap. In the next check the
        // compared row 3 is itself empty, which also gives no.
        EXPECT_EQ(api.datumBereichUeberschneidet(first, "Zeitraum@e@1@2", "Zeitraum@e@1@3-20"), no);
        EXPECT_EQ(api.datumBereichUeberschneidet(first, "Zeitraum@e@1@3", "Zeitraum@e@1@1-20"), no);
        EXPECT_THROW(api.datumBereicheUeberschneidenSich(first, "Notiz@e@1@1"), std::runtime_error);
    });
}

}  // namespace
}  // namespace tabrelrules_30_0
