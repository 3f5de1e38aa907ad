/*
 * Pins down exact fractions of 64-bit integers and the rule numbers built on them, which also
 * carry flags. The tests are mostly tables of a value and its expected text. They compare text and
 * not numbers because an invalid number equals nothing, itself included, and because the text
 * shows details that a comparison passes over, such as an unreduced denominator or a flag. The
 * fraction tests come first: reading, computing, comparing, rounding. The rule number tests follow
 * and take the arithmetic as given.
 */
#include "ruleruntime/values/RationalNumber.h"

#include <limits>

#include <gtest/gtest.h>

#include "ruleruntime/values/QELRationalNumber.h"
#include "support/Thrown.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {
namespace {

// Both toBruchString and toString give this text for a number that is invalid, whether it came
// from a zero denominator or from an overflow.
constexpr std::string_view invalid = "Ungültiger Wert"_l9;
// The two ends of the 64-bit range. One step past either has to turn invalid and must not wrap
// around.
const RationalNumber largest(std::numeric_limits<std::int64_t>::max());
const RationalNumber smallest(std::numeric_limits<std::int64_t>::min());

TEST(RationalNumber, ReadsTheDigitsOfAText) {
    // The digits after the first separator, whether dot or comma, set the denominator: "12,50" is
    // 1250/100 and reduces to 25/2, and "1.2,3" has two such digits and gives 123/100. A minus may
    // stand at either end, and two do not cancel out. A text without digits is 0, and a zero keeps
    // its denominator. Padding zeros, leading or trailing, must not overflow, while 2 to the power
    // of 63 or a last digit in the hundredth decimal place does.
    const std::pair<std::string, std::string_view> cases[] = {{"12,50", "25/2"},
                                                              {"-0,5", "-1/2"},
                                                              {"1.2,3", "123/100"},
                                                              {"12-", "-12"},
                                                              {"--5", "-5"},
                                                              {" +5 ", "5"},
                                                              {"abc", "0"},
                                                              {"0,00", "0/100"},
                                                              {"9223372036854775807", "9223372036854775807"},
                                                              {"9223372036854775808", invalid},
                                                              {std::string(99'999, '9'), invalid},
                                                              {std::string(99, '0') + "7", "7"},
                                                              {"1,5" + std::string(99, '0'), "3/2"},
                                                              {"0," + std::string(99, '0') + "1", invalid}};
    for (const auto& [text, fraction] : cases) EXPECT_EQ(RationalNumber(text).toBruchString(), fraction) << text;
}

TEST(RationalNumber, ComputesExactlyOrNotAtAll) {
    const RationalNumber third(1, 3);
    // The sign ends up in the numerator, so 3/-6 reads -1/2. In largest * third * 3 the plain
    // product of the numerators would leave 64 bits, yet the reduced result fits and has to come
    // out exactly. An invalid operand stays invalid: third / 0 * 0 does not return to 0. The lower
    // end has no positive counterpart in 64 bits, so both negating it and dividing it by -1 are
    // invalid.
    const std::pair<RationalNumber, std::string_view> cases[] = {{RationalNumber(3, -6), "-1/2"},
                                                                 {third + RationalNumber(1, 6), "1/2"},
                                                                 {third - 1, "-2/3"},
                                                                 {third * RationalNumber(9, 2), "3/2"},
                                                                 {third / -2, "-1/6"},
                                                                 {RationalNumber(-2, 3).kehrwert(), "-3/2"},
                                                                 {RationalNumber(-2, 3).betrag(), "2/3"},
                                                                 {largest * third * 3, "9223372036854775807"},
                                                                 {largest / largest, "1"},
                                                                 {RationalNumber(1, 0), invalid},
                                                                 {third / 0, invalid},
                                                                 {RationalNumber(0).kehrwert(), invalid},
                                                                 {third / 0 * 0, invalid},
                                                                 {largest + 1, invalid},
                                                                 {smallest - 1, invalid},
                                                                 {largest * 2, invalid},
                                                                 {third / largest, invalid},
                                                                 {smallest.negiere(), invalid},
                                                                 {smallest / -1, invalid}};
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first.toBruchString(), cases[i].second) << i;
}

TEST(RationalNumber, ComparesExactlyWhereProductsLeave64Bits) {
    // With M for largest these are (M-1)/M and (M-2)/(M-1). Cross-multiplied, they compare
    // (M-1)*(M-1) with (M-2)*M, which differ by exactly 1 at a size of about 126 bits. A
    // comparison in 64 bits would overflow, and one in double would find them equal.
    const RationalNumber nearlyOne = (largest - 1) / largest;
    const RationalNumber lessNearlyOne = (largest - 2) / (largest - 1);
    EXPECT_LT(lessNearlyOne, nearlyOne);
    EXPECT_NE(lessNearlyOne, nearlyOne);
    EXPECT_GE(nearlyOne, lessNearlyOne);
    EXPECT_FALSE(nearlyOne < nearlyOne);
    // Zero read from this text keeps the denominator 100, so equality has to go by value and not
    // part by part.
    EXPECT_EQ(RationalNumber("0,00"), 0);
}

TEST(RationalNumber, AnInvalidValueComparesFalseAndHasNoIntegerPart) {
    const RationalNumber wrong(1, 0);
    // Even != is false here, so !(a == b) and a != b are not interchangeable for these numbers.
    // One true operand is enough to fail the line.
    EXPECT_FALSE(wrong == wrong || wrong != 1 || wrong < 1 || wrong <= 1 || wrong > 1 || wrong >= 1);
    // Taking the integer part throws, whereas the comparisons quietly answer false. The message
    // shows the numerator and denominator that made the number invalid.
    EXPECT_EQ(thrownBy<DivisionByZero>([&] { wrong.getGanzzahl(); }),
              "In Class RationalNumber. [Zaehler=1, Nenner=0, Gekuerzt=1, WertUngueltig=1]");
}

TEST(RationalNumber, RoundsInThreeModes) {
    struct Case {
        RationalNumber value;
        int places;
        std::string_view nearest, up, down;
    };
    // Nearest takes halves away from zero, up goes towards plus infinity and down towards minus
    // infinity: -1/8 is -0,125 and gives -0,13, -0,12 and -0,13. A result of zero loses its sign,
    // so -1/2 rounded up is "0". 18 places are the most that work, since 10 to the power of 19 no
    // longer fits into 64 bits. The last row needs no rounding and must come through although ten
    // times its value would overflow.
    const Case cases[] = {{{2, 3}, 2, "0,67", "0,67", "0,66"},
                          {7, 2, "7,00", "7,00", "7,00"},
                          {{5, 2}, 0, "3", "3", "2"},
                          {{1, 8}, 2, "0,13", "0,13", "0,12"},
                          {{-1, 8}, 2, "-0,13", "-0,12", "-0,13"},
                          {{-1, 2}, 0, "-1", "0", "-1"},
                          {{1, 3}, 18, "0,333333333333333333", "0,333333333333333334", "0,333333333333333333"},
                          {{1, 3}, 19, invalid, invalid, invalid},
                          {smallest, 1, "-9223372036854775808,0", "-9223372036854775808,0", "-9223372036854775808,0"}};
    for (const auto& [value, places, nearest, up, down] : cases) {
        // Without a mode, toString rounds to nearest.
        EXPECT_EQ(value.toString(places), nearest) << value;
        EXPECT_EQ(value.toString(places, Rundung::auf), up) << value;
        EXPECT_EQ(value.toString(places, Rundung::ab), down) << value;
    }
    // A negative number of places throws even for an invalid number, while too many places, as in
    // the row with 19, only give the invalid text.
    EXPECT_THROW(RationalNumber(1, 0).toString(-1), std::runtime_error);
    EXPECT_THROW(RationalNumber(1).runde(-1), std::runtime_error);
}

/// A number with the flags N (not relevant), G (may grow) and K (may shrink).
QELRationalNumber number(int value, std::string_view flags = "") {
    // A letter that is missing from the text leaves its flag off, so the default is an exact,
    // relevant number.
    const auto has = [&](char flag) { return flags.find(flag) != std::string_view::npos; };
    return {value, has('N'), has('G'), has('K')};
}

TEST(RuleNumber, CarriesTheDirectionsInWhichItMayStillChange) {
    // The flags follow the operands: subtracting a number that may grow gives one that may shrink,
    // a negative factor swaps G and K, and an exact zero factor clears them. Two zeros that may
    // both shrink could turn negative together, so their product may only grow. A divisor of -2
    // that may grow can pass zero: at -1 the quotient of 6 is -6, at 1 it is 6, hence G and K. The
    // absolute value of -2 that may grow can fall to 0 or rise past 2.
    const std::pair<QELRationalNumber, QELRationalNumber> cases[] = {
        {QELRationalNumber::unbekannt + number(5), number(5, "GK")},
        {QELRationalNumber::nichtRelevant + number(5), number(5, "N")},
        {number(5) - number(1, "G"), number(4, "K")},
        {number(3) * number(2, "G"), number(6, "G")},
        {number(-3) * number(2, "G"), number(-6, "K")},
        {number(0) * number(2, "G"), number(0)},
        {number(0, "K") * number(0, "K"), number(0, "G")},
        {number(0, "G") * number(0, "K"), number(0, "K")},
        {number(6) / number(2, "G"), number(3, "K")},
        {number(6) / number(-2, "G"), number(-3, "GK")},
        {number(6, "G") / number(-2), number(-3, "K")},
        {number(6, "NG") / number(0), QELRationalNumber::ungueltig},
        {QELRationalNumber::ungueltig.max(number(1, "G")), QELRationalNumber::ungueltig},
        {number(-2, "G").betrag(), number(2, "GK")},
        {number(-2, "K").betrag(), number(2, "G")},
        {number(3).max(number(3, "K")), number(3, "K")},
        {number(4).max(number(3, "GK")), number(4, "G")},
        {number(2).min(number(3, "GK")), number(2, "K")},
        {(number(7, "G") / number(2)).abrunden(0), number(3, "G")},
        {QELRationalNumber(QELString("123", true, false)), number(0, "GK")},
        {QELRationalNumber(QELString::nichtRelevant), number(0, "N")},
        {QELRationalNumber(QELString("123")), number(123)}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The printed form holds the number and its three flags, so a wrong flag fails the case
        // even where the number is right.
        EXPECT_EQ(testing::PrintToString(cases[i].first), testing::PrintToString(cases[i].second)) << i;
    }
    EXPECT_EQ(testing::PrintToString(number(5, "G")),
              "[zahl: 5;nichtPruefungsrelevant: 0;kannGroesserWerden: 1;kannKleinerWerden: 0]");
}

TEST(RuleNumber, TruncatesToAnIntWithoutWrapping) {
    // The fraction is cut off towards zero, so -3,5 gives -3 and not -4. A value above the range
    // of int stops at its upper end, and an invalid one throws because no int could stand for it.
    EXPECT_EQ(QELRationalNumber("-3,5").toInt(), -3);
    EXPECT_EQ(QELRationalNumber(largest).toInt(), std::numeric_limits<int>::max());
    EXPECT_THROW(QELRationalNumber::ungueltig.toInt(), DivisionByZero);
}

}  // namespace
}  // namespace tabrelrules_30_0
