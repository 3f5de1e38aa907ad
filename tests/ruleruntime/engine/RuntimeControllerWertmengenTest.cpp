/*
 * Exercises the rules that compare sets of values, and those that look at rows: membership,
 * duplicates, lookups between lists, gaps and repeated rows. Lambdas run through inRule and their
 * three-valued answers are compared. Data is chosen so that equality of numbers and equality of
 * texts lead to different answers. The row tests place filled, absent and unreadable fields so
 * that a gap, a provisional answer and a refusal can be told apart.
 */
#include "RunFixture.h"

namespace tabrelrules_30_0 {
namespace {

using ValueSets = RunFixture;
using Rows = RunFixture;

SampleDaten values() {
    return {{"Posten@1@1@1", "5"}, {"Posten@1@1@2", "5,00"}, {"Posten@1@1@3", "3"},   {"Satz@1@1@1", "5,0"},
            {"Satz@1@1@2", "9"},   {"Notiz@1@1@1", "5"},     {"Notiz@1@1@2", "5,00"}, {"Nummer@1@1@1", "x"}};
}

TEST_F(ValueSets, AnElementWithAFlagNeverCountsAsEqual) {
    const QELRationalNumber five = RationalNumber(5);
    const QELRationalNumber seven = RationalNumber(7);
    struct Numbers {
        Zahlenmenge set;
        Antwort in;
        Antwort notIn;
    };
    // The field holds 5,0. A set element of 5 that may still change is no match now but could
    // become one, so the negative answer is only forNow. An element that is not relevant turns
    // both questions into no.
    const Numbers numbers[] = {{{}, no, yes},
                               {{five, seven}, yes, no},
                               {{{5, false, true}, seven}, no, forNow},
                               {{seven, QELRationalNumber::nichtRelevant}, no, no}};
    struct Strings {
        Textmenge set;
        Antwort in;
        Antwort notIn;
    };
    // Notiz holds the text 5, so 5,00 is simply a different value here, unlike in the table of
    // numbers above.
    const Strings strings[] = {{{QELString("5,00")}, no, yes},
                               {{QELString("5")}, yes, no},
                               {{QELString::leer}, no, forNow},
                               {{QELString::nichtRelevant}, no, no}};
    inRule(values(), [&](auto& api) {
        for (const Numbers& expected : numbers) {
            // The pointer difference prints the index of the failing case; it works because the
            // loop variable is a reference into the array.
            EXPECT_EQ(api.istEnthaltenInZahlen(first, "Satz@e@1@1", expected.set), expected.in) << &expected - numbers;
            EXPECT_EQ(api.istNichtEnthaltenInZahlen(first, "Satz@e@1@1", expected.set), expected.notIn)
                << &expected - numbers;
        }
        for (const Strings& expected : strings) {
            EXPECT_EQ(api.istEnthaltenInTexten(first, "Notiz@e@1@1", expected.set), expected.in) << &expected - strings;
            EXPECT_EQ(api.istNichtEnthaltenInTexten(first, "Notiz@e@1@1", expected.set), expected.notIn)
                << &expected - strings;
        }
        // Row 3 is absent, so even the question whether it is missing from an empty set gets no.
        // An absent text does not equal the empty element either.
        EXPECT_EQ(api.istNichtEnthaltenInZahlen(first, "Satz@e@1@3", {}), no);
        EXPECT_EQ(api.istEnthaltenInTexten(first, "Notiz@e@1@3", {QELString::leer}), no);
    });
}

TEST_F(ValueSets, TheFirstReferenceDecidesBetweenNumbersAndTexts) {
    inRule(values(), [](auto& api) {
        // As numbers, rows 1 and 2 are equal. Starting at row 2 leaves 5,00 and 3, and the absent
        // rows up to 20 do not count as duplicates of one another.
        EXPECT_EQ(api.doppelterWert(first, "Posten@e@1@1-20"), yes);
        EXPECT_EQ(api.doppelterWert(first, "Posten@e@1@2-20"), no);
        EXPECT_EQ(api.doppelterWert(first, "Notiz@e@1@1-20"), no);
        // Notiz comes first, so Posten is compared as text: both hold exactly 5.
        EXPECT_EQ(api.doppelterWert(first, "Notiz@e@1@1-20,Posten@e@1@1"), yes);
    });
}

TEST_F(ValueSets, OneListIsLookedUpInAnother) {
    struct Case {
        std::string_view refs;
        std::string_view others;
        std::vector<Antwort> noneInOneInOneNotIn;
    };
    // With Notiz first, the texts 5 and 5,00 find neither 5,0 nor 9, although the numbers would
    // match. An absent field in the second list makes a negative finding provisional, because it
    // could still supply the value. An absent one in the first list leaves it certain that 3 is
    // not found. An unreadable field in the second list rules out a negative finding, but a match
    // already found stays yes.
    const Case cases[] = {
        {"Posten@e@1@1-2", "Satz@e@1@1-2", {no, yes, no}},
        {"Posten@e@1@1-3", "Satz@e@1@1-2", {no, yes, yes}},
        {"Notiz@e@1@1-2", "Satz@e@1@1-2", {yes, no, yes}},
        {"Posten@e@1@3", "Satz@e@1@1-3", {forNow, no, forNow}},
        {"Posten@e@1@3-4", "Satz@e@1@1-2", {forNow, no, yes}},
        {"Posten@e@1@3", "Satz@1-9@1@1", {forNow, no, forNow}},
        {"Posten@e@1@1-3", "Satz@e@1@1,Nummer@e@1@1", {no, yes, no}},
        {"Nummer@e@1@1", "Satz@e@1@1", {no, no, no}},
    };
    inRule(values(), [&](auto& api) {
        for (const auto& [refs, others, expected] : cases) {
            EXPECT_EQ(
                (std::vector{api.keinWertEnthaltenIn(first, refs, others), api.einWertEnthaltenIn(first, refs, others),
                             api.einWertNichtEnthaltenIn(first, refs, others)}),
                expected)
                << refs << " in " << others;
        }
    });
}

TEST_F(ValueSets, TheStartOfOneTextIsComparedWithTheWholeOfTheNext) {
    inRule(SampleDaten{{"Notiz@1@1@1", "2017-05-01"}, {"Notiz@1@1@3", "2017"}, {"Notiz@1@1@4", "2016"}}, [](auto& api) {
        // The absent row 2 is skipped, so 2017 from the first text meets the whole of row 3 and is
        // equal. Without a second filled text, as in the last check, the answer is no.
        EXPECT_EQ(api.ersteVierZeichenUngleich(first, "Notiz@e@1@1,Notiz@e@1@2,Notiz@e@1@3"), no);
        EXPECT_EQ(api.ersteVierZeichenUngleich(first, "Notiz@e@1@1,Notiz@e@1@4"), yes);
        EXPECT_EQ(api.ersteVierZeichenUngleich(first, "Notiz@e@1@1,Notiz@e@1@2"), no);
    });
}

TEST_F(Rows, ShowTheirGaps) {
    // Only Usb number 2 and its sheet 2 exist, so both lack a predecessor. The index vectors below
    // start with 1 because that is the position of the Usb number, not its value.
    const SampleDaten data{{"Posten@2@2@1", "1"}, {"Posten@2@2@3", "1"}, {"Satz@2@2@2", "1"}, {"Satz@2@2@5", "x"}};
    inRule(data, [](auto& api) {
        // Row 3 is filled and row 2 is not, which is a gap until someone fills it. Satz closes it
        // in the next check. Row 1 has no predecessor, and row 5 is empty for Posten, so neither
        // reports a gap.
        EXPECT_EQ(api.zeilenNichtAufsteigend({1, 2, 3}, "Posten@e@e@e"), forNow);
        EXPECT_EQ(api.zeilenNichtAufsteigend({1, 2, 3}, "Posten@e@e@e,Satz@e@e@e"), no);
        EXPECT_EQ(api.zeilenNichtAufsteigend({1, 2, 1}, "Posten@e@e@e"), no);
        EXPECT_EQ(api.zeilenNichtAufsteigend({1, 2, 5}, "Posten@e@e@e"), no);
        // Posten alone misses row 2; together with Satz, rows 1 to 3 are filled. Extending Satz to
        // row 20 brings in the unreadable row 5, which turns the answer to no.
        EXPECT_EQ(api.zeilenLueckenlos(first, "Posten@e@2@1-20"), no);
        EXPECT_EQ(api.zeilenLueckenlos(first, "Posten@e@2@1-20,Satz@e@2@1-4"), forNow);
        EXPECT_EQ(api.zeilenLueckenlos(first, "Posten@e@2@1-20,Satz@e@2@1-20"), no);
        EXPECT_EQ(api.zeilenLueckenlos(first, "Notiz@e@2@1-20"), no);
        EXPECT_EQ(api.usbNummernNichtFortlaufend(first, "Betrieb", 0, 0), forNow);
        EXPECT_EQ(api.indizesNichtFortlaufend(first, "Betrieb", 0, 1), forNow);
        // There is no second Usb number, so there is no gap to report.
        EXPECT_EQ(api.indizesNichtFortlaufend(first, "Betrieb", 0, 2), no);
    });
    inRule(SampleDaten{{"Satz@2@2@1", "1"}, {"Satz@2@1@1", "1"}, {"Satz@1@1@1", "1"}}, [](auto& api) {
        EXPECT_EQ(api.usbNummernNichtFortlaufend(first, "Betrieb", 0, 0), no);
        EXPECT_EQ(api.indizesNichtFortlaufend(first, "Betrieb", 0, 1), no);
    });
}

TEST_F(Rows, AreDoubleWhenTheirValuesAndGapsAgree) {
    // Rows 1 and 7 agree because 5 equals 5,0. Rows 2 and 6 agree in a missing Satz, which may
    // still be filled, so they are only provisionally double. Row 4 is unreadable, row 5 is empty,
    // and row 3 has its twin only on sheet 2.
    const SampleDaten data{{"Notiz@1@1@1", "A"}, {"Satz@1@1@1", "5"},   {"Notiz@1@1@2", "A"}, {"Notiz@1@1@3", "A"},
                           {"Satz@1@1@3", "6"},  {"Notiz@1@1@4", "A"},  {"Satz@1@1@4", "x"},  {"Notiz@1@1@6", "A"},
                           {"Notiz@1@1@7", "A"}, {"Satz@1@1@7", "5,0"}, {"Notiz@1@2@1", "A"}, {"Satz@1@2@1", "6"}};
    inRule(data, [](auto& api) {
        const auto answers = [&](std::size_t startPosition) {
            DoppelteZeilen found;
            std::vector<Antwort> all;
            for (int row = 1; row <= 7; ++row) {
                all.push_back(
                    api.zeileDoppelt({1, 1, row}, "Notiz@e@e@e,Satz@e@e@e", startPosition, found, ohnePlatzhalter));
            }
            return all;
        };
        EXPECT_EQ(answers(2), (std::vector{yes, forNow, no, no, no, forNow, yes}));
        // Starting at position 1 lets the sheet vary as well, so row 3 finds the A and 6 of sheet
        // 2; with position 2 only the rows within a sheet were compared.
        EXPECT_EQ(answers(1), (std::vector{yes, forNow, yes, no, no, forNow, yes})) << "over both sheets";
    });
}

}  // namespace
}  // namespace tabrelrules_30_0
