#pragma once

#include <memory>

#include "lib/Plugin.h"
#include "lib/Request.h"

namespace zorv::host {

/// One data-processing service, with the host objects that its calls need. It takes one call at a time, so each thread
/// has its own. Whatever the plug-in throws passes through.
class ZORV_API Session {
public:
    /// Borrows all but the context.
    Session(const Plugin& plugin, const IHostStammdaten& stammdaten, const IHostTextkatalog& textkatalog,
            HostContext context = {});

    ReturnCode readEds(Request& request) { return service_->readEds(request, nullptr); }
    ReturnCode readNds(Request& request) { return service_->readNds(request, nullptr); }
    ReturnCode writeNds(Request& request) { return service_->writeNds(request, nullptr, nullptr); }
    ReturnCode process(Request& request) {
        return service_->process(request, stammdaten_, textkatalog_, request.response);
    }

    /// Reads the external form and, if that succeeds, processes it.
    ReturnCode check(Request& request);

    /// Prints the request's data into the file that its parameters name, with an engine that ends with the call.
    ReturnCode print(const Request& request);

private:
    const IHostStammdaten& stammdaten_;
    const IHostTextkatalog& textkatalog_;
    std::unique_ptr<ITabrelDataProcessingService> service_;
};

/// Whether a declaration with that code may be sent and printed: hints do not stand in the way.
constexpr bool isAccepted(ReturnCode code) {
    return code == ReturnCode::ok || code == ReturnCode::hintsOnly;
}

}  // namespace zorv::host
