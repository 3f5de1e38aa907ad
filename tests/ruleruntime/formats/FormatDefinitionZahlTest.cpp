/*
 * Checks numbers and amounts of money: permitted characters, signs, decimal places, leading zeros,
 * zero itself, lengths and limits. A value may break several rules at once but gets a single
 * error, so the tables also fix which rule wins. The wording of a message depends on whether the
 * field is an amount, takes a sign or has decimals. The remaining tests cover self-description,
 * conversion of the decimal separator and order.
 */
#include "ruleruntime/formats/FormatCheck.h"

namespace tabrelrules_30_0 {
namespace {

// Whole amounts of up to 12 digits. The length of 13 leaves room for the minus sign, as in
// "-999999999999".
constexpr ZahlFormat signedEuros{.vorzeichen = true,
                                 .nullErlaubt = true,
                                 .vorkommastellen = 12,
                                 .nachkommastellen = 0,
                                 .maxNachkommastellen = 0,
                                 .minLaenge = 1,
                                 .maxLaenge = 13,
                                 .geldbetrag = true};

// Three digits before the separator keep the cases short. ohneAngabe for a number of decimals
// leaves it unspecified.
ZahlFormat number(int decimals, int maxDecimals, bool sign = false) {
    return {.vorzeichen = sign,
            .nullErlaubt = true,
            .vorkommastellen = 3,
            .nachkommastellen = decimals,
            .maxNachkommastellen = maxDecimals};
}

// Leaves the maximum of decimals open; the format then answers the same number for it as for
// decimals.
ZahlFormat money(int decimals, bool sign = false) {
    ZahlFormat format = number(decimals, ohneAngabe, sign);
    format.geldbetrag = true;
    return format;
}

TEST(SignedAmount, NamesTheFirstThingWrongWithIt) {
    // A named string, because the table holds just views and the text must live until the checks
    // are done.
    const std::string fortyDigits(40, '9');
    // Bad characters win over the sign: "+5" is zahlMitPlus but "+5a" is not. A separator needs
    // digits on both sides, so "1," and ",5" count as bad characters, whereas "12,50" is well
    // formed and fails for having decimals. "-00" is reported as a signed zero and not for its
    // leading zeros. The limit of 15 digits comes before the other rules on digits:
    // "12345678901234,56" has 16 and is stelligkeitZuLang, while 15 digits after a minus merely
    // exceed the 12 places.
    expectFindings(
        FormatCheck(signedEuros),
        {
            {"1234"},
            {"0"},
            {"-999999999999"},
            {"+5", "zahlMitPlus", "Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen"_l9},
            {"12a", "zahlHatUngueltigeZeichen", "ist ein negatives Vorzeichen voranzustellen"},
            {"+5a", "zahlHatUngueltigeZeichen"},
            {"+-5", "zahlHatUngueltigeZeichen"},
            {"-", "zahlHatUngueltigeZeichen"},
            {"1,", "zahlHatUngueltigeZeichen"},
            {",5", "zahlHatUngueltigeZeichen"},
            {"1.000", "zahlHatUngueltigeZeichen"},
            {"12,50", "zahlHatDezimalTrenner", "ist ein negatives Vorzeichen voranzustellen"},
            {"-0123", "zahlHatFuehrendeNullen", "Im Feld '$P$' sind führende Nullen nicht zulässig."_l9},
            {"-00", "zahlNullEnthaeltVorzeichen",
             "Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingegeben"_l9},
            {"1234567890123", "zahlZuvieleVorkommastellen", "maximal 12 Stellen und ein negatives Vorzeichen"},
            {"-123456789012345", "zahlZuvieleVorkommastellen"},
            {"12345678901234,56", "stelligkeitZuLang", "Das Feld '$P$' darf nur maximal 15 Stellen umfassen."},
            {fortyDigits, "stelligkeitZuLang"},
        });
}

TEST(Amount, IsWordedForItsSignAndItsCents) {
    // For an unsigned amount a plus and a minus have different keys but share their wording.
    // Places before the separator are simply called "Stellen" when there are no decimals.
    expectFindings(FormatCheck(money(0)),
                   {
                       {"1,5", "zahlHatDezimalTrenner", "Negative Geldbeträge sind nicht zulässig."_l9},
                       {"-1", "zahlMitVorzeichen", "Geldbeträge müssen ohne Vorzeichen"_l9},
                       {"+1", "zahlMitPlus", "Geldbeträge müssen ohne Vorzeichen"_l9},
                       {"1234", "zahlZuvieleVorkommastellen", "maximal 3 Stellen enthalten"},
                   });
    // With two decimals a separator is compulsory, so "1" is refused even though its value would
    // be clear.
    expectFindings(FormatCheck(money(2)),
                   {
                       {"0,50"},
                       {"1", "zahlOhneDezimalTrenner",
                        "vom Format '0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Punkte"},
                       {"1234,00", "zahlZuvieleVorkommastellen", "maximal 3 Vorkommastellen enthalten"},
                   });
    // With a dot for display the comma becomes a bad character, and the messages follow: they show
    // '0.00' and warn of commas instead of dots.
    expectFindings(
        FormatCheck(money(2, true), {{"DezimalTrenner", "."}}),
        {
            {"-0.01"},
            {"1,50", "zahlHatUngueltigeZeichen",
             "'0.00' oder '-0.00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Kommata"},
            {"+1.00", "zahlMitPlus", "Der Betrag 0.00 sowie positive Beträge müssen ohne Vorzeichen eingetragen"_l9},
            {"-0.00", "zahlNullEnthaeltVorzeichen",
             "Der Betrag 0.00 sowie positive Beträge müssen ohne Vorzeichen eingegeben"_l9},
            {"1234.00", "zahlZuvieleVorkommastellen", "3 Vorkommastellen und ein negatives"},
        });
}

TEST(Number, HasTheDecimalPlacesOfItsFormat) {
    const std::string_view wrongCount = "zahlFalscheAnzahlNachkommastellen";
    expectFindings(FormatCheck(number(0, ohneAngabe)),
                   {
                       {"x", "zahlHatUngueltigeZeichen", "nur einen ganzzahligen Wert"},
                       {"1,5", "zahlHatDezimalTrenner", "nur einen ganzzahligen Wert"},
                       {"-1", "zahlMitVorzeichen", "Werte müssen ohne Vorzeichen"_l9},
                       {"1234", "zahlZuvieleVorkommastellen", "maximal 3 Stellen enthalten"},
                   });
    // A fixed number of decimals is exact: both "1,50" and "1,5000" miss the three places.
    expectFindings(
        FormatCheck(number(3, ohneAngabe)),
        {{"1,500"}, {"1,50", wrongCount, "vom Format '0,000' mit genau 3 Nachkommastellen"}, {"1,5000", wrongCount}});
    expectFindings(FormatCheck(number(2, 2, true)),
                   {
                       {"1,5", wrongCount, "'0,00' oder '-0,00'"},
                       {"+1,50", "zahlMitPlus", "Der Wert 0 sowie positive Werte"},
                       {"1234,50", "zahlZuvieleVorkommastellen", "3 Vorkommastellen und ein negatives"},
                   });
    // Here no minimum is given, so "1" needs no separator and up to two decimals may follow.
    expectFindings(FormatCheck(number(ohneAngabe, 2)),
                   {{"1"}, {"1,25"}, {"1,255", wrongCount, "mit 0 bis 2 Nachkommastellen"}});
    // Between 2 and 3 decimals, a missing separator is still told apart from a wrong number of
    // places.
    expectFindings(FormatCheck(number(2, 3)), {{"1,25"},
                                               {"1,255"},
                                               {"1", "zahlOhneDezimalTrenner"},
                                               {"1,2", wrongCount, "mit 2 bis 3"},
                                               {"1,2555", wrongCount}});
    // With neither number given, any count of decimals is accepted and the message asks for no
    // more than a number.
    expectFindings(FormatCheck(number(ohneAngabe, ohneAngabe)),
                   {{"1"}, {"1,23456"}, {"x", "zahlHatUngueltigeZeichen", "muss eine Zahl sein."}});
}

TEST(Number, MayBeBarredFromZero) {
    // Zero is judged by value: "0,01" passes, while "00" is reported as zero and not for its
    // leading zero.
    expectFindings(FormatCheck(ZahlFormat{}),
                   {{"0,01"}, {"00", "zahlIstNull", "muss größer als 0 sein"_l9}, {"-0", "zahlMitVorzeichen"}});
    // "-0" is reported as zero for an amount, but for its sign in a plain number. "-1" is refused
    // for its sign here too.
    expectFindings(FormatCheck(ZahlFormat{.geldbetrag = true}), {{"-0", "zahlIstNull"}, {"-1", "zahlMitVorzeichen"}});
    // Where negative values are allowed, the message asks for a value unequal to zero and not for
    // one above it.
    expectFindings(FormatCheck(ZahlFormat{.vorzeichen = true}), {{"-0,0", "zahlIstNull", "muss ungleich 0 sein"}});
}

TEST(Number, StaysWithinItsLengthsAndLimits) {
    // Limits are written with the decimal comma and are themselves allowed. Lengths count
    // characters, leading zeros included: "00100" has five and equals the maximum of 100, while
    // "000003" has six and is too long although 3 is within the limits.
    const ZahlFormat format{
        .fuehrendeNullen = true, .pruefMinLaenge = 2, .pruefMaxLaenge = 5, .minWert = "2,5", .maxWert = "100"};
    expectFindings(FormatCheck(format),
                   {
                       {"2,5"},
                       {"00100"},
                       {"3", "zahlZuKurz", "mindestens 2 Zeichen"},
                       {"000003", "zahlZuLang", "maximal 5 Zeichen"},
                       {"2,49", "zahlZuKlein", "eingegebene Wert muss größer oder gleich 2,5 sein"_l9},
                       {"100,1", "zahlZuGross", "kleiner oder gleich 100 sein"},
                   });
}

TEST(Number, DescribesItself) {
    const FormatCheck euros(signedEuros);
    // The name follows from geldbetrag and the decimals: an amount without any is
    // "GeldBetragOhneCent", and one with two is "GeldBetragMitCent".
    EXPECT_EQ(euros.parameter<std::string>("Feldtyp"), "GeldBetragOhneCent");
    EXPECT_EQ(euros.parameter<int>("MaxLaenge"), 13);
    EXPECT_EQ(euros.parameter<int>("Vorkommastellen"), 12);
    EXPECT_TRUE(euros.parameter<bool>("Vorzeichen"));
    EXPECT_EQ(euros.format->getNullWert(euros.meta, {}), "0");

    const FormatCheck cents(money(2));
    EXPECT_EQ(cents.parameter<std::string>("Feldtyp"), "GeldBetragMitCent");
    EXPECT_EQ(cents.parameter<int>("MaxNachkommastellen"), 2);
    EXPECT_EQ(cents.format->getNullWert(cents.meta, {}), "0,00");
    // The separator is taken from the display information passed in, so the same format can give
    // "0,00" and "0.00".
    EXPECT_EQ(cents.format->getNullWert(cents.meta, information({{"DezimalTrenner", "."}})), "0.00");

    const FormatCheck open(ZahlFormat{});
    EXPECT_EQ(open.parameter<std::string>("Feldtyp"), "Zahl");
    EXPECT_EQ(open.parameter<int>("Nachkommastellen"), 0);
    // A number of places that was never set has no answer, whereas the decimals fall back to 0.
    EXPECT_FALSE(open.answers("Vorkommastellen"));
}

TEST(Number, ConvertsItsSeparatorAndOrdersByValue) {
    const FormatCheck check(money(2), {{"DezimalTrenner", "."}});
    EXPECT_EQ(check.displayed("1,50"), "1.50");
    EXPECT_EQ(check.internal("1.50"), "1,50");
    // As texts "9,50" would follow "10,00", so the values must be compared as numbers. They are
    // read in the stored form with a comma, even though this check displays a dot.
    EXPECT_EQ(check.format->vergleiche("9,50", "10,00"), -1);
    EXPECT_EQ(check.format->vergleiche("1", "-2"), 1);
    // Trailing zeros do not matter, so different texts can be equal in this order.
    EXPECT_EQ(check.format->vergleiche("1,50", "1,5"), 0);
}

}  // namespace

}  // namespace tabrelrules_30_0
