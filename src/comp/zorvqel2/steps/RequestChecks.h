#pragma once

#include "comp/zorvqel2/steps/ProcessingSteps.h"

/// The checks of a whole request. A failure is a log line and a code that ends processing, never a result entry.
namespace zorv::qel2 {

/// The request holds exactly one block.
class NoSammeldatenAllowed final : public IProcessingStep {
public:
    ReturnCode process(IProcessingRequest& request, const ProcessingContext& context,
                       ProcessingResult& result) override;
};

/// No two blocks have the same ticket.
class CheckNutzdatenTickets final : public IProcessingStep {
public:
    ReturnCode process(IProcessingRequest& request, const ProcessingContext& context,
                       ProcessingResult& result) override;
};

/// When a print is wanted, each block's PDF file can be created or written. An existing file is not changed.
class CheckPrintWriteAccess final : public IProcessingStep {
public:
    ReturnCode process(IProcessingRequest& request, const ProcessingContext& context,
                       ProcessingResult& result) override;
};

}  // namespace zorv::qel2
