#include "lib/Session.h"

#include <utility>

#include "lib/Logger.h"
#include "print/PrintEngine.h"

namespace zorv::host {

Session::Session(const Plugin& plugin, const IHostStammdaten& stammdaten, const IHostTextkatalog& textkatalog,
                 HostContext context)
    : stammdaten_(stammdaten), textkatalog_(textkatalog), service_(plugin.dataProcessing(std::move(context))) {}

ReturnCode Session::check(Request& request) {
    const ReturnCode code = readEds(request);
    return code == ReturnCode::ok ? process(request) : code;
}

ReturnCode Session::print(const Request& request) {
    PrintRequest printRequest(request);
    return service_->print(printRequest, stammdaten_, *createPrintEngine(&getLogger()));
}

}  // namespace zorv::host
