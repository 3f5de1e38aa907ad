/*
 * Turns the error codes of the field checks into German message texts, in a standard and a Gesk
 * wording. General messages are found by a single id, those of predefined field types by an error
 * key together with a code. The free functions at the end choose one of two shared objects through
 * lookup(); the Gesk object tries its own wording first and leaves the rest to its base class.
 * Texts are returned with their placeholders unfilled, and a code that has no entry ends in
 * std::runtime_error.
 */
#include "ruleruntime/formats/FehlerLookup.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>

#include "ruleruntime/formats/FeldPruefKontext.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"
#include "ruleruntime/interfaces/IFormaleFehlerConstants.h"
#include "util/Concat.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {
namespace {

using namespace meldung;
using zorv::util::concat;

// One text and the ids that share it. There is room for four ids, which zahlZuKurz, euroZuKurz,
// centZuKurz and textZuKurz use up; a fifth id with the same text would need a second row.
struct Meldung {
    /// Filled up with ohneText.
    std::array<Id, 4> ids;
    // May hold placeholders in angle brackets, such as minValue or dateFormat, which are handed
    // out as they stand. Texts with umlauts or ß carry the suffix _l9, plain ASCII texts do
    // without it. As the tables are constexpr, the view points to static storage and stays valid
    // for the whole run.
    std::string_view text;
};

// The standard wording, and the last place where a general id is looked up: an id without a row
// here makes DefaultFehlerLookup::getFehlertext() throw. Some rows look alike but are not the
// same. The text for euroPlus ends in "eingetragen werden" and the one for euroMinusNull in
// "eingegeben werden", and centPlus and centMinusNull differ in the same way, so merging them
// would change a message. The ids ending in MitMinus have rows of their own because their texts
// mention the negative sign.
constexpr Meldung standardMeldungen[] = {
    {{zahlNichtGanz, zahlDezimalTrenner}, "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten."},
    {{zahlFormat},
     "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{zahlFormatMitMinus},
     "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' oder '-0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{zahlNachkommastellen},
     "Das Feld '$<fieldName>$' muss eine Zahl mit <numberOfDecimalPlaces> bis <maxNumberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{keineZahl},
     "Das Feld '$<fieldName>$' muss eine Zahl sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{zuVieleZiffern}, "Das Feld '$<fieldName>$' darf nur maximal <maxLength> Stellen umfassen."},
    {{zahlVorzeichen},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."_l9},
    {{zahlPlus, zahlMinusNull},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen eingetragen werden."_l9},
    {{zahlVorkommastellen, centVorkommastellen},
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen enthalten."},
    {{zahlVorkommastellenMitMinus, centVorkommastellenMitMinus},
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen und ein negatives Vorzeichen enthalten."},
    {{zahlStellen, euroStellen},
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen enthalten."},
    {{zahlStellenMitMinus, euroStellenMitMinus},
     "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen und ein negatives Vorzeichen enthalten."},
    {{nichtPositiv}, "Der im Feld '$<fieldName>$' eingegebene Wert muss größer als 0 sein."_l9},
    {{istNull}, "Der im Feld '$<fieldName>$' eingegebene Wert muss ungleich 0 sein."},
    {{zahlFuehrendeNullen, euroFuehrendeNullen, centFuehrendeNullen},
     "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig."_l9},
    {{zahlZuKurz, euroZuKurz, centZuKurz, textZuKurz},
     "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten."},
    {{zahlZuLang, euroZuLang, centZuLang, textZuLang},
     "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten."},
    {{zahlZuKlein, euroZuKlein, centZuKlein},
     "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein."_l9},
    {{zahlZuGross, euroZuGross, centZuGross},
     "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein."},
    {{euroFormat},
     "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negative Geldbeträge sind nicht zulässig."_l9},
    {{euroFormatMitMinus},
     "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."_l9},
    {{euroVorzeichen, centVorzeichen},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."_l9},
    {{euroPlus},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."_l9},
    {{euroMinusNull},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."_l9},
    {{centFormat},
     "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{centFormatMitMinus},
     "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' oder '-0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."_l9},
    {{centPlus},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."_l9},
    {{centMinusNull},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden."_l9},
    {{textMitZeilenumbruch}, "Das Feld '$<fieldName>$' darf keine Zeilenumbrüche enthalten."_l9},
    {{wederJaNochNein},
     "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) eingetragen werden."_l9},
    {{nichtJa}, "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) eingetragen werden."_l9},
    {{datumUngueltig}, "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <dateFormat>)."_l9},
    {{datumVor1900},
     "Das Datum im Feld '$<fieldName>$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <dateFormat>)."},
    {{monat00StattMonat},
     "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."_l9},
    {{monat0StattMonat},
     "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."_l9},
    {{jahr0000StattJahr},
     "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss."_l9},
    {{tagOhneMonat},
     "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert werden."_l9},
    {{monat0Unzulaessig}, "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig."_l9},
    {{tagOderMonatOhneJahr},
     "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat spezifiziert werden."_l9},
    {{monat0StattMonatOder00},
     "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe '00' erfolgen muss."_l9},
    {{tag0StattTagOder00},
     "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' erfolgen muss."_l9},
    {{tag0Statt00}, "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss."_l9},
    {{monat0Statt00},
     "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss."_l9},
    {{bereichUngueltig},
     "Der Datumsbereich im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <timeIntervalFormat>)."_l9},
    {{bereichEndeVorAnfang},
     "Der Datumsbereich im Feld '$<fieldName>$' beschreibt kein gültiges Datumsintervall, da das Ende des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <timeIntervalFormat>)."_l9},
    {{bereichVor1900},
     "Datumsangaben für das Feld '$<fieldName>$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <timeIntervalFormat>)."_l9},
    {{feldFehlt}, "'$<fieldName>$': Das Feld muss angegeben werden."},
    {{werteNichtEindeutig}, "'$<fieldName>$': Die Werte des Feldes müssen eindeutig sein."_l9},
};

// Lists just the ids whose Gesk wording differs; it speaks of the value a field contains, not of
// one that somebody enters. Other ids, such as keineZahl, take their text from standardMeldungen,
// so a new id belongs there first and here only if it needs a second wording. The grouping differs
// too: euroFormat and euroFormatMitMinus share one text here but have two in the standard table.
constexpr Meldung geskMeldungen[] = {
    {{zahlVorzeichen}, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte dürfen keine Vorzeichen enthalten."_l9},
    {{zahlPlus, zahlMinusNull},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte dürfen kein Vorzeichen enthalten."_l9},
    {{nichtPositiv}, "Der im Feld '$<fieldName>$' enthaltene Wert muss größer als 0 sein."_l9},
    {{istNull}, "Der im Feld '$<fieldName>$' enthaltene Wert muss ungleich 0 sein."},
    {{zahlZuKlein, euroZuKlein, centZuKlein},
     "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein."_l9},
    {{zahlZuGross, euroZuGross, centZuGross},
     "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein."},
    {{euroFormat, euroFormatMitMinus},
     "Feld '$<fieldName>$': Volle Geldbeträge dürfen keinen Punkt, Leerzeichen oder Komma enthalten."_l9},
    {{euroVorzeichen, centVorzeichen},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge dürfen kein Vorzeichen enthalten."_l9},
    {{euroPlus, euroMinusNull},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge dürfen kein Vorzeichen enthalten."_l9},
    {{centPlus, centMinusNull},
     "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge dürfen kein Vorzeichen enthalten."_l9},
    {{wederJaNochNein},
     "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) sein."_l9},
    {{nichtJa}, "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) sein."_l9},
};

// One message for a predefined field type. The key names the kind of error and the code the step
// that failed. ungueltigeIBAN, for example, has four rows, one for each error code that
// IBANVerifier::verify() can return.
struct FeldtypMeldung {
    // Compared by content, so it does not matter where the caller's key is stored.
    std::string_view key;
    // Either one code or jederCode. Two codes with the same text need two rows, as
    // registrierungLand and registrierungPruefziffer show.
    std::optional<int> code;
    // The field name is the only placeholder in these texts. The rows for short dates spell out
    // their format, MM.JJ or TT.MM.JJ, where the general date messages leave dateFormat to be
    // filled in.
    std::string_view text;
};

// For keys whose text does not depend on the step that failed. The search stops at the first row
// that fits, so if a key ever gets both kinds of row, those with a code of their own must stand
// above the one with jederCode.
constexpr std::nullopt_t jederCode = std::nullopt;

// clang-format off
constexpr FeldtypMeldung feldtypMeldungen[] = {
    {FehlerKey::ungueltigeEmail, jederCode,
     "Feld '$<fieldName>$': ungültige E-Mail-Adresse."_l9},
    {FehlerKey::ungueltigeIBAN, FehlerId::ibanAufbau,
     "Feld '$<fieldName>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen einzugeben."_l9},
    {FehlerKey::ungueltigeIBAN, FehlerId::ibanLand,
     "Feld '$<fieldName>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im TABREL-Verfahren nicht unterstützt."_l9},
    {FehlerKey::ungueltigeIBAN, FehlerId::ibanLandesaufbau,
     "Feld '$<fieldName>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene Land definierten formalen Aufbau der IBAN."_l9},
    {FehlerKey::ungueltigeIBAN, FehlerId::ibanPruefziffer,
     "Feld '$<fieldName>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden Prüfziffer."_l9},
    {FehlerKey::ungueltigeBIC, FehlerId::bicAufbau,
     "Feld '$<fieldName>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."_l9},
    {FehlerKey::ungueltigeBIC, FehlerId::bicLand,
     "Feld '$<fieldName>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im TABREL-Verfahren nicht unterstützt."_l9},
    {FehlerKey::ungueltigesDatumMMJJ, jederCode,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."_l9},
    {FehlerKey::ungueltigesDatumTTMMJJ, jederCode,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."_l9},
    {FehlerKey::ungueltigeIDNummer, jederCode,
     "Feld '$<fieldName>$': Ungültige Identifikationsnummer."_l9},
    {FehlerKey::ungueltigeUStIDNr, FehlerId::ustIdAufbau,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen können Kleinbuchstaben, Großbuchstaben oder Ziffern, jedoch keine Leerzeichen, keine Sonderzeichen und keine Umlaute sein."_l9},
    {FehlerKey::ungueltigeUStIDNr, FehlerId::ustIdLaengeDeutschland,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."_l9},
    {FehlerKey::ungueltigeUStIDNr, FehlerId::ustIdZuKurz,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten."_l9},
    {FehlerKey::ungueltigeUStIDNr, FehlerId::ustIdZuLang,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten."_l9},
    {FehlerKey::ungueltigeUStIDNr, FehlerId::ustIdUngueltig,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."_l9},
    {FehlerKey::ungueltigeDeutscheUStIDNr, FehlerId::deutscheUstIdLaenge,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr genau 9 Ziffern enthalten."_l9},
    {FehlerKey::ungueltigeDeutscheUStIDNr, FehlerId::deutscheUstIdAufbau,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."_l9},
    {FehlerKey::ungueltigeDeutscheUStIDNr, FehlerId::deutscheUstIdPruefziffer,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."_l9},
    {FehlerKey::ungueltigeSteuernummer, jederCode,
     "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."_l9},
    {FehlerKey::ungueltigeBundesfinanzamtsnummer, FehlerId::finanzamtAufbau,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."_l9},
    {FehlerKey::ungueltigeBundesfinanzamtsnummer, FehlerId::finanzamtUnbekannt,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder wird aktuell im TABREL-Verfahren nicht unterstützt."_l9},
    {FehlerKey::ungueltigesLaenderkuerzel, jederCode,
     "Feld '$<fieldName>$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im TABREL-Verfahren nicht unterstützt."_l9},
    {FehlerKey::ungueltigeBundessteuernummer, jederCode,
     "Feld '$<fieldName>$': Sie haben eine ungültige Bundessteuernummer angegeben."_l9},
    {FehlerKey::ungueltigeVerfahrenskennung, FehlerId::verfahrenskennungLaenge,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Der formale Aufbau der angegebenen Verfahrenskennung bzw. Zulassungsnummer ist ungültig. Die Verfahrenskennung bzw. Zulassungsnummer muss genau 11 Ziffern enthalten."_l9},
    {FehlerKey::ungueltigeVerfahrenskennung, FehlerId::verfahrenskennungAufbau,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Der formale Aufbau der angegebenen Verfahrenskennung bzw. Zulassungsnummer ist ungültig. Die Verfahrenskennung bzw. Zulassungsnummer besteht aus 11 Ziffern, wobei die erste Ziffer von 0 verschieden ist."_l9},
    {FehlerKey::ungueltigeVerfahrenskennung, FehlerId::verfahrenskennungPruefziffer,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Die angegebene Verfahrenskennung bzw. Zulassungsnummer ist ungültig."_l9},
    {FehlerKey::ungueltigeRegistrierungsnummer, FehlerId::registrierungLaenge,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Der formale Aufbau der angegebenen Registrierungsnummer ist ungültig. Die Registrierungsnummer muss genau 11 Zeichen enthalten."_l9},
    {FehlerKey::ungueltigeRegistrierungsnummer, FehlerId::registrierungAufbau,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Der formale Aufbau der angegebenen Registrierungsnummer ist ungültig. Die Registrierungsnummer muss nach dem Präfix EU 9 Ziffern enthalten."_l9},
    {FehlerKey::ungueltigeRegistrierungsnummer, FehlerId::registrierungLand,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Die angegebene Registrierungsnummer ist ungültig."_l9},
    {FehlerKey::ungueltigeRegistrierungsnummer, FehlerId::registrierungPruefziffer,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Die angegebene Registrierungsnummer ist ungültig."_l9},
};
// clang-format on

std::optional<std::string_view> finde(std::span<const Meldung> meldungen, int id) {
    // Has to come before the search. Unused places in ids hold ohneText as well, so the loop would
    // stop at the first row with a free place and return its text; in the standard table that is
    // the message about whole numbers. The result is an empty text and not nullopt, so the callers
    // take it as found.
    if (id == ohneText) return "";
    for (const auto& [ids, text] : meldungen) {
        // Any of the ids in a row leads to its text: centZuLang finds the one it shares with
        // zahlZuLang, euroZuLang and textZuLang.
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return text;
    }
    // A miss is reported, not thrown, so that the Gesk lookup can still go on to the standard
    // table.
    return std::nullopt;
}

// Hands out a reference to the base class, so one return type serves both objects and neither is
// copied. Only virtual calls through this reference reach the Gesk overrides.
const DefaultFehlerLookup& lookup(bool alternativ) {
    // Both objects are built on the first call, whichever of them is wanted, and live until the
    // program ends. The language guarantees that this happens once, even if several threads make
    // the first call together.
    static const DefaultFehlerLookup standard;
    static const GeskFehlerLookup gesk;
    return alternativ ? gesk : standard;
}

}  // namespace

// Walks through feldtypMeldungen for a row that has the key and either the same code or jederCode.
// For ungueltigeIBAN with ibanLand it passes over the row for ibanAufbau and returns the next one.
// For ungueltigesDatumMMJJ a single row answers whichever error code comes in.
std::string_view DefaultFehlerLookup::getFeldtypFehlertext(std::string_view key, int code) const {
    // Has to stand before the loop: a row with jederCode fits this code too and would return an
    // error text for a valid value.
    if (code == FehlerId::gueltig) return {};
    for (const FeldtypMeldung& eintrag : feldtypMeldungen) {
        // An empty optional does not equal any int, so the comparison with the code alone would
        // never pick a row with jederCode.
        if (eintrag.key == key && (eintrag.code == jederCode || eintrag.code == code)) return eintrag.text;
    }
    // Reached by an unknown key and also by a known key whose code has no row. Whoever adds an
    // error code to a verifier must therefore add a row to feldtypMeldungen, unless the key
    // already has one with jederCode.
    throw std::runtime_error(concat("Unbekannte Kombination aus errorKey '", key, "' und fehlerId '", code, "'\n"));
}

std::string_view DefaultFehlerLookup::getFehlertext(int id) const {
    // The condition tests the optional, not the text in it, so the empty text for ohneText is
    // returned and does not lead to the exception below.
    if (const auto text = finde(standardMeldungen, id)) return *text;
    // Both lookups end here for an id without a text, because the Gesk version passes its misses
    // on to this method.
    throw std::runtime_error(concat("Unbekannte fehlerId '", id, "'\n"));
}

std::string_view GeskFehlerLookup::getFeldtypFehlertext(std::string_view key, int code) const {
    // The one field type message with a Gesk wording of its own. It must be handled before the
    // base class is asked, since feldtypMeldungen has a jederCode row for the same key that would
    // answer with the standard text.
    if (key == FehlerKey::ungueltigeBundessteuernummer) {
        return "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig."_l9;
    }
    // Naming the base class matters: a plain getFeldtypFehlertext(key, code) would call this
    // method again without end.
    return DefaultFehlerLookup::getFeldtypFehlertext(key, code);
}

std::string_view GeskFehlerLookup::getFehlertext(int id) const {
    // The Gesk table goes first, because each of its ids also has a standard text. For istNull
    // this gives "enthaltene Wert" where the standard table says "eingegebene Wert". ohneText is
    // settled here as well, with an empty text.
    if (const auto text = finde(geskMeldungen, id)) return *text;
    // Supplies the standard text for ids that have no Gesk wording, and throws if there is none
    // either.
    return DefaultFehlerLookup::getFehlertext(id);
}

// With alternativ set, the Gesk wording is used where there is one and the standard wording
// otherwise. The placeholders remain in the text, and an id that neither table knows throws
// std::runtime_error.
std::string_view getFehlertext(int id, bool alternativ) {
    return lookup(alternativ).getFehlertext(id);
}

// Reads the choice of wording from the context on each call, whereas getFehlertext() gets it as a
// flag. The key and code must belong together: a pair without a row throws std::runtime_error.
std::string_view getFeldtypFehlertext(std::string_view key, int code, const FeldPruefKontext& kontext) {
    return lookup(kontext.istGeskModus()).getFeldtypFehlertext(key, code);
}

}  // namespace tabrelrules_30_0
