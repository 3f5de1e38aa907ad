/*
 * Checks fields that hold a yes, or a yes or no, each stored as a text of the format's choosing.
 * Display settings can replace these texts, and then both the check and its messages go by the
 * replacement.
 */
#include "ruleruntime/formats/FormatCheck.h"

namespace tabrelrules_30_0 {
namespace {

TEST(YesField, TakesItsOwnTextUnlessTheDisplayHasOne) {
    expectFindings(FormatCheck(JaFormat{"1"}),
                   {{"1"}, {"2", "feldJaFalsch", "Es darf nur '1' (für Ja) eingetragen"_l9}});
    EXPECT_EQ(FormatCheck(JaFormat{"1"}).displayed("1"), "1");

    FormatCheck check(JaFormat{"1"}, {{"WertWahr", "X"}});
    EXPECT_EQ(check.displayed("1"), "X");
    EXPECT_EQ(check.internal("X"), "1");
    EXPECT_EQ(check.displayed(""), "");
    // Once "X" is displayed for yes, the stored "1" is no longer valid input.
    expectFindings(std::move(check), {{"X"}, {"1", "feldJaFalsch", "nur 'X'"}});
}

TEST(YesNoField, ReplacesEachTextOnItsOwn) {
    // Only the text for no is replaced, so "ja" stays as it is in both directions.
    FormatCheck check(JaNeinFormat{"ja", "nein"}, {{"WertFalsch", "0"}});
    EXPECT_EQ(check.displayed("ja"), "ja");
    EXPECT_EQ(check.displayed("nein"), "0");
    EXPECT_EQ(check.internal("0"), "nein");
    // A text that is neither yes nor no passes through unchanged, leaving it to the check to
    // refuse it.
    EXPECT_EQ(check.internal("?"), "?");
    // The lengths come from the stored texts "ja" and "nein", not from the displayed '0'.
    EXPECT_EQ(check.parameter<int>("MinLaenge"), 2);
    EXPECT_EQ(check.parameter<int>("MaxLaenge"), 4);
    expectFindings(std::move(check),
                   {{"ja"}, {"0"}, {"nein", "feldJaNeinFalsch", "'ja' (für Ja) oder '0' (für Nein)"_l9}});
}

TEST(YesNoField, OrdersYesFirst) {
    // Yes is "2" here, so that ordering by text would give the opposite result. An unknown text
    // compares as equal.
    const auto format = erzeugeFormatDefinition(JaNeinFormat{"2", "1"});
    EXPECT_EQ(format->vergleiche("2", "1"), -1);
    EXPECT_EQ(format->vergleiche("1", "2"), 1);
    EXPECT_EQ(format->vergleiche("1", "?"), 0);
}

}  // namespace

}  // namespace tabrelrules_30_0
