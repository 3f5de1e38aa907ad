/*
 * Checks text fields and enumerations, which share one format definition. Texts are tested for
 * pattern, line breaks and length, and are ordered by rules of their own. Enumerations add a list
 * of values with optional labels and categories; a closed one accepts just its list, while an open
 * one merely offers it. Tests either run values through FormatCheck or question a
 * FormatDefinitionString directly.
 */
#include "ruleruntime/formats/FormatDefinitionString.h"

#include "ruleruntime/formats/FormatCheck.h"

namespace tabrelrules_30_0 {
namespace {

using Texts = std::vector<std::string>;

// Deliberately unsorted, so that the listed order differs from the order of the texts. There are
// fewer labels than values: "3" has none.
constexpr std::string_view values[] = {"2", "1", "3"};
constexpr std::string_view labels[] = {"zwei", "eins"};
constexpr std::string_view categories[] = {"kurz", "lang"};
// One row per value, in the order of values and with one entry per category: "b", "bb" belong to
// "2" and "a", "aa" to "1".
constexpr std::string_view categoryValues[] = {"b", "bb", "a", "aa", "c", "cc"};
constexpr EnumerationFormat enumeration{"$Feld$ kennt $Feld.Wert$ nicht", values, labels, categories, categoryValues};

// The values show the order of the checks. "abcd\nx" has a forbidden x, a line break and six
// characters, yet the pattern is reported; "abcd\n" is too long as well, but the line break comes
// first.
TEST(Text, IsCheckedForPatternThenLineBreaksThenLength) {
    expectFindings(
        FormatCheck(StringFormat{
            .pruefMinLaenge = 2, .pruefMaxLaenge = 4, .muster = "[^x]*", .fehlertext = "'$Feld.Wert$' in $Feld$"}),
        {
            {"ab"},
            {"abcd"},
            {"abcd\nx", "stringFalschesMuster", "'abcd\nx' in $P$"},
            {"abcd\n", "stringMitNewline", "Das Feld '$P$' darf keine Zeilenumbrüche enthalten."_l9},
            {"a\rb", "stringMitNewline"},
            {"a", "stringZuKurz", "Das Feld '$P$' muss mindestens 2 Zeichen enthalten."},
            {"abcde", "stringZuLang", "Das Feld '$P$' darf maximal 4 Zeichen enthalten."},
        });
    // Three characters pass although minLaenge is 6, because the check heeds the pruef lengths and
    // not the declared ones.
    expectFindings(FormatCheck(StringFormat{.minLaenge = 6, .maxLaenge = 6, .zeilenumbruch = true}), {{"a\nb"}});
}

TEST(Text, AnswersCheckedAndDeclaredLengthsApart) {
    // Both pairs of lengths differ, so a mix-up would show: getParameter answers those that are
    // checked, 1 by default and 999, and the getters answer the declared 6 and 7.
    const FormatDefinitionString format(
        StringFormat{.pruefMaxLaenge = 999, .minLaenge = 6, .maxLaenge = 7, .noValueValidation = true});
    EXPECT_EQ(boost::any_cast<int>(format.getParameter("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int>(format.getParameter("MaxLaenge")), 999);
    EXPECT_EQ(format.getMinLaenge(), 6);
    EXPECT_EQ(format.getMaxLaenge(), 7);
    EXPECT_TRUE(format.getNoValueValidation());
    for (const char* key : {"Muster", "Fehlertext", "EnumerationWerte", "Zusatzpruefung"})
        EXPECT_TRUE(format.getParameter(key).empty()) << key;
}

TEST(Text, OrdersWithoutCaseAndUmlautsFirst) {
    const FormatDefinitionString format(StringFormat{});
    EXPECT_EQ(format.vergleiche("abc", "ABC"), 0);
    // "AB" between "a" and "b" shows that case is ignored, and '_' follows the letters as it does
    // after capitals in ASCII. Neighbours are compared in both directions.
    const std::string_view ascending[] = {"ä"_l9, "a", "AB", "b", "_"};
    for (std::size_t i = 1; i < std::size(ascending); ++i) {
        EXPECT_EQ(format.vergleiche(ascending[i - 1], ascending[i]), -1) << i;
        EXPECT_EQ(format.vergleiche(ascending[i], ascending[i - 1]), 1) << i;
    }
}

TEST(Enumeration, TakesItsLabelsOnlyWhenAskedToConvert) {
    expectFindings(FormatCheck(enumeration), {{"1"}, {"eins", "stringFalschesMuster", "$P$ kennt eins nicht"}});
    EXPECT_EQ(FormatCheck(enumeration).displayed("1"), "1");

    // With conversion on, input must be the label: "eins" is valid and the value "1" is not.
    // Without it, the reverse holds.
    FormatCheck converting(enumeration, {{"KonvertiereEnumerationen", "j"}});
    EXPECT_EQ(converting.displayed("1"), "eins");
    EXPECT_EQ(converting.internal("zwei"), "2");
    EXPECT_EQ(converting.displayed("3"), "3") << "it has no label";
    expectFindings(std::move(converting), {{"eins"}, {"1", "stringFalschesMuster"}});
}

TEST(Enumeration, OrdersAsListedWhenItHasAMessage) {
    const FormatDefinitionString format(enumeration);
    // "2" is listed before "1" and so comes first. A value that is not in the list follows the
    // listed ones, and two such values are equal.
    EXPECT_EQ(format.vergleiche("2", "1"), -1);
    EXPECT_EQ(format.vergleiche("0", "3"), 1);
    EXPECT_EQ(format.vergleiche("x", "y"), 0);
    // Without a message, the texts themselves decide, and "2" follows "1".
    EXPECT_EQ(FormatDefinitionString(EnumerationFormat{.werte = values}).vergleiche("2", "1"), 1);
}

TEST(Enumeration, KnowsTheCategoriesOfEachValue) {
    const FormatDefinitionString format(enumeration);
    EXPECT_EQ(format.getCategoryValues("1"), (TextNachName{{"kurz", "a"}, {"lang", "aa"}}));
    EXPECT_TRUE(format.getCategoryValues("4").empty());
    EXPECT_EQ(boost::any_cast<KategorienNachWert>(format.getParameter("EnumerationCategoryValues")).size(), 3U);
    EXPECT_EQ(boost::any_cast<Texts>(format.getParameter("EnumerationOberflaechenwerte")), (Texts{"zwei", "eins"}));
    // Three values in two categories need six entries, but labels has two, so building the
    // definition already fails.
    EXPECT_THROW(erzeugeFormatDefinition(EnumerationFormat{"", values, {}, categories, labels}), std::out_of_range);
}

TEST(Enumeration, AClosedOneWithoutValuesTakesNothing) {
    expectFindings(FormatCheck(EnumerationFormat{.fehlertext = "$Feld$"}), {{"1", "stringFalschesMuster", "$P$"}});
}

TEST(Enumeration, AnOpenOneTakesAnyShortLine) {
    FormatCheck check(OffeneEnumerationFormat{3, values});
    // To the rest of the program it is a string field; the parameter "Feldtyp" alone tells that it
    // is an open enumeration.
    EXPECT_EQ(check.format->getFeldtyp(), Feldtyp::string);
    EXPECT_EQ(check.parameter<std::string>("Feldtyp"), "NichtAbgeschlosseneEnumeration");
    EXPECT_EQ(check.parameter<Texts>("EnumerationWerte"), (Texts{"2", "1", "3"}));
    // "xyz" is not in the list and still valid. Just the length of 3 and the ban on line breaks
    // apply.
    expectFindings(std::move(check), {{"xyz"}, {"wxyz", "stringZuLang"}, {"x\n", "stringMitNewline"}});
}

}  // namespace
}  // namespace tabrelrules_30_0
