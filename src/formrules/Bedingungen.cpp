/*
 * Evaluates conditions on the Vorsatz and on the sheets of two persons, each a stateless query on
 * the Blatt it is given. A field's value is read only after a test that it is filled, and
 * comparisons go through the rule runtime, whose result gilt turns into a bool. Missing entries
 * are asked for with leer, not by negating gefuellt, so that a formally wrong value is not taken
 * for a missing one.
 */
#include "formrules/Bedingungen.h"

namespace zorv_k7v_2017 {
namespace {

using tabrelrules_30_0::RuntimeController;
using tabrelrules_30_0::Vergleichsoperator;

/// The Uebertragungsart of a transfer under § 6 Absatz 3 EStG.
constexpr std::string_view unentgeltlich = "1";

bool kleiner(const Zahl& a, const Zahl& b) {
    return gilt(RuntimeController::vergleiche(Vergleichsoperator::KLEINER, a, b));
}

bool ungleich(const Zahl& a, const Zahl& b) {
    return gilt(RuntimeController::vergleiche(Vergleichsoperator::UNGLEICH, a, b));
}

bool gleich(const Text& a, std::string_view b) {
    return gilt(RuntimeController::vergleicheText(Vergleichsoperator::GLEICH, a, b));
}

bool ungleich(const Text& a, std::string_view b) {
    return gilt(RuntimeController::vergleicheText(Vergleichsoperator::UNGLEICH, a, b));
}

}  // namespace

bool keinBlatt(const Blatt& blatt) {
    // Not written as a negated hatBlatt: in a partial run hatKeinBlatt does not hold, so sheets
    // outside that run are not reported as missing.
    return blatt.hatKeinBlatt(personB) && blatt.hatKeinBlatt(personA);
}

bool bescheidabholungGewuenscht(const Blatt& blatt) {
    // The sheets are tested first, so without one the caller is not asked, and a condition it did
    // not supply cannot throw. The question names personA's field even when only personB has a
    // sheet.
    return (blatt.hatBlatt(personA) || blatt.hatBlatt(personB)) &&
           blatt.applikationsbedingung("Bescheid_gewuenscht", personA.name);
}

bool vornameOhneName(const Blatt& blatt) {
    return blatt.gefuellt(&Person::vorname) && blatt.leer(&Person::name);
}

bool beguenstigungUnvollstaendig(const Blatt& blatt) {
    // One entry in what leer tests is enough to keep this from holding, however incomplete the
    // angabenZurBeguenstigung are.
    return blatt.vorhanden() && blatt.teilweiseGefuellt(&Person::angabenZurBeguenstigung) &&
           blatt.leer(&Person::buchwerte, &Person::uebertragungsart, &Person::beantragteNachversteuerung);
}

bool beguenstigungOhneGewinn(const Blatt& blatt) {
    return blatt.gefuellt(&Person::beguenstigungsbetrag) && blatt.leer(&Person::gewinn);
}

bool gewinnKleinerAlsSeineTeile(const Blatt& blatt) {
    // All three must be filled, or nothing is compared. A gewinn of 100 against parts of 120 in
    // total holds; 120 against 120 does not, since the comparison is strict.
    return blatt.gefuellt(&Person::gewinn, &Person::beguenstigterVeraeusserungsgewinn, &Person::beguenstigungsbetrag) &&
           kleiner(blatt.zahl(&Person::gewinn), blatt.summe(&Person::beguenstigteGewinnteile));
}

bool erbschaftsteuerOhneEntnahmen(const Blatt& blatt) {
    return blatt.gefuellt(&Person::entnahmenErbschaftsteuer) && blatt.leer(&Person::entnahmen);
}

bool erbschaftsteuerUeberEntnahmen(const Blatt& blatt) {
    return blatt.gefuellt(&Person::entnahmenErbschaftsteuer, &Person::entnahmen) &&
           kleiner(blatt.zahl(&Person::entnahmen), blatt.zahl(&Person::entnahmenErbschaftsteuer));
}

bool uebernehmerOhneUnentgeltlicheUebertragung(const Blatt& blatt) {
    if (!blatt.einesGefuellt(&Person::uebernehmer)) return false;
    // The second gefuellt is not redundant: a formally wrong uebertragungsart is neither empty nor
    // filled, and then the condition does not hold.
    return blatt.leer(&Person::uebertragungsart) || (blatt.gefuellt(&Person::uebertragungsart) &&
                                                     ungleich(blatt.text(&Person::uebertragungsart), unentgeltlich));
}

bool unentgeltlicheUebertragungOhneUebernehmer(const Blatt& blatt) {
    // Counterpart of the condition above. The two exclude each other, as that one needs a filled
    // uebernehmer entry and this one needs none.
    return blatt.leer(&Person::uebernehmer) && blatt.gefuellt(&Person::uebertragungsart) &&
           gleich(blatt.text(&Person::uebertragungsart), unentgeltlich);
}

bool datumOhneUebertragung(const Blatt& blatt) {
    return blatt.gefuellt(&Person::uebertragungsdatum) && blatt.leer(&Person::uebertragungsart);
}

bool uebertragungOhneDatum(const Blatt& blatt) {
    return blatt.gefuellt(&Person::uebertragungsart) && blatt.leer(&Person::uebertragungsdatum);
}

// 1 January of the following year still counts as inside.
bool uebertragungAusserhalbDesJahres(const Blatt& blatt) {
    if (!blatt.gefuellt(&Person::uebertragungsdatum)) return false;
    const Datum datum = blatt.datum(&Person::uebertragungsdatum);
    const Zahl jahr = RuntimeController::getJahr(datum);
    const Zahl eins(1);
    // With 2017 as the year, 31 December 2017 is inside by its year, and 1 January 2018 because
    // day, month and following year all match. 2 January 2018 fails on the day and 1 January 2019
    // on the year, so both hold.
    return ungleich(jahr, blatt.veranlagungsjahr()) &&
           (ungleich(RuntimeController::getTag(datum), eins) || ungleich(RuntimeController::getMonat(datum), eins) ||
            ungleich(jahr, RuntimeController::getJahr(blatt.aktuellesDatum()) + eins));
}

bool zwangsnachversteuerungNebenAnderenAngaben(const Blatt& blatt) {
    // One entry from each of the two groups is enough; entries within a single group do not
    // exclude each other here.
    return blatt.einesGefuellt(&Person::veraeusserung, &Person::einbringung, &Person::wechselDerGewinnermittlung,
                               &Person::uebertragungAufKoerperschaft) &&
           blatt.einesGefuellt(&Person::uebertragungsart, &Person::beantragteNachversteuerung,
                               &Person::uebertragungAufMitunternehmerschaft);
}

bool zeitraumIstNichtDasJahr(const Blatt& blatt) {
    // For 2017, a zeitraum that begins with 2016 holds. If the first four characters are not
    // digits, the number is 0, which differs from the year as well.
    return blatt.gefuellt(&Vorsatz::zeitraum) &&
           ungleich(blatt.ersteZiffern(&Vorsatz::zeitraum, 4), blatt.veranlagungsjahr());
}

bool steuernummerAngekuendigtUndNichtAngegeben(const Blatt& blatt) {
    // Only the kind "S" calls for a steuernummer. One that is given but formally wrong is not
    // leer, so it is not reported here as missing.
    return blatt.gefuellt(&Vorsatz::ordnungsnummerArt) && gleich(blatt.text(&Vorsatz::ordnungsnummerArt), "S") &&
           blatt.leer(&Vorsatz::steuernummer);
}

}  // namespace zorv_k7v_2017
