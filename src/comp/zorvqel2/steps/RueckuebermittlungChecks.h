#pragma once

#include "comp/zorvqel2/steps/ProcessingSteps.h"

/// Checks of the values that say whether and how the notice of assessment is sent back.
namespace zorv::qel2 {

/// The values fit their lengths and each other. Every test runs, and each failure is a log line and an error entry.
class CheckRueckuebermittlung final : public IErklProcessingStep {
public:
    ReturnCode process(IProcessingParameters& parameter, QELErklDaten& daten, const ProcessingContext& context,
                       ProcessingResult& result) override;
};

/// The key is a public key in Base64 or, with up to five characters, a manufacturer's id; the host judges both.
/// A failure ends processing, with invalidPublicKey or the code of the host's key checker.
class CheckSchluesselRueckuebermittlung final : public IErklProcessingStep {
public:
    ReturnCode process(IProcessingParameters& parameter, QELErklDaten& daten, const ProcessingContext& context,
                       ProcessingResult& result) override;
};

}  // namespace zorv::qel2
