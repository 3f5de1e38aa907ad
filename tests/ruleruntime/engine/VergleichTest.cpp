/*
 * Pins down how the rule engine compares numbers, texts and dates, matches texts against patterns
 * and overlaps periods. Comparisons answer yes, no or forNow, where forNow marks a result that
 * holds at present but could still be overturned. The tests go partly through RuntimeController
 * and partly straight to the functions beneath it, which throw when an operator does not suit the
 * type. Numbers are written as short texts that number() turns into operands, so that a case fits
 * on one line.
 */
#include "ruleruntime/engine/Vergleich.h"

#include "RunFixture.h"

namespace tabrelrules_30_0 {
namespace {

using enum Vergleichsoperator;

/// Reads what shown() writes.
QELRationalNumber number(std::string_view text) {
    // The marks may stand anywhere in the text, so a leading minus sign would also set the '-'
    // flag. The shorthand therefore suits non-negative numbers alone.
    const auto has = [text](char mark) { return text.find(mark) != std::string_view::npos; };
    // std::stoi stops at the first character that is no digit, so "106-" gives 106 and the mark is
    // read separately. The flags must keep this order: '!', '+', '-'.
    return {std::stoi(std::string(text)), has('!'), has('+'), has('-')};
}

// A '+' means that the number may still rise and a '-' that it may still fall. A comparison that
// is false now is no, whatever the marks; a true one is yes unless a mark points towards making it
// false. So "3-" < "5+" is yes, since the two can only move apart, while "3+" < "5" is forNow.
TEST(Comparison, OfNumbersHoldsOnlyForNowWhenOneCouldMoveTheWrongWay) {
    struct Case {
        std::string_view a;
        Vergleichsoperator op;
        std::string_view b;
        Antwort answer;
    };
    // The ABWEICHUNG operators ask whether the absolute difference exceeds their number: 100
    // against 110 is no for ABWEICHUNG_10, and 111 is yes. "106-" against 100 is forNow, because
    // 106 could fall to 105, which is within 5. An operand with '!' gives no.
    const Case cases[] = {
        {"5", GLEICH, "5", yes},
        {"5", GLEICH, "5-", forNow},
        {"5+", GLEICH, "6", no},
        {"3-", KLEINER, "5+", yes},
        {"3+", KLEINER, "5", forNow},
        {"5", KLEINER, "5", no},
        {"5", KLEINER_GLEICH, "5-", forNow},
        {"5-", KLEINER_GLEICH, "5+", yes},
        {"5+", GROESSER, "3-", yes},
        {"5", GROESSER, "3+", forNow},
        {"5", GROESSER, "5", no},
        {"5-", GROESSER_GLEICH, "5", forNow},
        {"5+", GROESSER_GLEICH, "5-", yes},
        {"3+", UNGLEICH, "5", forNow},
        {"5+", UNGLEICH, "3", yes},
        {"100", ABWEICHUNG_10, "110", no},
        {"100", ABWEICHUNG_10, "111", yes},
        {"106-", ABWEICHUNG_5, "100", forNow},
        {"105", ABWEICHUNG_5, "100", no},
        {"1", ABWEICHUNG_2, "3", no},
        {"1", ABWEICHUNG_1, "3", yes},
        {"5!", GLEICH, "5", no},
        {"5", PASST_NICHT, "5!", no},
    };
    for (const auto& [a, op, b, answer] : cases) {
        EXPECT_EQ(RuntimeController::vergleiche(op, number(a), number(b)), answer)
            << a << " <" << static_cast<int>(op) << "> " << b;
    }
    // An invalid number is not even unequal to 1, so a rule cannot use UNGLEICH to detect one.
    EXPECT_EQ(vergleicheZahl(UNGLEICH, QELRationalNumber::ungueltig, number("1")), no);
}

TEST(Comparison, FailsForAnEmptyTextOrNoDate) {
    EXPECT_EQ(RuntimeController::vergleicheText(UNGLEICH, QELString::leer, "1"), no);
    // GROESSER ends in no here, not in the exception that vergleicheStrings raises for the same
    // operator with "a" and "b" further down.
    EXPECT_EQ(RuntimeController::vergleicheText(GROESSER, "", QELString("b")), no);
    // Equality of texts is case-sensitive, unlike the ordering of text fields by their format
    // definition.
    EXPECT_EQ(RuntimeController::vergleicheText(UNGLEICH, QELString("a"), QELString("A")), yes);
    EXPECT_EQ(RuntimeController::vergleicheText(GLEICH, "a", "a"), yes);
    EXPECT_EQ(RuntimeController::vergleicheDaten(UNGLEICH, QELDate(keinDatum), QELDate(5)), no);
    // Both flags are set on the earlier date, yet the answer is yes and not forNow.
    EXPECT_EQ(RuntimeController::vergleicheDaten(KLEINER, QELDate(4, true, true), QELDate(5)), yes);
}

TEST(Comparison, RefusesAnOperatorThatTheTypeDoesNotHave) {
    const std::string prefix = "Fehlerhafte Codeerzeugung: ";
    // The whole message is compared, including its end: this one has no newline, whereas the two
    // below for dates and strings do.
    EXPECT_EQ(thrownBy([] { vergleicheZahl(Vergleichsoperator{7}, number("1"), number("1")); }),
              prefix + "Unbekannter Vergleichsoperator <7>");
    EXPECT_EQ(thrownBy([] { vergleicheDatum(ABWEICHUNG_10, 1, 1); }), prefix + "Unbekannter Vergleichsoperator <8>\n");
    EXPECT_EQ(thrownBy([] { vergleicheStrings(PASST_NICHT, "a", "b"); }),
              prefix + "Unbekannter Vergleichsoperator <12>\n");
    // Texts know three kinds of refusal: ordering operators, tolerance operators and anything else
    // each have their own message.
    EXPECT_EQ(thrownBy([] { vergleicheStrings(GROESSER, "a", "b"); }),
              prefix + "Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    EXPECT_EQ(thrownBy([] { vergleicheStrings(ABWEICHUNG_1, "a", "b"); }),
              prefix + "Aufruf eines ToleranzVergleichs mit Stringparametern");
}

TEST(Comparison, APatternMustMatchTheWholeText) {
    EXPECT_EQ(RuntimeController::passtZuMuster(GLEICH, QELString("abc"), "[a-c]+"), yes);
    EXPECT_EQ(RuntimeController::passtZuMuster(PASST_NICHT, QELString("abc"), "[a-c]+"), no);
    // "[a-c]+" matches the first three characters of "abcd" but not the 'd', so the text as a
    // whole does not fit and PASST_NICHT holds.
    EXPECT_EQ(RuntimeController::passtZuMuster(PASST_NICHT, QELString("abcd"), "[a-c]+"), yes);
    EXPECT_EQ(RuntimeController::passtZuMuster(PASST_NICHT, QELString::leer, "[a-c]+"), no);
}

TEST(Period, OverlapsOneThatSharesADayUnlessEitherRunsBackwards) {
    // Both ends belong to a period, so sharing day 5 alone is an overlap, in either order. Periods
    // that merely adjoin, such as 1 to 4 and 5 to 9, do not overlap.
    EXPECT_TRUE(DatumBereich(1, 5).ueberschneidet({5, 9}));
    EXPECT_TRUE(DatumBereich(5, 9).ueberschneidet({1, 5}));
    EXPECT_FALSE(DatumBereich(1, 4).ueberschneidet({5, 9}));
    // Days 6 and 5 both lie within 1 to 9, but a period whose end precedes its start overlaps
    // nothing here.
    EXPECT_FALSE(DatumBereich(1, 9).ueberschneidet({6, 5}));
    EXPECT_THROW(DatumBereich(1, keinDatum), std::runtime_error);
}

}  // namespace
}  // namespace tabrelrules_30_0
