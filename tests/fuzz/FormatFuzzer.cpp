// One value against every format: those of the form, and some of each kind that the runtime has.

#include <memory>
#include <vector>

#include "formrules/Feldtabelle.h"
#include "fuzz/Fuzzer.h"
#include "ruleruntime/formats/FormatCheck.h"
#include "ruleruntime/interfaces/FeldtypName.h"
#include "support/SampleStammdaten.h"

namespace tabrelrules_30_0 {
namespace {

// Paired by position with the labels below, "1" with "eins", so both lists must keep the same
// length and order.
constexpr std::string_view values[] = {"1", "2"};
constexpr std::string_view labels[] = {"eins", "zwei"};

// Gives 36 formats: the ten listed first, six date patterns, three kinds of partly known date,
// three ways to cross the turn of the year, and fourteen predefined types. A kind added to the
// runtime is tried with these settings only once it is added here.
std::vector<FormatSatz> formatsOfEachKind() {
    std::vector<FormatSatz> all = {
        ZahlFormat{},
        ZahlFormat{.vorzeichen = true, .nullErlaubt = true, .fuehrendeNullen = true},
        ZahlFormat{.vorzeichen = true, .vorkommastellen = 12, .nachkommastellen = 2, .geldbetrag = true},
        ZahlFormat{.nachkommastellen = 1, .maxNachkommastellen = 3, .minWert = "0,5", .maxWert = "100"},
        StringFormat{.pruefMaxLaenge = 40, .muster = "[A-Z]+( [A-Z]+)*", .fehlertext = "$Feld$: $Feld.Wert$"},
        JaFormat{"1"},
        JaNeinFormat{"ja", "nein"},
        EnumerationFormat{.fehlertext = "$Feld.Wert$", .werte = values, .oberflaechenwerte = labels},
        OffeneEnumerationFormat{3, values},
        DatumBereichFormat{"dd.MM.yyyy", true, "-"},
    };
    for (const char* pattern : {"dd.MM.yyyy", "dd.MM", "dd.MM.", "MM.yyyy", "yyyyMMdd", "yyyy"}) {
        all.emplace_back(DatumFormat{pattern, true});
    }
    for (const auto kind : {TeilBekanntArt::tag, TeilBekanntArt::monat, TeilBekanntArt::jahr}) {
        all.emplace_back(DatumFormat{"dd.MM.yyyy", true, kind});
    }
    for (const auto turn : {Jahreswechsel::keiner, Jahreswechsel::endeImFolgejahr, Jahreswechsel::anfangImVorjahr}) {
        all.emplace_back(DatumBereichFormat{"dd.MM.", false, "-", turn});
    }
    using namespace feldtypName;
    for (const std::string_view type :
         {BIC, IBAN, DATUM_MMJJ, DATUM_TTMMJJ, EMail, Laenderkuerzel, Steuernummer, Bundessteuernummer,
          Bundesfinanzamtsnummer, IDNr, Verfahrenskennung, Registrierungsnummer, UStIdNr, deutscheUStIdNr}) {
        all.emplace_back(VordefiniertFormat{.typName = type});
    }
    return all;
}

/// Each kind twice: for values in the internal form, and in a display form that differs wherever it can.
std::vector<std::unique_ptr<FormatCheck>> makeChecks(std::string_view convertTaxNumbers) {
    // Static because the checks keep a pointer to it and outlive this call.
    static const SampleStammdaten masterData;
    const Settings display = {
        {"DezimalTrenner", "."},
        {"WertWahr", "X"},
        {"WertFalsch", "-"},
        {"DatumTrenner", "-"},
        {"DatumBereichTrenner", "/"},
        {"DatumReihenfolge", "JMT"},
        {"DatumNullenOptional", "j"},
        {"KonvertiereEnumerationen", "j"},
        {"KonvertiereSteuernummer", convertTaxNumbers},
    };
    std::vector<std::unique_ptr<FormatCheck>> checks;
    for (const FormatSatz& format : formatsOfEachKind()) {
        // Empty settings stand for the internal form. With two settings for each of the 36 formats
        // this makes 72 checks, before those of the form's own fields.
        for (const Settings& settings : {Settings(), display}) {
            checks.push_back(std::make_unique<FormatCheck>(format, settings));
        }
    }
    for (const FeldBeschreibung& field : zorv_k7v_2017::erzeugeFeldtabelle()) {
        // Leaving out "292" relies on its fields having the same formats as "291"; a format that
        // differed there would go untried here.
        const bool repeatsFirstPerson = field.name.starts_with("292");
        if (!repeatsFirstPerson) checks.push_back(std::make_unique<FormatCheck>(field.format));
    }
    for (const auto& check : checks) check->masterData = &masterData;
    return checks;
}

}  // namespace
}  // namespace tabrelrules_30_0

// Tries the input on one set of checks. Where it is accepted, its internal form must compare equal
// to itself, and must still do so after being displayed and read back.
void fuzz(std::string_view input) {
    using namespace tabrelrules_30_0;
    // Both sets are built on the first call and reused for later inputs. They differ only in
    // whether tax numbers are converted; an input with "@" goes to the converting set.
    static const auto plain = makeChecks("n");
    static const auto converting = makeChecks("j");
    // The engine takes an empty value for a missing one.
    if (input.empty()) return;

    // To give a tax number in display form without its "@" and state is the caller's mistake, and throws.
    for (const auto& check : input.find('@') == std::string_view::npos ? plain : converting) {
        // A rejected value ends here, as the promise to convert there and back holds only for
        // accepted ones. Any result other than an error goes on.
        if ((*check)(input).result == Pruefergebnis::fehler) continue;
        const std::string internal = check->internal(input);
        EXPECT_EQ(check->format->vergleiche(internal, internal), 0);
        // The format's own comparison decides, not the text, so a value may come back spelled
        // differently as long as it counts as the same.
        EXPECT_EQ(check->format->vergleiche(check->internal(check->displayed(internal)), internal), 0) << internal;
    }
}
