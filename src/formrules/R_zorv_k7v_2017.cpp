/*
 * Decides which rules run, in what order, and logs how long each one took. A full run walks the
 * rule groups and skips sections that the data does not have. A partial run takes each requested
 * field to a checker chosen by the kind of rule, and the checker calls back into
 * `regelnDesFeldes`, which finds the rules that report on the field. Both ways meet in
 * `fuehreAus`.
 */
#include "formrules/R_zorv_k7v_2017.h"

#include <memory>
#include <stdexcept>

#include "formrules/Regeltabelle.h"
#include "ruleruntime/interfaces/IMetaDataValidierung.h"
#include "util/Concat.h"

namespace zorv_k7v_2017 {
namespace {

using namespace tabrelrules_30_0;

// Does not return, which is why `erzeugeChecker` can end with this call and no return value.
[[noreturn]] void lehneAb(Regelart regelart) {
    throw std::runtime_error(zorv::util::concat("Regelart ", static_cast<int>(regelart), " wird nicht unterstuetzt."));
}

// Links the checker interface to `regelnDesFeldes`. It borrows the rules, so it must not outlive
// them; `teilRegeln` keeps it only for one run.
class TVCheckFehler_zorv_k7v_2017 final : public ITeilValidierungChecker {
public:
    explicit TVCheckFehler_zorv_k7v_2017(const R_zorv_k7v_2017& regeln) : regeln_(regeln) {}

    void pruefeTeil(RuntimeController& controller, int interneFeldnummer, const IndexVektor& indices) override {
        // Only one index is passed on, for the log. It does not narrow the check, since
        // `Regel::pruefe` walks the whole range of the rule by itself.
        regeln_.regelnDesFeldes(controller, interneFeldnummer, ersterIndexOderBeliebig(indices));
    }

private:
    const R_zorv_k7v_2017& regeln_;
};

/// The checker of a kind of rule that the form does not have.
class OhneRegeln final : public ITeilValidierungChecker {
public:
    void pruefeTeil(RuntimeController& /*controller*/, int /*interneFeldnummer*/,
                    const IndexVektor& /*indices*/) override {}
};

using TVCheckHinweis_zorv_k7v_2017 = OhneRegeln;
using TVCheckPreliminary_zorv_k7v_2017 = OhneRegeln;

// Runs the error rules of a field and then its hints. The hints do nothing in this form.
class TVCheckAlle_zorv_k7v_2017 final : public ITeilValidierungChecker {
public:
    explicit TVCheckAlle_zorv_k7v_2017(const R_zorv_k7v_2017& regeln) : fehler_(regeln) {}

    void pruefeTeil(RuntimeController& controller, int interneFeldnummer, const IndexVektor& indices) override {
        fehler_.pruefeTeil(controller, interneFeldnummer, indices);
        hinweise_.pruefeTeil(controller, interneFeldnummer, indices);
    }

private:
    TVCheckFehler_zorv_k7v_2017 fehler_;
    TVCheckHinweis_zorv_k7v_2017 hinweise_;
};

// A kind without a case falls out of the switch and is refused with an exception, as in
// `alleRegeln`.
std::unique_ptr<ITeilValidierungChecker> erzeugeChecker(Regelart regelart, const R_zorv_k7v_2017& regeln) {
    switch (regelart) {
        case Regelart::fehler: return std::make_unique<TVCheckFehler_zorv_k7v_2017>(regeln);
        case Regelart::hinweis: return std::make_unique<TVCheckHinweis_zorv_k7v_2017>();
        case Regelart::alle: return std::make_unique<TVCheckAlle_zorv_k7v_2017>(regeln);
    }
    lehneAb(regelart);
}

}  // namespace

// The year is read once and kept as the number type that the rules take. The meta data must
// outlive this object.
R_zorv_k7v_2017::R_zorv_k7v_2017(const IMetaDataValidierung& meta) : meta_(meta), veranlagungsjahr_(meta.getVZ()) {}

void R_zorv_k7v_2017::alleRegeln(RuntimeController& controller, const ValidierungsModus& modus) {
    if (modus.regelart == Regelart::hinweis) return;
    // Tested before the loop, so an unsupported kind throws even if every group would be skipped.
    if (modus.regelart != Regelart::fehler && modus.regelart != Regelart::alle) lehneAb(modus.regelart);

    for (const Regelgruppe& gruppe : regelgruppen()) {
        // Within a Usb, a section has just the one instance with the index 1.
        const int index = gruppe.abschnitt.empty() ? 0 : 1;
        // A group without a section has the index 0 and runs without asking the data.
        if (index != 0 && !gilt(controller.containerVorhanden(gruppe.abschnitt, index, beliebigerWert))) continue;
        for (const Regel& regel : gruppe.regeln) fuehreAus(regel, controller, index);
    }
}

void R_zorv_k7v_2017::teilRegeln(RuntimeController& controller, const ValidierungsModus& modus,
                                 const RelevanteFelder& relevant) {
    // Created first, so that an unsupported kind of rule throws before anything else happens.
    const std::unique_ptr<ITeilValidierungChecker> checker = erzeugeChecker(modus.regelart, *this);
    TVCheckPreliminary_zorv_k7v_2017 vorab;
    // Runs no rule, but looks up the number of every requested field. An unknown name thus throws
    // here; without this pass, the rules of the fields before it would already have reported.
    pruefeTeile(vorab, controller, relevant);
    pruefeTeile(*checker, controller, relevant);
}

void R_zorv_k7v_2017::pruefeTeile(ITeilValidierungChecker& checker, RuntimeController& controller,
                                  const RelevanteFelder& relevant) const {
    for (const auto& [name, muster] : relevant) {
        checker.pruefeTeil(controller, meta_.getInterneFeldnummer(muster.getName()), muster.getIndices());
    }
}

void R_zorv_k7v_2017::regelnDesFeldes(RuntimeController& controller, int interneFeldnummer, int index) const {
    const FeldInfo* const feld = meta_.findeFeldNachNummer(interneFeldnummer);
    // A number without a field is passed over silently.
    if (!feld) return;
    // Unlike a full run, this does not ask whether the group's section is in the data.
    for (const Regelgruppe& gruppe : regelgruppen()) {
        for (const Regel& regel : gruppe.regeln) {
            // The rule table has to spell a field exactly like its `eindeutigerName`, or a partial
            // run will not find the rule.
            if (regel.feld == feld->eindeutigerName) fuehreAus(regel, controller, index);
        }
    }
}

void R_zorv_k7v_2017::fuehreAus(const Regel& regel, RuntimeController& controller, int index) const {
    const auto start = controller.starteZeitmessung();
    // The cast throws `std::bad_cast` for another kind of controller. It happens before `pruefe`
    // is entered, so it does not become a finding of the rule. After any exception from this line,
    // no running time is logged.
    regel.pruefe(dynamic_cast<MainValidatorController&>(controller), veranlagungsjahr_);
    controller.logRegelLaufzeit(letzterPfadteil(regel.pfad), index, start);
}

bool R_zorv_k7v_2017::istIndexImBereich(std::pair<Grenzen, Grenzen> bereich, int lfdNr, int index) {
    const auto liegtIn = [](int wert, Grenzen grenzen) {
        // With the bounds {1, 5}, 3 lies within and 6 does not. With {3, 0} even 1 does, because
        // an upper bound of 0 switches off the lower one too.
        return wert == 0 || grenzen.second == 0 || (wert >= grenzen.first && wert <= grenzen.second);
    };
    return liegtIn(lfdNr, bereich.first) && liegtIn(index, bereich.second);
}

}  // namespace zorv_k7v_2017
