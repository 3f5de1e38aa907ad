/*
 * Runs the form's rules for a full or a partial check and puts the logging around them. A call
 * first makes sure that the rule object exists, then bundles its arguments in a `Lauf` that lives
 * only for that call, and the `Lauf` builds a fresh `CheckCommand` to do the work. The rule object
 * is created under a lock and shared by later calls. At debug level the caller's result object is
 * wrapped, so that the test case output sees the same results as the caller's run.
 */
#include "formrules/KTValidator_zorv_k7v_2017.h"

#include <exception>

#include "formrules/Meta_zorv_k7v_2017.h"
#include "formrules/R_zorv_k7v_2017.h"
#include "ruleruntime/engine/CheckCommand.h"
#include "ruleruntime/engine/ErgebnisWrapper.h"
#include "ruleruntime/engine/TestfallAusgabe.h"
#include "util/Concat.h"

namespace zorv_k7v_2017 {
namespace {

using namespace tabrelrules_30_0;
using zorv::util::concat;
using Methode = TestfallAusgabe::Methode;

/// One call of checkAll or check.
struct Lauf {
    R_zorv_k7v_2017& regeln;
    const IDaten& daten;
    // A reference like its neighbours, so a `Lauf` must not outlive the call. `checkAll` passes
    // `{}`, a temporary set that lives until `starte` has returned.
    const IdentifierMenge& zuPruefen;
    const ApplikationsBedingungen& bedingungen;
    const ValidierungsModus& modus;
    ILogger* logger;
    const IMetaDataValidierung& meta = Meta_zorv_k7v_2017::getInstance().getValidierung();

    void starte(Methode methode, IErgebnis& ergebnis) const {
        // Chosen once, so that the plain run and the logged run below cannot take different paths.
        const auto fuehreAus = methode == Methode::checkAll ? &Lauf::fuehreCheckAllAus : &Lauf::fuehreCheckAus;
        // The logger may be null. Without debug output the rules write straight into the caller's
        // result object.
        if (!logger || !logger->isDebugEnabled()) return (this->*fuehreAus)(ergebnis);
        ErgebnisWrapper mitschrift(ergebnis);
        // Not used again, but it needs a name: it then lives until the run is over, even if the
        // run throws. It refers to `mitschrift`, so it has to be declared after it and is
        // destroyed before it.
        const TestfallAusgabe testfall(daten, mitschrift, zuPruefen, bedingungen, modus, logger, meta, methode);
        (this->*fuehreAus)(mitschrift);
    }

    void fuehreCheckAllAus(IErgebnis& ergebnis) const {
        mitFehlerprotokoll("Unerwarteter Fehler in Validator_zorv_k7v_2017::checkAll(): ",
                           "Unbekannte exception in Validator_zorv_k7v_2017::checkAll().",
                           [&](CheckCommand& command) { command.checkAll(daten, bedingungen, ergebnis); });
    }

    void fuehreCheckAus(IErgebnis& ergebnis) const {
        mitFehlerprotokoll("Unerwarteter Fehler in Validator_zorv_k7v_2017::check(): ",
                           "Unbekannte exception in Validator_zorv_k7v_2017::check().",
                           [&](CheckCommand& command) { command.check(daten, zuPruefen, bedingungen, ergebnis); });
    }

    /// Hands a new command to `pruefe`. An exception is logged and passed on.
    void mitFehlerprotokoll(std::string_view unerwartet, std::string_view unbekannt, const auto& pruefe) const {
        // The command is built inside the try block, so a failure of its constructor is logged as
        // well.
        try {
            CheckCommand command(regeln, modus, meta, logger);
            pruefe(command);
        } catch (const std::exception& fehler) {
            if (logger && logger->isErrorEnabled()) logger->error(concat(unerwartet, fehler.what()));
            throw;
        } catch (...) {
            // Reached by exceptions that do not derive from `std::exception`. They carry no
            // `what()`, hence the fixed text.
            if (logger && logger->isErrorEnabled()) logger->error(unbekannt);
            throw;
        }
    }
};

}  // namespace

// Constructor and destructor are defined here because `std::unique_ptr` needs the complete rule
// class to delete it, and the header only declares that class.
KTValidator_zorv_k7v_2017::KTValidator_zorv_k7v_2017() = default;
KTValidator_zorv_k7v_2017::~KTValidator_zorv_k7v_2017() = default;

R_zorv_k7v_2017& KTValidator_zorv_k7v_2017::initialisiere() const {
    // Held during the whole creation, so two first calls at the same time cannot build two rule
    // objects.
    const std::lock_guard sperre(mutex_);
    // If the constructor throws, `regeln_` stays null, and the next call starts over.
    if (!regeln_) regeln_ = std::make_unique<R_zorv_k7v_2017>(getMetaDaten().getValidierung());
    // The reference stays valid after the lock is released, because `regeln_` is not replaced once
    // it is set.
    return *regeln_;
}

void KTValidator_zorv_k7v_2017::checkAll(const IDaten& daten, const ApplikationsBedingungen& bedingungen,
                                         IErgebnis& ergebnis, const ValidierungsModus& modus, ILogger* logger) const {
    Lauf{initialisiere(), daten, {}, bedingungen, modus, logger}.starte(Methode::checkAll, ergebnis);
}

void KTValidator_zorv_k7v_2017::check(const IDaten& daten, const IdentifierMenge& zuPruefen,
                                      const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis,
                                      const ValidierungsModus& modus, ILogger* logger) const {
    Lauf{initialisiere(), daten, zuPruefen, bedingungen, modus, logger}.starte(Methode::check, ergebnis);
}

const IMetaDatenartVZApp& KTValidator_zorv_k7v_2017::getMetaDaten() const {
    return Meta_zorv_k7v_2017::getInstance();
}

boost::any KTValidator_zorv_k7v_2017::getInfo(std::string_view schluessel) const {
    return getFormularInfo(schluessel);
}

}  // namespace zorv_k7v_2017
