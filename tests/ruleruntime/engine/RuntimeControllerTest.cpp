/*
 * Exercises what a rule can ask about field values: numbers, text parts, presence, container
 * instances, aggregates, row counts and sums of products. Most tests share one small sheet of data
 * and pass inRule a lambda that runs in place of the form's rules. Tables pair a reference with
 * the answers of several methods, so one row shows how they treat the same data. Absent fields
 * leave answers provisional or numbers able to move, while a value that cannot be evaluated makes
 * the numbers derived from it not relevant.
 */
#include "ruleruntime/engine/RuntimeController.h"

#include "RunFixture.h"

namespace tabrelrules_30_0 {
namespace {

using RuleApi = RunFixture;

/// Gewinn is present, Entnahme absent and Nummer not evaluable; Posten fills the rows 1 to 3, Satz 2 and 5.
SampleDaten sheet() {
    // Posten holds both 3 and 3,00, which are equal as numbers but not as texts; the value counts
    // further down depend on that.
    return {{"Gewinn@1@1@1", "-2,55"}, {"Nummer@1@1@1", "x"}, {"Posten@1@1@1", "3"}, {"Posten@1@1@2", "7"},
            {"Posten@1@1@3", "3,00"},  {"Satz@1@1@2", "10"},  {"Satz@1@1@5", "20"},  {"Notiz@1@2@1", "2017a"}};
}

TEST_F(RuleApi, ReadsAValueWithFlagsForWhatIsAbsentOrNotEvaluable) {
    struct Case {
        Referenz field;
        Texts numberDigitsLengthSheet;
    };
    // An absent field counts as a zero that may move both ways as a number, but a digit sequence
    // or a text length can only grow. Its sheet index is not relevant, since there is no instance
    // to take it from.
    const Case cases[] = {{"Satz@e@1@5", {"20", "2", "2", "1"}},
                          {"Entnahme@e@1@1", {"0+-", "0+", "0+", "0!"}},
                          {"Nummer@e@1@1", {"0!", "0!", "0!", "0!"}}};
    inRule(sheet(), [&](auto& api) {
        for (const Case& expected : cases) {
            const IdentifierImpl field = erzeugeIdentifier(first, expected.field);
            EXPECT_EQ((Texts{shown(api.getZahl(field)), shown(api.getZiffernfolgeAlsZahl(field, 0, 1)),
                             shown(api.getTextLaenge(first, expected.field)),
                             shown(api.getErsterIndex(first, expected.field))}),
                      expected.numberDigitsLengthSheet);
        }
    });
}

TEST_F(RuleApi, CutsTextsAndRoundsNumbers) {
    inRule(sheet(), [](auto& api) {
        const IdentifierSicht note("Notiz", {1, 2, 1});
        // Positions count from zero and the end is excluded, so 1 to 3 of 2017a is 01. An end
        // before the start gives the rest of the text, as the next check shows, and a start beyond
        // the five characters throws.
        EXPECT_EQ(api.getTeilString(note, 1, 3).getWert(), "01");
        EXPECT_EQ(api.getTeilString(note, 3, 1).getWert(), "7a");
        EXPECT_THROW(api.getTeilString(note, 6, 2), std::out_of_range);
        EXPECT_EQ(shown(api.getZiffernfolgeAlsZahl(note, 0, 4)), "2017");
        // The fifth character is a letter, so the sequence is not a number and gives 0; an end
        // beyond the text gives 0 as well.
        EXPECT_EQ(shown(api.getZiffernfolgeAlsZahl(note, 0, 5)), "0");
        EXPECT_EQ(shown(api.getZiffernfolgeAlsZahl(note, 0, 6)), "0");

        const IdentifierSicht profit("Gewinn", first);
        // The negative value shows the directions: rounding down goes from -2,55 to -3, rounding
        // up to one place gives -2,5, and ordinary rounding takes the half away from zero to -2,6.
        EXPECT_EQ(api.abrunden(profit, 0), QELRationalNumber("-3"));
        EXPECT_EQ(api.aufrunden(profit, 1), QELRationalNumber("-2,5"));
        EXPECT_EQ(api.runde(profit, 1), QELRationalNumber("-2,6"));
        EXPECT_EQ(api.betrag(first, "Gewinn@e@1@1"), QELRationalNumber("2,55"));
    });
}

TEST_F(RuleApi, AnswersPresenceInThreeValues) {
    struct Case {
        std::string_view refs;
        std::vector<Antwort> allOneNoneSomeEmptyTwoNotOne;
    };
    // Answers that rest on a field staying absent are only forNow, because it may still be filled.
    // Gewinn with Entnahme is therefore a definite yes for one filled field, but a provisional one
    // for partly filled. Nummer alone gets no throughout, even for being empty, yet it does not
    // cancel the yes that Gewinn earns beside it.
    const Case cases[] = {
        {"Gewinn@e@1@1", {yes, yes, no, no, no, no, no}},
        {"Entnahme@e@1@1", {no, no, forNow, no, forNow, no, forNow}},
        {"Nummer@e@1@1", {no, no, no, no, no, no, no}},
        {"Gewinn@e@1@1,Entnahme@e@1@1", {no, yes, no, forNow, forNow, no, no}},
        {"Gewinn@e@1@1,Nummer@e@1@1", {no, yes, no, no, no, no, no}},
        {"Gewinn@e@1@1,Satz@e@1@5", {yes, yes, no, no, no, yes, yes}},
        {"Posten@e@1@1-3", {yes, yes, no, no, no, yes, yes}},
        {"Satz@e@1@5-20", {no, yes, no, forNow, forNow, no, no}},
        {"Posten@e@1@4-20", {no, no, forNow, no, forNow, no, forNow}},
    };
    inRule(sheet(), [&](auto& api) {
        for (const auto& [refs, expected] : cases) {
            EXPECT_EQ((std::vector{api.alleFelderGefuellt(first, refs), api.einFeldGefuellt(first, refs),
                                   api.keinFeldGefuellt(first, refs), api.teilweiseGefuellt(first, refs),
                                   api.einFeldLeer(first, refs), api.mindestensZweiFelderGefuellt(first, refs),
                                   api.nichtGenauEinFeldGefuellt(first, refs)}),
                      expected)
                << refs;
        }
    });
}

TEST_F(RuleApi, KnowsWhichInstancesOfAContainerHaveValues) {
    struct Case {
        std::string_view container;
        int firstIndex;
        int usb;
        bool present;
    };
    // Zero means any instance. The third value is the position among the Usb numbers present, not
    // the number itself: 5 is the first and 9 the second. So sheet 2 exists for position 2 but not
    // for position 1, and position 3 finds nothing.
    const Case cases[] = {{"Kopf", 0, 0, false},    {"Betrieb", 0, 0, true}, {"Betrieb", 2, 0, true},
                          {"Betrieb", 3, 0, false}, {"Betrieb", 0, 2, true}, {"Betrieb", 0, 3, false},
                          {"Betrieb", 2, 2, true},  {"Betrieb", 2, 1, false}};
    inRule(SampleDaten{{"Gewinn@5@1@1", "1"}, {"Gewinn@9@1@1", "1"}, {"Satz@9@2@5", "1"}}, [&](auto& api) {
        for (const auto& [container, firstIndex, usb, present] : cases) {
            SCOPED_TRACE(zorv::util::concat(container, firstIndex, ' ', usb));
            EXPECT_EQ(api.containerVorhanden(container, firstIndex, usb), present ? yes : no);
            // Absence can only be confirmed provisionally, because a value may still be added.
            EXPECT_EQ(api.containerNichtVorhanden(container, firstIndex, usb), present ? no : forNow);
        }
        EXPECT_EQ(shown(api.anzahlInstanzen("Betrieb", 2)), "2+");
        EXPECT_EQ(shown(api.anzahlInstanzen("Kopf", 2)), "0+");
        // Row 5 of Satz shows up only as the highest last index; getMaxIndex(1) stays at 1.
        EXPECT_EQ((std::vector{api.getMaxIndex(0), api.getMaxIndex(1), api.getMaxLetzterIndex()}),
                  (std::vector{2, 1, 5}));
    });
}

TEST_F(RuleApi, CountsAndAggregatesSayWhetherTheyMayStillChange) {
    struct Case {
        std::string_view refs;
        Texts filledHighestThreesSumMaxMin;
    };
    // The flags follow from what a missing field could still do: a count or maximum can only rise,
    // a minimum can only fall, and a sum can go either way. With no value at all, maximum and
    // minimum are open both ways. The highest row stays a firm 2 beside the absent Entnahme, whose
    // row 1 could not exceed it.
    const Case cases[] = {
        {"Posten@e@1@1-2", {"2", "2", "1", "10", "7", "3"}},
        {"Posten@e@1@1-2,Entnahme@e@1@1", {"2+", "2", "1+", "10+-", "7+", "3-"}},
        {"Satz@e@1@1-20", {"2+", "5+", "0+", "30+-", "20+", "10-"}},
        {"Satz@e@1@5-20", {"1+", "5+", "0+", "20+-", "20+", "20-"}},
        {"Posten@e@1@1-2147483647", {"3+", "3+", "1+", "13+-", "7+", "3-"}},
        {"Entnahme@e@1@1", {"0+", "0+", "0+", "0+-", "0+-", "0+-"}},
        {"Posten@e@1@1-2,Nummer@e@1@1", {"0!", "0!", "0!", "0!", "0!", "0!"}},
    };
    inRule(sheet(), [&](auto& api) {
        for (const auto& [refs, expected] : cases) {
            EXPECT_EQ(
                (Texts{shown(api.anzahlGefuellterFelder(first, refs)), shown(api.hoechsterGefuellterIndex(first, refs)),
                       shown(api.anzahlWert("3", first, refs)), shown(api.summe(first, refs)),
                       shown(api.maxWert(first, refs)), shown(api.minWert(first, refs))}),
                expected)
                << refs;
        }
        // Searching for the text 3 finds only the row written that way; searching for the number
        // also finds 3,00.
        EXPECT_EQ(shown(api.anzahlWert("3", first, "Posten@e@1@1-3")), "1");
        EXPECT_EQ(shown(api.anzahlWert(RationalNumber(3), first, "Posten@e@1@1-3")), "2");
    });
}

TEST_F(RuleApi, TheHighestFilledRowIsNotRelevantForARowBeyondTheDataThatIsNotEvaluable) {
    const SampleDaten rows{{"Posten@1@1@1", "3"}, {"Posten@1@1@2", "7"}, {"Posten@1@1@9", "x"}};
    const auto highest = [](auto& api) {
        return shown(api.hoechsterGefuellterIndex(first, "Posten@e@1@1-2147483647"));
    };
    inRule(rows, [&](auto& api) { EXPECT_EQ(highest(api), "0!"); });
    // Naming only some rows for a partial run does not hide row 9: its unreadable value still
    // makes the answer not relevant.
    inRule(rows, {"Posten@1@1@1", "Posten@1@1@2"}, [&](auto& api) { EXPECT_EQ(highest(api), "0!"); });
    inRule(rows, {"Posten@1@1@1", "Posten@1@1@2", "Posten@1@1@3"}, [&](auto& api) { EXPECT_EQ(highest(api), "0!"); });
}

TEST_F(RuleApi, CountsARowOnceHoweverManyOfItsFieldsAreFilled) {
    inRule(sheet(), [](auto& api) {
        // The leading x reference sets what counts as a row, here sheets 1 and 2. Sheet 1 has
        // three Posten but counts once, and sheet 2 counts through its Notiz, so the total of 2 is
        // final.
        EXPECT_EQ(shown(api.anzahlGefuellterZeilen(first, "x@e@1-2,Posten@e@1@1-20,Notiz@e@1@1")), "2");
        EXPECT_EQ(shown(api.anzahlGefuellterZeilen(first, "x@e@1-2,Satz@e@1@1-20;x@e@1,Gewinn@e@1@1")), "2+");
        // Counting by rows, Posten fills 1 to 3 and Satz fills 2 and 5. Row 2 is counted once,
        // which gives 4, and the empty rows may still add to it.
        EXPECT_EQ(shown(api.anzahlGefuellterZeilen(first, "x@e@1@1-20,Posten@e@1@1,Satz@e@1@1")), "4+");
        EXPECT_EQ(shown(api.anzahlGefuellterZeilen(first, "x@e@1,Nummer@e@1@1")), "0!");
    });
}

TEST_F(RuleApi, MultipliesTwoReferencesInStep) {
    inRule(sheet(), [](auto& api) {
        // The sum is 3 * 3 + 7 * 7 = 58; the third Posten has no partner and drops out.
        EXPECT_EQ(shown(api.summeDerProdukte(first, "Posten@e@1@1-2,Posten@e@1@1-3")), "58");
        // Only row 2 has both factors, 7 * 10. The comparison takes just the two digits, so the
        // flags are not checked here.
        EXPECT_EQ(shown(api.summeDerProdukte(first, "Posten@e@1@1-20,Satz@e@1@1-20")).substr(0, 2), "70");
        EXPECT_EQ(shown(api.summeDerProdukte(first, "Satz@e@1@5-20,Posten@e@1@2")), "140+-");
        EXPECT_EQ(shown(api.summeDerProdukte(first, "Gewinn@e@1@1,Nummer@e@1@1")), "0!");
    });
    // Two negative numbers make sure that the maximum does not start from zero, although an empty
    // set does give 0.
    const Zahlenmenge numbers{RationalNumber(-7), RationalNumber(-3)};
    EXPECT_EQ(shown(RuntimeController::maxWertMenge(numbers)), "-3");
    EXPECT_EQ(shown(RuntimeController::minWertMenge(numbers)), "-7");
    EXPECT_EQ(shown(RuntimeController::maxWertMenge({})), "0");
}

}  // namespace
}  // namespace tabrelrules_30_0
