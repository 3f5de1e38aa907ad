#pragma once

#include <memory>
#include <mutex>

#include "ruleruntime/interfaces/IKTValidator.h"

namespace zorv_k7v_2017 {

class R_zorv_k7v_2017;

/// The entry of the form's rule set. It sets itself up on first use, and tries again if that failed.
/// An exception of a run is logged and passed on; at debug level every run is logged as a test case.
class KTValidator_zorv_k7v_2017 final : public tabrelrules_30_0::IKTValidator {
public:
    KTValidator_zorv_k7v_2017();
    ~KTValidator_zorv_k7v_2017() override;

    void checkAll(const tabrelrules_30_0::IDaten& daten, const tabrelrules_30_0::ApplikationsBedingungen& bedingungen,
                  tabrelrules_30_0::IErgebnis& ergebnis, const tabrelrules_30_0::ValidierungsModus& modus,
                  tabrelrules_30_0::ILogger* logger) const override;
    void check(const tabrelrules_30_0::IDaten& daten, const tabrelrules_30_0::IdentifierMenge& zuPruefen,
               const tabrelrules_30_0::ApplikationsBedingungen& bedingungen, tabrelrules_30_0::IErgebnis& ergebnis,
               const tabrelrules_30_0::ValidierungsModus& modus, tabrelrules_30_0::ILogger* logger) const override;
    const tabrelrules_30_0::IMetaDatenartVZApp& getMetaDaten() const override;
    /// Needs no set-up.
    boost::any getInfo(std::string_view schluessel) const override;

private:
    R_zorv_k7v_2017& initialisiere() const;

    mutable std::mutex mutex_;
    mutable std::unique_ptr<R_zorv_k7v_2017> regeln_;
};

}  // namespace zorv_k7v_2017
