/*
 * Exercises the predefined field types on two levels: verify returns a numeric code, and
 * FormatCheck turns it into a result, a message key and a message. expectCodes runs both for each
 * value and demands that they agree. The later tests cover what a code alone does not show: absent
 * master data, prefilled data, length limits, test ids and the conversion of tax numbers on
 * request.
 */
#include "ruleruntime/formats/VordefinierterFeldtyp.h"

#include "ruleruntime/formats/FormatCheck.h"
#include "support/SampleStammdaten.h"

namespace tabrelrules_30_0 {
namespace {

// The lengths are given for every type but matter for e-mail addresses; "01.00" with five
// characters and an IBAN with 22 pass all the same.
FormatCheck predefined(std::string_view type, const Settings& settings = {}) {
    return FormatCheck(VordefiniertFormat{.minLaenge = 8, .maxLaenge = 10, .typName = type}, settings);
}

struct Case {
    std::string_view value;
    int code;
};

/// Each value gets its code from the verifier, and is reported under the type's key unless that is 0.
void expectCodes(std::string_view type, std::string_view key, std::initializer_list<Case> cases) {
    // Declared before the check, which keeps a plain pointer to it and uses it in every round of
    // the loop.
    const SampleStammdaten masterData;
    FormatCheck check = predefined(type);
    check.masterData = &masterData;
    for (const auto& [value, code] : cases) {
        EXPECT_EQ(getFeldtypVordefiniert(type).verify(value, &masterData), code) << type << ' ' << value;
        const FormatCheck::Outcome outcome = check(value);
        EXPECT_EQ(outcome.key, code == 0 ? "" : key) << type << ' ' << value;
        // The message must name the field exactly when there is an error. For a valid value, find
        // has to return npos, as it does on an empty message.
        EXPECT_EQ(outcome.message.find("Feld '$P$'") != std::string::npos, code != 0) << outcome.message;
    }
}

TEST(PredefinedType, BankCodesAndAccounts) {
    // 101 stands for a wrong shape, such as nine characters or a digit among the first four, and
    // 102 for the country. Small letters are accepted around the country code but not in it:
    // "abcdYT12xyz" passes, "ABCDde12" does not.
    expectCodes("BIC", "ungueltigeBIC",
                {{"ABCDAT12", 0},
                 {"abcdYT12xyz", 0},
                 {"ABCDDE123", 101},
                 {"ABC1DE12", 101},
                 {"ABCDde12", 102},
                 {"ABCDUS12", 102}});
    // The codes go from coarse to fine: overall shape, country, layout for that country, checksum.
    // For the first value, moving DE58 to the end with D as 13 and E as 14 gives
    // 123456780123456789131458, which leaves 1 when divided by 97. With DE59 it leaves 2, hence
    // 604.
    expectCodes("IBAN", "ungueltigeIBAN",
                {{"DE58123456780123456789", 0},
                 {"GB42ABCD12345612345678", 0},
                 {"NO2812345678901", 0},
                 {"FR5612345678901234567890a12", 0},
                 {"FR5612345678901234567890A12", 0},
                 {"MT60ABCD12345ABCDEFGHIJKLMNOPQR", 0},
                 {"DE58 123456780123456789", 601},
                 {"DE58", 601},
                 {"US57123456780123456789", 602},
                 {"de58123456780123456789", 602},
                 {"DE5812345678012345678", 603},
                 {"GB42abcd12345612345678", 603},
                 {"DE59123456780123456789", 604}});
}

TEST(PredefinedType, ShortDates) {
    expectCodes("DATUM_MMJJ", "ungueltigesDatumMMJJ",
                {{"01.00", 0}, {"12.17", 0}, {"00.17", 401}, {"13.17", 401}, {"1.17", 401}, {"12-17", 401}});
    // "29.02.00" passes and "29.02.17" fails, so the year 00 counts as a leap year, as 2000 was
    // and 1900 was not. Days and months need two digits.
    expectCodes("DATUM_TTMMJJ", "ungueltigesDatumTTMMJJ",
                {{"29.02.00", 0},
                 {"29.02.16", 0},
                 {"31.12.17", 0},
                 {"29.02.17", 401},
                 {"30.02.16", 401},
                 {"31.04.17", 401},
                 {"32.01.17", 401},
                 {"00.01.17", 401},
                 {"15.13.17", 401},
                 {"15.00.17", 401},
                 {"1.1.17", 401}});
}

TEST(PredefinedType, IdentificationNumbers) {
    // 702 concerns the first ten digits, in which exactly one digit must occur two or three times.
    // 1234567890 repeats none, 1211145678 has four ones and 1122345678 repeats two digits. 704 is
    // a wrong check digit, as in 12345678912 beside the valid 12345678911.
    expectCodes("IDNr", "ungueltigeIDNummer",
                {{"12345678911", 0},
                 {"12131456787", 0},
                 {"1234567891", 703},
                 {"1234567891x", 701},
                 {"12345678903", 702},
                 {"12111456785", 702},
                 {"11223456785", 702},
                 {"12345678912", 704},
                 {"01234567813", 704}});
    // 12345678903 is valid here although it gets 702 as an IDNr above: this type has no rule about
    // repeated digits. It does refuse a leading zero.
    expectCodes("Verfahrenskennung", "ungueltigeVerfahrenskennung",
                {{"12345678903", 0},
                 {"1234567890", 1201},
                 {"01234567896", 1202},
                 {"1234567890x", 1202},
                 {"12345678904", 1203}});
    // The three digits after EU are a country number, so 004 keeps its zeros and 999 gives 1303.
    // The prefix must be in capitals.
    expectCodes("Registrierungsnummer", "ungueltigeRegistrierungsnummer",
                {{"EU276123454", 0},
                 {"EU004123454", 0},
                 {"EU530123458", 0},
                 {"EU276123401", 0},
                 {"EU27612345", 1301},
                 {"eu276123454", 1302},
                 {"EU999123454", 1303},
                 {"EU276123400", 1304}});
}

TEST(PredefinedType, VatIds) {
    // GR530267416 gets 905 because Greek ids start with EL; the country code is not translated.
    // 903 and 904 are given for ids that are too short or too long, whatever their country.
    expectCodes("UStIdNr", "ungueltigeUStIDNr",
                {{"DE448771914", 0},
                 {"de448771914", 901},
                 {"DE 48771914", 901},
                 {"DE12345678", 902},
                 {"AT1234", 903},
                 {"FR1234567890123", 904},
                 {"US123456789", 905},
                 {"GR530267416", 905}});
    // Takes the nine digits without DE; with the prefix, even a valid id gets 1101.
    expectCodes(
        "deutscheUStIdNr", "ungueltigeDeutscheUStIDNr",
        {{"448771914", 0}, {"DE448771914", 1101}, {"048771914", 1102}, {"44877191x", 1102}, {"448771910", 1103}});
}

TEST(PredefinedType, ThoseOfTheMasterData) {
    expectCodes("Laenderkuerzel", "ungueltigesLänderkürzel"_l9, {{"DE", 0}, {"XX", 801}});
    expectCodes("Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer",
                {{"7101", 0}, {"710", 201}, {"710x", 201}, {"7102", 202}});
    // The codes follow the parts of the number: 1001 for its shape, including a fifth digit other
    // than 0, 1002 for the office 7102, 1003 and 1004 for the districts 000 and 999, and 1005 for
    // the check digit.
    expectCodes("Steuernummer", "ungueltigeSteuernummer",
                {{"7101012345677", 0},
                 {"710101234567", 1001},
                 {"7101112345677", 1001},
                 {"7102012345674", 1002},
                 {"7101000045677", 1003},
                 {"7101099945677", 1004},
                 {"7101012345678", 1005}});
    expectCodes("Bundessteuernummer", "ungueltigeBundessteuernummer",
                {{"9116012345688", 0}, {"9116012345689", 301}, {"7101012345677", 301}});
}

TEST(PredefinedType, TakesAnythingWithoutItsMasterDataOrInPrefilledData) {
    const SampleStammdaten masterData;
    for (const char* type : {"Laenderkuerzel", "Bundesfinanzamtsnummer", "Steuernummer", "Bundessteuernummer"}) {
        FormatCheck check = predefined(type);
        // Has to run before the master data is set, since it shows that "?" passes for want of
        // anything to compare with. The second check passes because of prefilled alone.
        EXPECT_EQ(check("?").result, Pruefergebnis::gueltig) << type;
        check.masterData = &masterData;
        check.prefilled = true;
        EXPECT_EQ(check("?").result, Pruefergebnis::gueltig) << type;
    }
    // An IDNr is checked without master data, so prefilled does not excuse it.
    FormatCheck other = predefined("IDNr");
    other.prefilled = true;
    EXPECT_EQ(other("?").result, Pruefergebnis::fehler);
}

TEST(PredefinedType, AnEmailAddressAlsoHasALength) {
    expectCodes(
        "EMail", "ungueltigeEmail",
        {{"a+b@c.test", 0}, {"a@b.x", 501}, {"a@b.abcdefghijklmn", 501}, {"a.example", 501}, {"a@b.test\n", 501}});
    expectFindings(predefined("EMail"),
                   {{"a@b.xy", "stringZuKurz", "mindestens 8"}, {"a@b.example", "stringZuLang", "maximal 10"}});
}

TEST(PredefinedType, AValidIdBeginningWithZeroIsATestId) {
    // The check digit still has to be right: 01234567813 gets 704 above. Only a number that passes
    // gets this separate result instead of gueltig.
    const FormatCheck::Outcome outcome = predefined("IDNr")("01234567812");
    EXPECT_EQ(outcome.result, Pruefergebnis::testIdNummer);
    EXPECT_EQ(outcome.key, "testIDNummer");
    EXPECT_EQ(outcome.message,
              "Feld '$P$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."_l9);
}

TEST(PredefinedType, ATaxNumberIsConvertedOnlyOnRequest) {
    const SampleStammdaten masterData;
    FormatCheck check = predefined("Steuernummer", {{"KonvertiereSteuernummer", "j"}});
    check.masterData = &masterData;
    EXPECT_EQ(check.displayed("7101012345677"), "101/123/45677@71");
    EXPECT_EQ(check.internal("101/123/45677@71"), "7101012345677");
    EXPECT_EQ(check.internal(""), "");
    // Without the setting, the internal number is shown as it is.
    EXPECT_EQ(predefined("Steuernummer").displayed("7101012345677"), "7101012345677");
    // The second value converts but has a wrong check digit; the third does not convert, and its
    // message is the text from the conversion. The check is moved away here, so it must not be
    // used afterwards.
    expectFindings(std::move(check), {
                                         {"101/123/45677@71"},
                                         {"101/123/45678@71", "ungueltigeSteuernummer"},
                                         {"101/123@71", "ungueltigeSteuernummer",
                                          "Feld '$P$': Sie haben eine ungültige Steuernummer angegeben."_l9},
                                     });
}

TEST(PredefinedType, AnUnknownNameFailsWhenItIsUsed) {
    // Building the check with an unknown name succeeds; the exception comes with the first value.
    // Names are case-sensitive, as "IBAN" is a known type.
    FormatCheck check = predefined("iban");
    EXPECT_EQ(thrownBy([&] { check("x"); }), "Ungültiger Vordefinierter Typ"_l9);
    EXPECT_EQ(thrownBy([] { VordefinierterFeldtyp("iban").getFehlerKey(); }), "FeldtypName nicht untersützt!"_l9);
}

}  // namespace

}  // namespace tabrelrules_30_0
