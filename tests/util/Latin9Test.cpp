/*
 * Checks the compile-time literal and the conversion of single letters between Unicode and
 * ISO-8859-15.
 */
#include "util/Latin9.h"

#include <gtest/gtest.h>

namespace zorv::util {
namespace {

TEST(Latin9, ALiteralHasOneByteForEachLetterAndAZeroBehind) {
    constexpr std::string_view text = "Öl § 5 €"_l9;
    EXPECT_EQ(text, "\xD6l \xA7 5 \xA4");
    // EXPECT_STREQ reads up to a zero byte, so it would run past the literal if none stood behind
    // it.
    EXPECT_STREQ(text.data(), "\xD6l \xA7 5 \xA4");
}

TEST(Latin9, HasTheEuroSignInPlaceOfTheCurrencySign) {
    EXPECT_EQ(latin9::encode(U'€'), '\xA4');
    // Letters without a byte give a result that tests false, even one beyond 16 bits.
    for (const char32_t letter : {U'¤', U'½', U'Ł', U'😀'}) EXPECT_FALSE(latin9::encode(letter));
}

TEST(Latin9, EveryByteComesBackFromItsLetter) {
    // The counter is an int because a char could not reach 256 and end the loop.
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<char>(value);
        EXPECT_EQ(latin9::encode(latin9::decode(byte)), byte) << value;
    }
}

}  // namespace
}  // namespace zorv::util
