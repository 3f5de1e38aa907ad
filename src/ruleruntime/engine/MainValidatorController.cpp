/*
 * Turns what a rule reports into entries of the result. setRegel must come first, because the
 * rule's name, its Regelart and the choice of Usb number are kept as state that later findings
 * read. Findings run through fuegeErgebnisEin, which fills in the placeholders, to trageEin, which
 * translates internal positions into delivered ones and files an error or a hint. Formal field
 * errors take another way, through the CheckCommand, and also mark the field in the Pruefdaten.
 * For a partial run, bestimmeFreieDimensionen works out which index positions its identifiers
 * leave open.
 */
#include "ruleruntime/engine/MainValidatorController.h"

#include <algorithm>

#include "ruleruntime/engine/CheckCommand.h"
#include "ruleruntime/engine/Pruefdaten.h"
#include "ruleruntime/formats/FehlerLookup.h"
#include "ruleruntime/interfaces/Exceptions.h"
#include "util/Concat.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {

namespace {

using zorv::util::concat;

IdentifierMenge mitUnaufgeloestemIndex(IdentifierMenge felder) {
    // Keeps the fields with at least one index that no key could be resolved for. The set is taken
    // by value, so the caller's full set stays as it is.
    std::erase_if(felder,
                  [](const IIdentifier* feld) { return std::ranges::count(feld->getIndices(), unaufgeloest) == 0; });
    return felder;
}

ValidatorException validatorException(const IMetaDataValidierung& meta, const std::string& meldung) {
    return {meta.getAnwendung(), meta.getVZ(), meta.getDatenart(), meldung};
}

}  // namespace

void MainValidatorController::regelNichtAusgewertet(std::string_view grund) {
    logger_.regelNichtAusgewertet(aktuelleRegel_, grund);
}

// The name is copied, so the view need not outlive the call. The three values stay in force until
// the next call.
void MainValidatorController::setRegel(std::string_view regel, Regelart regelart, bool usbAusDaten) {
    aktuelleRegel_ = regel;
    aktuelleRegelart_ = regelart;
    usbAusDaten_ = usbAusDaten;
}

void MainValidatorController::meldeErgebnis(std::string_view feld, const Indizes& indizes, std::string_view fehlercode,
                                            std::string_view text) {
    meldeErgebnis(feld, indizes, fehlercode, Kategorie::wertFehler, text);
}

void MainValidatorController::meldeErgebnis(std::string_view feld, const Indizes& indizes, std::string_view fehlercode,
                                            Kategorie kategorie, std::string_view text) {
    fuegeErgebnisEin({feld, indizes}, fehlercode, kategorie, text);
}

void MainValidatorController::meldeAuswertungsfehler(const IdentifierSicht& identifier, std::string_view fehlercode,
                                                     const std::exception& fehler) {
    // An exception's text is no template: a "$" in it must neither read a field nor throw again.
    trageEin(identifier, fehlercode, Kategorie::wertFehler,
             concat("Es trat ein Fehler beim Auswerten der Datenprüfung auf: "_l9, fehler.what()));
}

void MainValidatorController::fuegeErgebnisEin(const IdentifierSicht& identifier, std::string_view fehlercode,
                                               Kategorie kategorie, std::string_view text) {
    // The placeholders are read with the internal indices, before trageEin translates the
    // position.
    trageEin(identifier, fehlercode, kategorie, ersetzePlatzhalter(identifier.indizes, text));
}

void MainValidatorController::trageEin(const IdentifierSicht& identifier, std::string_view fehlercode,
                                       Kategorie kategorie, std::string_view meldung) {
    const IdentifierImpl gemeldet = gemeldeterIdentifier(identifier);
    const std::set<IdentifierImpl> referenziert = referenzierteFelder(identifier.indizes);
    IdentifierMenge felder;
    // The set holds pointers into referenziert, which must therefore outlive the calls below that
    // receive felder and offene.
    for (const IdentifierImpl& feld : referenziert) felder.insert(&feld);
    const IdentifierMenge offene = mitUnaufgeloestemIndex(felder);

    if (aktuelleRegelart_ == Regelart::fehler) {
        if (logger_.isDebugEnabled()) logger_.debug("Fuege Fehler ein");
        ergebnis_.fuegeFehlerEin(aktuelleRegel_, fehlercode, gemeldet, meldung, kategorie, felder, {}, offene);
    } else {
        if (logger_.isDebugEnabled()) logger_.debug("Fuege Hinweis ein");
        ergebnis_.fuegeHinweisEin(aktuelleRegel_, fehlercode, gemeldet, meldung, kategorie, felder, {}, offene);
    }
    logger_.regelFeuert(aktuelleRegel_, gemeldet, pruefdaten_.getDaten());
}

IdentifierImpl MainValidatorController::gemeldeterIdentifier(const IdentifierSicht& intern) const {
    IdentifierImpl gemeldet = pruefdaten_.externerIdentifier(intern);
    // externerIdentifier has put in the delivered Usb number; here the internal one replaces it.
    // If delivered number 7 was renumbered as 1, the finding carries 7 with usbAusDaten_ and 1
    // without.
    if (!usbAusDaten_) gemeldet.setLfdNr(intern.indizes[0]);
    return gemeldet;
}

