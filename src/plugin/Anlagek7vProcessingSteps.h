#pragma once

#include "comp/zorvqel2/steps/ProcessingSteps.h"
#include "ruleruntime/interfaces/IKTValidator.h"

namespace zorv::anlagek7v {

/// All checks and enrichments of this form, in their order. Built for one process call.
class Anlagek7vProcessingSteps final : public qel2::IProcessingStep {
public:
    /// Borrows the validator.
    explicit Anlagek7vProcessingSteps(const tabrelrules_30_0::IKTValidator& validator);

    ReturnCode process(IProcessingRequest& request, const qel2::ProcessingContext& context,
                       qel2::ProcessingResult& result) override {
        return steps_.process(request, context, result);
    }

private:
    qel2::ProcessingSteps steps_{"k7v-Verarbeitung"};
};

}  // namespace zorv::anlagek7v
