// The least that a host does: load the plug-in, make its data-processing service, and have a declaration checked.
// The request, the context and the master data are those of the stand-in; a real host brings its own.

#include <iostream>
#include <memory>
#include <stdexcept>

#include <dlfcn.h>

#include "files/ReadFile.h"
#include "lib/DataFiles.h"
#include "lib/HostContext.h"
#include "lib/Request.h"
#include "zorvapi/Plugin.h"
#include "zorvapi/Services.h"

using namespace zorv;

namespace {

/// Keeps the name of the export that makes the data-processing service.
struct Registry final : IPluginRegistry {
    std::string factory;

    bool setVersionInfo(const std::string&, const std::string&, const std::string&) override { return true; }
    bool registerFactory(ServiceType type, const std::string& exportName, const std::string&,
                         const EnvironmentInfo&) override {
        if (type == ServiceType::dataProcessing) factory = exportName;
        return true;
    }
};

template <typename Function>
Function* exported(void* library, const std::string& name) {
    void* const function = dlsym(library, name.c_str());
    if (!function) throw std::runtime_error(dlerror());
    return reinterpret_cast<Function*>(function);
}

ReturnCode check(const char* plugin, const char* masterData, const char* declaration) {
    // The library is closed last: the service and the request's data are its objects.
    const std::unique_ptr<void, int (*)(void*)> library(dlopen(plugin, RTLD_NOW), dlclose);
    if (!library) throw std::runtime_error(dlerror());

    Registry registry;
    exported<InitializeFunc>(library.get(), initializeExport)(&registry);

    // The service takes the context, and the host takes the service.
    using Service = ITabrelDataProcessingService;
    const auto create = exported<ServiceFactoryFunc<Service>>(library.get(), registry.factory);
    const std::unique_ptr<Service> service(create(new host::HostContext));

    host::Request request(host::readFile(declaration));
    ReturnCode code = service->readEds(request, nullptr);
    if (code == ReturnCode::ok) {
        code = service->process(request, host::readMasterData(masterData), host::MessageTexts(), request.response);
    }
    std::cout << request.response;
    return code;
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        if (argc != 4) throw std::runtime_error("usage: minimal_host PLUGIN MASTER-DATA DECLARATION");
        const ReturnCode code = check(argv[1], argv[2], argv[3]);
        std::cerr << "code " << static_cast<int>(code) << '\n';
        return code == ReturnCode::ok ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