std::set<IdentifierImpl> MainValidatorController::referenzierteFelder(const Indizes& indizes) const {
    std::set<IdentifierImpl> felder;
    // The meta data holds the referenced fields as patterns. Entries that are no IdentifierImpl
    // are skipped, and patterns that lead to the same position merge in the set.
    for (const IIdentifier* referenziert : meta_.getReferenzierteIdentifier(aktuelleRegel_)) {
        if (const auto* muster = dynamic_cast<const IdentifierImpl*>(referenziert)) {
            felder.insert(instanziiereReferenz(*muster, indizes));
        }
    }
    return felder;
}

IdentifierImpl MainValidatorController::instanziiereReferenz(const IdentifierImpl& muster,
                                                             const Indizes& indizes) const {
    // The pattern takes its open indices from the finding, at the lower bound of each reference.
    // externerIdentifier then resolves a key to its row; when no row has the key, unaufgeloest
    // stays in the indices, which is what mitUnaufgeloestemIndex looks for.
    return pruefdaten_.externerIdentifier(FeldReferenz::ausIdentifier(muster, indizes).identifierAnUntergrenze());
}

void MainValidatorController::meldeFeldfehler(std::string_view feld, const Indizes& indizes,
                                              std::string_view schluessel, int meldungsnummer, Kategorie kategorie) {
    const IdentifierSicht identifier(feld, indizes);
    // Neither the current rule nor its Regelart is passed on here, unlike in trageEin.
    command_.meldeFehler(ergebnis_, pruefdaten_.externerIdentifier(identifier), schluessel,
                         getFehlertext(meldungsnummer, meta_.istGeskModus()), kategorie);
    // Records the field under its delivered and its internal position, so that hatFormalenFehler
    // answers yes for it from now on.
    pruefdaten_.markiereFehlerhaft(identifier);
}

Antwort MainValidatorController::pruefeApplikationsbedingung(std::string_view name, const IdentifierSicht& identifier) {
    // The condition is evaluated on the delivered data, so it needs the delivered position and not
    // the internal one.
    const IdentifierImpl geliefert = pruefdaten_.externerIdentifier(identifier);
    const ApplikationsBedingungen& bedingungen = pruefdaten_.getApplikationsbedingungen();
    const auto bedingung = bedingungen.find(name);
    // A name that is registered with a null condition counts as missing too.
    if (bedingung == bedingungen.end() || !bedingung->second) {
        const std::string fehlt =
            concat("Applikationsbedingung '", name, "' für Regel '"_l9, aktuelleRegel_, "' fehlt");
        werfeValidatorException(validatorException(meta_, fehlt).getMeldung());
    }

    // Both handlers only fill in the cause; logging and throwing follow once, after the try block.
    // Each cause begins with the quote that closes the rule's name in the message.
    std::string ursache;
    try {
        return erfuelltWenn(bedingung->second->evaluate(pruefdaten_.getDaten(), geliefert,
                                                        pruefdaten_.getRelevanteIdentifier(),
                                                        pruefdaten_.getFormaleFehler(), logger_.getLogger()));
    } catch (const std::exception& fehler) {
        ursache = concat("' wirft Exception: '", fehler.what(), "'.");
    } catch (...) {
        ursache = "' wirft unbekannte Exception";
    }
    const std::string meldung = concat("Applikationsbedingung '", name, "' in Regel '", aktuelleRegel_, ursache);
    if (logger_.isErrorEnabled()) logger_.error(meldung);
    werfeValidatorException(meldung);
}

void MainValidatorController::werfeValidatorException(const std::string& meldung) const {
    throw validatorException(meta_, meldung);
}

// Flag 0 stands for the Usb number, flag k + 1 for index k, and the last flag for the row. One
// relevant identifier with a fixed value is enough to clear a flag for the whole run. A dimension
// that can only be 1 does not count as pinned.
void MainValidatorController::bestimmeFreieDimensionen() {
    FlagStapel frei = initialisiereFlagStapel();
    for (const IdentifierImpl& muster : pruefdaten_.getInterneRelevante()) {
        const FeldInfo& feld = meta_.getFeld(muster.getName());
        const IndexVektor& indices = muster.getIndices();
        // The last index is left out, since it is the row and is judged by maxZeile below. For
        // indices [3, beliebigerWert] and maxIndices[0] = 5, only flag 1 is cleared.
        for (std::size_t k = 0; k + 1 < indices.size() && k < feld.maxIndices.size(); ++k) {
            if (feld.maxIndices[k] > 1 && indices[k] != beliebigerWert) frei.loesche(k + 1);
        }
        if (feld.maxZeile > 1 && !indices.empty() && indices.back() != beliebigerWert) frei.loescheLetztes();
        if (feld.maxUsb != ohneUsb && muster.getLfdNr() != beliebigerWert) frei.loesche(0);
    }
    freieDimensionen_ = std::move(frei);
}

}  // namespace tabrelrules_30_0
