#pragma once

#include <string_view>

#include "comp/zorvqel2/steps/ProcessingSteps.h"

/// The steps that add to a declaration once it is checked. They also run after plausibility errors.
namespace zorv::qel2 {

/// Draws a new TeleNummer for the block and for the result.
class AnreichernTeleNummer final : public IErklProcessingStep {
public:
    ReturnCode process(IProcessingParameters& parameter, QELErklDaten& daten, const ProcessingContext& context,
                       ProcessingResult& result) override;
};

/// Copies the TeleNummer and the values of the Rueckuebermittlung into fields of the sheet ESt1A.
class AnreichernESt1A final : public IErklProcessingStep {
public:
    /// Borrows the meta model.
    explicit AnreichernESt1A(const IMetaDatenartVZApp& metaDaten) : metaDaten_(metaDaten) {}

    /// Throws std::runtime_error when the form lacks one of those fields.
    ReturnCode process(IProcessingParameters& parameter, QELErklDaten& daten, const ProcessingContext& context,
                       ProcessingResult& result) override;

private:
    const IMetaDatenartVZApp& metaDaten_;
};

/// Tells the host the recipient of the first block. That is always a state: a tax office is replaced by its own.
class AnreichernEmpfaenger final : public IProcessingStep {
public:
    /// Data that are missing or not ours give internalError. Throws std::out_of_range for a list without a block.
    ReturnCode process(IProcessingRequest& request, const ProcessingContext& context,
                       ProcessingResult& result) override;

    /// The same for a given recipient. A tax office without a number gives invalidRecipient.
    static ReturnCode anreichern(IProcessingRequest& request, std::string_view empfaengerId,
                                 std::string_view empfaenger, const IHostStammdaten& stammdaten);
};

}  // namespace zorv::qel2
