/*
 * Runs a validation in two stages: the formal check first, then the rules, if the mode and the
 * errors found so far allow it. checkAll covers the whole data set. check first turns the
 * requested identifiers into patterns, which narrow the formal check and later select the rules.
 * Both stages share the data in pruefdaten_ and the counters, which are not reset here, so each
 * run needs a new command.
 */
#include "ruleruntime/engine/CheckCommand.h"

#include <algorithm>

#include "ruleruntime/engine/MainValidatorController.h"
#include "ruleruntime/engine/MetaHilfen.h"
#include "ruleruntime/values/Texte.h"
#include "util/Concat.h"
#include "util/Latin9.h"

namespace tabrelrules_30_0 {

namespace {

using zorv::util::concat;

// The path replaces each placeholder: for the path A/B, "<fieldName> fehlt" becomes "A/B fehlt".
void melde(IErgebnis& ergebnis, const IIdentifier& identifier, std::string_view pfad, std::string_view schluessel,
           std::string_view text, Kategorie kategorie) {
    ergebnis.fuegeFehlerEin(formalePruefung, schluessel, identifier, ersetzeAlle(text, "<fieldName>", pfad), kategorie,
                            {&identifier}, {}, {});
}

/// Opens every position of the pattern at which the other identifier differs.
void verallgemeinere(IdentifierImpl& muster, const IdentifierImpl& anderer) {
    // Works on a copy, which takes effect with setIndices. The indices 1,2 against 1,3 become
    // 1,open, and an open position stays open. Positions that only one of the two has are left as
    // they are.
    IndexVektor indices = muster.getIndices();
    for (std::size_t position = 0; position < std::min(indices.size(), anderer.getIndices().size()); ++position) {
        if (indices[position] != anderer.getIndices()[position]) indices[position] = beliebigerWert;
    }
    muster.setIndices(std::move(indices));
    if (muster.getLfdNr() != anderer.getLfdNr()) muster.setLfdNr(beliebigerWert);
}

}  // namespace

// With the rule kind hinweis, formal errors are still looked for but not reported, since such a
// run is to deliver hints alone.
CheckCommand::CheckCommand(IValidatorIntern& regeln, const ValidierungsModus& modus, const IMetaDataValidierung& meta,
                           ILogger* logger)
    : pruefdaten_(meta),
      modus_(modus),
      optionen_(meta.getDezimaltrenner(), modus.darstellungsInformation, meta.getJahrFuerDatumsergaenzung()),
      regeln_(regeln),
      formaleFehlerMelden_(modus.regelart != Regelart::hinweis),
      meta_(meta),
      logger_(logger) {}

CheckCommand::CheckCommand(IValidatorIntern& regeln, const IMetaDataValidierung& meta, ILogger* logger,
                           const IDaten& daten)
    : CheckCommand(regeln, ValidierungsModus(), meta, logger) {
    pruefdaten_.setzeDaten(daten);
}

void CheckCommand::checkAll(const IDaten& daten, const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis) {
    const Zeitpunkt start = logger_.starteZeitmessung();
    pruefdaten_.setzeApplikationsbedingungen(bedingungen);
    pruefdaten_.setzeDaten(daten);
    alleRegeln(ergebnis);
    logger_.logLaufzeit("Die Validierung der neuen Schnittstelle benötigt "_l9, start);
}

void CheckCommand::check(const IDaten& daten, const IdentifierMenge& zuPruefen,
                         const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis) {
    const Zeitpunkt start = logger_.starteZeitmessung();
    pruefdaten_.setzeDaten(daten);
    pruefdaten_.setzeApplikationsbedingungen(bedingungen);
    teilpruefung(zuPruefen, ergebnis);
    logger_.logLaufzeit("Die Teilvalidierung der neuen Schnittstelle benötigt "_l9, start);
}

void CheckCommand::alleRegeln(IErgebnis& ergebnis) {
    // Comes first because sollRegelnPruefen judges by the errors that this check has put into the
    // result.
    formalePruefung(ergebnis);
    if (!sollRegelnPruefen(ergebnis)) return;

    MainValidatorController controller(ergebnis, pruefdaten_, logger_, modus_, meta_, *this);
    logger_.info("Starte alleRegeln");
    // The rules are initialized with the same controller before they run.
    regeln_.init(controller);
    regeln_.alleRegeln(controller, modus_);
}

void CheckCommand::teilpruefung(const IdentifierMenge& zuPruefen, IErgebnis& ergebnis) {
    pruefdaten_.setzeRelevanteIdentifier(zuPruefen);
    // Must precede the formal check, as it also notes unknown fields and open numbers in
    // pruefdaten_.
    const std::set<IdentifierImpl> relevant = sammleRelevante(zuPruefen);
    // An empty set means no restriction here, so if no requested field is known, every field is
    // checked.
    formalePruefung(ergebnis, relevant);
    if (logger_.isInfoEnabled()) {
        logger_.info(concat("Ende der formalen Überprüfung für relevante Felder - "_l9, anzahlFormalerFehler_,
                            " Fehler gefunden."));
    }
    if (!sollRegelnPruefen(ergebnis)) return;

    // The formal check takes the patterns as requested, whereas the rules work with internal
    // numbers, so the patterns are translated in between.
    const std::set<IdentifierImpl> intern = pruefdaten_.getLfdNrZuordnung().internAlle(relevant);
    merkeRelevanteUsb(intern);
    MainValidatorController controller(ergebnis, pruefdaten_, logger_, modus_, meta_, *this);
    controller.bestimmeFreieDimensionen();
    regeln_.teilRegeln(controller, modus_, baueRegelMuster(intern));
}

std::set<IdentifierImpl> CheckCommand::sammleRelevante(const IdentifierMenge& zuPruefen) {
    std::set<IdentifierImpl> relevant;
    for (const IIdentifier* identifier : zuPruefen) {
        // Unknown fields are noted and left out, so that the steps after this one meet only names
        // that the meta data has.
        if (!istFeldBekannt(meta_, identifier->getName())) {
            pruefdaten_.merkeUnbekanntesFeld(*identifier);
            continue;
        }
        // For a duplicate, insert returns the element already there. The reference holds, because
        // a set does not move its elements.
        const IdentifierImpl& muster = *relevant.insert(mitEindeutigemNamen(*identifier, meta_)).first;
        if (muster.getLfdNr() == beliebigerWert) pruefdaten_.markiereLfdNrOffen(muster.getName());
    }
    return relevant;
}

// Rules are skipped if only the formal check is wanted, or if the mode stops at formal errors and
// there are value errors beyond the test id errors. With 2 test id errors, 2 value errors in the
// result let the rules run, but 3 stop them. Errors that are not reported never reach the result
// and so do not count here.
bool CheckCommand::sollRegelnPruefen(const IErgebnis& ergebnis) const {
    std::string_view abbruch;
    if (modus_.pruefungsart == Pruefungsart::nurFormalOhnePflichtFeldPruefung) {
        abbruch = "Ende der Plausibilitaetspruefung, da nur formale Pruefung.";
    } else if (modus_.pruefungsart == Pruefungsart::gesamtPruefungMitAbbruchBeiFormalenFehlern &&
               anzahlTestIdFehler_ < ergebnis.anzahlFehler(Kategorie::wertFehler)) {
        abbruch = "Ende der Plausibilitätsprüfung, da Fehlern in der formalen Prüfung"_l9;
    } else {
        return true;
    }
    if (logger_.isInfoEnabled()) logger_.info(abbruch);
    return false;
}

void CheckCommand::merkeRelevanteUsb(const std::set<IdentifierImpl>& relevant) {
    for (const IdentifierImpl& identifier : relevant) pruefdaten_.nimmRelevantAuf(identifier);
    // Without a known highest number there is nothing to compare the requested numbers with.
    if (hoechsteMaxUsb_ != keinUsbGesehen) pruefeUsbAbdeckung(relevant);
}

void CheckCommand::pruefeUsbAbdeckung(const std::set<IdentifierImpl>& relevant) {
    std::set<int> nummern;
    for (const IdentifierImpl& identifier : relevant) nummern.insert(identifier.getLfdNr());
    // Compares how many different numbers were requested with the highest one. If that is 3, the
    // numbers 1 and 3 leave a gap (2 against 3), while 1, 2 and 3 leave none. An open number
    // stands for all of them, so there is no gap either. std::ssize is signed like the int beside
    // it.
    pruefdaten_.setzeLfdNrLuecke(!nummern.contains(beliebigerWert) && std::ssize(nummern) != hoechsteMaxUsb_);
}

// Folds all identifiers of one name into a single pattern. The first is taken as it is, and each
// later one opens the positions where it differs. The indices 1,2 and 3,4 give open,open, which
// also matches 1,4, so a pattern can cover more than was requested.
RelevanteFelder CheckCommand::baueRegelMuster(const std::set<IdentifierImpl>& relevant) {
    RelevanteFelder felder;
    for (const IdentifierImpl& identifier : relevant) {
        const auto [eintrag, neu] = felder.try_emplace(identifier.getName(), identifier);
        if (!neu) verallgemeinere(eintrag->second, identifier);
    }
    return felder;
}

void CheckCommand::meldeFehler(IErgebnis& ergebnis, const IIdentifier& identifier, std::string_view schluessel,
                               std::string_view text, Kategorie kategorie) const {
    // Returns before the path is built, which saves that work when nothing is reported. The method
    // is const and leaves the counters alone.
    if (!formaleFehlerMelden_) return;
    const std::string pfad = pruefdaten_.getDaten().getPfad(identifier);
    if (logger_.isInfoEnabled()) logger_.info(concat("Feld <", pfad, "> hat formalen Fehler ", schluessel, ": ", text));
    melde(ergebnis, identifier, pfad, schluessel, text, kategorie);
}

void CheckCommand::meldeFehlerOhneProtokoll(IErgebnis& ergebnis, const IIdentifier& identifier,
                                            std::string_view schluessel, std::string_view text) const {
    if (!formaleFehlerMelden_) return;
    melde(ergebnis, identifier, pruefdaten_.getDaten().getPfad(identifier), schluessel, text, Kategorie::wertFehler);
}

}  // namespace tabrelrules_30_0
