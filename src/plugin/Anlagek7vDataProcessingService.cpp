/*
 * Connects the host's requests for this form to the shared readers, writers, processing steps and
 * print helpers. Each method adds what belongs to the form: the validator or its meta data, the
 * print template, or the sections to leave out. The members are set in the constructor and only
 * read afterwards, so the calls need no particular order.
 */
#include "plugin/Anlagek7vDataProcessingService.h"

#include <utility>

#include "comp/zorvqel2/print/Allocators.h"
#include "comp/zorvqel2/xml/ErklSteuerWriter.h"
#include "comp/zorvqel2/xml/ErklaerungssteuerReader.h"
#include "plugin/Anlagek7vProcessingSteps.h"
#include "plugin/Registration.h"
#include "util/ZorvVersion.h"

namespace zorv::anlagek7v {

// The context moves into the base class, and the methods reach it through `getHostContext`. What
// is borrowed has to outlive the service.
Anlagek7vDataProcessingService::Anlagek7vDataProcessingService(const tabrelrules_30_0::IKTValidator& validator,
                                                               std::span<const unsigned char> printTemplate,
                                                               const qel2::PluginInfo& pluginInfo,
                                                               std::unique_ptr<IHostContext> context)
    : BasePluginService(std::move(context)),
      validator_(validator),
      printTemplate_(printTemplate),
      pluginInfo_(pluginInfo) {}

ReturnCode Anlagek7vDataProcessingService::readEds(IProcessingRequest& request, void*) {
    // The reader gets the meta data and not the validator, so reading checks no rules. The same
    // holds for `readNds`.
    return qel2::ErklaerungssteuerReader(getHostContext()).readEds(request, validator_.getMetaDaten());
}

ReturnCode Anlagek7vDataProcessingService::readNds(IProcessingRequest& request, void*) {
    return qel2::ErklaerungssteuerReader(getHostContext()).readNds(request, validator_.getMetaDaten());
}

ReturnCode Anlagek7vDataProcessingService::writeNds(IProcessingRequest& request, void*, void*) {
    // The Vorsatz has an element of its own, so it is left out of the sheets.
    const qel2::ErklSteuerWriter::ExtraSections extraSections = {{"Vorsatzdat", ""}};
    return qel2::ErklSteuerWriter::write(getHostContext(), request, validator_.getMetaDaten(), extraSections);
}

ReturnCode Anlagek7vDataProcessingService::process(IProcessingRequest& request, const IHostStammdaten& stammdaten,
                                                   const IHostTextkatalog& textkatalog, std::string& response) {
    // Made anew for each request, so nothing of one declaration reaches the next.
    Anlagek7vProcessingSteps steps(validator_);
    const qel2::ProcessingContext context(getHostContext(), stammdaten, textkatalog);
    qel2::ProcessingResult result(response);
    const ReturnCode code = steps.process(request, context, result);
    // After any other code this method writes no XML into `response`, and the host has to go by
    // the code alone.
    if (qel2::isContinuable(code)) {
        response = qel2::ProcessingResult::toXml(getHostContext(), request.getParameter(), result);
    }
    // The code of the steps is returned even when the XML was written, so a host must look at it
    // in both cases.
    return code;
}

ReturnCode Anlagek7vDataProcessingService::print(print2::IPrintRequest& request, const IHostStammdaten& stammdaten,
                                                 print2::IPrintEngine& engine) {
    // Name and version are set before the template is looked up, so the request carries them even
    // if printing fails.
    request.setPluginName(pluginFileName);
    request.setPluginVersion(util::createProductVersion().toString());
    const auto pageDescription = qel2::PrintUtils::getPageDescription(getHostContext(), printTemplate_, pluginInfo_);
    // Leaves before the engine is touched.
    if (!pageDescription) return ReturnCode::failed;
    // Has to come before the print call, which works with this same engine.
    print2::registerAllocators(engine.getAllocatorRegistry());
    return qel2::PrintUtils::printNutzdaten(getHostContext(), request, engine, stammdaten, *pageDescription, validator_,
                                            /*onlyFirstBlock=*/false);
}

}  // namespace zorv::anlagek7v
