#pragma once

#include <string_view>

#include "comp/zorvqel2/steps/ProcessingSteps.h"

/// The checks of a data block that the rule runtime does not make.
namespace zorv::qel2 {

/// Checks the Vorsatz values that are no fields of the form: version, Copyright and Rueckuebermittlung.
/// A block that is no declaration gives internalError.
class CheckVorsatz final : public INutzdatenProcessingStep {
public:
    explicit CheckVorsatz(const IMetaDatenartVZApp& metaDaten);

    ReturnCode process(IProcessingParameters& parameter, QELDaten& daten, const ProcessingContext& context,
                       ProcessingResult& result) override;
    int countSteps(std::string_view typeName) const override;

private:
    ErklProcessingSteps steps_{"Allgemeiner Vorsatz-Check"};
};

/// Reports an error for each field whose Usb number was unreadable.
/// A block that is no declaration gives internalError.
class CheckNotParsableUntersachbereiche final : public INutzdatenProcessingStep {
public:
    ReturnCode process(IProcessingParameters& parameter, QELDaten& daten, const ProcessingContext& context,
                       ProcessingResult& result) override;
};

/// The header's recipient is the tax office of the tax number. An office unknown to the host gives invalidRecipient.
class CheckErklEmpfaenger final : public IErklProcessingStep {
public:
    ReturnCode process(IProcessingParameters& parameter, QELErklDaten& daten, const ProcessingContext& context,
                       ProcessingResult& result) override;
};

/// Refuses, with insertedField, a block that holds a field which only the enrichments may fill.
class CheckEingefuegtKennzeichen final : public INutzdatenProcessingStep {
public:
    /// Borrows the meta model.
    explicit CheckEingefuegtKennzeichen(const IMetaDatenartVZApp& metaDaten) : metaDaten_(metaDaten) {}

    ReturnCode process(IProcessingParameters& parameter, QELDaten& daten, const ProcessingContext& context,
                       ProcessingResult& result) override;

private:
    const IMetaDatenartVZApp& metaDaten_;
};

}  // namespace zorv::qel2
