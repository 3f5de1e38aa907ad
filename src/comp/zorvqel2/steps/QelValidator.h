#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "comp/zorvqel2/steps/ProcessingSteps.h"
#include "comp/zorvqel2/steps/QelApplikationsbedingung.h"
#include "ruleruntime/interfaces/IKTValidator.h"

namespace zorv::qel2 {

using tabrelrules_30_0::IKTValidator;

/// The step that runs the form's formal checks and rules over a block, or only over the fields of its first page.
class QelValidator final : public INutzdatenProcessingStep {
public:
    /// Borrows the validator.
    explicit QelValidator(const IKTValidator& validator) : validator_(validator) {}

    /// Lets the rules ask the condition by that name.
    void addApplikationsbedingung(std::string_view name, std::shared_ptr<QelApplikationsbedingung> bedingung);

    /// Answers ok, hintsOnly or plausibilityErrors, and internalError for a ValidatorException. Others pass.
    ReturnCode process(IProcessingParameters& parameter, QELDaten& daten, const ProcessingContext& context,
                       ProcessingResult& result) override;

private:
    /// Appends a pattern for each first-page field in and below the container.
    static void collectKontextFelder(std::string_view kontext, const IMetaDatenartVZApp& metaDaten,
                                     std::vector<QELIdentifier>& felder);

    tabrelrules_30_0::ApplikationsBedingungen bedingungenNachName_;
    std::vector<std::shared_ptr<QelApplikationsbedingung>> bedingungen_;
    const IKTValidator& validator_;
};

}  // namespace zorv::qel2
