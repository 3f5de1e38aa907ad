/*
 * Runs the rule validator over one block and turns the outcome into a return code. process()
 * prepares the mode, the named conditions and a result adapter, lets the validator report into
 * that adapter, and then derives the code from the adapter's counts alone. Conditions have to be
 * registered before process() is called. For a first-page check, the fields are first collected
 * recursively from the containers of the metadata.
 */
#include "comp/zorvqel2/steps/QelValidator.h"

#include <utility>

#include "comp/zorvqel2/log/Log.h"
#include "comp/zorvqel2/log/QelLoggerAdapter.h"
#include "comp/zorvqel2/steps/DefdatenSteuernummerImpl.h"
#include "ruleruntime/interfaces/Exceptions.h"
#include "ruleruntime/interfaces/MetaWerte.h"
#include "util/Latin9.h"

namespace zorv::qel2 {
namespace {

using namespace tabrelrules_30_0;

constexpr std::string_view kontextErsteSeite = "/ESt1A";

// Errors are the fallback: when neither hints nor errors are wanted, the answer is still fehler.
// Hints alone give hinweis, and both together give alle.
Regelart getRegelart(const IProcessingParameters& parameter) {
    if (!parameter.isHinweiseGewuenscht()) return Regelart::fehler;
    return parameter.isFehlerGewuenscht() ? Regelart::alle : Regelart::hinweis;
}

ReturnCode verdict(const QelErgebnisAdapter& ergebnis) {
    // Errors outrank hints: 2 value errors, 1 omission error and 4 hints give 3 errors and
    // plausibilityErrors, and the hints are not logged.
    const int fehler =
        ergebnis.anzahlFehler(Kategorie::wertFehler) + ergebnis.anzahlFehler(Kategorie::auslassungsFehler);
    if (fehler > 0) {
        ZORV_LOG(info) << "Es wurden " << fehler << " Plausibilisierungsfehler gefunden";
        return ReturnCode::plausibilityErrors;
    }
    if (ergebnis.anzahlHinweise() > 0) {
        ZORV_LOG(info) << "Es wurden " << ergebnis.anzahlHinweise() << " Hinweise gefunden";
        return ReturnCode::hintsOnly;
    }
    ZORV_LOG(debug) << "Beende Validierung: Keine Fehler gefunden";
    return ReturnCode::ok;
}

}  // namespace

void QelValidator::addApplikationsbedingung(std::string_view name,
                                            std::shared_ptr<QelApplikationsbedingung> bedingung) {
    // The vector shares ownership, while the map by name holds a plain pointer. That pointer
    // survives growth of the vector, which moves the shared pointers but not the conditions. A
    // null condition must not be passed, since process() calls setKontext() on each one.
    bedingungen_.push_back(std::move(bedingung));
    bedingungenNachName_.emplace(name, bedingungen_.back().get());
}

ReturnCode QelValidator::process(IProcessingParameters& parameter, QELDaten& daten, const ProcessingContext& context,
                                 ProcessingResult& result) {
    QelLoggerAdapter logger;
    const DefdatenSteuernummerImpl defdaten(context.getStammdaten());
    ValidierungsModus modus;
    modus.defdatenSteuernummer = &defdaten;
    modus.regelart = getRegelart(parameter);

    const IMetaDatenartVZApp& metaDaten = validator_.getMetaDaten();
    QelErgebnisAdapter ergebnis(parameter, daten, result, leseWert<bool>(metaDaten, KEY_Feldnamen_Eindeutig));
    // ergebnis is local to this call, so every run has to set the context anew, and before the
    // rules can ask a condition.
    for (const auto& bedingung : bedingungen_) bedingung->setKontext(parameter, daten, context, ergebnis);

    try {
        if (parameter.isErsteSeitePruefung()) {
            // In one vector, the addresses by which the set is ordered follow the order of the form.
            std::vector<QELIdentifier> felder;
            // The vector must be complete before an address is taken: appending can move its
            // elements, which would leave the pointers in the set dangling.
            collectKontextFelder(kontextErsteSeite, metaDaten, felder);
            IdentifierMenge zuPruefen;
            for (const QELIdentifier& feld : felder) zuPruefen.insert(&feld);
            validator_.check(daten, zuPruefen, bedingungenNachName_, ergebnis, modus, &logger);
        } else {
            validator_.checkAll(daten, bedingungenNachName_, ergebnis, modus, &logger);
        }
    } catch (const ValidatorException& error) {
        // Entries that the rules reported before the exception stay in the result, although their
        // counts no longer decide the code.
        ZORV_LOG(error) << "Aufruf des Validators scheiterte: " << error.what();
        return ReturnCode::internalError;
    }
    return verdict(ergebnis);
}

void QelValidator::collectKontextFelder(std::string_view kontext, const IMetaDatenartVZApp& metaDaten,
                                        std::vector<QELIdentifier>& felder) {
    const IMetaContainer* container = findeMetaContainer(metaDaten, kontext);
    if (!container) {
        ZORV_LOG(error) << "Unerwarteter Fehler: MetaContainer für Kontext "_l9 << kontext << " ist NULL.";
        return;
    }
    for (const IMetaFeld* feld : leseWert<MetaFelder>(*container, KEY_FelderListe)) {
        if (!feld) {
            ZORV_LOG(error) << "Unerwarteter Fehler: MetaFeld in Kontext " << kontext << " ist NULL.";
        } else if (leseWert<bool>(*feld, KEY_ErsteSeiteFeld)) {
            // Both indices are left open, so one pattern stands for the field whatever its running
            // number and line.
            felder.emplace_back(leseText(*feld, KEY_PfadName), IndexVektor{beliebigerWert, beliebigerWert});
        }
    }
    for (const IMetaContainer* kind : leseWert<MetaContainerListe>(*container, KEY_ContainerListe)) {
        if (!kind) {
            ZORV_LOG(error) << "Unerwarteter Fehler: MetaContainer in Kontext " << kontext << " ist NULL.";
        } else {
            // A child is looked up again by its path instead of being used directly. The recursion
            // ends at containers without children, so the container lists must not form a cycle.
            collectKontextFelder(leseText(*kind, KEY_PfadName), metaDaten, felder);
        }
    }
}

}  // namespace zorv::qel2
