/*
 * Examines what a failed format check reports, how its message is worded, and whether oversized
 * input still ends in an ordinary error. The first tests run a FormatCheck and look at the finding
 * left in its sink. Others ask the message lookups directly, where the field name is still a
 * placeholder. The last one sends very long values through a list of formats of many kinds.
 */
#include "ruleruntime/formats/FehlerLookup.h"
#include "ruleruntime/formats/FormatCheck.h"
#include "support/SampleStammdaten.h"

namespace tabrelrules_30_0 {
namespace {

TEST(FormalError, IsAValueErrorOfItsOneField) {
    FormatCheck check(JaFormat{"1"});
    EXPECT_EQ(check("2").result, Pruefergebnis::fehler);
    // This must equal the identifier that FormatCheck::operator() builds for its call, since the
    // finding is compared with it.
    const IdentifierImpl field("P", 2, 3, ohneUsb);
    // The reference points into the check's own sink, which the next call of check would clear.
    const RecordingErgebnis::Finding& error = check.sink.errors.at(0);
    EXPECT_EQ(error.regelname, "formalePruefung");
    EXPECT_EQ(error.kategorie, Kategorie::wertFehler);
    EXPECT_EQ(error.identifier, field);
    EXPECT_EQ(error.felder, std::vector{field});
    EXPECT_TRUE(error.unaufgeloesteFelder.empty());
}

// The caller still learns from the return value that the field is wrong; only the entry in the
// sink is left out.
TEST(FormalError, CountsButIsNotReportedInARunForHints) {
    FormatCheck check(JaFormat{"1"});
    check.hintsOnly = true;
    EXPECT_EQ(check("2").result, Pruefergebnis::fehler);
    EXPECT_TRUE(check.sink.errors.empty());
}

TEST(FormalError, SpeaksOfAContainedValueInPrefilledData) {
    // ZahlFormat{} forbids zero, and with prefilled set the text speaks of the "enthaltene" value,
    // not of the "eingegebene" one as for typed input.
    FormatCheck check(ZahlFormat{});
    check.prefilled = true;
    expectFindings(std::move(check),
                   {
                       {"0", "zahlIstNull", "Der im Feld '$P$' enthaltene Wert muss größer als 0 sein."_l9},
                       {"01", "zahlHatFuehrendeNullen", "führende Nullen"_l9},
                   });
    // The lookup returns the raw template, so '$<fieldName>$' is still in it. It is filled in
    // before a finding reaches the sink, which expectFindings verifies by looking for a leftover
    // '<'.
    EXPECT_EQ(GeskFehlerLookup().getFeldtypFehlertext("ungueltigeBundessteuernummer", 301),
              "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig."_l9);
    EXPECT_EQ(GeskFehlerLookup().getFeldtypFehlertext("ungueltigeEmail", 501),
              "Feld '$<fieldName>$': ungültige E-Mail-Adresse."_l9);
}

TEST(FormalError, HasATextForEveryKnownIdAndNoOther) {
    // Both wordings must cover the same ids: 0 stands for no error and gives an empty text, 1 to
    // 67 give a template naming the field, and 68 throws. A new id has to move both bounds.
    for (const bool prefilled : {false, true}) {
        EXPECT_EQ(getFehlertext(0, prefilled), "");
        for (int id = 1; id <= 67; ++id)
            EXPECT_NE(getFehlertext(id, prefilled).find("'$<fieldName>$'"), std::string::npos) << id;
        EXPECT_EQ(thrownBy([=] { getFehlertext(68, prefilled); }), "Unbekannte fehlerId '68'\n");
    }
    const DefaultFehlerLookup lookup;
    EXPECT_EQ(lookup.getFeldtypFehlertext("ungueltigeIBAN", 0), "");
    // Id 0 gives an empty text even with a key, but an id that does not belong to the key throws,
    // and the message names both.
    EXPECT_EQ(thrownBy([&] { lookup.getFeldtypFehlertext("ungueltigeIBAN", 605); }),
              "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n");
}

// Each value has 99,999 characters and must come back as fehler, without an exception and with
// exactly one finding, which FormatCheck checks by itself.
TEST(HugeValue, IsRefusedByEveryFormat) {
    constexpr std::string_view choices[] = {"a"};
    // A value made of ones fits "[0-9]+", so it is left to the limit of 999 to refuse it. The
    // "$Feld.Wert$" text puts the value itself into the message, and the repeated alternatives
    // give a regex matcher a choice at every step.
    std::vector<FormatSatz> formats = {
        ZahlFormat{.minWert = "1"},
        StringFormat{.pruefMaxLaenge = 999, .muster = "[0-9]+", .fehlertext = "$Feld.Wert$"},
        StringFormat{.pruefMaxLaenge = 999, .muster = "(1|A|1\\.)+"},
        DatumFormat{"dd.MM.yyyy"},
        DatumFormat{.muster = "ddMMyyyy", .teilBekanntArt = TeilBekanntArt::jahr},
        DatumBereichFormat{.muster = "dd.MM.", .trenner = "-", .jahreswechsel = Jahreswechsel::anfangImVorjahr},
        JaFormat{"1"},
        JaNeinFormat{"1", "2"},
        EnumerationFormat{.werte = choices},
        OffeneEnumerationFormat{999, choices},
    };
    for (const char* type : {"BIC", "IBAN", "DATUM_MMJJ", "DATUM_TTMMJJ", "EMail", "Laenderkuerzel", "Steuernummer",
                             "Bundessteuernummer", "Bundesfinanzamtsnummer", "IDNr", "Verfahrenskennung",
                             "Registrierungsnummer", "UStIdNr", "deutscheUStIdNr"}) {
        formats.emplace_back(VordefiniertFormat{1, 50, type});
    }

    const SampleStammdaten masterData;
    // Each pair is a beginning and the piece that is repeated after it. "a@" followed by "a.de"
    // resembles a mail address with an endless domain.
    const std::pair<std::string, std::string_view> shapes[] = {{"", "1"}, {"", "A"},      {"", "1."},
                                                               {"", "-"}, {"a@", "a.de"}, {"", "ÿ"_l9}};
    // The pair is copied, because value grows while the table is const.
    for (auto [value, filling] : shapes) {
        while (value.size() < 99'999) value += filling;
        // Longer pieces overshoot the length: "a@" plus 25,000 times "a.de" is 100,002 characters,
        // and three are cut off.
        value.resize(99'999);
        for (std::size_t i = 0; i < formats.size(); ++i) {
            // A new check for each pair keeps settings and findings of one format away from the
            // next.
            FormatCheck check(formats[i]);
            check.masterData = &masterData;
            EXPECT_EQ(check(value).result, Pruefergebnis::fehler) << "format " << i << ", " << filling;
        }
    }
}

}  // namespace

}  // namespace tabrelrules_30_0
