#pragma once

#include <utility>

#include "ruleruntime/interfaces/IValidatorIntern.h"
#include "ruleruntime/values/QELRationalNumber.h"

namespace tabrelrules_30_0 {
class IMetaDataValidierung;
}

namespace zorv_k7v_2017 {

struct Regel;

/// The form's rules as the engine calls them: decides which of Regeltabelle.h run.
/// Keeps nothing of a run, so that runs on several threads may share it. Borrows the meta data.
class R_zorv_k7v_2017 final : public tabrelrules_30_0::IValidatorIntern {
public:
    using RuntimeController = tabrelrules_30_0::RuntimeController;
    using ValidierungsModus = tabrelrules_30_0::ValidierungsModus;

    explicit R_zorv_k7v_2017(const tabrelrules_30_0::IMetaDataValidierung& meta);

    void init(RuntimeController& /*controller*/) override {}
    void alleRegeln(RuntimeController& controller, const ValidierungsModus& modus) override;
    /// Throws std::invalid_argument, before any rule runs, for a name that is no field of the form.
    void teilRegeln(RuntimeController& controller, const ValidierungsModus& modus,
                    const tabrelrules_30_0::RelevanteFelder& relevant) override;

    /// Runs the rules that report on the field. `index` only goes into the log.
    void regelnDesFeldes(RuntimeController& controller, int interneFeldnummer, int index) const;

    /// From and to; an upper bound of 0 leaves them open.
    using Grenzen = std::pair<int, int>;

    /// A 0 for the Usb number or the index lies within any bounds.
    static bool istIndexImBereich(std::pair<Grenzen, Grenzen> bereich, int lfdNr, int index);

private:
    void fuehreAus(const Regel& regel, RuntimeController& controller, int index) const;
    void pruefeTeile(tabrelrules_30_0::ITeilValidierungChecker& checker, RuntimeController& controller,
                     const tabrelrules_30_0::RelevanteFelder& relevant) const;

    const tabrelrules_30_0::IMetaDataValidierung& meta_;
    tabrelrules_30_0::QELRationalNumber veranlagungsjahr_;
};

}  // namespace zorv_k7v_2017
