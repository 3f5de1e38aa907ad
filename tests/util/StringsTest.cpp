/*
 * Checks the text helpers on single-byte Latin-9 strings: trimming, case, cutting, searching,
 * replacing, filtering, splitting and joining. Most take a text and return a new one, whereas the
 * cut functions and trimInPlace change the caller's string. Edge cases run through the tests:
 * empty texts and separators, counts beyond the end, null pointers and embedded zeros. The URL and
 * scrambling functions of TextCoding are checked at the end.
 */
#include "util/Strings.h"

#include <gtest/gtest.h>

#include "util/Latin9.h"
#include "util/TextCoding.h"

namespace zorv::util {
namespace {

using Texts = std::vector<std::string>;

TEST(Strings, TrimsOnlyTheGivenSetAtTheGivenEnds) {
    EXPECT_EQ(trim(" \t\r\na b\n "), "a b");
    EXPECT_EQ(trim("  "), "");
    EXPECT_EQ(trimLeft("00100", "0"), "100");
    EXPECT_EQ(trimRight("00100", "0"), "001");
    for (const auto& [given, trimmed] : {std::pair{" a b ", "a b"}, {" \n", ""}}) {
        std::string text = given;
        trimInPlace(text);
        EXPECT_EQ(text, trimmed);
    }
}

TEST(Strings, ChangesTheCaseOfAsciiLettersAlone) {
    // The characters next to A and Z in ASCII and the umlaut must stay, which catches a range that
    // is off by one.
    EXPECT_EQ(toLower("@AZ[Ä"_l9), "@az[Ä"_l9);
    EXPECT_EQ(toUpper("`az{ä"_l9), "`AZ{ä"_l9);
    EXPECT_EQ(toLower(nullptr), "");
    EXPECT_EQ(compareIgnoreCase("Abc", "aBC"), 0);
    // By plain bytes a (0x61) would sort behind B (0x42).
    EXPECT_LT(compareIgnoreCase("a", "B"), 0);
    // Bytes must compare as unsigned; as a signed char, 0xE4 would be negative and sort before z.
    EXPECT_GT(compareIgnoreCase("ä"_l9, "z"), 0);
}

TEST(Strings, TakesCountsBeyondTheEnd) {
    EXPECT_EQ((Texts{left("abc", 2), right("abc", 2), dropLeft("abc", 2), dropRight("abc", 2)}),
              (Texts{"ab", "bc", "c", "a"}));
    EXPECT_EQ((Texts{left("abc", 9), right("abc", 9), dropLeft("abc", 9), dropRight("abc", 9)}),
              (Texts{"abc", "abc", "", ""}));
    // A width below the length leaves the text whole and does not cut it.
    EXPECT_EQ((Texts{padLeft("ab", 4, '0'), padRight("ab", 3, '.'), padLeft("abc", 2, '0')}),
              (Texts{"00ab", "ab.", "abc"}));
}

TEST(Strings, FindsPiecesAroundASeparator) {
    const auto pieces = [](std::string_view text) {
        return Texts{before(text, "::"), fromFirst(text, "::"), afterFirst(text, "::"), beforeLast(text, "::"),
                     splitAtFirst("::", text).tail};
    };
    EXPECT_EQ(pieces("a::b::c"), (Texts{"a", "::b::c", "b::c", "a::b", "b::c"}));
    // Without the separator the first four functions give the whole text, but the tail is empty.
    EXPECT_EQ(pieces("abc"), (Texts{"abc", "abc", "abc", "abc", ""}));
    EXPECT_EQ(lastIndexOf("abab", "ab"), 2);
    EXPECT_EQ(findWithin("abcd", "cd", 4), 2);
    // The last argument limits the part searched: cd ends at the fourth character, so three are
    // too few.
    EXPECT_EQ(findWithin("abcd", "cd", 3), -1);
    EXPECT_EQ(findWithin("abcd", "", 0), -1);
    // A zero byte ends the search even when the view goes on behind it.
    EXPECT_EQ(findWithin({"a\0b", 3}, "b", 3), -1);
    EXPECT_EQ(ensureSuffix(ensurePrefix("/a", "/"), "/"), "/a/");
}

TEST(Strings, CuttingLeavesTheRemainder) {
    // Each call works on what the one before left, so the order matters: 1.abab-xy, then abab-xy,
    // abab, ab and at last nothing. The separator itself is dropped.
    std::string text = "1.abab-xy:56";
    EXPECT_EQ(cutAfterLast(text, ':'), "56");
    EXPECT_EQ(cutBefore(text, '.'), "1");
    EXPECT_EQ(cutRight(text, 3), "-xy");
    EXPECT_EQ(cutLeft(text, 2), "ab");
    // Without a colon the whole remainder is returned and the text left empty.
    EXPECT_EQ(cutAfterLast(text, ':'), "ab");
    EXPECT_EQ(text, "");
}

TEST(Strings, ReplacesOnceButRemovesUntilNothingIsLeft) {
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    // Inserted text is not searched again, or replacing a by aa would never end.
    EXPECT_EQ(replaceAll("aba", "a", "aa"), "aabaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    // Removing starts over on its own result: xaabby becomes xaby and then xy.
    EXPECT_EQ(removeAll("xaabby", "ab"), "xy");
    EXPECT_EQ(removeAll("abc", ""), "abc");
}

TEST(Strings, FiltersCharacters) {
    const std::string_view text = "Größe 4-é7"_l9;
    EXPECT_EQ(keepDigits(text), "47");
    EXPECT_EQ(keepAsciiAlnum(text), "Gre47");
    // The German letters ö and ß stay, but é goes.
    EXPECT_EQ(keepAlnumGerman(text), "Größe47"_l9);
    // The second argument is a set of single characters, not a text to find.
    EXPECT_EQ(removeChars(text, "- G"), "röße4é7"_l9);
    EXPECT_EQ(digitSum(text), 11);
}

TEST(Strings, SplitsAndJoinsWithEmptyPieces) {
    // Each character of the set separates on its own, so a comma next to a semicolon encloses an
    // empty piece.
    EXPECT_EQ(split("a,;b;", ",;"), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(split("", ","), Texts{""});
    EXPECT_EQ(split("a,b", ""), Texts{"a,b"});
    EXPECT_EQ(join({"", "a", ""}, "-"), "-a-");
    EXPECT_EQ(joinAlternatives({}), "{ leer! }");
    EXPECT_EQ(joinAlternatives({"a"}), "a");
    EXPECT_EQ(joinAlternatives({"a", "b", "c"}), "a, b oder c");
}

TEST(Strings, KnowsThePermittedCharactersAndByteOrderMarks) {
    int permitted[2] = {};
    for (int byte = 0; byte < 256; ++byte) {
        for (const bool lineBreaks : {false, true}) {
            const std::string text(1, static_cast<char>(byte));
            // The bool picks the counter, and the comparison adds one for each permitted byte.
            permitted[lineBreaks] += findFirstInvalidChar(text, lineBreaks) == std::string::npos;
        }
    }
    EXPECT_EQ(permitted[0], 190);
    EXPECT_EQ(permitted[1], 193);
    // The euro byte 0xA4 is permitted, 0xA0 is not, and the result is the index of the offender.
    EXPECT_EQ(findFirstInvalidChar("a\xA4\xA0", true), 2U);
    EXPECT_TRUE(hasByteOrderMark("\xEF\xBB\xBF<"));
    EXPECT_FALSE(hasByteOrderMark("\xEF\xBB"));
    EXPECT_FALSE(hasByteOrderMark(nullptr));
}

TEST(TextCoding, CodesUrlsAndCopiesBrokenEscapes) {
    EXPECT_EQ(urlEncode("a b/ä%\n~"_l9), "a%20b%2F%E4%25%0A~");
    // A plus stays a plus, and decoding runs once: %2541 becomes %41, not A.
    EXPECT_EQ(urlDecode("a%20b+%2f%E4%2541"), "a b+/ä%41"_l9);
    // An escape needs two hex digits; %-1 would slip through a number parser that takes a sign.
    EXPECT_EQ(urlDecode("%4g%-1%%4"), "%4g%-1%%4");
}

TEST(TextCoding, UnscramblesWhatItScrambled) {
    // The samples hold a zero byte, 0xFF, odd lengths and a text of 300 characters.
    for (const std::string& text : Texts{"", "x", "ab", "odd", std::string("\0\xFF", 2), std::string(300, 'q')}) {
        const std::string code = scrambleText(text);
        EXPECT_EQ(code.size(), 2 * text.size());
        EXPECT_EQ(unscrambleText(code), text);
    }
    // Code has two characters for each byte, so an odd length cannot be one and gives an empty
    // text.
    EXPECT_EQ(unscrambleText("abc"), "");
}

}  // namespace
}  // namespace zorv::util
