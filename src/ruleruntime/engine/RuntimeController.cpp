/*
 * Reads single fields for the rules and wraps them in values whose flags say whether they can be
 * used. Each read passes istAuswertbar before it asks Pruefdaten for the value, and numbers,
 * lengths and partial texts build on getString. Overloads that take a Referenz read just the first
 * identifier it names. A run counts as partial once freieDimensionen_ is filled, so that must
 * happen before rules read.
 */
#include "ruleruntime/engine/RuntimeController.h"

#include <algorithm>

#include "ruleruntime/engine/Pruefdaten.h"
#include "util/Strings.h"

namespace tabrelrules_30_0 {

bool RuntimeController::istAuswertbar(const IdentifierSicht& feld) const {
    return !pruefdaten_.hatFormalenFehler(feld) && (!istTeilpruefung() || pruefdaten_.istRelevant(feld));
}

FeldStatus RuntimeController::feldStatus(const IdentifierSicht& feld) const {
    // Asked before presence, so a field outside a partial run is reported as not evaluable rather
    // than as missing.
    if (!istAuswertbar(feld)) return FeldStatus::nichtAuswertbar;
    return pruefdaten_.hatWert(feld) ? FeldStatus::vorhanden : FeldStatus::fehlt;
}

bool RuntimeController::begrenzeBereich(FeldReferenz& referenz, bool nurFreie) const {
    const FlagStapel alleFrei;
    // The empty stack pins no position, so without nurFreie the limit applies to pinned positions
    // of a partial run as well.
    return referenz.begrenzeAufDaten(pruefdaten_, nurFreie ? freieDimensionen_ : alleFrei, 0);
}

bool RuntimeController::pruefeUsbIndizes() {
    if (!pruefdaten_.hatFehlerhafteUsbIndizes()) return true;
    regelNichtAusgewertet("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
    return false;
}

// The extra flag is for the Usb number, and at least two indices are assumed. Patterns with one
// and three indices give 1 + 3 = 4 flags; without patterns there are 3. The internal identifiers
// must therefore be taken up before this is called.
FlagStapel RuntimeController::initialisiereFlagStapel() const {
    std::size_t anzahlIndices = 2;
    for (const IdentifierImpl& muster : pruefdaten_.getInterneRelevante()) {
        anzahlIndices = std::max(anzahlIndices, muster.getIndices().size());
    }
    return FlagStapel(std::vector<bool>(1 + anzahlIndices, true));
}

bool RuntimeController::istFuerAlleLfdNrGeprueft(const FeldReferenz& referenz) const {
    return !istTeilpruefung() || pruefdaten_.istLfdNrOffen(referenz.getName());
}

bool RuntimeController::hatLuecke(const FeldReferenz& referenz) const {
    // Usb numbers that the run leaves out matter only to a reference that spans several of them.
    return referenz.hatLfdNrBereich() && pruefdaten_.hatLfdNrLuecke();
}

QELString RuntimeController::getString(const IdentifierSicht& feld) const {
    if (!istAuswertbar(feld)) return QELString::nichtRelevant;
    const std::string_view wert = pruefdaten_.getWert(feld);
    // getWert answers empty for an absent value, so absent and empty fields both become leer.
    return wert.empty() ? QELString::leer : QELString(std::string(wert));
}

QELString RuntimeController::getString(const Indizes& indizes, const Referenz& referenz) const {
    return getString(referenz.anUntergrenze(indizes));
}

std::string_view RuntimeController::getWertText(const IdentifierSicht& feld) const {
    // Carries no flags: a field that is not evaluable looks the same as an empty one here.
    return istAuswertbar(feld) ? pruefdaten_.getWert(feld) : std::string_view();
}

QELRationalNumber RuntimeController::getZahl(const IdentifierSicht& feld) const {
    return QELRationalNumber(getString(feld));
}

QELRationalNumber RuntimeController::getZahl(const Indizes& indizes, const Referenz& referenz) const {
    return getZahl(referenz.anUntergrenze(indizes));
}

QELString RuntimeController::getTeilString(const IdentifierSicht& feld, int von, int bis) const {
    const QELString text = getString(feld);
    std::string teil;
    if (text.getLaenge() > 0 && bis <= std::ssize(text.getWert())) {
        const auto anfang = static_cast<std::size_t>(von);
        // `bis` is exclusive: 1 to 3 of "12345" gives "23". A `bis` below `von` means up to the
        // end, so 2 to 0 gives "345", while equal bounds give an empty text.
        teil = text.getWert().substr(anfang, bis < von ? std::string::npos : static_cast<std::size_t>(bis) - anfang);
    }
    // The flags are kept even when the part is empty. QELString takes unknown before not relevant,
    // QELRationalNumber the reverse; both are bool, so a swap would compile.
    return QELString(std::move(teil), text.istWertUnbekannt(), text.istNichtPruefungsrelevant());
}

QELRationalNumber RuntimeController::getZiffernfolgeAlsZahl(const IdentifierSicht& feld, int von, int bis) const {
    const QELString teil = getTeilString(feld, von, bis);
    const bool nurZiffern = zorv::util::isDigits(teil.getWert());
    // A part such as "07a" gives 0, which its value alone does not distinguish from "00".
    return {nurZiffern ? RationalNumber(teil.getWert()) : 0, teil.istNichtPruefungsrelevant(), teil.istWertUnbekannt()};
}

QELRationalNumber RuntimeController::getTextLaenge(const IdentifierSicht& feld) const {
    const QELString text = getString(feld);
    return {static_cast<int>(text.getLaenge()), text.istNichtPruefungsrelevant(), text.istWertUnbekannt()};
}

QELRationalNumber RuntimeController::getTextLaenge(const Indizes& indizes, const Referenz& referenz) const {
    return getTextLaenge(referenz.anUntergrenze(indizes));
}

QELRationalNumber RuntimeController::getErsterIndex(const IdentifierSicht& feld) const {
    // Position 0 is the Usb number, so [2, 5] answers 5. aufloesen first replaces a row chosen by
    // key with its number. An absent field is not relevant here, unlike in getString.
    return istVorhanden(feld) ? QELRationalNumber(pruefdaten_.aufloesen(feld).at(1)) : QELRationalNumber::nichtRelevant;
}

QELRationalNumber RuntimeController::getErsterIndex(const Indizes& indizes, const Referenz& referenz) const {
    return getErsterIndex(referenz.anUntergrenze(indizes));
}

QELRationalNumber RuntimeController::abrunden(const QELRationalNumber& zahl, int kommastellen) {
    return zahl.abrunden(kommastellen);
}

QELRationalNumber RuntimeController::abrunden(const IdentifierSicht& feld, int kommastellen) const {
    // Reading through getZahl applies the evaluability check before the static overload rounds;
    // the other field overloads below work the same way.
    return abrunden(getZahl(feld), kommastellen);
}

QELRationalNumber RuntimeController::aufrunden(const QELRationalNumber& zahl, int kommastellen) {
    return zahl.aufrunden(kommastellen);
}

QELRationalNumber RuntimeController::aufrunden(const IdentifierSicht& feld, int kommastellen) const {
    return aufrunden(getZahl(feld), kommastellen);
}

QELRationalNumber RuntimeController::runde(const QELRationalNumber& zahl, int kommastellen) {
    return zahl.runde(kommastellen);
}

QELRationalNumber RuntimeController::runde(const IdentifierSicht& feld, int kommastellen) const {
    return runde(getZahl(feld), kommastellen);
}

QELRationalNumber RuntimeController::betrag(const QELRationalNumber& zahl) {
    return zahl.betrag();
}

QELRationalNumber RuntimeController::betrag(const IdentifierSicht& feld) const {
    return betrag(getZahl(feld));
}

QELRationalNumber RuntimeController::betrag(const Indizes& indizes, const Referenz& referenz) const {
    return betrag(getZahl(indizes, referenz));
}

}  // namespace tabrelrules_30_0
