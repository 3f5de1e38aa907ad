/*
 * Pins down the edge cases of the text helpers that rules use: empty pieces, very short texts and
 * characters outside ASCII.
 */
#include "ruleruntime/values/Texte.h"

#include <gtest/gtest.h>

#include "util/Latin9.h"

namespace tabrelrules_30_0 {
namespace {

TEST(RuntimeText, JoiningUndoesSplitting) {
    // A text with n separators gives n + 1 pieces, and empty pieces count. Dropping them would
    // lose separators on joining.
    const std::pair<std::string_view, std::size_t> cases[] = {{"", 1}, {",", 2}, {"a,", 2}, {",a,,b", 4}};
    for (const auto& [text, pieces] : cases) {
        EXPECT_EQ(splitte(text, ',').size(), pieces) << text;
        EXPECT_EQ(verbindeMitZeichen(splitte(text, ','), ','), text);
    }
}

TEST(RuntimeText, IsBlankOnlyWhenItsWhiteSpaceNestsInTheOrderOfTrimming) {
    // Trimming takes blanks off first, then tabs, so a blank enclosed by tabs is not reached and
    // the text does not count as blank.
    const std::pair<std::string_view, bool> cases[] = {
        {"", true}, {" \t\n\r\t ", true}, {"\t \t", false}, {" x ", false}};
    for (const auto& [text, blank] : cases) EXPECT_EQ(istLeerOderLeerzeichen(text), blank) << text;
}

TEST(RuntimeText, ShortTextsAreSafe) {
    EXPECT_EQ(entferneErstesUndLetztesZeichen("abc"), "b");
    EXPECT_EQ(entferneErstesUndLetztesZeichen("a"), "");
    EXPECT_FALSE(endetMitLeerzeichen(""));
    EXPECT_EQ(zuInt(" -7a"), -7);
}

TEST(RuntimeText, SpellsOutUmlauts) {
    // The hyphen, the blank and the é have no spelling of their own, and each becomes one
    // underscore.
    EXPECT_EQ(ersetzeUmlaute("Grüße-Öl é"_l9), "Gruesse_Oel__");
}

}  // namespace
}  // namespace tabrelrules_30_0
