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

/// What differs between a full and a partial run.
struct Laufart {
    TestfallAusgabe::Methode methode;
    std::string_view unerwarteterFehler;
    std::string_view unbekannterFehler;
};

constexpr Laufart vollstaendig{TestfallAusgabe::Methode::checkAll,
                               "Unerwarteter Fehler in Validator_zorv_k7v_2017::checkAll(): ",
                               "Unbekannte exception in Validator_zorv_k7v_2017::checkAll()."};
constexpr Laufart teilweise{TestfallAusgabe::Methode::check,
                            "Unerwarteter Fehler in Validator_zorv_k7v_2017::check(): ",
                            "Unbekannte exception in Validator_zorv_k7v_2017::check()."};

/// One call of checkAll or check.
struct Lauf {
    const Laufart& art;
    R_zorv_k7v_2017& regeln;
    const IDaten& daten;
    const IdentifierMenge& zuPruefen;
    const ApplikationsBedingungen& bedingungen;
    const ValidierungsModus& modus;
    ILogger* logger;
    const IMetaDataValidierung& meta = Meta_zorv_k7v_2017::getInstance().getValidierung();

    void starte(IErgebnis& ergebnis) const {
        if (!logger || !logger->isDebugEnabled()) return fuehreAus(ergebnis);
        ErgebnisWrapper mitschrift(ergebnis);
        const TestfallAusgabe testfall(daten, mitschrift, zuPruefen, bedingungen, modus, logger, meta, art.methode);
        fuehreAus(mitschrift);
    }

    void fuehreAus(IErgebnis& ergebnis) const {
        try {
            CheckCommand command(regeln, modus, meta, logger);
            if (art.methode == TestfallAusgabe::Methode::checkAll) {
                command.checkAll(daten, bedingungen, ergebnis);
            } else {
                command.check(daten, zuPruefen, bedingungen, ergebnis);
            }
        } catch (const std::exception& fehler) {
            if (logger && logger->isErrorEnabled()) logger->error(concat(art.unerwarteterFehler, fehler.what()));
            throw;
        } catch (...) {
            if (logger && logger->isErrorEnabled()) logger->error(art.unbekannterFehler);
            throw;
        }
    }
};

}  // namespace

KTValidator_zorv_k7v_2017::KTValidator_zorv_k7v_2017() = default;
KTValidator_zorv_k7v_2017::~KTValidator_zorv_k7v_2017() = default;

R_zorv_k7v_2017& KTValidator_zorv_k7v_2017::initialisiere() const {
    const std::lock_guard sperre(mutex_);
    if (!regeln_) regeln_ = std::make_unique<R_zorv_k7v_2017>(getMetaDaten().getValidierung());
    return *regeln_;
}

void KTValidator_zorv_k7v_2017::checkAll(const IDaten& daten, const ApplikationsBedingungen& bedingungen,
                                         IErgebnis& ergebnis, const ValidierungsModus& modus, ILogger* logger) const {
    Lauf{vollstaendig, initialisiere(), daten, {}, bedingungen, modus, logger}.starte(ergebnis);
}

void KTValidator_zorv_k7v_2017::check(const IDaten& daten, const IdentifierMenge& zuPruefen,
                                      const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis,
                                      const ValidierungsModus& modus, ILogger* logger) const {
    Lauf{teilweise, initialisiere(), daten, zuPruefen, bedingungen, modus, logger}.starte(ergebnis);
}

const IMetaDatenartVZApp& KTValidator_zorv_k7v_2017::getMetaDaten() const {
    return Meta_zorv_k7v_2017::getInstance();
}

boost::any KTValidator_zorv_k7v_2017::getInfo(std::string_view schluessel) const {
    return getFormularInfo(schluessel);
}

}  // namespace zorv_k7v_2017
