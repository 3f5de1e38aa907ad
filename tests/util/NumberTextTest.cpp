/*
 * Pins down how numbers are written with a decimal comma and how texts are read back. The strict
 * conversions throw boost::bad_lexical_cast for a text they do not accept as a whole, and their
 * WithDefault forms return the caller's value instead. The lenient and leading forms do not throw
 * here but give zero or stop at a limit. The last test covers classifying and normalising number
 * texts without converting them.
 */
#include "util/NumberText.h"

#include <limits>
#include <tuple>

#include <gtest/gtest.h>

namespace zorv::util {
namespace {

TEST(NumberText, WritesNumbersWithADecimalComma) {
    // A float is written with four significant digits, so 123456 is rounded to 1,235e+05.
    EXPECT_EQ(toString(3.14159F), "3,142");
    EXPECT_EQ(toString(123456.0F), "1,235e+05");
    EXPECT_EQ(toString(1.0 / 3), "0,3333333333333");
    EXPECT_EQ(toString(true), "true");
    EXPECT_EQ(toString(reinterpret_cast<const void*>(0x1234)), "0x1234");
    EXPECT_EQ(formatFixed(2.5, 2), "2,50");
    // A sign, 309 digits, the comma and 40 decimal places make 351 characters, so no small fixed
    // buffer would do.
    EXPECT_EQ(formatFixed(-1e308, 40).size(), 351U);
    EXPECT_EQ(formatText(20, "%s=%03d", "a", 7), "a=007");
    // The first argument is the greatest length, not a padding width: 123456 is cut to 123.
    EXPECT_EQ(formatText(3, "%d", 123456), "123");
}

TEST(NumberText, StrictIntegersAreWholeTextsWithin32Bits) {
    EXPECT_EQ(toInt("+012"), 12);
    EXPECT_EQ(toLong("-2147483648"), -2147483648L);
    for (const char* text : {"", " 12", "12 ", "1,5", "+", "+-1", "2147483648", "-2147483649", "0x1"}) {
        EXPECT_THROW(toInt(text), boost::bad_lexical_cast) << text;
        // toLong keeps to the 32-bit range too, although long is wider here.
        EXPECT_THROW(toLong(text), boost::bad_lexical_cast) << text;
        EXPECT_EQ(toIntWithDefault(text, 7), 7) << text;
        // The default is not held to the 32-bit range and comes back unchanged.
        EXPECT_EQ(toLongWithDefault(text, 1L << 40), 1L << 40) << text;
    }
}

TEST(NumberText, OnlyThe64BitUnsignedConversionTakesAMinus) {
    EXPECT_EQ(toUnsignedLong("4294967295"), 4294967295UL);
    // Even -0 is refused, though its value would fit.
    for (const char* text : {"-1", "-0", "4294967296"}) {
        EXPECT_THROW(toUnsignedLong(text), boost::bad_lexical_cast) << text;
    }
    // The minus wraps modulo 2^64, so -1 becomes the largest value.
    EXPECT_EQ(toUInt64("-1"), 18446744073709551615ULL);
    for (const char* text : {"18446744073709551616", "--1", ""}) EXPECT_EQ(toUInt64WithDefault(text, 7), 7U) << text;
}

TEST(NumberText, ReadsRealsAndTruthValuesStrictly) {
    // Outer spaces are dropped and the digit before the comma may be missing, whereas toBool below
    // refuses an outer space.
    EXPECT_EQ(toDouble(" -,5 "), -0.5);
    EXPECT_EQ(toFloat("1.5e2"), 150.0F);
    // A number too large for a double throws here and does not become infinity.
    for (const char* text : {"", "1.234,5", "inf", "nan", "1e999", "1x"}) {
        EXPECT_THROW(toDouble(text), boost::bad_lexical_cast) << text;
    }
    EXPECT_TRUE(toBool("JA"));
    EXPECT_FALSE(toBool("Nein"));
    EXPECT_THROW(toBool(" ja"), boost::bad_lexical_cast);
    EXPECT_FALSE(isTrue("vielleicht"));
}

TEST(NumberText, LenientConversionsGiveZeroOrStopAtTheLimits) {
    EXPECT_EQ(toDoubleLenient(" - 1,25"), -1.25);
    // Only the comma counts as decimal sign here; the point makes the result 0, not 1.
    EXPECT_EQ(toDoubleLenient("1.25"), 0);
    EXPECT_EQ(toFloatLenient("-1" + std::string(400, '0')), -std::numeric_limits<float>::infinity());
    // The fraction is cut off, not rounded.
    EXPECT_EQ(toInt64Lenient("- 5000000000,9"), -5000000000);
    EXPECT_EQ(toInt64Lenient("12a"), 0);
    using Long = std::numeric_limits<long>;
    // Each row holds the text, the int and the long read from it. Reading ends at the first
    // character that does not fit, so a space after the sign gives 0. 99999999999 fits a long but
    // stops at 2147483647 as an int.
    const std::tuple<const char*, int, long> cases[] = {
        {" \t-12ab", -12, -12},
        {"+7", 7, 7},
        {"- 7", 0, 0},
        {"", 0, 0},
        {"99999999999", 2147483647, 99999999999},
        {"-99999999999", -2147483648, -99999999999},
        {"-9223372036854775808x", -2147483648, Long::min()},
        {"9223372036854775808", 2147483647, Long::max()},
        {"-99999999999999999999", -2147483648, Long::min()},
    };
    for (const auto& [text, number, longNumber] : cases) {
        EXPECT_EQ(leadingInt(text), number) << text;
        EXPECT_EQ(leadingLong(text), longNumber) << text;
    }
}

TEST(NumberText, ClassifiesAndNormalises) {
    // A sole minus counts as decimal though it has no digit, and normalises to -0. For " - 012 "
    // the integer and number forms keep the leading zero, while the decimal form drops it and
    // gives -12.
    const struct {
        const char* text;
        bool integer, decimal, twoDecimals;
        const char *asInteger, *asNumber, *asDecimal;
    } cases[] = {
        {" - 012 ", true, true, false, "-012", "-012", "-12"},
        {"+000,50", false, true, true, "000,50", "000,50", "0,50"},
        {"-,5", false, true, false, "-,5", "-0,5", "-,5"},
        {"-", false, true, false, "-0", "-0", "-0"},
        {" ", false, false, false, "0", "", "0"},
        {"1,2,34", false, false, false, "1,2,34", "1,2,34", "1,2,34"},
        {"0abc", false, false, false, "0abc", "0abc", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isInteger(c.text), c.integer);
        EXPECT_EQ(isDecimal(c.text), c.decimal);
        EXPECT_EQ(hasTwoDecimals(c.text), c.twoDecimals);
        EXPECT_EQ(normalizeInteger(c.text), c.asInteger);
        EXPECT_EQ(normalizeNumberText(c.text), c.asNumber);
        EXPECT_EQ(normalizeDecimal(c.text), c.asDecimal);
    }
    // The width counts digits without the sign, so -5 grows to four characters.
    EXPECT_EQ(zeroPadNumber("-5", 3), "-005");
}

}  // namespace
}  // namespace zorv::util
