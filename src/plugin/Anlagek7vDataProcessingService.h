#pragma once

#include <memory>
#include <span>
#include <string>

#include "comp/zorvqel2/print/PrintUtils.h"
#include "plugin/BasePluginService.h"
#include "ruleruntime/interfaces/IKTValidator.h"
#include "zorvapi/Services.h"

namespace zorv::anlagek7v {

/// Reads, processes, writes and prints declarations of this form. It keeps nothing between calls and catches nothing.
class Anlagek7vDataProcessingService final : public qel2::BasePluginService<ITabrelDataProcessingService> {
public:
    /// Borrows all but the context.
    /// \param printTemplate the built-in template as it is stored, which `pluginInfo` describes
    Anlagek7vDataProcessingService(const tabrelrules_30_0::IKTValidator& validator,
                                   std::span<const unsigned char> printTemplate, const qel2::PluginInfo& pluginInfo,
                                   std::unique_ptr<IHostContext> context);

    ReturnCode readEds(IProcessingRequest& request, void*) override;
    ReturnCode readNds(IProcessingRequest& request, void*) override;
    ReturnCode writeNds(IProcessingRequest& request, void*, void*) override;
    ReturnCode process(IProcessingRequest& request, const IHostStammdaten& stammdaten,
                       const IHostTextkatalog& textkatalog, std::string& response) override;
    ReturnCode print(print2::IPrintRequest& request, const IHostStammdaten& stammdaten,
                     print2::IPrintEngine& engine) override;

private:
    const tabrelrules_30_0::IKTValidator& validator_;
    std::span<const unsigned char> printTemplate_;
    const qel2::PluginInfo& pluginInfo_;
};

}  // namespace zorv::anlagek7v
