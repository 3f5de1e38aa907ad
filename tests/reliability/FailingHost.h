#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string_view>

#include "lib/Factories.h"
#include "lib/Plugin.h"
#include "lib/Request.h"

namespace zorv::test {

/// Hears the name of each call that the plug-in makes to the host, before that call is carried out. It may throw.
using CallListener = std::function<void(std::string_view call)>;

/// A session of the stand-in, with the listener in front of its factories and their objects, the request and its
/// parameters, the master data, the message texts and the print engine. Only one may live at a time.
class FailingHost {
public:
    /// Borrows the plug-in, which from now on may keep a logger that reports to the listener of any later instance.
    FailingHost(const host::Plugin& plugin, host::HostContext context, CallListener listener);
    ~FailingHost();

    ReturnCode readEds(host::Request& request);
    ReturnCode readNds(host::Request& request);
    ReturnCode process(host::Request& request);
    ReturnCode writeNds(host::Request& request);
    ReturnCode print(host::Request& request);

private:
    std::list<host::ScopedFactory> factories_;
    std::unique_ptr<ITabrelDataProcessingService> service_;
};

}  // namespace zorv::test
